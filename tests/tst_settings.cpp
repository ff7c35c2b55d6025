// What the window keeps between starts: the settings' file, whose keys and ranges are read as
// they are written; a window closed as the user left it opens again so; a kept value that is
// missing, of another type or out of range gives its default; no search starts by itself.
#include "LastFolder.h"
#include "REzazavMain.h"
#include "Settings.h"
#include "SolutionListModel.h"
#include "Splitter.h"
#include "StatusBar.h"
#include "TemporaryHome.h"
#include "TestMain.h"
#include "WindowTest.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QScopeGuard>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>

class TestSettings : public QObject, private WindowTest {
    Q_OBJECT

private slots:
    void cleanup() { CloseWindow(); }
    void keysInTheFile();
    void valuesRead_data();
    void valuesRead();
    void notWritable();
    void lastFolder_data();
    void lastFolder();
    void firstStartUnchanged();
    void keptAndRestored();
    void searchCodeClosedOrHidden();
    void damagedPlace();
    void placeOffTheScreen();
    void tooSmallAPlace();

private:
    // The settings' file, as the program writes it.
    static QSettings File() { return QSettings(QSettings::NativeFormat, QSettings::UserScope, "tarnwick", "tarnwick"); }
    // The state a window starts in, as the user sees it.
    QString StartState() const;
    static const QString firstDay;
};

const QString TestSettings::firstDay = QStringLiteral(
        "8 queens, board 8; options --AW-----; speed 23; 556 x 341; options pane 226; Stopped, 0 steps");

QString TestSettings::StartState() const
{
    // A letter for each option that is on.
    const struct {
        const char* name;
        QChar on;
    } boxes[] = {{"chkShowTextMessages", u'T'}, {"chkPauseAfterSolution", u'P'}, {"chkAnimatePlacements", u'A'},
                 {"chkSizeWindowToBoard", u'W'}, {"chkSingleStep", u'S'}, {"chkShowSearchMap", u'M'},
                 {"chkShowAttacks", u'K'}};
    QString options;
    for (const auto& [name, on] : boxes)
        options += Find<QCheckBox>(name)->isChecked() ? on : QChar(u'-');
    options += Find("dckSearchCode")->isVisible() ? u'C' : u'-';
    options += window->findChild<QAction*>("actPredict")->isChecked() ? u'R' : u'-';
    return QStringLiteral("%1 %2, board %3; options %4; speed %5; %6 x %7; options pane %8; %9, %10 steps")
            .arg(Find<QSpinBox>("spnGridSize")->value())
            .arg(Find<QRadioButton>("radQueens")->isChecked() ? "queens" : "rooks")
            .arg(BoardOf(*window) ? BoardOf(*window)->RowCount() : 0)
            .arg(options)
            .arg(Find<QSlider>("barDelay")->value())
            .arg(window->width())
            .arg(window->height())
            .arg(Find<TSplitter>("splitMain")->sizes().value(0))
            .arg(RunOf(*window).State() == PlayState::Stopped ? "Stopped" : "running")
            .arg(RunOf(*window).Record().Steps());
}

void TestSettings::keysInTheFile()
{
    // What is kept is found under the keys the program has always used: a key misspelt in both
    // keeping and reading would pass a round trip, and lose the settings of every user.
    TSettings::Reset();
    KeptSettings kept;
    kept.boardSize = 12;
    kept.queens = false;
    for (const OptionEntry& option : optionTable)
        kept.options.*option.field = !(kept.options.*option.field);
    kept.delay = 500;
    kept.place = QByteArray("place");
    kept.optionsWidth = 300;
    kept.zoom = 150;
    TSettings settings;
    settings.KeepRun(kept);
    settings.KeepPlace(kept);
    settings.KeepFolder(QStringLiteral("/srv/slides"));
    settings.KeepDistinctOnly(true);

    QSettings file = File();
    file.sync();
    QStringList keys = file.allKeys();
    keys.sort();
    QCOMPARE(keys, QStringList({"board/pieces", "board/size", "files/lastFolder", "options/animatePlacements", "options/pauseAfterSolution",
                                "options/predict",
                                "options/showAttacks", "options/showSearchCode", "options/showSearchMap", "options/showTextMessages",
                                "options/singleStep",
                                "options/sizeWindowToBoard", "solutions/distinctOnly", "speed/delay", "view/zoom",
                                "window/geometry", "window/optionsWidth"}));
    QCOMPARE(file.value("board/size").toInt(), 12);
    QCOMPARE(file.value("board/pieces").toString(), QStringLiteral("rooks"));
    QCOMPARE(file.value("options/showTextMessages").toString(), QStringLiteral("true"));
    QCOMPARE(file.value("options/animatePlacements").toString(), QStringLiteral("false"));
    QCOMPARE(file.value("speed/delay").toInt(), 500);
    QCOMPARE(file.value("window/optionsWidth").toInt(), 300);
    QCOMPARE(file.value("view/zoom").toInt(), 150);

    const KeptSettings read = settings.Read();
    QCOMPARE(read.boardSize, 12);
    QCOMPARE(read.queens, false);
    for (const OptionEntry& option : optionTable)
        QCOMPARE(read.options.*option.field, kept.options.*option.field);
    QCOMPARE(read.delay, 500);
    QCOMPARE(read.place, QByteArray("place"));
    QCOMPARE(read.optionsWidth, 300);
    QCOMPARE(read.zoom, 150);
    QCOMPARE(read.lastFolder, QStringLiteral("/srv/slides"));
    QCOMPARE(read.distinctOnly, true);
}

void TestSettings::valuesRead_data()
{
    // A value kept by hand, or damaged; what is read of it: the value, or -1 for its default.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("read");
    QTest::newRow("size 1") << "board/size" << QVariant(1) << 1;
    QTest::newRow("size 20") << "board/size" << QVariant(20) << 20;
    QTest::newRow("size too large") << "board/size" << QVariant(21) << -1;
    QTest::newRow("size too small") << "board/size" << QVariant(0) << -1;
    QTest::newRow("size not a number") << "board/size" << QVariant("twelve") << -1;
    QTest::newRow("pieces rooks") << "board/pieces" << QVariant("rooks") << 0;
    QTest::newRow("pieces unknown") << "board/pieces" << QVariant("bishops") << -1;
    QTest::newRow("option true") << "options/showSearchMap" << QVariant("true") << 1;
    QTest::newRow("option not a truth") << "options/showSearchMap" << QVariant("maybe") << -1;
    QTest::newRow("option a number") << "options/singleStep" << QVariant(7) << -1;
    QTest::newRow("delay slowest") << "speed/delay" << QVariant(3000) << 3000;
    QTest::newRow("delay fastest but none") << "speed/delay" << QVariant(1) << 1;
    QTest::newRow("delay slower than any") << "speed/delay" << QVariant(3001) << -1;
    QTest::newRow("delay not a slider's") << "speed/delay" << QVariant(42) << -1;
    QTest::newRow("delay not a number") << "speed/delay" << QVariant("slow") << -1;
    QTest::newRow("options pane narrowest") << "window/optionsWidth" << QVariant(150) << 150;
    QTest::newRow("options pane widest") << "window/optionsWidth" << QVariant(1200) << 1200;
    QTest::newRow("options pane too narrow") << "window/optionsWidth" << QVariant(149) << -1;
    QTest::newRow("options pane too wide") << "window/optionsWidth" << QVariant(99999) << -1;
    QTest::newRow("place a text") << "window/geometry" << QVariant("garbage") << -1;
    QTest::newRow("text smallest") << "view/zoom" << QVariant(80) << 80;
    QTest::newRow("text largest") << "view/zoom" << QVariant(250) << 250;
    QTest::newRow("text too small") << "view/zoom" << QVariant(79) << -1;
    QTest::newRow("text too large") << "view/zoom" << QVariant(251) << -1;
}

void TestSettings::valuesRead()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(int, read);
    TSettings::Reset();
    File().setValue(key, value);
    const KeptSettings defaults;
    const KeptSettings kept = TSettings().Read();
    // Each value as a number, the others as they are by default.
    const auto number = [&key](const KeptSettings& settings) {
        if (key == u"board/size")
            return settings.boardSize;
        if (key == u"board/pieces")
            return int(settings.queens);
        if (key == u"options/showSearchMap")
            return int(settings.options.showSearchMap);
        if (key == u"options/singleStep")
            return int(settings.options.singleStep);
        if (key == u"speed/delay")
            return settings.delay;
        if (key == u"window/optionsWidth")
            return settings.optionsWidth;
        if (key == u"view/zoom")
            return settings.zoom;
        return int(settings.place.size());
    };
    QCOMPARE(number(kept), read < 0 ? number(defaults) : read);
}

void TestSettings::notWritable()
{
    // Settings that cannot be written are said once, not lost silently: here the file's place
    // is taken by a folder, which even the superuser cannot write as a file.
    TSettings::Reset();
    const QString path = File().fileName();
    QFile::remove(path);
    QVERIFY(QDir().mkpath(path));
    const auto removeFolder = qScopeGuard([&path] { QDir(path).removeRecursively(); });
    TSettings settings;
    KeptSettings kept;
    const QString failure = settings.KeepRun(kept);
    QVERIFY2(failure.startsWith(QLatin1String("The settings cannot be kept: ")) && failure.contains(path),
             qPrintable(failure));
    QCOMPARE(settings.KeepPlace(kept), QString());
    QCOMPARE(settings.KeepRun(kept), QString());
}

void TestSettings::lastFolder_data()
{
    // Whether the user has a documents folder; the folder kept: none, one there, one gone.
    QTest::addColumn<bool>("documents");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("opens");
    QTest::newRow("at first, in the documents") << true << "" << "Documents";
    QTest::newRow("at first, without documents") << false << "" << "";
    QTest::newRow("where the last file went") << true << "slides" << "slides";
    QTest::newRow("that folder gone") << true << "gone" << "Documents";
    QTest::newRow("that folder gone, no documents") << false << "gone" << "";
}

void TestSettings::lastFolder()
{
    // The folder the file dialogs open in, a folder under the home folder or the home itself:
    // the last one a file went to, else the documents, else the home. They opened in the folder
    // the program was started from.
    QFETCH(bool, documents);
    QFETCH(QString, kept);
    QFETCH(QString, opens);
    const TemporaryHome home;
    if (documents)
        QVERIFY(QDir(home.Path()).mkdir("Documents"));
    QVERIFY(QDir(home.Path()).mkdir("slides"));
    TSettings::Reset();
    TPanelStatusBar bar;
    TLastFolder folder(nullptr, bar);
    if (!kept.isEmpty())
        folder.Used(home.FilePath(kept));
    QCOMPARE(QDir(folder.Folder()), QDir(home.FilePath(opens)));
    QCOMPARE(TSettings().Read().lastFolder, kept.isEmpty() ? QString() : home.FilePath(kept));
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
                             "chkSizeWindowToBoard", "chkSingleStep", "chkShowSearchMap", "chkShowAttacks"})
        Find<QCheckBox>(name)->click();
    Find<QSlider>("barDelay")->setValue(5);
    auto* panes = Find<TSplitter>("splitMain");
    panes->setSizes({300, panes->sizes().value(1)});
    emit panes->DragEnded();
    window->resize(1000, 700);
    window->findChild<QAction*>("actShowSearchCode")->trigger();
    window->findChild<QAction*>("actPredict")->trigger();
    Find<QCheckBox>("chkDistinctOnly")->click();
    window->close();
    QVERIFY(OpenWindow(true, true));
    QCOMPARE(StartState(), QStringLiteral(
            "12 rooks, board 12; options TP--SMKCR; speed 5; 1000 x 700; options pane 300; Stopped, 0 steps"));
    // The solutions list as it was left: the distinct solutions alone.
    QVERIFY(Find<QCheckBox>("chkDistinctOnly")->isChecked());
    QCOMPARE(qobject_cast<const TSolutionListModel*>(Find<QListView>("lstSolutions")->model())->DistinctOnly(), true);
}

void TestSettings::searchCodeClosedOrHidden()
{
    // The search code's pane stays on with a window hidden (to the notification area) and shown
    // again; its own close button turns it off, as F9 does, and that is kept.
    QVERIFY(OpenWindow());
    auto* show = window->findChild<QAction*>("actShowSearchCode");
    show->trigger();
    QTRY_VERIFY(Find("dckSearchCode")->isVisible());
    window->hide();
    QTRY_VERIFY(!Find("dckSearchCode")->isVisible());
    window->show();
    QTRY_VERIFY(Find("dckSearchCode")->isVisible());
    QVERIFY(show->isChecked());
    QCOMPARE(File().value("options/showSearchCode").toString(), QStringLiteral("true"));
    Find("dckSearchCode")->close();
    QVERIFY(!Find("dckSearchCode")->isVisible());
    QVERIFY(!show->isChecked());
    QVERIFY(!RunOf(*window).Options().showSearchCode);
    QCOMPARE(File().value("options/showSearchCode").toString(), QStringLiteral("false"));
}

void TestSettings::damagedPlace()
{
    // A kept place that is no window's place leaves the window as on the first day.
    TSettings::Reset();
    File().setValue("window/geometry", QByteArray("garbage"));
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
