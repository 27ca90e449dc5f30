// The game's windows under a dark desktop colour scheme, on a real X server: everything below the
// menu bar is drawn exactly as under the default light one, and every pair of a text colour the
// layouts fix and the background it stands on keeps its contrast.

#include "4_framework/client_area.h"
#include "4_framework/combo_box.h"
#include "4_framework/form_window.h"
#include "5_windows/form1/form1.h"
#include "5_windows/form3_rules.h"
#include "5_windows/form4_about.h"
#include "5_windows/form5_music_settings.h"
#include "5_windows/form6_note.h"
#include "support/test_program.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyleHints>
#include <QTest>
#include <cmath>

using namespace quorndel;

namespace {

// A dark scheme as a desktop hands it to the toolkit: the colours of KDE's Breeze Dark, which
// Debian's qt6ct "darker" scheme and GNOME's dark style come close to.
QPalette darkPalette() {
    const QColor window(49, 54, 59), text(239, 240, 241), base(35, 38, 41);
    QPalette dark;
    for (const auto& [role, colour] : {
             std::pair{QPalette::Window, window},
             {QPalette::WindowText, text},
             {QPalette::Base, base},
             {QPalette::AlternateBase, window},
             {QPalette::Text, text},
             {QPalette::PlaceholderText, QColor(98, 108, 118)},
             {QPalette::Button, window},
             {QPalette::ButtonText, text},
             {QPalette::BrightText, QColor(255, 255, 255)},
             {QPalette::Light, QColor(64, 70, 76)},
             {QPalette::Midlight, QColor(59, 64, 69)},
             {QPalette::Mid, QColor(33, 37, 40)},
             {QPalette::Dark, QColor(25, 27, 29)},
             {QPalette::Shadow, QColor(0, 0, 0)},
             {QPalette::Highlight, QColor(61, 174, 233)},
             {QPalette::HighlightedText, QColor(252, 252, 252)},
             {QPalette::Link, QColor(41, 128, 185)},
             {QPalette::LinkVisited, QColor(127, 140, 141)},
             {QPalette::ToolTipBase, window},
             {QPalette::ToolTipText, text},
         }) {
        dark.setColor(QPalette::All, role, colour);
    }
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        dark.setColor(QPalette::Disabled, role, QColor(98, 108, 118));
    }
    return dark;
}

enum class Scheme { Default, Dark };

// The relative luminance and contrast ratio of the web's accessibility guidelines (WCAG 2).
double luminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double contrast(const QColor& one, const QColor& other) {
    const double lighter = std::max(luminance(one), luminance(other));
    const double darker = std::min(luminance(one), luminance(other));
    return (lighter + 0.05) / (darker + 0.05);
}

} // namespace

class ColourSchemeTest : public testing::ProgramTest {
    Q_OBJECT
public:
    ColourSchemeTest() : ProgramTest(Start::ByTheTest) {}

private slots:
    void initTestCase() {
        defaultPalette_ = QApplication::palette();
        // A blinking text cursor would show in one picture and not in the other; the pointer
        // stays off the windows, so that nothing is drawn as hovered.
        QApplication::setCursorFlashTime(0);
        QCursor::setPos(0, 0);
    }

    void cleanup() {
        ProgramTest::cleanup();
        useScheme(Scheme::Default);
    }

    void windowsLookTheSameUnderADarkScheme_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("afterNewGame");
        QTest::newRow("main window") << 1 << false;
        QTest::newRow("main window, a game running") << 1 << true;
        QTest::newRow("help") << 2 << false;
        QTest::newRow("rules") << 3 << false;
        QTest::newRow("About") << 4 << false;
        QTest::newRow("music settings") << 5 << false;
        QTest::newRow("note") << 6 << false;
        QTest::newRow("green jungle") << 7 << false;
        QTest::newRow("red-blue room") << 8 << false;
        QTest::newRow("error") << 9 << false;
    }
    void windowsLookTheSameUnderADarkScheme() {
        QFETCH(int, number);
        QFETCH(bool, afterNewGame);
        const auto picture = [&](Scheme scheme) {
            startUnder(scheme);
            app::Program& program = **program_;
            if (afterNewGame) {
                [&] { QVERIFY(testing::click(program.form1(), layout::form1::Command1)); }();
            }
            framework::Form& form = program.form(number);
            program.manager().open(form);
            [&] { QVERIFY(QTest::qWaitForWindowActive(form.window())); }();
            return form.window()->clientArea()->grab().toImage();
        };
        const QImage light = picture(Scheme::Default);
        const QImage dark = picture(Scheme::Dark);
        QVERIFY(!light.isNull());
        QCOMPARE(dark, light);
        // And when the desktop changes its scheme while the window is open.
        useScheme(Scheme::Default);
        QCOMPARE((*program_)->form(number).window()->clientArea()->grab().toImage(), light);
    }

    void musicListLooksTheSameUnderADarkScheme() {
        const auto openList = [this](Scheme scheme) {
            startUnder(scheme);
            framework::Form& settings = (*program_)->form5();
            (*program_)->manager().open(settings);
            // The list is filled as the window becomes active.
            [&] { QVERIFY(QTest::qWaitForWindowActive(settings.window())); }();
            auto* combo = (*program_)->form5().control<framework::ComboBox>(layout::form5::Combo1);
            [&] { QCOMPARE(combo->count(), 3); }(); // the three tunes the game ships
            combo->showPopup();
            QWidget* list = combo->view()->window();
            [&] { QVERIFY(QTest::qWaitForWindowExposed(list)); }();
            const QImage shown = list->grab().toImage();
            combo->hidePopup();
            return shown;
        };
        const QImage light = openList(Scheme::Default);
        QVERIFY(!light.isNull());
        QCOMPARE(openList(Scheme::Dark), light);
    }

    // The pairs the layouts give, a fixed text colour on a system background or the other way
    // round, as the game's controls show them under a dark scheme. The game's own palest pair is
    // the music name's orange on white, about 2.5 to 1: none may fall below it.
    void fixedColourPairsKeepTheirContrastUnderADarkScheme() {
        startUnder(Scheme::Dark);
        app::Program& program = **program_;
        for (int number : {1, 3, 4, 5, 6}) {
            program.manager().open(program.form(number));
        }
        using namespace layout;
        QWidget* frame = program.form4().control(form4::Fra_inform);
        const auto onFrame = [frame](QWidget* label) {
            return std::pair{label->palette().color(QPalette::WindowText),
                             frame->palette().color(QPalette::Window)};
        };
        const auto textOnBase = [](QWidget* box) {
            return std::pair{box->palette().color(QPalette::Text),
                             box->palette().color(QPalette::Base)};
        };
        const auto buttonCaption = [](QWidget* button) {
            return std::pair{button->palette().color(QPalette::ButtonText),
                             button->palette().color(QPalette::Button)};
        };
        const struct {
            const char* what;
            std::pair<QColor, QColor> colours;
        } pairs[] = {
            {"rules text", textOnBase(program.form3().control(form3::Text1))},
            {"note text", textOnBase(program.form6().control(form6::Text1))},
            {"history", textOnBase(program.form1().control(form1::Text1))},
            {"music button's caption", buttonCaption(program.form1().control(form1::Command7))},
            {"mute button's caption", buttonCaption(program.form1().control(form1::Command8))},
            {"music name",
             textOnBase(program.form5().control<QComboBox>(form5::Combo1)->lineEdit())},
            {"作者", onFrame(program.form4().control(form4::Lab_myname))},
            {"组织", onFrame(program.form4().control(form4::Lab_group))},
            {"QQ", onFrame(program.form4().control(form4::Lab_qq))},
            {"E-mail", onFrame(program.form4().control(form4::Lab_email))},
            {"个人主页", onFrame(program.form4().control(form4::Lab_any))},
            {"date", onFrame(program.form4().control(form4::Lab_date))},
            {"author's name", textOnBase(program.form4().control(form4::Txt_myname))},
            {"studio", textOnBase(program.form4().control(form4::Txt_group))},
            {"QQ number", textOnBase(program.form4().control(form4::Txt_qq))},
        };
        constexpr double kPalestPair = 2.5;
        for (const auto& pair : pairs) {
            const double ratio = contrast(pair.colours.first, pair.colours.second);
            qInfo("%-24s %s on %s: %.2f to 1", pair.what, qPrintable(pair.colours.first.name()),
                  qPrintable(pair.colours.second.name()), ratio);
            QVERIFY2(ratio >= kPalestPair, pair.what);
        }
    }

private:
    // Puts the scheme in place as the desktop does: the application's palette (and, where the
    // toolkit knows one, its colour scheme).
    void useScheme(Scheme scheme) {
        QApplication::setPalette(scheme == Scheme::Dark ? darkPalette() : defaultPalette_);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        QGuiApplication::styleHints()->setColorScheme(
            scheme == Scheme::Dark ? Qt::ColorScheme::Dark : Qt::ColorScheme::Unknown);
#endif
        QCoreApplication::processEvents();
    }

    // A game started afresh under the scheme: its windows know it from their first frame, as a
    // player with a dark desktop sees them.
    void startUnder(Scheme scheme) {
        program_.reset();
        useScheme(scheme);
        program_ = std::make_unique<testing::TestProgram>();
        program_->start();
    }

    QPalette defaultPalette_;
};

QTEST_MAIN(ColourSchemeTest)
#include "colour_scheme_x11test.moc"
