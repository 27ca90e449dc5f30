// The menu bar's extension button: its icon is read when it is first drawn, not when the menu bar
// is made (the start would load every image format plugin for it), and it draws the icon of the
// style in use: the desktop's, and (a second run) one the player chose.

#include "4_framework/deferred_icon_style.h"

#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>
#include <memory>

using namespace quorndel;

namespace {

// Whether any image format plugin is loaded into this process.
bool imageFormatPluginLoaded() {
    QFile maps(u"/proc/self/maps"_qs);
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

} // namespace

class DeferredIconStyleTest : public QObject {
    Q_OBJECT

private slots:
    void theIconIsReadWhenDrawnAndIsTheStylesOwn() {
        // First in this process: nothing has read a picture file yet.
        QVERIFY(!imageFormatPluginLoaded());
        const QString desktopStyle = QApplication::style()->name();
        framework::deferExtensionButtonIcons();
        const auto* proxy = qobject_cast<QProxyStyle*>(QApplication::style());
        QVERIFY(proxy != nullptr);
        QCOMPARE(proxy->baseStyle()->name(), desktopStyle);

        QMenuBar bar;
        bar.addMenu(u"游戏(G)"_qs);
        bar.resize(400, 30);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QVERIFY2(!imageFormatPluginLoaded(), "the menu bar read its extension icon as it was made");

        const auto* extension = bar.findChild<QToolButton*>(u"qt_menubar_ext_button"_qs);
        QVERIFY(extension != nullptr);
        const std::unique_ptr<QStyle> plain(QStyleFactory::create(desktopStyle));
        QVERIFY(plain != nullptr);
        const QIcon own = plain->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        for (const int side : {16, 32}) {
            QCOMPARE(extension->icon().pixmap(side).toImage(), own.pixmap(side).toImage());
        }
        QVERIFY(!extension->icon().isNull());
        QCOMPARE(extension->icon().availableSizes(), own.availableSizes());
    }

    void theStyleIsSetOnceAndKeepsTheStyleInUse() {
        const QStyle* style = QApplication::style();
        framework::deferExtensionButtonIcons();
        QCOMPARE(QApplication::style(), style);
    }
};

QTEST_MAIN(DeferredIconStyleTest)
#include "deferred_icon_style_guitest.moc"
