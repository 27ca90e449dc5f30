/*
 * Drives PlaybackState from open through ready, play and end to close. The ids returned by open
 * and by playRequest tie each later report to the request it answers, so reports carrying an older
 * id leave the mode as it is.
 */
#include "3_services/media/media_commands.h"
#include "3_services/media/playback_state.h"
#include "qstring_printer.h"

#include <gtest/gtest.h>

namespace quorndel::media {
namespace {

TEST(PlaybackState, FollowsOpenReadyPlayEndAndClose) {
    PlaybackState state;
    EXPECT_EQ(state.mode(), notOpenMode());
    EXPECT_FALSE(state.requestPlay());
    EXPECT_FALSE(state.close());

    const auto open = state.open();
    ASSERT_TRUE(open.has_value());
    // While a piece holds the alias, a second open hands out no id.
    EXPECT_FALSE(state.open().has_value()) << "one piece under the alias";
    EXPECT_EQ(state.mode(), notReadyMode());
    state.markReady(*open);
    EXPECT_EQ(state.mode(), stoppedMode());

    ASSERT_TRUE(state.requestPlay());
    const PlayRequest request = state.playRequest();
    EXPECT_EQ(request.open, *open);
    EXPECT_EQ(state.mode(), playingMode());
    state.markEnded(request.play);
    EXPECT_EQ(state.mode(), stoppedMode());

    EXPECT_TRUE(state.close());
    EXPECT_EQ(state.mode(), notOpenMode());
    // After close, the play id reads 0.
    EXPECT_EQ(state.playRequest().play, 0u);
}

TEST(PlaybackState, LateReportsAboutEarlierOpensAndPlaysChangeNothing) {
    PlaybackState state;
    const PlaybackId first = *state.open();
    state.close();
    const PlaybackId second = *state.open();
    EXPECT_FALSE(state.isCurrentOpen(first));

    state.markReady(first); // the worker finishes the first open after it was closed
    EXPECT_EQ(state.mode(), notReadyMode());
    state.markFailed(first);
    EXPECT_EQ(state.mode(), notReadyMode()) << "the second open keeps the alias";

    state.markReady(second);
    state.requestPlay();
    const PlaybackId firstPlay = state.playRequest().play;
    state.requestPlay(); // played again before the first play reached its end
    // The first play's end arrives after a second play was asked for, so the mode stays playing.
    state.markEnded(firstPlay);
    EXPECT_EQ(state.mode(), playingMode());

    state.markFailed(second);
    // A failure of the current open, unlike a stale one, returns the mode to not open.
    EXPECT_EQ(state.mode(), notOpenMode()) << "a failed open frees the alias";
    EXPECT_TRUE(state.open().has_value());
}

} // namespace
} // namespace quorndel::media
