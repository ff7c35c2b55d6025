// What the window keeps between starts: closed as the user left it, it opens again so; a kept
// value that is missing, of another type or out of range gives its default; no search starts by
// itself.
#include "REzazavMain.h"
#include "Settings.h"
#include "Splitter.h"
#include "TestMain.h"
#include "WindowTest.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>

class TestSettings : public QObject, private WindowTest {
    Q_OBJECT

private slots:
    void cleanup() { CloseWindow(); }
    void firstStartUnchanged();
    void keptAndRestored();
    void badValuesGiveDefaults_data();
    void badValuesGiveDefaults();
    void placeOffTheScreen();
    void tooSmallAPlace();

private:
    // The state a window starts in, as the user sees it.
    QString StartState() const;
    static const QString firstDay;
};

const QString TestSettings::firstDay = QStringLiteral(
        "8 queens, board 8; options --AW--; speed 23; 556 x 341; options pane 226; Stopped, 0 steps");

QString TestSettings::StartState() const
{
    // A letter for each option that is on.
    const struct {
        const char* name;
        QChar on;
    } boxes[] = {{"chkShowTextMessages", u'T'}, {"chkPauseAfterSolution", u'P'}, {"chkAnimatePlacements", u'A'},
                 {"chkSizeWindowToBoard", u'W'}, {"chkSingleStep", u'S'}, {"chkShowSearchMap", u'M'}};
    QString options;
    for (const auto& [name, on] : boxes)
        options += Find<QCheckBox>(name)->isChecked() ? on : QChar(u'-');
    return QStringLiteral("%1 %2, board %3; options %4; speed %5; %6 x %7; options pane %8; %9, %10 steps")
            .arg(Find<QSpinBox>("spnGridSize")->value())
            .arg(Find<QRadioButton>("radQueens")->isChecked() ? "queens" : "rooks")
            .arg(window->Board() ? window->Board()->RowCount() : 0)
            .arg(options)
            .arg(Find<QSlider>("barDelay")->value())
            .arg(window->width())
            .arg(window->height())
            .arg(Find<TSplitter>("splitMain")->sizes().value(0))
            .arg(window->State() == PlayState::Stopped ? "Stopped" : "running")
            .arg(window->RunControl().Record().Steps());
}

void TestSettings::firstStartUnchanged()
{
    QVERIFY(OpenWindow());
    QCOMPARE(StartState(), firstDay);
}

void TestSettings::keptAndRestored()
{
    // Every option away from its default, rooks on 12, half a second a step, a wider options
    // pane and a window of the user's size; closed, then opened again.
    QVERIFY(OpenWindow());
    SetSize(12);
    Click("radRooks");
    for (const char* name : {"chkShowTextMessages", "chkPauseAfterSolution", "chkAnimatePlacements",
                             "chkSizeWindowToBoard", "chkSingleStep", "chkShowSearchMap"})
        Find<QCheckBox>(name)->click();
    Find<QSlider>("barDelay")->setValue(5);
    auto* panes = Find<TSplitter>("splitMain");
    panes->setSizes({300, panes->sizes().value(1)});
    emit panes->DragEnded();
    window->resize(1000, 700);
    window->close();
    QVERIFY(OpenWindow(true, true));
    QCOMPARE(StartState(), QStringLiteral(
            "12 rooks, board 12; options TP--SM; speed 5; 1000 x 700; options pane 300; Stopped, 0 steps"));
}

void TestSettings::badValuesGiveDefaults_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("size not a number") << "board/size" << QVariant("twelve");
    QTest::newRow("size too large") << "board/size" << QVariant(99);
    QTest::newRow("size too small") << "board/size" << QVariant(0);
    QTest::newRow("pieces unknown") << "board/pieces" << QVariant("bishops");
    QTest::newRow("option not a truth") << "options/showSearchMap" << QVariant("maybe");
    QTest::newRow("option a number") << "options/singleStep" << QVariant(7);
    QTest::newRow("delay not a slider's") << "speed/delay" << QVariant(42);
    QTest::newRow("delay not a number") << "speed/delay" << QVariant("slow");
    QTest::newRow("place not a place") << "window/geometry" << QVariant(QByteArray("garbage"));
    QTest::newRow("place a text") << "window/geometry" << QVariant("garbage");
    QTest::newRow("options pane too wide") << "window/optionsWidth" << QVariant(99999);
}

void TestSettings::badValuesGiveDefaults()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    TSettings::Reset();
    TSettings().Keep(qPrintable(key), value);
    QVERIFY(OpenWindow(true, true));
    QCOMPARE(StartState(), firstDay);
}

void TestSettings::placeOffTheScreen()
{
    // A window kept where no screen is now comes back whole on the screen there is.
    QVERIFY(OpenWindow());
    window->move(5000, 4000);
    window->close();
    QVERIFY(OpenWindow(true, true));
    const QRect area = window->screen()->availableGeometry();
    QVERIFY2(area.contains(window->frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3 x %4")
                                                                    .arg(window->x())
                                                                    .arg(window->y())
                                                                    .arg(window->width())
                                                                    .arg(window->height())));
}

void TestSettings::tooSmallAPlace()
{
    // A window kept smaller than its controls need (not fitted to the board, so nothing else
    // sizes it) opens large enough to show them all, and the progress.
    QVERIFY(OpenWindow());
    Find<QCheckBox>("chkSizeWindowToBoard")->click();
    window->resize(60, 40);
    window->close();
    QVERIFY(OpenWindow(true, true));
    QCOMPARE(OptionsCutOff(), QString());
    QVERIFY2(window->width() >= 334, qPrintable(QString::number(window->width())));
}

TARNWICK_TEST_MAIN(TestSettings)
#include "tst_settings.moc"
