#pragma once

#include "game/digit_boxes.h"
#include "game/engine.h"

#include <QObject>
#include <QString>
#include <array>
#include <cstdint>

class QAction;
class QWidget;

namespace quorndel::windows {
class Form;
}

namespace quorndel::game {

// The game on the main window's board: the four game commands, the digit boxes and the pictures
// that answer clicks. It keeps the state of the game across the window's unloading.
//
// Each command is one function, attached to both its button and its menu item:
//   new game  Command1 / newg     check   Command2 / ok
//   cancel    Command3 / no       answer  Command4 / key
class PlayFlow : public QObject {
    Q_OBJECT
public:
    PlayFlow(windows::Form& board, RandomSource& random);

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
    using Handler = void (PlayFlow::*)();
    void attachCommand(const char16_t* button, const char16_t* item, Handler handler);
    void setCommandEnabled(const char16_t* button, const char16_t* item, bool enabled);
    void setShown(QStringView control, bool shown);
    void setTextColour(const char16_t* label, std::uint32_t colourNumber);
    void setCaption(const char16_t* label, const QString& caption);
    void setBoxesLocked(bool locked);
    void setBoxesBackground(std::uint32_t colourNumber);
    void emptyBoxes();
    void focus(QStringView control);
    void hideCount();
    void offerOnlyNewGame();
    void gameWon();
    void gameLost();

    windows::Form& board_;
    RandomSource& random_;
    DigitBoxes boxes_;

    // The state of one game, all zero or empty before the first.
    std::int16_t tries_ = 0;       // tries: number of the guess about to be scored
    float drawrange_ = 0;          // drawrange: multiplier of the draw
    Digits digits_{};              // digit1..digit4: the secret, digit1 belonging to Text2
    std::array<QString, 4> typed_; // typed1..typed4: the box texts as the last check read them
    Digits ahit_{};                // ahit1..ahit4
    Digits bhit_{};                // bhit1..bhit4
    std::int16_t acount_ = 0;      // acount: the "A" count of the last guess
    std::int16_t bcount_ = 0;      // bcount: the "B" count
    QString answer_;               // answer: the secret as four digit characters
    QString guesstext_;            // guesstext: typed1..typed4 joined
};

} // namespace quorndel::game
