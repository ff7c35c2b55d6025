// Count All Solutions in the window: the board's size and kind offered, the count's answer, and a
// count stopped or closed before it is done.
#include "RunDriver.h"
#include "SolutionCounter.h"
#include "StatusBar.h"
#include "TestMain.h"
#include "VisualBoard.h"
#include "WindowTest.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>
#include <QSpinBox>

class TestCountDialog : public QObject, private WindowTest {
    Q_OBJECT

private slots:
    void init() { QVERIFY(OpenWindow()); }
    void cleanup() { CloseWindow(); }
    void countedInTheWindow_data();
    void countedInTheWindow();
    void stoppedOrClosed();
    void keyOfItsOwn();
    void longRunHearsHowLongCountingTakes();

private:
    QDialog* Open()
    {
        Find<QAction>("actCountAll")->trigger();
        return Find<QDialog>("dlgCountAll");
    }
    QString Status() const { return Find<QLabel>("lblCountStatus")->text(); }
    bool Counting() const { return Find<QPushButton>("btnCountStop")->isEnabled(); }
};

void TestCountDialog::countedInTheWindow_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("queens");
    QTest::addColumn<QString>("answer");
    QTest::newRow("8 queens") << 8 << true << "8 queens: 92 solutions, 12 distinct, counted in ";
    QTest::newRow("12 queens") << 12 << true << "12 queens: 14,200 solutions, 1,787 distinct, counted in ";
    QTest::newRow("6 rooks") << 6 << false << "6 rooks: 720 solutions, 115 distinct, counted in ";
}

void TestCountDialog::countedInTheWindow()
{
    // The dialog offers the board's size and kind; Count answers with every solution and the
    // distinct ones, the bar full, and Count offered again.
    QFETCH(int, n);
    QFETCH(bool, queens);
    QFETCH(QString, answer);
    SetSize(n);
    if (!queens)
        Click("radRooks");
    QDialog* dialog = Open();
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(Find<QSpinBox>("spnCountSize")->value(), n);
    QCOMPARE(Find<QComboBox>("cmbCountPieces")->currentIndex(), queens ? 0 : 1);
    QVERIFY(!Counting());
    Click("btnCountStart");
    QTRY_VERIFY_WITH_TIMEOUT(!Counting(), 60000);
    QVERIFY2(Status().startsWith(answer), qPrintable(Status()));
    QCOMPARE(Find<QProgressBar>("barCountProgress")->value(), Find<QProgressBar>("barCountProgress")->maximum());
    QCOMPARE(Find<QProgressBar>("barCountProgress")->accessibleDescription(), Status());
    QVERIFY(Find<QPushButton>("btnCountStart")->isEnabled());
}

void TestCountDialog::stoppedOrClosed()
{
    // A count of 20 queens, far from done, ends at Stop and says so; closing the dialog ends
    // another, and closing the window a third.
    QDialog* dialog = Open();
    Find<QSpinBox>("spnCountSize")->setValue(20);
    Click("btnCountStart");
    QVERIFY(Counting());
    QVERIFY(!Find<QSpinBox>("spnCountSize")->isEnabled());
    Click("btnCountStop");
    QTRY_VERIFY_WITH_TIMEOUT(!Counting(), 60000);
    QVERIFY2(Status().startsWith(QStringLiteral("Stopped at ")), qPrintable(Status()));
    QVERIFY(Find<QProgressBar>("barCountProgress")->value() < Find<QProgressBar>("barCountProgress")->maximum());

    Click("btnCountStart");
    QVERIFY(Counting());
    dialog->reject();
    QTRY_VERIFY_WITH_TIMEOUT(!Counting(), 60000);
    QVERIFY(Status().startsWith(QStringLiteral("Stopped at ")));
    // Opened again, the same dialog, ready to count the board as it is.
    QCOMPARE(Open(), dialog);
    QVERIFY(dialog->isVisible() && Find<QPushButton>("btnCountStart")->isEnabled());
    QCOMPARE(Find<QSpinBox>("spnCountSize")->value(), 8);
    // The window closed while it counts takes the count along.
    Find<QSpinBox>("spnCountSize")->setValue(20);
    Click("btnCountStart");
    QVERIFY(Counting());
    CloseWindow();
}

void TestCountDialog::keyOfItsOwn()
{
    // Ctrl+Shift+A is Count All's alone, and the action is on the board's menu.
    QAction* count = Find<QAction>("actCountAll");
    QVERIFY(!count->shortcut().isEmpty());
    for (const QAction* action : window->findChildren<QAction*>()) {
        if (action != count)
            QVERIFY2(!action->shortcuts().contains(count->shortcut()), qPrintable(action->objectName()));
    }
    for (const QShortcut* shortcut : window->findChildren<QShortcut*>())
        QVERIFY(shortcut->key() != count->shortcut());
    QVERIFY(BoardOf(*window)->actions().contains(count));
}

void TestCountDialog::longRunHearsHowLongCountingTakes()
{
    // 16 queens a step a second have years left: the status bar says, once, how long Count All
    // would take for them; a quick run hears nothing of it.
    SetSize(16);
    Find<QSlider>("barDelay")->setValue(3);  // a second a step
    const auto notice = [this] { return Find<TPanelStatusBar>("barStatus")->Notice(); };
    QString heard;
    QElapsedTimer waited;
    waited.start();
    Driver driver([&] {
        if (notice().startsWith(QStringLiteral("Count All Solutions")))
            heard = notice();
        if (heard.isEmpty() && waited.elapsed() < 60000)
            return true;
        Post(window.get(), [this] { Click("btnStop"); });
        return false;
    });
    Play();
    QVERIFY2(heard.startsWith(QStringLiteral("Count All Solutions (Ctrl+Shift+A) counts 16 queens in about ")),
             qPrintable(heard));
}

TARNWICK_TEST_MAIN(TestCountDialog)
#include "tst_countdialog.moc"
