// The secondary windows: who opens and closes whom, the scenes' menu items, the About links and
// the fixed texts.

#include "2_layouts/form1_ids.h"
#include "2_layouts/form2_ids.h"
#include "2_layouts/form3_ids.h"
#include "2_layouts/form4_ids.h"
#include "2_layouts/form6_ids.h"
#include "2_layouts/forms.h"
#include "2_layouts/scene_ids.h"
#include "2_layouts/texts.h"
#include "3_services/desktop/download_page.h"
#include "4_framework/client_area.h"
#include "4_framework/picture_button.h"
#include "4_framework/qt_text.h"
#include "4_framework/text_boxes.h"
#include "5_windows/form1/form1.h"
#include "5_windows/form2_help.h"
#include "5_windows/form3_rules.h"
#include "5_windows/form4_about.h"
#include "5_windows/form5_music_settings.h"
#include "5_windows/form6_note.h"
#include "5_windows/form7_form8_scenes.h"
#include "5_windows/form9_error.h"
#include "support/test_program.h"

#include <QAction>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

using namespace quorndel;
using testing::click;

namespace form1 = quorndel::layout::form1;
namespace form2 = quorndel::layout::form2;
namespace form3 = quorndel::layout::form3;
namespace form4 = quorndel::layout::form4;
namespace form6 = quorndel::layout::form6;
namespace scene = quorndel::layout::scene;

namespace {

// Sends a mouse move with no button held straight to the widget through QApplication::sendEvent,
// so it is handled before the call returns and the underline can be checked on the next line
// without waiting; the pointer is only simulated, and the window system's own pointer stays where
// it is.
void moveOver(QWidget* widget, QPoint position) {
    // The global position is mapped from the same local point, so any handler reading either
    // coordinate sees one consistent place.
    QMouseEvent move(QEvent::MouseMove, position, widget->mapToGlobal(position), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

} // namespace

// With Start::BeforeEachTest, every slot below begins on a freshly started program, so no window,
// menu state or recorded link carries over from one test to the next.
class SecondaryWindowsTest : public testing::ProgramTest {
    Q_OBJECT
public:
    SecondaryWindowsTest() : ProgramTest(Start::BeforeEachTest) {}

private slots:

    // Opens forms 2 to 9 through the manager, including the music settings, and checks each
    // against its layout table: caption, a fixed size, no minimize or maximize box, and a client
    // area whose twip size converts to the expected pixels.
    void everySecondaryWindowOpensWithItsCaptionAndFixedSize() {
        app::Program& program = **program_;
        framework::Form* forms[] = {&program.form2(), &program.form3(), &program.form4(),
                                    &program.form5(), &program.form6(), &program.form7(),
                                    &program.form8(), &program.form9()};
        for (framework::Form* form : forms) {
            program.manager().open(*form);
            QVERIFY(form->isLoaded());
            framework::FormWindow* window = form->window();
            QCOMPARE(window->windowTitle(), framework::toQString(form->layout().window.caption));
            // Equal minimum and maximum sizes are what stop the player from resizing the window.
            QCOMPARE(window->minimumSize(), window->maximumSize());
            QVERIFY(!(window->windowFlags() & Qt::WindowMinimizeButtonHint));
            QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
            // The client area is compared, not the window, because the title bar and borders are
            // added by the window system and vary with it.
            QCOMPARE(window->clientArea()->size(),
                     QSize(layout::twipsToPixels(form->layout().window.clientWidth),
                           layout::twipsToPixels(form->layout().window.clientHeight)));
        }
    }

    // Each round reopens the help launcher from the main window's Command5, then clicks one of its
    // buttons: the launcher must be unloaded by the time its target is loaded.
    void helpLauncherOpensRulesAndAboutAndClosesItself() {
        app::Program& program = **program_;
        const std::pair<form2::Control, framework::Form*> cases[] = {
            {form2::Command1, &program.form3()},
            {form2::Command2, &program.form4()},
        };
        for (const auto& [button, opened] : cases) {
            click(board(), form1::Command5);
            QVERIFY(program.form2().isLoaded());
            click(program.form2(), button);
            QVERIFY(!program.form2().isLoaded());
            QVERIFY(opened->isLoaded());
            // Activation passes through the window system, so it is awaited rather than checked at
            // once.
            QTRY_COMPARE(program.manager().activeForm(), opened);
            // Checked again after the target became active, because a rule that shows the launcher
            // again would only act once the focus has moved.
            QVERIFY(!program.form2().isLoaded()); // its re-show rule did not bring it back
        }
        click(board(), form1::Command5);
        click(program.form2(), form2::Command3);
        QVERIFY(!program.form2().isLoaded());
    }

    // The menu item and the launcher's Command4 each ask for the download page once, and the
    // launcher stays open afterwards; the URL checks pin the scheme and path and only require that
    // an id item is present.
    void downloadPageOpensFromTheMenuAndTheHelpLauncher() {
        board().menuItem(form1::gengxin)->trigger();
        click(board(), form1::Command5);
        click((*program_)->form2(), form2::Command4);
        QVERIFY((*program_)->form2().isLoaded());
        const QString page = QString::fromLatin1(desktop::kDownloadPage);
        // The links record keeps requests in order, so two clicks give two identical entries.
        QCOMPARE(program_->links.opened, QStringList({page, page}));
        const QUrl url(page);
        QCOMPARE(url.scheme(), u"http"_qs);
        QCOMPARE(url.path(), u"/wysoft/showwysoft.asp"_qs);
        QVERIFY(QUrlQuery(url).hasQueryItem(u"id"_qs));
    }

    // The main window is made active again before each shortcut, because the window opened by the
    // previous shortcut has taken the front; Ctrl+J opens no window, only one link.
    void menuShortcutsOpenTheirWindows() {
        app::Program& program = **program_;
        const std::pair<QKeyCombination, framework::Form*> cases[] = {
            {Qt::CTRL | Qt::Key_Z, &program.form3()},
            {Qt::CTRL | Qt::Key_G, &program.form4()},
            {Qt::CTRL | Qt::Key_C, &program.form7()},
            {Qt::CTRL | Qt::Key_H, &program.form8()},
        };
        for (const auto& [keys, form] : cases) {
            board().window()->activateWindow();
            // The cast makes both sides of the comparison the same pointer type.
            QTRY_COMPARE(program.manager().activeForm(), &static_cast<framework::Form&>(board()));
            QTest::keyClick(board().window(), keys.key(), keys.keyboardModifiers());
            // On failure the form's name is printed, showing which shortcut broke.
            QVERIFY2(form->isLoaded(), qPrintable(form->name()));
        }
        QTest::keyClick(board().window(), Qt::Key_J, Qt::ControlModifier);
        QCOMPARE(program_->links.opened.size(), 1);
    }

    // Three ways of closing the green scene are each tried once; the last, Command1 ("next"), also
    // opens the red-blue room, which the lines after the loop rely on.
    void sceneMenuItemIsDisabledExactlyWhileItsSceneIsShown() {
        app::Program& program = **program_;
        QAction* green = board().menuItem(form1::mGreen);
        QAction* redBlue = board().menuItem(form1::mRedBlue);
        // Every way of closing the green jungle gives its item back.
        const std::function<void()> closings[] = {
            [&] { click(program.form7(), scene::Command2); },
            [&] { program.form7().window()->close(); }, // the title bar's close box
            [&] { click(program.form7(), scene::Command1); },
        };
        for (const auto& closeGreen : closings) {
            green->trigger();
            QVERIFY(program.form7().isLoaded());
            QVERIFY(!green->isEnabled());
            closeGreen();
            QVERIFY(!program.form7().isLoaded());
            QVERIFY(green->isEnabled());
        }
        // The last closing was "next": the red-blue room is shown, its item disabled.
        QVERIFY(program.form8().isLoaded());
        QVERIFY(!redBlue->isEnabled());
        // "Previous" from the red-blue room reopens the green scene, so the two menu items swap
        // their enabled states.
        click(program.form8(), scene::Command1); // previous
        QVERIFY(!program.form8().isLoaded());
        QVERIFY(program.form7().isLoaded());
        QVERIFY(redBlue->isEnabled());
        QVERIFY(!green->isEnabled());
    }

    // Both scenes are shown first; the red-blue window is then moved by (17, 9) as a marker, since
    // a reloaded form would come back with a new window or at its starting position.
    void nextWithBothScenesShownBringsTheOtherForwardWithoutReloadingIt() {
        app::Program& program = **program_;
        board().menuItem(form1::mGreen)->trigger();
        board().menuItem(form1::mRedBlue)->trigger();
        framework::FormWindow* redBlueWindow = program.form8().window();
        redBlueWindow->move(redBlueWindow->pos() + QPoint(17, 9));
        const QPoint moved = redBlueWindow->pos();
        click(program.form7(), scene::Command1);
        // The same window pointer shows that no new window was made for form8.
        QCOMPARE(program.form8().window(), redBlueWindow);
        QCOMPARE(redBlueWindow->pos(), moved);
        QVERIFY(!program.form7().isLoaded());
        QVERIFY(board().menuItem(form1::mGreen)->isEnabled());
        QVERIFY(!board().menuItem(form1::mRedBlue)->isEnabled());
        // The other scene is brought to the front and becomes the manager's active form.
        QTRY_COMPARE(program.manager().activeForm(),
                     &static_cast<framework::Form&>(program.form8()));
    }

    // Underlining is switched on by passing over a link and switched off only by reaching a
    // background: the frame's or the window's own, not another control's.
    void aboutLinksUnderlineUnderThePointerUntilItCrossesABackground() {
        app::Program& program = **program_;
        board().menuItem(form1::guanyu)->trigger();
        windows::Form4& about = program.form4();
        auto* homepage = about.control<QLabel>(form4::Txt_homepage);
        auto* email = about.control<QLabel>(form4::Txt_email);
        QVERIFY(!homepage->font().underline() && !email->font().underline());

        moveOver(homepage, {2, 2});
        QVERIFY(homepage->font().underline());
        QCOMPARE(homepage->cursor().shape(), Qt::PointingHandCursor);
        moveOver(email, {2, 2}); // straight from one link to the other: both stay underlined
        QVERIFY(homepage->font().underline() && email->font().underline());
        moveOver(about.control(form4::Lab_myname), {1, 1}); // a caption changes nothing
        moveOver(about.control(form4::Txt_qq), {1, 1});     // nor does a text box
        QVERIFY(homepage->font().underline() && email->font().underline());
        QWidget* frame = about.control(form4::Fra_inform);
        // A point 3 pixels in from the frame's top-right corner, on the frame itself rather than
        // on one of its child controls.
        moveOver(frame, {frame->width() - 3, 3}); // the frame's own background
        QVERIFY(!homepage->font().underline() && !email->font().underline());

        moveOver(email, {2, 2});
        // The window's client area clears the underline just as the frame does.
        moveOver(about.window()->clientArea(), {2, 2}); // the window's own background
        QVERIFY(!email->font().underline());

        // The two clicks open the homepage address as shown and the e-mail address with a mailto:
        // prefix, recorded in click order.
        QTest::mouseClick(homepage, Qt::LeftButton);
        QTest::mouseClick(email, Qt::LeftButton);
        QCOMPARE(program_->links.opened,
                 QStringList({framework::toQString(layout::kHomepageAddress),
                              u"mailto:"_qs + framework::toQString(layout::kEmailAddress)}));
        QCOMPARE(homepage->text(), framework::toQString(layout::kHomepageAddress));

        // The homepage is left underlined before the window closes; the label is looked up again
        // after reopening, and it must be plain.
        moveOver(homepage, {2, 2});
        click(about, form4::Command1);
        board().menuItem(form1::guanyu)->trigger(); // reopened: no underline
        QVERIFY(!about.control<QLabel>(form4::Txt_homepage)->font().underline());
    }

    // Right and middle presses on each link must change the pointer but open nothing; a left click
    // on the e-mail link then opens exactly one link.
    void aboutLinksOpenOnTheLeftClickOnly() {
        board().menuItem(form1::guanyu)->trigger();
        windows::Form4& about = (*program_)->form4();
        for (const form4::Control name : {form4::Txt_homepage, form4::Txt_email}) {
            auto* link = about.control<QLabel>(name);
            for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
                // Clearing the cursor first makes the pointing hand checked below come from this
                // press, not from an earlier one.
                link->unsetCursor();
                QTest::mousePress(link, button, {}, {2, 2});
                // Any button shows the link pointer on the way down...
                QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
                QTest::mouseRelease(link, button, {}, {2, 2});
            }
            // ...but only the left one opens the link.
            QCOMPARE(program_->links.opened, QStringList());
        }
        QTest::mouseClick(about.control(form4::Txt_email), Qt::LeftButton);
        QCOMPARE(program_->links.opened.size(), 1);
    }

    // The three detail boxes are locked and skipped by Tab; typing "x1" into one given the focus
    // directly leaves its text as it was.
    void aboutDetailsCanBeSelectedButNotEditedAndTabPassesThemBy() {
        board().menuItem(form1::guanyu)->trigger();
        windows::Form4& about = (*program_)->form4();
        for (const form4::Control name : {form4::Txt_myname, form4::Txt_group, form4::Txt_qq}) {
            auto* box = about.control<framework::LineBox>(name);
            QVERIFY(box->isLocked());
            QVERIFY(!(box->focusPolicy() & Qt::TabFocus));
            const QString before = box->text();
            // A non-empty text makes the unchanged comparison below meaningful.
            QVERIFY(!before.isEmpty());
            box->setFocus();
            QTest::keyClicks(box, u"x1"_qs);
            QCOMPARE(box->text(), before);
        }
    }

    // The rules (form3) and the note (form6) each show their layout text exactly, and neither
    // typing nor Backspace changes it; only the rules box is checked for an always-shown vertical
    // scroll bar.
    void rulesAndNoteShowTheirTextsExactlyAndRefuseTyping() {
        app::Program& program = **program_;
        const std::pair<framework::Form*, std::string_view> cases[] = {
            {&program.form3(), layout::kRulesText},
            {&program.form6(), layout::kNoteText},
        };
        for (const auto& [form, text] : cases) {
            program.manager().open(*form);
            // The rules' and the note's one box, each Text1 of its table.
            auto* box = form == &program.form3()
                            ? program.form3().control<framework::MultiLineBox>(form3::Text1)
                            : program.form6().control<framework::MultiLineBox>(form6::Text1);
            QCOMPARE(box->text(), framework::toQString(text));
            box->setFocus();
            QTest::keyClicks(box, u"abc"_qs);
            // Backspace checks deletion as well as insertion.
            QTest::keyClick(box, Qt::Key_Backspace);
            QCOMPARE(box->text(), framework::toQString(text));
        }
        QCOMPARE(program.form3()
                     .control<framework::MultiLineBox>(form3::Text1)
                     ->verticalScrollBarPolicy(),
                 Qt::ScrollBarAlwaysOn);
    }

    // Triggering the rules item a second time must reuse the same window and leave it at (11, 13),
    // where it was moved.
    void openingAShownWindowNeitherReloadsNorMovesIt() {
        app::Program& program = **program_;
        board().menuItem(form1::gametext)->trigger();
        framework::FormWindow* rules = program.form3().window();
        rules->move(11, 13);
        board().menuItem(form1::gametext)->trigger();
        QCOMPARE(program.form3().window(), rules);
        QCOMPARE(rules->pos(), QPoint(11, 13));
    }

    // Rules, About, both scenes and the help launcher are opened; closing the main window must
    // unload them all, and the program's end is awaited because it comes after the close.
    void closingTheMainWindowClosesEverySecondaryWindowAndEndsTheProgram() {
        app::Program& program = **program_;
        for (const form1::MenuItem item :
             {form1::gametext, form1::guanyu, form1::mGreen, form1::mRedBlue}) {
            board().menuItem(item)->trigger();
        }
        click(board(), form1::Command5);
        board().window()->close();
        QVERIFY(!program.manager().anyLoaded());
        QTRY_VERIFY(program_->ended);
    }
};

// QTEST_MAIN builds the application and runs every private slot as a test; the moc include
// supplies the meta-object code that Q_OBJECT and slot discovery need.
QTEST_MAIN(SecondaryWindowsTest)
#include "secondary_windows_guitest.moc"
