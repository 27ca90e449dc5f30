// The four digit boxes under the player's keys: only digits stay, a digit stands in one box only,
// the focus moves on by itself, the arrows move between the boxes, and the check command is
// offered exactly while all four boxes hold a digit.

#include "2_layouts/form1_ids.h"
#include "4_framework/qt_text.h"
#include "4_framework/text_boxes.h"
#include "5_windows/form1/form1.h"
#include "support/test_program.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <vector>

using namespace quorndel;

namespace form1 = quorndel::layout::form1;

namespace {

// Boxes in their order on the board, so index 0 is Text2 and index 3 is Text5. The rows below
// expect the focus and the arrows to move along this order and wrap around it: from box 3 the next
// box is box 0, so Right on Text5 reaches Text2.
constexpr form1::Control kBoxes[] = {form1::Text2, form1::Text3, form1::Text4, form1::Text5};

} // namespace

// Each slot runs against a program started afresh (Start::BeforeEachTest), so every test begins
// with the boxes empty and locked; lockedBoxesRefuseTyping and the locked rows of arrows depend on
// that.
class DigitBoxesTest : public testing::ProgramTest {
    Q_OBJECT
public:
    DigitBoxesTest() : ProgramTest(Start::BeforeEachTest) {}

private slots:

    // Typing 1, 2, 3, 4 into empty boxes: each digit sends the focus to the next box, and the
    // fourth sends it to Command2. The check stays withdrawn before each key and is offered only
    // after the last one.
    void fourDigitsInARowOfferTheCheck() {
        newGame();
        const struct {
            char key;
            form1::Control focus;
        } steps[] = {
            {'1', form1::Text3}, {'2', form1::Text4}, {'3', form1::Text5}, {'4', form1::Command2}};
        for (const auto& step : steps) {
            QCOMPARE(checkCommand(), offeredOrNot(false));
            // The key goes to whatever holds the focus, not to a named box, so each step also
            // proves the previous step moved the focus.
            QTest::keyClick(QApplication::focusWidget(), step.key);
            QCOMPARE(QApplication::focusWidget(), board().control(step.focus));
        }
        QCOMPARE(texts(), (QStringList{u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs}));
        QCOMPARE(checkCommand(), offeredOrNot(true));
    }

    // Focus is the expected form1::Control stored as an int. Read together, the rows show the rule
    // after a digit: the focus moves to the next box if that box is empty (wrapping from Text5 to
    // Text2), to Command2 if all four are full, and otherwise stays. For example, twelve plus 1 in
    // box 2 empties box 0 and moves on to the empty Text5, but full plus 1 in box 2 finds Text5
    // filled and stays on Text4.
    void typing_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<int>("box");
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("focus");
        QTest::addColumn<bool>("offered");
        const QString none;
        const QStringList empty{none, none, none, none};
        const QStringList twelve{u"1"_qs, u"2"_qs, none, none};
        const QStringList full{u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs};

        QTest::newRow("digit into the first box")
            << empty << 0 << int(Qt::Key_7) << QStringList{u"7"_qs, none, none, none}
            << int{form1::Text3} << false;
        QTest::newRow("letter into an empty box")
            << twelve << 2 << int(Qt::Key_A) << twelve << int{form1::Text4} << false;
        QTest::newRow("space into an empty box")
            << twelve << 2 << int(Qt::Key_Space) << twelve << int{form1::Text4} << false;
        QTest::newRow("punctuation into an empty box")
            << twelve << 2 << int(Qt::Key_Period) << twelve << int{form1::Text4} << false;
        QTest::newRow("backspace in a filled box")
            << full << 1 << int(Qt::Key_Backspace) << QStringList{u"1"_qs, none, u"3"_qs, u"4"_qs}
            << int{form1::Text3} << false;
        // Any non-digit in a filled box empties it, and the focus stays.
        QTest::newRow("letter into a filled box")
            << full << 1 << int(Qt::Key_X) << QStringList{u"1"_qs, none, u"3"_qs, u"4"_qs}
            << int{form1::Text3} << false;
        QTest::newRow("enter in a filled box, like any control character")
            << full << 3 << int(Qt::Key_Return) << QStringList{u"1"_qs, u"2"_qs, u"3"_qs, none}
            << int{form1::Text5} << false;
        QTest::newRow("new digit replaces the old")
            << full << 1 << int(Qt::Key_5) << QStringList{u"1"_qs, u"5"_qs, u"3"_qs, u"4"_qs}
            << int{form1::Command2} << true;
        QTest::newRow("same digit again")
            << full << 0 << int(Qt::Key_1) << full << int{form1::Command2} << true;
        QTest::newRow("duplicate empties the other box, next box empty")
            << twelve << 2 << int(Qt::Key_1) << QStringList{none, u"2"_qs, u"1"_qs, none}
            << int{form1::Text5} << false;
        QTest::newRow("duplicate empties the other box, next box filled")
            << full << 2 << int(Qt::Key_1) << QStringList{none, u"2"_qs, u"1"_qs, u"4"_qs}
            << int{form1::Text4} << false;
        QTest::newRow("last box with the first empty")
            << QStringList{none, u"2"_qs, u"3"_qs, none} << 3 << int(Qt::Key_5)
            << QStringList{none, u"2"_qs, u"3"_qs, u"5"_qs} << int{form1::Text2} << false;
        QTest::newRow("last missing digit")
            << QStringList{u"1"_qs, u"2"_qs, none, u"4"_qs} << 2 << int(Qt::Key_9)
            << QStringList{u"1"_qs, u"2"_qs, u"9"_qs, u"4"_qs} << int{form1::Command2} << true;
        QTest::newRow("tab leaves a filled box as it is")
            << full << 1 << int(Qt::Key_Tab) << full << int{form1::Text4} << true;
    }
    // Each row starts a new game, writes the start texts and focuses the given box itself before
    // the single key.
    void typing() {
        QFETCH(QStringList, before);
        QFETCH(int, box);
        QFETCH(int, key);
        QFETCH(QStringList, after);
        QFETCH(int, focus);
        QFETCH(bool, offered);
        newGame();
        setTexts(before);
        // setTexts runs the box rule on every write, so this checks that the start texts came
        // through it unchanged.
        QCOMPARE(texts(), before);
        digitBox(box)->setFocus();
        QTest::keyClick(digitBox(box), static_cast<Qt::Key>(key));
        QCOMPARE(texts(), after);
        QCOMPARE(QApplication::focusWidget(), board().control(static_cast<form1::Control>(focus)));
        QCOMPARE(checkCommand(), offeredOrNot(offered));
    }

    // The first round checks the locked boxes of the fresh program, and the second checks them
    // after newGame has unlocked them.
    void inputMethodsStayOffForTheBoxes() {
        // Before the first game the boxes are locked; a new game unlocks them, which must not
        // turn a Chinese input method back on.
        for (int round = 0; round < 2; ++round) {
            for (int box = 0; box < 4; ++box) {
                QVERIFY(!digitBox(box)->testAttribute(Qt::WA_InputMethodEnabled));
                QVERIFY(digitBox(box)->inputMethodHints().testFlag(Qt::ImhDigitsOnly));
            }
            newGame();
        }
    }

    // The expected first box follows the typing rows. A committed 2 goes into box 0 and empties
    // box 1, where it stood. The Chinese character is compared with a typed 'x', which empties the
    // filled box like any letter.
    void textAnInputMethodCommitsIsTypedKeyByKey_data() {
        QTest::addColumn<QString>("committed");
        QTest::addColumn<QString>("firstBox"); // what the first box holds afterwards
        QTest::newRow("a digit overwrites the filled box") << u"5"_qs << u"5"_qs;
        QTest::newRow("a digit taken from another box") << u"2"_qs << u"2"_qs;
        QTest::newRow("a Chinese character stays out") << u"五"_qs << QString();
        // The 7 stays in the first box, whose neighbour is filled; the 8 then overwrites it.
        QTest::newRow("two digits are two keys") << u"78"_qs << u"8"_qs;
    }
    // The outcome of plain key clicks is recorded first; the commit must then leave the same texts
    // and the same focused control.
    void textAnInputMethodCommitsIsTypedKeyByKey() {
        QFETCH(QString, committed);
        QFETCH(QString, firstBox);
        const QStringList before{u"1"_qs, u"2"_qs, QString(), QString()};
        // The same characters typed on the keyboard, for comparison.
        newGame();
        setTexts(before);
        digitBox(0)->setFocus();
        for (const QChar character : committed) {
            // Characters outside Latin-1 have toLatin1() zero, so they are typed as 'x', a letter
            // the boxes refuse.
            QTest::keyClick(QApplication::focusWidget(),
                            character.toLatin1() != 0 ? character.toLatin1() : 'x');
        }
        const QStringList typed = texts();
        const QString typedFocus = QApplication::focusWidget()->objectName();

        // Gives up the game so that the next newGame starts from the same state as the typed run.
        QTest::mouseClick(board().control(form1::Command4),
                          Qt::LeftButton); // give up, to start anew
        newGame();
        setTexts(before);
        digitBox(0)->setFocus();
        QInputMethodEvent commit;
        commit.setCommitString(committed);
        QApplication::sendEvent(digitBox(0), &commit);
        QCOMPARE(texts().first(), firstBox);
        QCOMPARE(texts(), typed);
        QCOMPARE(QApplication::focusWidget()->objectName(), typedFocus);
    }

    // Every move is tried with the boxes locked and unlocked. Left and Right wrap around the four
    // boxes, Up goes to Command7 from the first two boxes and to Command8 from the last two.
    void arrows_data() {
        QTest::addColumn<bool>("playing");
        QTest::addColumn<int>("box");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("focus");
        const struct {
            int box;
            Qt::Key key;
            form1::Control focus;
        } moves[] = {
            {0, Qt::Key_Left, form1::Text5},  {0, Qt::Key_Right, form1::Text3},
            {0, Qt::Key_Up, form1::Command7}, {1, Qt::Key_Left, form1::Text2},
            {1, Qt::Key_Right, form1::Text4}, {1, Qt::Key_Up, form1::Command7},
            {2, Qt::Key_Left, form1::Text3},  {2, Qt::Key_Right, form1::Text5},
            {2, Qt::Key_Up, form1::Command8}, {3, Qt::Key_Left, form1::Text4},
            {3, Qt::Key_Right, form1::Text2}, {3, Qt::Key_Up, form1::Command8},
            {0, Qt::Key_Down, form1::Text2}, // the check is not offered: the focus stays
        };
        for (const bool playing : {false, true}) {
            for (const auto& move : moves) {
                // The tag names the state, the box counted from 1, the key and the expected
                // control, so each of the 26 rows has its own name.
                const QString tag = QStringLiteral("%1 box %2 key %3 -> %4")
                                        .arg(playing ? u"unlocked" : u"locked")
                                        .arg(move.box + 1)
                                        .arg(QKeySequence(move.key).toString())
                                        .arg(framework::toQString(nameOf(move.focus)));
                QTest::newRow(qPrintable(tag))
                    << playing << move.box << int(move.key) << int{move.focus};
            }
        }
    }
    // While playing, a 6 is typed into the first box, so the texts the arrow must leave alone are
    // not all empty.
    void arrows() {
        QFETCH(bool, playing);
        QFETCH(int, box);
        QFETCH(int, key);
        QFETCH(int, focus);
        if (playing) {
            newGame();
            QTest::keyClick(QApplication::focusWidget(), '6'); // something the arrows must keep
        }
        const QStringList before = texts();
        // Confirms the row's locked or unlocked state really holds before the key is sent.
        QCOMPARE(digitBox(box)->isLocked(), !playing);
        digitBox(box)->setFocus();
        QTest::keyClick(digitBox(box), static_cast<Qt::Key>(key));
        QCOMPARE(QApplication::focusWidget(), board().control(static_cast<form1::Control>(focus)));
        QCOMPARE(texts(), before);
    }

    // With three digits the check is withdrawn and Down keeps the focus in every box; with four it
    // goes to Command2 from every box.
    void downArrowGoesToTheCheckOnlyWhileItIsOffered() {
        newGame();
        setTexts({u"1"_qs, u"2"_qs, u"3"_qs, QString()});
        for (int box = 0; box < 4; ++box) {
            digitBox(box)->setFocus();
            QTest::keyClick(digitBox(box), Qt::Key_Down);
            QCOMPARE(QApplication::focusWidget(), digitBox(box));
        }
        setTexts({u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs});
        for (int box = 0; box < 4; ++box) {
            digitBox(box)->setFocus();
            QTest::keyClick(digitBox(box), Qt::Key_Down);
            QCOMPARE(QApplication::focusWidget(), board().control(form1::Command2));
        }
    }

    // Relies on the fresh program's focus standing just before Text2 in the tab order.
    void lockedBoxesRefuseTyping() {
        // Before the first game the boxes are locked, yet take the focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), digitBox(0));
        QTest::keyClick(digitBox(0), '1');
        QCOMPARE(texts(), QStringList(4, QString()));
        QCOMPARE(QApplication::focusWidget(), digitBox(0));

        // After giving up the boxes keep what was typed, and keys change nothing.
        newGame();
        QTest::keyClick(QApplication::focusWidget(), '5');
        QTest::keyClick(QApplication::focusWidget(), '6');
        QTest::mouseClick(board().control(form1::Command4), Qt::LeftButton);
        const QStringList kept{u"5"_qs, u"6"_qs, QString(), QString()};
        // Key_6 repeats the digit already in box 1, which would otherwise empty that box;
        // Backspace would otherwise clear a filled box.
        for (const Qt::Key key : {Qt::Key_7, Qt::Key_6, Qt::Key_B, Qt::Key_Backspace}) {
            for (int box = 0; box < 4; ++box) {
                digitBox(box)->setFocus();
                QTest::keyClick(digitBox(box), key);
                QCOMPARE(texts(), kept);
                QCOMPARE(QApplication::focusWidget(), digitBox(box));
            }
        }
        QCOMPARE(checkCommand(), offeredOrNot(false));
    }

    // Writing the text a box already holds must emit no textChanged and run no rule, so the focus
    // parked on Command5 stays.
    void writingTheTextABoxHoldsRunsNothing() {
        newGame();
        setTexts({u"1"_qs, u"2"_qs, u"3"_qs, QString()});
        board().control(form1::Command5)->setFocus(); // a run of the rule on Text4 would move it
        std::vector<std::unique_ptr<QSignalSpy>> changes;
        for (int box = 0; box < 4; ++box) {
            changes.push_back(std::make_unique<QSignalSpy>(digitBox(box), &QLineEdit::textChanged));
        }
        for (int box = 0; box < 4; ++box) {
            digitBox(box)->setText(digitBox(box)->text());
        }
        for (const auto& spy : changes) {
            QCOMPARE(spy->count(), 0);
        }
        QCOMPARE(QApplication::focusWidget(), board().control(form1::Command5));

        // A real change runs the rule at once: the duplicate is gone before the write returns.
        digitBox(3)->setText(u"2"_qs);
        QCOMPARE(texts(), (QStringList{u"1"_qs, QString(), u"3"_qs, u"2"_qs}));
        QCOMPARE(changes[3]->count(), 1);
        QCOMPARE(changes[1]->count(), 1);
        QCOMPARE(changes[0]->count() + changes[2]->count(), 0);
        // The next box of Text5 is filled and the emptied box moves nothing.
        QCOMPARE(QApplication::focusWidget(), board().control(form1::Command5));
    }

    // Ctrl+Z and Ctrl+C are the line edit's own undo and copy keys; the menu must take them first.
    void menuShortcutsWinOverTheBox_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("item");
        QTest::newRow("Ctrl+Z: rules, not undo") << int(Qt::Key_Z) << int{form1::gametext};
        QTest::newRow("Ctrl+C: green jungle, not copy") << int(Qt::Key_C) << int{form1::mGreen};
    }
    void menuShortcutsWinOverTheBox() {
        QFETCH(int, key);
        QFETCH(int, item);
        newGame();
        QTest::keyClick(QApplication::focusWidget(), '8'); // typed, so the box could undo it
        digitBox(0)->setFocus();
        digitBox(0)->selectAll();
        // Seeded so that a copy of the selected 8 would show as a changed clipboard.
        QApplication::clipboard()->setText(u"unchanged"_qs);
        QSignalSpy triggered(board().menuItem(static_cast<form1::MenuItem>(item)),
                             &QAction::triggered);

        // One trigger of the menu item, the 8 kept and the clipboard untouched together prove the
        // box neither undid nor copied.
        QTest::keyClick(digitBox(0), static_cast<Qt::Key>(key), Qt::ControlModifier);
        QCOMPARE(triggered.count(), 1);
        QCOMPARE(digitBox(0)->text(), u"8"_qs);
        QCOMPARE(QApplication::clipboard()->text(), u"unchanged"_qs);
    }

private:
    // Index runs from 0 to 3 into kBoxes.
    framework::LineBox* digitBox(int index) {
        return board().control<framework::LineBox>(kBoxes[static_cast<std::size_t>(index)]);
    }
    QStringList texts() {
        QStringList all;
        for (int box = 0; box < 4; ++box) {
            all.append(digitBox(box)->text());
        }
        return all;
    }
    // Whether the check command is offered: its button and its menu item always agree.
    QString checkCommand() {
        // Returns a string rather than a bool so that a disagreement fails any comparison with
        // offeredOrNot and shows itself in the failure message.
        const bool button = board().control(form1::Command2)->isEnabled();
        const bool item = board().menuItem(form1::ok)->isEnabled();
        if (button != item) {
            return u"button and menu item disagree"_qs;
        }
        return button ? u"offered"_qs : u"withdrawn"_qs;
    }
    static QString offeredOrNot(bool offered) { return offered ? u"offered"_qs : u"withdrawn"_qs; }
    // Command1 starts a game; the comparison asserts that the game puts the focus into the first
    // box.
    void newGame() {
        QTest::mouseClick(board().control(form1::Command1), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), digitBox(0));
    }
    // Writes the boxes as the game's own commands do, box by box; the texts are different digits.
    void setTexts(const QStringList& wanted) {
        for (int box = 0; box < 4; ++box) {
            digitBox(box)->setText(wanted[box]);
        }
    }
};

// Generates main, which creates the application and runs every private slot; the moc include below
// supplies the Q_OBJECT code for a class declared in this .cpp.
QTEST_MAIN(DigitBoxesTest)
#include "digit_boxes_guitest.moc"
