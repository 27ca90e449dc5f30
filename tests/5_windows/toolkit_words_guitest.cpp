// The words the toolkit writes itself in the game's windows: the menu of a text box and of the
// music name's box, and the button of a message, in Simplified Chinese once the toolkit's own
// translation is loaded, and in English, the game playing on, where it is not installed.

#include "4_framework/combo_box.h"
#include "4_framework/form_window.h"
#include "4_framework/toolkit_words.h"
#include "5_windows/form1/form1.h"
#include "5_windows/form3_rules.h"
#include "5_windows/form5_music_settings.h"
#include "support/test_program.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace quorndel;

namespace {

// What a right click on `widget` offers, each item's words without its access key and shortcut.
QStringList contextMenuWords(QWidget* widget) {
    const QPoint at = widget->rect().center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &click);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) {
        return {};
    }
    QStringList words;
    for (const QAction* item : menu->actions()) {
        if (!item->isSeparator()) {
            words.append(item->text().section(u'\t', 0, 0).remove(u'&'));
        }
    }
    menu->close();
    return words;
}

} // namespace

class ToolkitWordsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs first, before any translation is loaded in this process.
    void withoutTheTranslationTheWordsStayEnglishAndTheGamePlays() {
        QTemporaryDir noTranslations;
        QVERIFY(!framework::installToolkitWords(noTranslations.path()));
        testing::TestProgram program;
        program.start();
        QVERIFY(program->form1().isLoaded());
        const QStringList words = rulesTextMenu(program);
        QVERIFY2(words.contains(u"Copy"_qs) && words.contains(u"Select All"_qs),
                 qPrintable(words.join(u", ")));
    }

    void textBoxMenusSpeakChinese() {
        QVERIFY(framework::installToolkitWords());
        testing::TestProgram program;
        program.start();
        const QStringList rules = rulesTextMenu(program);
        QVERIFY2(rules.contains(u"复制(C)"_qs) && rules.contains(u"全选"_qs),
                 qPrintable(rules.join(u", ")));

        program->manager().open(program->form5());
        QVERIFY(QTest::qWaitForWindowActive(program->form5().window()));
        auto* combo = program->form5().control<framework::ComboBox>(layout::form5::Combo1);
        const QStringList name = contextMenuWords(combo->lineEdit());
        for (const QString& word : {u"剪切(T)"_qs, u"复制(C)"_qs, u"粘贴(P)"_qs, u"全选"_qs}) {
            QVERIFY2(name.contains(word), qPrintable(name.join(u", ")));
        }
    }

    // A file that is no tune, dropped on the music settings, is refused in a message.
    void aMessageIsClosedWithItsButtonInChinese() {
        QVERIFY(framework::installToolkitWords());
        testing::TestProgram program(nullptr, testing::TestProgram::Messages::Shown);
        program.start();
        program->manager().open(program->form5());
        QVERIFY(QTest::qWaitForWindowActive(program->form5().window()));
        QTemporaryDir source;
        const QString notATune = source.filePath(u"不是音乐.mid"_qs);
        QFile file(notATune);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("no tune at all");
        file.close();

        QStringList buttons;
        QTimer reader;
        connect(&reader, &QTimer::timeout, this, [&buttons] {
            auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (message == nullptr) {
                return;
            }
            for (QAbstractButton* button : message->buttons()) {
                buttons.append(button->text());
            }
            message->buttons().constFirst()->click();
        });
        reader.start(20);
        QMimeData dropped;
        dropped.setUrls({QUrl::fromLocalFile(notATune)});
        QWidget* window = program->form5().window();
        const QPoint at = window->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window, &drop);
        QTRY_COMPARE(buttons, QStringList{u"确定"_qs});
    }

private:
    static QStringList rulesTextMenu(testing::TestProgram& program) {
        program->manager().open(program->form3());
        auto* rules = program->form3().control<QPlainTextEdit>(layout::form3::Text1);
        return rules == nullptr ? QStringList() : contextMenuWords(rules->viewport());
    }
};

QTEST_MAIN(ToolkitWordsTest)
#include "toolkit_words_guitest.moc"
