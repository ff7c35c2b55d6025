// Runs on a real X server (run-with-x.sh), with or without a notification area, as
// TARNWICK_EXPECT_TRAY says.
#include "REzazavMain.h"
#include "TestMain.h"
#include "WindowTest.h"

class TestTrayIcon : public QObject, private WindowTest {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startsWithOrWithoutTray();
    void minimise();

private:
    bool expectTray = false;
};

void TestTrayIcon::initTestCase()
{
    expectTray = qEnvironmentVariableIntValue("TARNWICK_EXPECT_TRAY") == 1;
    // The notification area may come up a while after the X server on a busy machine: the test
    // goes on as soon as it is there.
    if (expectTray)
        QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 60000);
    else
        QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
}

void TestTrayIcon::init()
{
    QVERIFY(OpenWindow());
}

void TestTrayIcon::cleanup()
{
    CloseWindow();
}

void TestTrayIcon::startsWithOrWithoutTray()
{
    auto* icon = window->findChild<QSystemTrayIcon*>("TrayIcon");
    QVERIFY(icon);
    QCOMPARE(icon->isVisible(), expectTray);
    QCOMPARE(icon->toolTip(), QStringLiteral("Tarnwick"));
    QVERIFY(!icon->icon().isNull());
    QCOMPARE(window->size(), QSize(556, 341));
}

void TestTrayIcon::minimise()
{
    window->showMinimized();
    if (!expectTray) {
        // No icon could bring a hidden window back: it stays an ordinary minimised window, also
        // once what follows the state change has been handled.
        QTRY_VERIFY(window->isMinimized());
        QCoreApplication::processEvents();
        QVERIFY(window->isVisible());
        return;
    }
    QTRY_VERIFY(!window->isVisible());
    auto* icon = window->findChild<QSystemTrayIcon*>("TrayIcon");
    QVERIFY(icon->isVisible());

    emit icon->activated(QSystemTrayIcon::Trigger);
    QTRY_VERIFY(window->isVisible());
    QVERIFY(!window->isMinimized());

    // A double click restores as well.
    window->showMinimized();
    QTRY_VERIFY(!window->isVisible());
    emit icon->activated(QSystemTrayIcon::DoubleClick);
    QTRY_VERIFY(window->isVisible());
    QVERIFY(!window->isMinimized());
}

TARNWICK_TEST_MAIN(TestTrayIcon)
#include "tst_trayicon.moc"
