// The window fitted to its board on a real X server with a window manager (run-with-x.sh), on a
// screen of the size given in TARNWICK_SCREEN: the window, its frame and its status bar stay in
// the screen's free area, with 40-pixel squares where they fit and equal smaller ones where not,
// and follow the screen as xrandr changes its size.
#include "FittedLabel.h"
#include "REzazavMain.h"
#include "TestMain.h"
#include "WindowTest.h"
#include "VisualBoard.h"

#include <QAction>
#include <QDockWidget>
#include <QProcess>
#include <QTabWidget>
#include <QScreen>
#include <QSpinBox>
#include <QStatusBar>

#include <vector>

class TestScreenFit : public QObject, private WindowTest {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fitsTheScreen_data();
    void fitsTheScreen();
    void followsTheScreensSize();
    void maximisedFillsTheScreen();
    void maximisedIsKept();
    void everyOptionShown_data();
    void everyOptionShown();
    void largeTextAndCodeKeepTheBoard_data();
    void largeTextAndCodeKeepTheBoard();
    void stepCountsWholeAtLargeText();

private:
    // The window with the frame the window manager gave it, as the platform window knows it.
    QRect Frame() const { return window->windowHandle()->frameGeometry(); }
};

void TestScreenFit::init()
{
    QVERIFY(OpenWindow());
    // Framed by the window manager. On a loaded machine it has, rarely, not framed a window at
    // all; without a frame there is nothing here to test.
    if (!QTest::qWaitFor([this] { return Frame().height() > window->geometry().height(); }, 20000))
        QSKIP("the window manager did not frame the window");
}

void TestScreenFit::cleanup()
{
    CloseWindow();
}

void TestScreenFit::fitsTheScreen_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("fullSquares");  // 40 pixels on this screen
    QTest::addColumn<bool>("map");
    const bool large = qEnvironmentVariable("TARNWICK_SCREEN") == "1920x1080";
    QTest::newRow("8") << 8 << true << false;
    QTest::newRow("15") << 15 << true << false;
    QTest::newRow("20") << 20 << large << false;
    // The search map under the board, a quarter of its height, with its legend: less room for
    // the squares.
    QTest::newRow("8, search map") << 8 << true << true;
    QTest::newRow("15, search map") << 15 << large << true;
    QTest::newRow("20, search map") << 20 << large << true;
}

void TestScreenFit::fitsTheScreen()
{
    QFETCH(int, n);
    QFETCH(bool, fullSquares);
    QFETCH(bool, map);
    SetOption("chkShowSearchMap", map);
    const QWidget* mapView = Find("pnlSearchMap");
    auto* size = Find<QSpinBox>("spnGridSize");
    size->setValue(n);
    const QRect area = window->screen()->availableGeometry();
    QTRY_VERIFY2(area.contains(Frame()),
                 qPrintable(QString("frame %1,%2 %3x%4").arg(Frame().x()).arg(Frame().y())
                                    .arg(Frame().width()).arg(Frame().height())));

    const TVisualBoard* board = BoardOf(*window);
    const int square = board->TileSize();
    // The squares and, where they are too small to hold the numbers, the band of them.
    const int side = board->sizeHint().width();
    QCOMPARE(side, n * square + board->Ruler());
    qInfo("%d x %d: squares of %d, window %d x %d with its frame", n, n, square, Frame().width(),
          Frame().height());
    // The map, the bar above it that sets its height, and its legend under it.
    const int barHeight = map ? Find("barMapHeight")->height() : 0;
    const int mapHeight = map ? mapView->height() + barHeight : 0;
    const int legendHeight = map ? Find("lblMapLegend")->height() : 0;
    if (fullSquares) {
        QCOMPARE(square, 40);
        QCOMPARE(window->size(), QSize(556 + (n - 8) * 40, 341 + (n - 8) * 40 + mapHeight + legendHeight));
    } else {
        // The largest equal squares with which the window fits: a pixel more a square is n more
        // for the board, and a quarter of that more for the map, a quarter of the board high.
        QVERIFY(square >= 16 && square < 40);
        const QSize frame = Frame().size() - window->size();
        const int taller = n + (map ? (n + 3) / 4 : 0);
        QVERIFY(window->height() + frame.height() + taller > area.height() || window->width() + frame.width() + n > area.width());
    }
    for (const TTile* tile : board->findChildren<TTile*>()) {
        QCOMPARE(tile->size(), QSize(square, square));
        QCOMPARE((tile->pos().x() - board->Ruler()) % square, 0);
    }
    // The whole board and the status bar with the count are on the screen.
    const QWidget* status = Find("barStatus");
    QVERIFY(area.contains(QRect(status->mapToGlobal(QPoint(0, 0)), status->size())));
    QVERIFY(area.contains(QRect(board->mapToGlobal(QPoint(0, 0)), QSize(side, side))));
    QCOMPARE(status->y(), side + mapHeight + legendHeight + 2);
    if (map) {
        // Whole, right under the board, as wide as its pane, with a few pixels a band.
        const QRect pane = Find("pnlBoard")->contentsRect();
        QVERIFY(area.contains(QRect(mapView->mapToGlobal(QPoint(0, 0)), mapView->size())));
        QCOMPARE(Find("barMapHeight")->geometry(), QRect(pane.x(), board->y() + side, pane.width(), barHeight));
        QCOMPARE(mapView->geometry(),
                 QRect(pane.x(), board->y() + side + barHeight, pane.width(), mapHeight - barHeight));
        QVERIFY2(mapView->height() >= side / 4, qPrintable(QString::number(mapView->height())));
    }
}

namespace {

// Sets the X screen's size with xrandr, adding the mode first where the server lacks it.
bool SetScreenSize(QSize size)
{
    const QString mode = QString("%1x%2").arg(size.width()).arg(size.height());
    const auto xrandr = [](const QStringList& arguments) { return QProcess::execute("xrandr", arguments) == 0; };
    if (mode == "1366x768") {
        xrandr({"--newmode", mode, "85.25", "1366", "1440", "1576", "1784", "768", "771", "781", "798", "-hsync", "+vsync"});
        xrandr({"--addmode", "screen", mode});
    }
    return xrandr({"--output", "screen", "--mode", mode, "--fb", mode});
}

}  // namespace

void TestScreenFit::followsTheScreensSize()
{
    if (qEnvironmentVariable("TARNWICK_SCREEN") != "1920x1080")
        QSKIP("the screen shrinks from 1920 x 1080");
    Find<QSpinBox>("spnGridSize")->setValue(20);
    QTRY_COMPARE(window->size(), QSize(1036, 821));
    // A piece on the board, as a run would show it, and an empty square of the same colour.
    std::vector<std::uint8_t> cells(400, 0);
    cells[0] = 1;
    BoardOf(*window)->ShowCells(cells.data());
    const auto pieceShown = [this] {
        const TVisualBoard* board = BoardOf(*window);
        return board->Tile(0, 0)->Picture().toImage() != board->Tile(0, 2)->Picture().toImage()
               && board->Tile(0, 0)->size() == board->Tile(0, 2)->size();
    };
    QVERIFY(pieceShown());

    QVERIFY(SetScreenSize({1366, 768}));
    QTRY_COMPARE(window->screen()->availableGeometry().size(), QSize(1366, 768));
    QTRY_VERIFY(BoardOf(*window)->TileSize() < 40);
    QTRY_VERIFY(window->screen()->availableGeometry().contains(Frame()));
    QCOMPARE(BoardOf(*window)->Tile(19, 19)->size(), QSize(BoardOf(*window)->TileSize(), BoardOf(*window)->TileSize()));
    QVERIFY(pieceShown());

    QVERIFY(SetScreenSize({1920, 1080}));
    QTRY_COMPARE(BoardOf(*window)->TileSize(), 40);
    QTRY_COMPARE(window->size(), QSize(1036, 821));
    QVERIFY(pieceShown());
}

void TestScreenFit::maximisedFillsTheScreen()
{
    // Maximised, a fitted window's board takes the room the screen gives it, and stays so when
    // the board's size changes; restored, the window fits its board again.
    if (qEnvironmentVariable("TARNWICK_SCREEN") != "1920x1080")
        QSKIP("a projector's screen");
    window->showMaximized();
    QTRY_VERIFY(window->isMaximized() && window->width() > 1800);
    const QSize maximised = window->size();
    QTRY_VERIFY(BoardOf(*window)->TileSize() >= 100);
    Find<QSpinBox>("spnGridSize")->setValue(10);
    QTest::qWait(200);
    QVERIFY(window->isMaximized());
    QCOMPARE(window->size(), maximised);
    const QRect pane = Find("pnlBoard")->contentsRect();
    // The squares and the band of their numbers beside them.
    const TVisualBoard* board = BoardOf(*window);
    QVERIFY(board->Ruler() > 0);
    QCOMPARE(board->TileSize(), (std::min(pane.width(), pane.height()) - board->Ruler()) / 10);

    window->showNormal();
    QTRY_COMPARE(BoardOf(*window)->TileSize(), 40);
    QTRY_COMPARE(window->size(), QSize(556 + 80, 341 + 80));
}

void TestScreenFit::maximisedIsKept()
{
    // Closed maximised, the window opens again maximised, its board of the size it was left at.
    window->showMaximized();
    QTRY_VERIFY(window->isMaximized());
    Find<QSpinBox>("spnGridSize")->setValue(12);
    window->close();
    QVERIFY(OpenWindow(true, true));
    QTRY_VERIFY(window->isMaximized());
    QCOMPARE(BoardOf(*window)->RowCount(), 12);
    QTRY_VERIFY(window->width() > window->screen()->availableGeometry().width() - 20);
}

void TestScreenFit::largeTextAndCodeKeepTheBoard_data()
{
    QTest::addColumn<bool>("maximised");
    QTest::addColumn<int>("zoomSteps");  // Ctrl++ pressed: 175 % after 3, 250 % after 6
    QTest::newRow("100 %") << false << 0;
    QTest::newRow("250 %") << false << 6;
    QTest::newRow("maximised, 100 %") << true << 0;
    QTest::newRow("maximised, 175 %") << true << 3;
    QTest::newRow("maximised, 250 %") << true << 6;
}

void TestScreenFit::largeTextAndCodeKeepTheBoard()
{
    // With the search's code beside the board and the text as large as it goes, the whole board
    // of 8 stays on the screen with squares a class can see, the code takes no more than a third
    // of the window, the status bar stays on the screen, and the options scroll rather than lie
    // under the log's tabs; a board of 20 chosen then is whole as well.
    QFETCH(bool, maximised);
    QFETCH(int, zoomSteps);
    if (maximised) {
        window->showMaximized();
        QTRY_VERIFY(window->isMaximized());
    }
    window->findChild<QAction*>("actShowSearchCode")->trigger();
    const auto* dock = Find<QDockWidget>("dckSearchCode");
    QTRY_VERIFY(dock->isVisible());
    QTest::qWait(300);
    QVERIFY2(dock->width() <= window->width() / 3 + 1, qPrintable(QString("%1 of %2").arg(dock->width()).arg(window->width())));
    // The bar between the board's side and the pane, wide enough to take.
    QVERIFY(dock->geometry().left() - window->centralWidget()->geometry().right() - 1 >= 8);
    for (int step = 0; step < zoomSteps; ++step)
        window->findChild<QAction*>("actZoomIn")->trigger();
    QTest::qWait(300);
    const QRect area = window->screen()->availableGeometry();
    const TVisualBoard* board = BoardOf(*window);
    const int side = 8 * board->TileSize();
    // Shown whole: on the screen, and its corner squares whole, with nothing over them.
    const auto whole = [board](int row, int column) {
        const TTile* tile = board->Tile(row, column);
        return tile->visibleRegion() == QRegion(tile->rect());
    };
    QTRY_VERIFY(whole(0, 0) && whole(0, 7) && whole(7, 0) && whole(7, 7));
    QVERIFY(area.contains(QRect(board->mapToGlobal(QPoint(0, 0)), QSize(side, side))));
    QVERIFY2(board->TileSize() >= 24, qPrintable(QString::number(board->TileSize())));
    const auto* status = Find("barStatus");
    QVERIFY(area.contains(QRect(status->mapToGlobal(QPoint(0, 0)), status->size())));
    const auto* tabs = Find("tabInfo");
    const QRect tabsInWindow(tabs->mapTo(window.get(), QPoint(0, 0)), tabs->size());
    for (const char* name : {"btnStop", "spnGridSize", "barDelay", "chkShowTextMessages", "chkSingleStep", "radRooks",
                             "chkShowSearchMap"}) {
        const QWidget* control = Find(name);
        const QRect shown = control->visibleRegion().boundingRect();
        const QRect inWindow(control->mapTo(window.get(), shown.topLeft()), shown.size());
        QVERIFY2(!inWindow.intersects(tabsInWindow), name);
    }
    // A board of 20 chosen now is whole too, with its numbers: the code's pane gives it room.
    Find<QSpinBox>("spnGridSize")->setValue(20);
    QTest::qWait(300);
    const TVisualBoard* large = BoardOf(*window);
    QCOMPARE(large->RowCount(), 20);
    const auto tileWhole = [large](int row, int column) {
        const TTile* tile = large->Tile(row, column);
        return tile->visibleRegion() == QRegion(tile->rect());
    };
    QTRY_VERIFY2(tileWhole(0, 0) && tileWhole(0, 19) && tileWhole(19, 0) && tileWhole(19, 19),
                 qPrintable(QString("squares of %1 in a pane %2 wide").arg(large->TileSize()).arg(large->width())));
    // The numbers' band too, clear of the code's pane.
    const QRect drawn(large->mapTo(window.get(), QPoint(0, 0)), large->size());
    QVERIFY(!drawn.intersects(dock->geometry()));
    QVERIFY(large->width() >= large->sizeHint().width());
    QVERIFY(area.contains(QRect(large->mapToGlobal(QPoint(0, 0)), large->sizeHint())));
}

void TestScreenFit::everyOptionShown_data()
{
    QTest::addColumn<int>("n");
    for (int n = 1; n <= 20; ++n)
        QTest::addRow("%d", n) << n;
}

void TestScreenFit::everyOptionShown()
{
    // Small boards once gave a window too low for the options (at 1, 276 x 61); the fitted
    // window is now as high as the options and two lines of the log need, and from 8 up, as
    // high as the board. It shows the search's progress at every size.
    QFETCH(int, n);
    auto* size = Find<QSpinBox>("spnGridSize");
    size->setValue(n == 1 ? 2 : n - 1);
    size->setValue(n);
    const QRect area = window->screen()->availableGeometry();
    QTRY_VERIFY(area.contains(Frame()));
    QTRY_COMPARE(OptionsCutOff(), QString());
    const int side = BoardOf(*window)->sizeHint().width();
    // No narrower than the status bar needs for the progress, 334 pixels.
    QCOMPARE(window->width(), std::max(side + 236, 334));
    QVERIFY(Find("barProgress")->isVisible());
    if (n >= 8)
        QCOMPARE(window->height(), side + 21);
}

void TestScreenFit::stepCountsWholeAtLargeText()
{
    // At the largest text, the counts under the board of a run of 8 queens, and their chart, are
    // whole on the screen under the whole board, their lines not cut: the fitted window widens
    // for them where the board alone leaves too little room, when they come and when the text
    // grows under them.
    for (int step = 0; step < 6; ++step) {
        if (step == 3)
            Play();
        window->findChild<QAction*>("actZoomIn")->trigger();
    }
    const QWidget* strip = Find("pnlStepCounts");
    QTRY_VERIFY(strip->isVisible());
    QTest::qWait(300);
    const QRect area = window->screen()->availableGeometry();
    QTRY_VERIFY(area.contains(Frame()));
    const TVisualBoard* board = BoardOf(*window);
    for (const auto& [row, column] : {std::pair{0, 0}, {0, 7}, {7, 0}, {7, 7}}) {
        const TTile* tile = board->Tile(row, column);
        QCOMPARE(tile->visibleRegion(), QRegion(tile->rect()));
    }
    const auto* label = Find<TFittedLabel>("lblStepCounts");
    const QWidget* chart = Find("chtRowPlacements");
    for (const QWidget* shown : {static_cast<const QWidget*>(label), chart}) {
        QVERIFY2(area.contains(QRect(shown->mapToGlobal(QPoint(0, 0)), shown->size())), shown->objectName().toLatin1());
        QCOMPARE(shown->visibleRegion().boundingRect(), shown->rect());
        QVERIFY(shown->mapTo(window.get(), QPoint(0, 0)).y() >= board->mapTo(window.get(), QPoint(0, board->height())).y());
    }
    QVERIFY2(!label->IsCut(), qPrintable(label->ShownText()));
    QVERIFY(label->text().startsWith("Placed 2,056"));
    QVERIFY(chart->height() >= 2 * label->fontMetrics().height());
}

TARNWICK_TEST_MAIN(TestScreenFit)
#include "tst_screenfit.moc"
