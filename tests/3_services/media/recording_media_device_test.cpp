/*
 * Pins the command texts and mode replies of media_commands, then checks RecordingMediaDevice.
 * That device logs each call as its command text and imitates one alias: an open succeeds only
 * while nothing is open and openings are allowed, status answers with a settable reply, and close
 * frees the alias.
 */
#include "3_services/media/media_commands.h"
#include "3_services/media/recording_media_device.h"
#include "qstring_printer.h"

#include <gtest/gtest.h>

namespace quorndel::media {
namespace {

TEST(MediaCommands, SpellTheFourCommandsOnTheOneAlias) {
    EXPECT_EQ(musicAlias(), "BackgroundMusic");
    // Folder and name go in as they are: no quotes, backslashes as the program folder has them.
    EXPECT_EQ(
        openCommand("C:\\Games\\Quorndel\\Music", QString::fromUtf8("茉莉花")),
        QString::fromUtf8(
            "OPEN C:\\Games\\Quorndel\\Music\\茉莉花.mid TYPE SEQUENCER ALIAS BackgroundMusic"));
    EXPECT_EQ(closeCommand(), "CLOSE BackgroundMusic");
    EXPECT_EQ(statusCommand(), "STATUS BackgroundMusic MODE");
    EXPECT_EQ(playCommand(), "PLAY BackgroundMusic FROM 0");
}

TEST(MediaCommands, SpellTheModeReplies) {
    EXPECT_EQ(notOpenMode(), "");
    EXPECT_EQ(notReadyMode(), "not ready");
    EXPECT_EQ(stoppedMode(), "stopped");
    EXPECT_EQ(playingMode(), "playing");
}

// Only the first seven characters count, compared without case. "stoppe" is too short, and a
// leading space shifts the word out of place.
TEST(MediaCommands, AReplyReadsStoppedByItsFirstSevenCharactersInAnyCase) {
    EXPECT_TRUE(readsStopped(stoppedMode()));
    EXPECT_TRUE(readsStopped("STOPPED"));
    EXPECT_TRUE(readsStopped("Stopped at the end"));
    EXPECT_FALSE(readsStopped(playingMode()));
    EXPECT_FALSE(readsStopped(notReadyMode()));
    EXPECT_FALSE(readsStopped(notOpenMode()));
    EXPECT_FALSE(readsStopped("stoppe"));
    EXPECT_FALSE(readsStopped(" stopped"));
}

TEST(RecordingMediaDevice, RecordsEveryOperationAsItsCommand) {
    RecordingMediaDevice device;
    device.open("game", "Song");
    device.status();
    device.playFromStart();
    device.close();
    EXPECT_EQ(device.commands(), QStringList({openCommand("game", "Song"), statusCommand(),
                                              playCommand(), closeCommand()}));
    // clearCommands empties only the log; the open state is left as it is.
    device.clearCommands();
    EXPECT_TRUE(device.commands().isEmpty());
}

TEST(RecordingMediaDevice, KeepsOnePieceUnderTheAlias) {
    RecordingMediaDevice device;
    EXPECT_EQ(device.status(), notOpenMode()) << "nothing open reads as the empty text";

    device.open("game", "First");
    ASSERT_TRUE(device.isOpen());
    // A freshly opened piece answers stopped until setStatusReply says otherwise.
    EXPECT_EQ(device.status(), stoppedMode());
    device.setStatusReply(playingMode());
    EXPECT_EQ(device.status(), playingMode());

    device.open("game", "Second"); // fails: the first piece stays open and keeps its mode
    EXPECT_TRUE(device.isOpen());
    EXPECT_EQ(device.status(), playingMode());

    device.close();
    EXPECT_FALSE(device.isOpen());
    EXPECT_EQ(device.status(), notOpenMode());
    // A second close adds nothing to the state and reports no error.
    device.close(); // silent when nothing is open
    EXPECT_EQ(device.status(), notOpenMode());

    device.open("game", "Second"); // the alias is free again
    EXPECT_TRUE(device.isOpen());
}

TEST(RecordingMediaDevice, AFailingOpenLeavesNothingOpen) {
    RecordingMediaDevice device;
    device.setOpenSucceeds(false);
    device.open("game", "Missing");
    EXPECT_FALSE(device.isOpen());
    EXPECT_EQ(device.status(), notOpenMode());
    // A failed open is still logged as its command.
    EXPECT_EQ(device.commands().first(), openCommand("game", "Missing"));
}

} // namespace
} // namespace quorndel::media
