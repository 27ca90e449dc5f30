// The main window as the player first sees it, built from its table.

#include "2_layouts/form1_ids.h"
#include "2_layouts/forms.h"
#include "4_framework/client_area.h"
#include "4_framework/form_window.h"
#include "4_framework/image_control.h"
#include "4_framework/picture_button.h"
#include "4_framework/pointers.h"
#include "4_framework/qt_text.h"
#include "4_framework/text_boxes.h"
#include "5_windows/form1/form1.h"
#include "support/test_program.h"

#include <QAction>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <span>

using namespace quorndel;

namespace form1 = quorndel::layout::form1;

// Image1 to Image8, the faces of the picture area.
constexpr form1::Control kFaces[] = {form1::Image1, form1::Image2, form1::Image3, form1::Image4,
                                     form1::Image5, form1::Image6, form1::Image7, form1::Image8};

// Every slot gets a freshly started program, so each check sees the window exactly as built from
// its layout table, untouched by clicks or shows in an earlier slot.
class Form1WindowTest : public testing::ProgramTest {
    Q_OBJECT
public:
    Form1WindowTest() : ProgramTest(Start::BeforeEachTest) {}

private slots:

    // The client area is found by its object name and measured on its own, so the menu bar and
    // frame do not count toward 363 by 311. Equal minimum and maximum sizes are how a window that
    // cannot be resized shows itself.
    void windowIsTheFixedBoardWithItsCaptionAndIcon() {
        framework::FormWindow* window = board().window();
        QCOMPARE(window->windowTitle(), QStringLiteral("Quorndel V1.3 Tumbo版"));
        QCOMPARE(window->findChild<QWidget*>(QStringLiteral("clientArea"))->size(),
                 QSize(363, 311));
        QCOMPARE(window->minimumSize(), window->maximumSize()); // cannot be resized
        QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!window->windowIcon().isNull());
    }

    // Walks every row of the layout table by index, and takes the index to be the row's
    // form1::Control value. Places and sizes in the table are in twips and pass through
    // layout::twipsToPixels before they are compared.
    void everyControlStandsWhereItsTableSays() {
        const auto rows = layout::form1Layout().controls;
        for (std::size_t index = 0; index < rows.size(); ++index) {
            const layout::ControlRow& row = rows[index];
            // Timer rows have no place on the board to check; board().timer serves them instead.
            if (row.kind == layout::ControlKind::Timer) {
                continue;
            }
            QWidget* widget = board().control(static_cast<form1::Control>(index));
            QVERIFY2(widget != nullptr, row.name.data());
            QCOMPARE(widget->objectName(), framework::toQString(row.name));
            QCOMPARE(widget->pos(), QPoint(layout::twipsToPixels(row.place.left),
                                           layout::twipsToPixels(row.place.top)));
            // Images keep the size of their picture rather than the table's, as the natural-size
            // test checks, so only their position is compared.
            if (row.kind != layout::ControlKind::Image) {
                QCOMPARE(widget->size(), QSize(layout::twipsToPixels(row.place.width),
                                               layout::twipsToPixels(row.place.height)));
            }
            // Every control in the tab order, and every image, must carry an accessible name for a
            // screen reader. Rows with a negative tabIndex that are not images are not checked.
            if (row.tabIndex >= 0 || row.kind == layout::ControlKind::Image) {
                QVERIFY2(!widget->accessibleName().isEmpty(), row.name.data());
            }
        }
    }

    // The buttons are checked by the size of the picture they hold, not the button's own size. The
    // eight faces must come out 128 by 128.
    void picturesAreLoadedAtTheirNaturalSizes() {
        for (const form1::Control command : {form1::Command1, form1::Command2, form1::Command3,
                                             form1::Command4, form1::Command5, form1::Command6}) {
            auto* button = board().control<framework::PictureButton>(command);
            QCOMPARE(button->picture().size(), QSize(59, 34));
        }
        QCOMPARE(board().control<framework::PictureButton>(form1::Command7)->picture().size(),
                 QSize(30, 30));
        for (const form1::Control number : kFaces) {
            auto* face = board().control<framework::ImageControl>(number);
            QCOMPARE(face->size(), QSize(128, 128));
        }
        QCOMPARE(board().control(form1::Image9)->size(), QSize(105, 89));
        QCOMPARE(board().control<framework::PictureButton>(form1::Command1)->accessibleName(),
                 QStringLiteral("开始"));
        QCOMPARE(board().control<framework::PictureButton>(form1::Command8)->accessibleName(),
                 QStringLiteral("静音"));
    }

    void hiddenPicturesShowTheirOwnPicturesWhenShown() {
        // The faces and the message picture that wait hidden are pictures of their size from
        // the start, and show their own picture once they show.
        const auto rows = layout::form1Layout().controls;
        for (const form1::Control name :
             {form1::Image2, form1::Image4, form1::Image8, form1::Image10}) {
            auto* image = board().control<framework::ImageControl>(name);
            // The file is read from the resource root: ":/" followed by the picture name in the
            // control's table row.
            const QPixmap file(u":/"_qs +
                               framework::toQString(rows[static_cast<std::size_t>(name)].picture));
            // The control must start hidden; otherwise the size check would not show that a hidden
            // control already holds its picture.
            QVERIFY(!image->isVisible());
            QCOMPARE(image->pixmap().size(), file.size());
            image->show();
            // Compared as images, so the check is on the pixels and not on which pixmap object is
            // held.
            QVERIFY(image->pixmap().toImage() == file.toImage());
        }
    }

    // Image1 is the only face shown and Image9 fills the message area. Only the new-game button is
    // enabled, and it holds the focus.
    void startsInTheStateBeforeTheFirstGame() {
        QVERIFY(board().control(form1::Image1)->isVisible());
        // subspan(1) drops Image1, leaving Image2 to Image8, all of which must be hidden.
        for (const form1::Control face : std::span(kFaces).subspan(1)) {
            QVERIFY(!board().control(face)->isVisible());
        }
        QVERIFY(board().control(form1::Image9)->isVisible());
        QVERIFY(!board().control(form1::Image10)->isVisible());
        QVERIFY(!board().control(form1::Label1)->isVisible());
        // Each digit box is locked, empty and takes a single character.
        for (const form1::Control name : {form1::Text2, form1::Text3, form1::Text4, form1::Text5}) {
            auto* box = board().control<framework::LineBox>(name);
            QVERIFY(box->isLocked());
            QVERIFY(box->text().isEmpty());
            QCOMPARE(box->maxLength(), 1);
        }
        QVERIFY(board().control(form1::Command1)->isEnabled());
        for (const form1::Control name : {form1::Command2, form1::Command3, form1::Command4}) {
            QVERIFY(!board().control(name)->isEnabled());
        }
        QCOMPARE(QApplication::focusWidget(), board().control(form1::Command1));
        // The music loop's timer, asleep while no tune is chosen (the game ships none chosen).
        QTimer* timer = board().timer(form1::Timer1);
        QVERIFY(timer != nullptr && !timer->isActive());
        QCOMPARE(timer->interval(), 123);
    }

    // The walk starts from Command1, which holds the focus. Ten presses of Tab go round once and
    // end back on Command1, the last name expected.
    void tabWalksTheDesignedOrderSkippingDisabledControls() {
        // Locked boxes still take the focus; the disabled buttons are passed over.
        const QStringList expected = {u"Text2"_qs,    u"Text3"_qs,    u"Text4"_qs, u"Text5"_qs,
                                      u"Command5"_qs, u"Command6"_qs, u"Text1"_qs, u"Command7"_qs,
                                      u"Command8"_qs, u"Command1"_qs};
        QStringList walked;
        for (qsizetype i = 0; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked.append(QApplication::focusWidget()->objectName());
        }
        QCOMPARE(walked, expected);
    }

    // Pointers are numbered 1 to 14, each a 32 by 32 picture with its hot spot at 16,16, the
    // centre. The client area uses number 1 and the first button number 3, and these are compared
    // as images.
    void pointersAreTheFourteenPicturesWithTheirHotSpotAtTheCentre() {
        for (int number = 1; number <= 14; ++number) {
            const QCursor pointer = framework::pointerCursor(number);
            QCOMPARE(pointer.pixmap().size(), QSize(32, 32));
            QCOMPARE(pointer.hotSpot(), QPoint(16, 16));
        }
        QCOMPARE(board().window()->clientArea()->cursor().pixmap().toImage(),
                 framework::pointerCursor(1).pixmap().toImage());
        QCOMPARE(board().control(form1::Command1)->cursor().pixmap().toImage(),
                 framework::pointerCursor(3).pixmap().toImage());
        // Labels have no pointer of their own: they show the window's.
        QVERIFY(!board().control(form1::Label2)->testAttribute(Qt::WA_SetCursor));
    }

    // QFontInfo reports the family actually used, so a fallback face would show up here. Both
    // faces must cover simplified Chinese and must differ.
    void chineseTextRendersInSongAndKaiFaces() {
        const QFontInfo song(board().control(form1::Label2)->font());
        const QFontInfo kai(board().control(form1::congming)->font());
        for (const QFontInfo& info : {song, kai}) {
            QVERIFY2(QFontDatabase::writingSystems(info.family())
                         .contains(QFontDatabase::SimplifiedChinese),
                     qPrintable(info.family()));
        }
        QVERIFY(song.family() != kai.family());
        // At 96 pixels per inch, 24 points come to 24 × 96 / 72 = 32 pixels.
        QCOMPARE(board().control(form1::Text2)->font().pixelSize(), 32); // 24 points
        QVERIFY(board().control(form1::Text2)->font().bold());
    }

    // The "&" in each caption marks its mnemonic letter, which Qt underlines and binds to Alt.
    void menusCarryTheirCaptionsShortcutsAndStates() {
        auto* bar = board().window()->findChild<QMenuBar*>();
        QVERIFY(bar != nullptr);
        QStringList captions;
        for (QAction* action : bar->actions()) {
            captions.append(action->text());
        }
        QCOMPARE(captions, (QStringList{u"游戏(&G)"_qs, u"设置(&T)"_qs, u"操作(&O)"_qs,
                                        u"帮助(&H)"_qs, u"迷宫(&M)"_qs}));
        QCOMPARE(board().menuItem(form1::newg)->shortcut(), QKeySequence(u"Ctrl+N"_qs));
        QCOMPARE(board().menuItem(form1::no)->text(), u"取消(&N)"_qs);
        QVERIFY(!board().menuItem(form1::key)->isEnabled());
        QVERIFY(!board().menuItem(form1::ok)->isEnabled());
        // Item 0 of mymusic stays visible; the numbered items carry the tunes.
        QVERIFY(board().menuItem(form1::mymusic, 0)->isVisible());
        // The first activation read the slots: the game ships three tunes in the first three.
        const QStringList shipped{u"茉莉花"_qs, u"欢乐颂"_qs, u"小星星"_qs};
        // Of slots 1 to 10, only the first three are visible and named. The rest are hidden with
        // no text, and none is checked because no tune is chosen.
        for (int n = 1; n <= 10; ++n) {
            QAction* item = board().menuItem(form1::mymusic, n);
            QCOMPARE(item->isVisible(), n <= shipped.size());
            QCOMPARE(item->text(), n <= shipped.size() ? shipped[n - 1] : QString());
            QVERIFY(!item->isChecked());
        }
        QVERIFY(board().menuItem(form1::feng)->isSeparator());
        auto* music = board().window()->findChild<QMenu*>(QStringLiteral("music"));
        QVERIFY(music != nullptr);
        // QMenu::actions includes hidden actions, so the drop-down counts 11 however many tunes
        // are shown.
        QCOMPARE(music->actions().size(), 11);
    }
};

QTEST_MAIN(Form1WindowTest)
#include "form1_window_guitest.moc"
