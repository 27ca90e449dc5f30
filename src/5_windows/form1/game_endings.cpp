#include "game_endings.h"

#include "play_flow.h"

namespace quorndel::windows {
namespace {

using Control = Board::Control;
using enum EndingStep;

// The game's colours, as window-system colour numbers (&HBBGGRR, or &H80000000 plus a system
// colour index).
constexpr std::uint32_t kGreyText = 0x80000011; // digit boxes when no game runs
constexpr std::uint32_t kBlue = 0xFF0000;       // the secret at a win
constexpr std::uint32_t kRed = 0xFF;            // the secret at a loss
constexpr std::uint32_t kOrange = 0x80FF;       // the secret when the player gives up

// The faces put away when a game ends: the idle pair and the playing pair.
constexpr Control kIdleAndPlayingFaces[] = {Control::Image1, Control::Image2, Control::Image3,
                                            Control::Image7};

constexpr Control kWonVerdict[] = {Control::congming, Control::jiushi};
constexpr Control kLostVerdict[] = {Control::gameover};
constexpr Control kGivenUpVerdict[] = {Control::biehuixin};
constexpr Control kAnswerIs[] = {Control::daanshi};
constexpr EndingStep kWonSteps[] = {HideCount,  ShowVerdict, ShowFace,  OfferOnlyNewGame,
                                    EmptyBoxes, LockBoxes,   GreyBoxes, FocusNewGame};
constexpr EndingStep kLostSteps[] = {HideCount,        ShowVerdict, ShowFace,  EmptyBoxes,
                                     OfferOnlyNewGame, LockBoxes,   GreyBoxes, FocusNewGame};
// What was typed stays in the boxes when the player gives up.
constexpr EndingStep kGivenUpSteps[] = {ShowMessageArea, ShowFace,         LockBoxes, HideCount,
                                        ShowVerdict,     OfferOnlyNewGame, GreyBoxes, FocusNewGame};

constexpr GameEnding kWon{kWonVerdict, {}, kBlue, Control::Image4, kWonSteps};
constexpr GameEnding kLost{kLostVerdict, kAnswerIs, kRed, Control::Image6, kLostSteps};
constexpr GameEnding kGivenUp{kGivenUpVerdict, kAnswerIs, kOrange, Control::Image5, kGivenUpSteps};

} // namespace

const GameEnding& GameEnding::won() {
    return kWon;
}

const GameEnding& GameEnding::lost() {
    return kLost;
}

const GameEnding& GameEnding::givenUp() {
    return kGivenUp;
}

void PlayFlow::endGame(const GameEnding& ending) {
    for (const EndingStep step : ending.steps) {
        switch (step) {
        case ShowMessageArea:
            setShown(Control::Image9, false);
            setShown(Control::Image10, false);
            setShown(Control::Label1, true);
            break;
        case HideCount:
            hideCount();
            break;
        case ShowVerdict:
            for (const Control label : ending.verdict) {
                setShown(label, true);
            }
            for (const Control label : ending.coloured) {
                setShown(label, true);
                setTextColour(label, ending.secretColour);
            }
            setShown(Control::shuzi, true);
            setTextColour(Control::shuzi, ending.secretColour);
            setCaption(Control::shuzi, answer_);
            break;
        case ShowFace:
            for (const Control idleOrPlaying : kIdleAndPlayingFaces) {
                setShown(idleOrPlaying, false);
            }
            setShown(ending.face, true);
            break;
        case EmptyBoxes:
            emptyBoxes();
            break;
        case LockBoxes:
            setBoxesLocked(true);
            break;
        case GreyBoxes:
            setBoxesBackground(kGreyText);
            break;
        case OfferOnlyNewGame:
            offerOnlyNewGame();
            break;
        case FocusNewGame:
            focus(Control::Command1);
            break;
        }
    }
}

} // namespace quorndel::windows
