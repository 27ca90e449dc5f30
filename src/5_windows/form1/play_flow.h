#pragma once

#include "1_rules/engine.h"
#include "board.h"
#include "digit_boxes.h"

#include <QObject>
#include <QString>
#include <array>
#include <cstdint>

class QAction;
class QWidget;

namespace quorndel::windows {

struct GameEnding;

// The game on the main window's board: the four game commands, the digit boxes and the pictures
// that answer clicks. It keeps the state of the game across the window's unloading.
//
// Each command is one function, attached to both its button and its menu item:
//   new game  Command1 / newg     check   Command2 / ok
//   cancel    Command3 / no       answer  Command4 / key
class PlayFlow : public QObject {
    Q_OBJECT
public:
    PlayFlow(Board& board, game::RandomSource& random);

    // Attaches the game's handlers to the controls of the freshly built board.
    void connectHandlers();

    void Command1_Click(); // new game
    void Command2_Click(); // check the guess in the four boxes
    void Command3_Click(); // cancel the guess being typed
    void Command4_Click(); // give up and show the answer
    void Command2_KeyDown(int keyCode);
    // Image1_Click .. Image8_Click: a click on the shown face swaps it for its partner.
    void Image_Click(int number);

    // The game as it stands, for those who watch it.
    std::int16_t tries() const { return tries_; }
    const QString& answer() const { return answer_; }

private:
    void setCommandEnabled(Board::Control button, bool enabled);
    void setShown(Board::Control control, bool shown);
    void setTextColour(Board::Control label, std::uint32_t colourNumber);
    void setCaption(Board::Control label, const QString& caption);
    void setBoxesLocked(bool locked);
    void setBoxesBackground(std::uint32_t colourNumber);
    void emptyBoxes();
    void focus(Board::Control control);
    void hideCount();
    void offerOnlyNewGame();
    // Won, lost, or given up: the steps of that ending, in its order.
    void endGame(const GameEnding& ending);
    QString messageArea() const; // the shown messages, as a player reads them

    Board& board_;
    game::RandomSource& random_;
    DigitBoxes boxes_;

    // The state of one game, all zero or empty before the first.
    std::int16_t tries_ = 0;       // tries: number of the guess about to be scored
    float drawrange_ = 0;          // drawrange: multiplier of the draw
    game::Digits digits_{};        // digit1..digit4: the secret, digit1 belonging to Text2
    std::array<QString, 4> typed_; // typed1..typed4: the box texts as the last check read them
    std::int16_t acount_ = 0;      // acount: the "A" count of the last guess
    std::int16_t bcount_ = 0;      // bcount: the "B" count
    QString answer_;               // answer: the secret as four digit characters
    QString guesstext_;            // guesstext: typed1..typed4 joined
};

} // namespace quorndel::windows
