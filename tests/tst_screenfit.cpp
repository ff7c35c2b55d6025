// The window fitted to its board on a real X server with a window manager (run-with-x.sh), on a
// screen of the size given in TARNWICK_SCREEN: the window, its frame and its status bar stay in
// the screen's free area, with 40-pixel squares where they fit and equal smaller ones where not.
#include "REzazavMain.h"
#include "TestMain.h"
#include "VisualBoard.h"

#include <QScreen>
#include <QSpinBox>
#include <QStatusBar>

class TestScreenFit : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fitsTheScreen_data();
    void fitsTheScreen();

private:
    std::unique_ptr<TfrmREzazavMain> window;
};

void TestScreenFit::init()
{
    window = std::make_unique<TfrmREzazavMain>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Framed by the window manager.
    QTRY_VERIFY(window->frameGeometry().height() > window->geometry().height());
}

void TestScreenFit::cleanup()
{
    window.reset();
}

void TestScreenFit::fitsTheScreen_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("fullSquares");  // 40 pixels on this screen
    const bool large = qEnvironmentVariable("TARNWICK_SCREEN") == "1920x1080";
    QTest::newRow("8") << 8 << true;
    QTest::newRow("15") << 15 << true;
    QTest::newRow("20") << 20 << large;
}

void TestScreenFit::fitsTheScreen()
{
    QFETCH(int, n);
    QFETCH(bool, fullSquares);
    auto* size = FindControl<QSpinBox>(*window, "spnGridSize");
    size->setValue(n);
    const QRect area = window->screen()->availableGeometry();
    QTRY_VERIFY2(area.contains(window->frameGeometry()),
                 qPrintable(QString("frame %1,%2 %3x%4").arg(window->frameGeometry().x()).arg(window->frameGeometry().y())
                                    .arg(window->frameGeometry().width()).arg(window->frameGeometry().height())));

    const TVisualBoard* board = window->visualBoard;
    const int square = board->TileSize();
    qInfo("%d x %d: squares of %d, window %d x %d with its frame", n, n, square, window->frameGeometry().width(),
          window->frameGeometry().height());
    if (fullSquares) {
        QCOMPARE(square, 40);
        QCOMPARE(window->size(), QSize(556 + (n - 8) * 40, 341 + (n - 8) * 40));
    } else {
        // The largest equal squares with which the window fits.
        QVERIFY(square >= 16 && square < 40);
        const QSize frame = window->frameGeometry().size() - window->size();
        QVERIFY(window->height() + frame.height() + n > area.height() || window->width() + frame.width() + n > area.width());
    }
    for (const TTile* tile : board->findChildren<TTile*>()) {
        QCOMPARE(tile->size(), QSize(square, square));
        QCOMPARE(tile->pos().x() % square, 0);
    }
    // The whole board and the status bar with the count are on the screen.
    const QWidget* status = FindControl(*window, "barStatus");
    QVERIFY(area.contains(QRect(status->mapToGlobal(QPoint(0, 0)), status->size())));
    QVERIFY(area.contains(QRect(board->mapToGlobal(QPoint(0, 0)), QSize(n * square, n * square))));
    QCOMPARE(status->y(), n * square + 2);
}

TARNWICK_TEST_MAIN(TestScreenFit)
#include "tst_screenfit.moc"
