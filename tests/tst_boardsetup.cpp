#include "BoardArea.h"
#include "BoardPictures.h"
#include "REzazavMain.h"
#include "RunDriver.h"
#include "Settings.h"
#include "StatusBar.h"
#include "TilePictures.h"
#include "TestMain.h"
#include "WindowTest.h"
#include "VisualBoard.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>
#include <QPointer>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QStyleOptionSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <array>
#include <string_view>
#include <cmath>
#include <tuple>
#include <vector>

namespace {

// The average colour of a square of the grabbed board.
QColor Average(const QImage& image, QRect square)
{
    qint64 sums[3] = {};
    for (int y = square.top(); y <= square.bottom(); ++y) {
        for (int x = square.left(); x <= square.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            sums[0] += c.red(), sums[1] += c.green(), sums[2] += c.blue();
        }
    }
    const qint64 count = qint64(square.width()) * square.height();
    return QColor(int(sums[0] / count), int(sums[1] / count), int(sums[2] / count));
}

// The pixel size of the font of the menu that the menu key opens on `control`.
int ContextMenuPixels(QWidget& control)
{
    int pixels = 0;
    QTimer::singleShot(0, &control, [&pixels] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            pixels = QFontInfo(menu->font()).pixelSize();
            menu->close();
        }
    });
    const QPoint at = control.rect().center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, at, control.mapToGlobal(at));
    QApplication::sendEvent(&control, &event);
    return pixels;
}

// The pixel size of the font of the tooltip shown for `control`.
int ToolTipPixels(QWidget& control)
{
    QToolTip::showText(control.mapToGlobal(control.rect().center()), control.toolTip(), &control);
    int pixels = 0;
    for (const QWidget* shown : QApplication::topLevelWidgets()) {
        if (shown->inherits("QTipLabel") && shown->isVisible())
            pixels = QFontInfo(shown->font()).pixelSize();
    }
    QToolTip::hideText();
    return pixels;
}

bool Near(QColor a, QColor b, int within)
{
    return qAbs(a.red() - b.red()) <= within && qAbs(a.green() - b.green()) <= within
           && qAbs(a.blue() - b.blue()) <= within;
}

}  // namespace

class TestBoardSetup : public QObject, private WindowTest {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void windowFitsTheBoard_data();
    void windowFitsTheBoard();
    void sizeChangeBuildsANewView();
    void noFittingKeepsTheWindowSize();
    void switchPieceKindWithPiecesShown();
    void switchPieceKindBeforeTheFirstBoard();
    void clickingTheSelectedKindChangesNothing();
    void boardLooksLikeMarble();
    void picturesMatchTheScreen();
    void collisionMarks_data();
    void collisionMarks();
    void coordinatesOnTheEdge_data();
    void coordinatesOnTheEdge();
    void numbersLeaveThePieceWhole_data();
    void numbersLeaveThePieceWhole();
    void boardFillsItsPane_data();
    void boardFillsItsPane();
    void textZoom();
    void textZoomReachesTheApplication();
    void distinctCountStaysWhole();
    void mapHeightDragged();
    void attackLegendFollowsTheOption();
    void piecesReadOnBothMarbles_data();
    void piecesReadOnBothMarbles();
    void shadesReadOnBothMarbles_data();
    void shadesReadOnBothMarbles();
    void liftedPiece_data();
    void liftedPiece();

private:
    void ShowWindow();
};

void TestBoardSetup::init()
{
    QVERIFY(OpenWindow(false));
}

void TestBoardSetup::ShowWindow()
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void TestBoardSetup::cleanup()
{
    CloseWindow();
}

void TestBoardSetup::windowFitsTheBoard_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QSize>("clientSize");
    // No lower than every option and two lines of the log need (once 276 x 61, which hid them),
    // and wide enough for the progress beside the status bar's panels (once 276).
    QTest::newRow("1") << 1 << QSize(334, -1);
    QTest::newRow("8") << 8 << QSize(556, 341);
    QTest::newRow("20") << 20 << QSize(556 + 480, 341 + 480);
}

void TestBoardSetup::windowFitsTheBoard()
{
    QFETCH(int, n);
    QFETCH(QSize, clientSize);
    ShowWindow();
    auto* size = Find<QSpinBox>("spnGridSize");
    size->setValue(n == 8 ? 9 : 8);
    size->setValue(n);
    if (clientSize.height() < 0) {
        QCOMPARE(window->width(), clientSize.width());
        QVERIFY(window->height() > n * 40 + 21);
    } else {
        QCOMPARE(window->size(), clientSize);
    }
    QCOMPARE(OptionsCutOff(), QString());
    QVERIFY(Find("barProgress")->isVisible());
    QCOMPARE(BoardOf(*window)->RowCount(), n);
    QCOMPARE(BoardOf(*window)->ColCount(), n);
    QCOMPARE(BoardOf(*window)->findChildren<TTile*>().size(), qsizetype(n) * n);
    // The view is as large as its squares, in the middle of the board panel, which the fit makes
    // one pixel wider than the board, and as high as the board or the options, whichever is
    // higher.
    QCOMPARE(BoardOf(*window)->parentWidget(), Find("pnlBoard"));
    const QRect pane = Find("pnlBoard")->contentsRect();
    const QRect view = BoardOf(*window)->geometry();
    QCOMPARE(view.size(), QSize(n, n) * BoardOf(*window)->TileSize());
    QVERIFY(std::abs(view.left() - pane.left() - (pane.right() - view.right())) <= 1);
    QVERIFY(std::abs(view.top() - pane.top() - (pane.bottom() - view.bottom())) <= 1);
    if (clientSize.height() < 0)
        QVERIFY(pane.width() > n * 40);  // the window is wider than the board
    else
        QCOMPARE(pane.width(), n * 40 + 1);
    QCOMPARE(pane.height(), std::max(n * 40, window->height() - 21));
    QCOMPARE(BoardOf(*window)->Tile(0, 0)->pos(), QPoint(0, 0));
}

void TestBoardSetup::boardFillsItsPane_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QSize>("windowSize");
    QTest::addColumn<bool>("map");
    QTest::addColumn<bool>("attacks");  // shaded, with their legend
    QTest::newRow("8, a projector's window") << 8 << QSize(1900, 1000) << false << false;
    QTest::newRow("8, wide and low") << 8 << QSize(1900, 500) << false << false;
    QTest::newRow("8, search map") << 8 << QSize(1200, 900) << true << false;
    QTest::newRow("8, search map and attacked squares") << 8 << QSize(1200, 900) << true << true;
    QTest::newRow("20") << 20 << QSize(1400, 1000) << false << false;
    QTest::newRow("1") << 1 << QSize(900, 700) << false << false;
    QTest::newRow("12, smaller than 40-pixel squares") << 12 << QSize(556, 341) << false << false;
}

void TestBoardSetup::boardFillsItsPane()
{
    // Not fitted to the board, the window gives it the largest squares that fit its pane, with
    // the map under it when shown, whatever size the window is given, in the middle of the pane
    // (at its top, with the map); the pieces are drawn at that size.
    QFETCH(int, n);
    QFETCH(QSize, windowSize);
    QFETCH(bool, map);
    QFETCH(bool, attacks);
    ShowWindow();
    Find<QCheckBox>("chkSizeWindowToBoard")->setChecked(false);
    Find<QCheckBox>("chkShowSearchMap")->setChecked(map);
    if (attacks)
        window->findChild<QAction*>("actShowAttacks")->trigger();
    Find<QSpinBox>("spnGridSize")->setValue(n);
    window->resize(windowSize);
    QTRY_COMPARE(window->size(), windowSize);
    const TVisualBoard* board = BoardOf(*window);
    const int square = board->TileSize();
    const QRect pane = Find("pnlBoard")->contentsRect();
    // The map and its legend under it, and the legend of the attacks' shading.
    const int mapHeight =
            (map ? Find("pnlSearchMap")->height() + Find("barMapHeight")->height() + Find("lblMapLegend")->height() : 0) +
            (attacks ? Find("lblAttackLegend")->height() : 0);
    QVERIFY(!map || mapHeight > 40);
    QCOMPARE(Find("lblAttackLegend")->isVisible(), attacks);
    // The squares with the band of their numbers, where they are too small to hold them.
    const auto sideOf = [&](int square) { return n * square + TVisualBoard::RulerFor(n, square, board->font(), true); };
    const auto fits = [&](int square) { return sideOf(square) <= pane.width() && sideOf(square) + mapHeight <= pane.height(); };
    QVERIFY2(fits(square) && !fits(square + 1),
             qPrintable(QString("squares of %1 in a pane of %2 x %3").arg(square).arg(pane.width()).arg(pane.height())));
    const qreal ratio = window->devicePixelRatio();
    const int band = board->Ruler(), side = sideOf(square);
    const QPoint corner = board->Tile(0, 0)->mapTo(Find("pnlBoard"), QPoint(-band, -band));
    QVERIFY(std::abs(corner.x() - pane.left() - (pane.width() - side) / 2) <= 1);
    QVERIFY(std::abs(corner.y() - pane.top() - (map ? 0 : (pane.height() - side) / 2)) <= 1);
    QCOMPARE(board->Tile(n - 1, n - 1)->geometry(), QRect(band + (n - 1) * square, band + (n - 1) * square, square, square));
    QCOMPARE(board->Tile(0, 0)->Picture().size(), QSize(square, square) * ratio);
}

void TestBoardSetup::textZoom()
{
    // Ctrl++ makes the window's text larger in steps, to more than twice its first size, and
    // Ctrl+- smaller, to 80% of it; at each step the options, the log's two lines, the distinct
    // count, the status bar's counts and the map's legend are whole in the window fitted anew.
    // The size is kept, with the options pane's width; Ctrl+0 brings back the first size, and the
    // window of the first day.
    ShowWindow();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    Find<QCheckBox>("chkShowSearchMap")->setChecked(true);
    window->findChild<QAction*>("actShowAttacks")->trigger();
    const QSize first = window->size();
    const int firstPixels = window->font().pixelSize();
    const auto cutOff = [this] {
        QStringList cut;
        if (const QString options = OptionsCutOff(); !options.isEmpty())
            cut << options;
        const auto* count = Find<QLabel>("lblDistinct");
        const QRect countInTabs(count->mapTo(Find("tabInfo"), QPoint(0, 0)), count->size());
        if (!Find("tabInfo")->rect().contains(countInTabs) ||
            count->fontMetrics().horizontalAdvance(count->text()) > count->contentsRect().width())
            cut << "lblDistinct";
        const auto* bar = Find<TPanelStatusBar>("barStatus");
        for (const char* name : {"barStatusPanel0", "barStatusPanel1"}) {
            const auto* panel = Find<QLabel>(name);
            if (panel->fontMetrics().horizontalAdvance(panel->text()) > panel->contentsRect().width() ||
                panel->geometry().right() >= bar->width())
                cut << name;
        }
        for (const char* name : {"lblMapLegend", "lblAttackLegend"}) {
            const auto* legend = Find<QLabel>(name);
            if (legend->height() < legend->heightForWidth(legend->width()) ||
                legend->geometry().bottom() > Find("pnlBoard")->contentsRect().bottom())
                cut << name;
        }
        if (Find("mmoInfo")->font().pixelSize() != window->font().pixelSize())
            cut << "the log's font";
        return cut.join(u' ');
    };
    int pixels = firstPixels;
    for (int step = 0; step < 5; ++step) {
        QTest::keyClick(window.get(), Qt::Key_Plus, Qt::ControlModifier);
        QVERIFY2(window->font().pixelSize() > pixels, qPrintable(QString("step %1").arg(step)));
        pixels = window->font().pixelSize();
        QTRY_COMPARE(cutOff(), QString());  // once the layouts have taken the new sizes
    }
    QVERIFY(pixels >= 2 * firstPixels);
    QCOMPARE(Find<TPanelStatusBar>("barStatus")->Notice(), QStringLiteral("Text size 250%"));  // seen and heard
    QTest::keyClick(window.get(), Qt::Key_Plus, Qt::ControlModifier);  // past the largest
    QCOMPARE(window->font().pixelSize(), pixels);
    QCOMPARE(TSettings().Read().zoom, 250);
    // Opened again, at that size, the options pane as wide as it was left.
    const QSize zoomed = window->size();
    const int optionsWidth = Find("paneLeft")->width();
    window->close();
    QVERIFY(OpenWindow(true, true));
    QCOMPARE(window->font().pixelSize(), pixels);
    QTRY_COMPARE(Find("paneLeft")->width(), optionsWidth);
    QTRY_COMPARE(window->size(), zoomed);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));

    QTest::keyClick(window.get(), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(window->font().pixelSize(), firstPixels);
    QTRY_COMPARE(window->size(), first);
    QTest::keyClick(window.get(), Qt::Key_Minus, Qt::ControlModifier);
    QVERIFY(window->font().pixelSize() < firstPixels);
    QTRY_COMPARE(cutOff(), QString());
    QCOMPARE(TSettings().Read().zoom, 90);
    // Down to the smallest size, 80%, and no further.
    pixels = window->font().pixelSize();
    QTest::keyClick(window.get(), Qt::Key_Minus, Qt::ControlModifier);
    QVERIFY(window->font().pixelSize() < pixels);
    QTRY_COMPARE(cutOff(), QString());
    QCOMPARE(TSettings().Read().zoom, 80);
    QCOMPARE(Find<TPanelStatusBar>("barStatus")->Notice(), QStringLiteral("Text size 80%"));
    pixels = window->font().pixelSize();
    QTest::keyClick(window.get(), Qt::Key_Minus, Qt::ControlModifier);  // past the smallest
    QCOMPARE(window->font().pixelSize(), pixels);
    QCOMPARE(TSettings().Read().zoom, 80);
}

void TestBoardSetup::textZoomReachesTheApplication()
{
    // At the largest text size, what the style draws at sizes of its own (the check boxes' and
    // radio buttons' indicators, the slider's groove and handle, the spin box's buttons) and what
    // opens in a window of its own (the board's, the log's and the list's menus, a tooltip, the
    // About box) are two and a half times as large as at first, the check box's indicator drawn
    // as large as its place, the spin box's arrows and the buttons' glyphs more than twice as
    // large; at the first size, all are as they were.
    ShowWindow();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto* box = Find<QCheckBox>("chkShowTextMessages");
    auto* radio = Find<QRadioButton>("radQueens");
    auto* slider = Find<QSlider>("barDelay");
    auto* spin = Find<QSpinBox>("spnGridSize");
    const auto measured = [&] {
        const QStyle& style = *QApplication::style();
        QMap<QString, int> sizes;
        QStyleOptionButton button;
        button.initFrom(box);
        sizes["check box's indicator"] = style.subElementRect(QStyle::SE_CheckBoxIndicator, &button, box).width();
        button.initFrom(radio);
        sizes["radio button's indicator"] = style.subElementRect(QStyle::SE_RadioButtonIndicator, &button, radio).height();
        QStyleOptionSlider bar;
        bar.initFrom(slider);
        bar.orientation = slider->orientation();
        bar.minimum = slider->minimum();
        bar.maximum = slider->maximum();
        bar.sliderPosition = slider->sliderPosition();
        bar.subControls = QStyle::SC_All;
        const QRect handle = style.subControlRect(QStyle::CC_Slider, &bar, QStyle::SC_SliderHandle, slider);
        sizes["slider's handle, long"] = handle.width();
        sizes["slider's handle, thick"] = handle.height();
        sizes["slider's groove"] = style.subControlRect(QStyle::CC_Slider, &bar, QStyle::SC_SliderGroove, slider).height();
        QStyleOptionSpinBox arrows;
        arrows.initFrom(spin);
        arrows.frame = true;
        arrows.buttonSymbols = spin->buttonSymbols();
        arrows.subControls = QStyle::SC_All;
        sizes["spin box's button"] = style.subControlRect(QStyle::CC_SpinBox, &arrows, QStyle::SC_SpinBoxUp, spin).width();
        sizes["board's menu"] = ContextMenuPixels(*BoardOf(*window));
        sizes["log's menu"] = ContextMenuPixels(*Find("mmoInfo"));
        sizes["list's menu"] = ContextMenuPixels(*Find("lstSolutions"));
        sizes["tooltip"] = ToolTipPixels(*slider);
        Find<QAction>("actAbout")->trigger();
        if (QPointer<QMessageBox> about = window->findChild<QMessageBox*>("boxAbout")) {
            sizes["About box"] = QFontInfo(about->font()).pixelSize();
            delete about;
        }
        window->activateWindow();  // for the keys, from the About box
        return sizes;
    };
    // The indicator's place and where its frame is drawn in it, in the check box's own picture.
    const auto drawnIndicator = [box] {
        QStyleOptionButton button;
        button.initFrom(box);
        const QImage picture = box->grab().toImage();
        const qreal ratio = picture.devicePixelRatio();
        const QRect inWidget = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &button, box);
        const QRect place(inWidget.topLeft() * ratio, inWidget.size() * ratio);
        const QColor background = box->palette().color(QPalette::Window);
        QRect drawn;
        for (int y = place.top(); y <= place.bottom(); ++y) {
            for (int x = place.left(); x <= place.right(); ++x) {
                if (!Near(picture.pixelColor(x, y), background, 24))
                    drawn |= QRect(x, y, 1, 1);
            }
        }
        return std::pair(place, drawn);
    };
    // What is drawn dark in a place of a widget, as the spin box's arrows and the buttons' glyphs
    // are: its bounding box, in device pixels.
    const auto darkIn = [](QWidget& widget, QRect inWidget) {
        const QImage picture = widget.grab().toImage();
        const qreal ratio = picture.devicePixelRatio();
        const QRect place = QRect(inWidget.topLeft() * ratio, inWidget.size() * ratio) & picture.rect();
        QRect drawn;
        for (int y = place.top(); y <= place.bottom(); ++y) {
            for (int x = place.left(); x <= place.right(); ++x) {
                if (picture.pixelColor(x, y).lightness() < 140)
                    drawn |= QRect(x, y, 1, 1);
            }
        }
        return drawn;
    };
    const auto drawnGlyphs = [&] {
        QStyleOptionSpinBox arrows;
        arrows.initFrom(spin);
        arrows.frame = true;
        arrows.buttonSymbols = spin->buttonSymbols();
        arrows.subControls = QStyle::SC_All;
        auto* play = Find<QToolButton>("btnPlay");
        return std::pair(darkIn(*spin, spin->style()->subControlRect(QStyle::CC_SpinBox, &arrows, QStyle::SC_SpinBoxUp, spin)),
                         darkIn(*play, play->rect()));
    };
    const QMap<QString, int> first = measured();
    QCOMPARE(first.size(), 11);
    const auto [firstArrow, firstGlyph] = drawnGlyphs();
    QVERIFY(!firstArrow.isEmpty() && !firstGlyph.isEmpty());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    for (int step = 0; step < 6; ++step)
        QTest::keyClick(window.get(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(TSettings().Read().zoom, 250);
    const QMap<QString, int> zoomed = measured();
    QStringList wrong;
    for (auto size = first.begin(); size != first.end(); ++size) {
        if (size.value() <= 0 || qAbs(zoomed.value(size.key()) - 2.5 * size.value()) > 1.5)
            wrong << QStringLiteral("%1: %2 at first, %3 at 250%").arg(size.key()).arg(size.value()).arg(zoomed.value(size.key()));
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    const auto [place, drawn] = drawnIndicator();
    QVERIFY2(drawn.width() >= place.width() - 2 && drawn.height() >= place.height() - 2,
             qPrintable(QStringLiteral("drawn %1 x %2 in %3 x %4").arg(drawn.width()).arg(drawn.height()).arg(place.width()).arg(place.height())));
    // The spin box's arrow and the Play button's glyph, which the style and the icon draw no
    // larger than sizes of their own, at least twice as wide as at first.
    const auto [arrow, glyph] = drawnGlyphs();
    QVERIFY2(arrow.width() >= 2 * firstArrow.width(), qPrintable(QString("arrow %1 wide, %2 at first").arg(arrow.width()).arg(firstArrow.width())));
    QVERIFY2(glyph.width() >= 2 * firstGlyph.width(), qPrintable(QString("glyph %1 wide, %2 at first").arg(glyph.width()).arg(firstGlyph.width())));
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_0, Qt::ControlModifier);
    const QMap<QString, int> again = measured();
    for (auto size = first.begin(); size != first.end(); ++size) {
        if (again.value(size.key()) != size.value())
            wrong << QStringLiteral("%1: %2 at first, %3 at 100% again").arg(size.key()).arg(size.value()).arg(again.value(size.key()));
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

void TestBoardSetup::distinctCountStaysWhole()
{
    // The distinct count beside the tabs widens for a count of more digits than it was made for,
    // and stays whole at a larger text size with the count unchanged, as a held run shows it.
    ShowWindow();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    const auto* count = Find<QLabel>("lblDistinct");
    const auto whole = [count] {
        return count->fontMetrics().horizontalAdvance(count->text()) <= count->contentsRect().width();
    };
    FindControl<TCountsDisplay>(*window, "countsDisplay")->ShowSolutionCounts(98'765'432, 88'888'888, 98'765'432);
    QCOMPARE(count->text(), QStringLiteral("88,888,888 distinct"));
    QVERIFY(whole());
    QTest::keyClick(window.get(), Qt::Key_Plus, Qt::ControlModifier);
    QVERIFY(whole());
    FindControl<TCountsDisplay>(*window, "countsDisplay")->ShowSolutionCounts(98'765'432, 1'000'000'000, 98'765'432);
    QVERIFY(whole());
}

void TestBoardSetup::mapHeightDragged()
{
    // The bar above the search map, dragged up, makes the map taller and the board's squares
    // smaller where the board fills its pane, and a fitted window taller with its squares as they
    // were; the height is kept, and a double click gives back the one the board's size gives.
    ShowWindow();
    SetOption("chkSizeWindowToBoard", false);
    SetOption("chkShowSearchMap", true);
    window->resize(900, 800);
    QWidget* bar = Find("barMapHeight");
    const QWidget* map = Find("pnlSearchMap");
    QTRY_VERIFY(bar->isVisible());
    const auto drag = [&bar](int up, bool twice = false) {
        const QPoint from = bar->rect().center();
        // As a pointer moves on the screen: the bar moves under it as the board above it shrinks.
        const QPoint origin = bar->mapToGlobal(QPoint(0, 0));
        const auto send = [&bar, origin](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
            QMouseEvent event(type, at, origin + at, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                              buttons, Qt::NoModifier);
            QApplication::sendEvent(bar, &event);
        };
        send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        if (twice) {
            send(QEvent::MouseButtonDblClick, from, Qt::LeftButton);
        } else {
            send(QEvent::MouseMove, from - QPoint(0, up / 2), Qt::LeftButton);
            send(QEvent::MouseMove, from - QPoint(0, up), Qt::LeftButton);
        }
        send(QEvent::MouseButtonRelease, from - QPoint(0, twice ? 0 : up), Qt::NoButton);
    };
    const int first = map->height();
    const int square = BoardOf(*window)->TileSize();
    drag(100);
    QTRY_COMPARE(map->height(), first + 100);
    const int smaller = BoardOf(*window)->TileSize();
    QVERIFY2(smaller < square, qPrintable(QString("%1 for %2").arg(smaller).arg(square)));
    const QWidget* legend = Find("lblMapLegend");
    QTRY_VERIFY(legend->geometry().bottom() <= Find("pnlBoard")->contentsRect().bottom());
    QCOMPARE(TSettings().Read().mapHeight, first + 100);

    window->close();
    QVERIFY(OpenWindow(true, true));
    QTRY_COMPARE(Find("pnlSearchMap")->height(), first + 100);
    bar = Find("barMapHeight");
    map = Find("pnlSearchMap");
    // Fitted, the window grows for the map.
    SetOption("chkSizeWindowToBoard", true);
    const QSize fitted = window->size();
    const int fittedSquare = BoardOf(*window)->TileSize();
    drag(50);
    QTRY_COMPARE(window->size(), fitted + QSize(0, 50));
    QCOMPARE(BoardOf(*window)->TileSize(), fittedSquare);
    drag(0, true);
    // The height the board gives: a quarter of its side or more, here of 40-pixel squares.
    QTRY_VERIFY(map->height() < first + 50);
    QCOMPARE(TSettings().Read().mapHeight, 0);
    const int given = map->height();
    QVERIFY2(given >= 8 * BoardOf(*window)->TileSize() / 4, qPrintable(QString::number(given)));
    // From the keyboard, on the map.
    QTest::keyClick(const_cast<QWidget*>(map), Qt::Key_Up, Qt::ControlModifier);
    QTRY_COMPARE(map->height(), given + TBoardArea::mapHeightStep);
    QCOMPARE(TSettings().Read().mapHeight, given + TBoardArea::mapHeightStep);
    QTest::keyClick(const_cast<QWidget*>(map), Qt::Key_Down, Qt::ControlModifier);
    QTRY_COMPARE(map->height(), given);
}

void TestBoardSetup::attackLegendFollowsTheOption()
{
    // While the attacks are shaded, their legend stands under the board, its swatches on both
    // marbles and its words read whole, and a fitted window makes room for it; turned off, the
    // legend goes and the first window is as it was.
    ShowWindow();
    QCOMPARE(window->size(), QSize(556, 341));
    auto* legend = const_cast<QLabel*>(Find<QLabel>("lblAttackLegend"));
    QVERIFY(!legend->isVisible());
    QAction* shade = window->findChild<QAction*>("actShowAttacks");
    shade->trigger();
    QTRY_VERIFY(legend->isVisible());
    const TVisualBoard* board = BoardOf(*window);
    QCOMPARE(board->TileSize(), 40);
    QVERIFY(legend->height() >= legend->fontMetrics().height());
    QVERIFY(legend->height() >= legend->heightForWidth(legend->width()));
    QCOMPARE(legend->y(), board->y() + 8 * 40);
    QTRY_COMPARE(window->size(), QSize(556, 341 + legend->height()));
    for (const char* words : {"Hatched: a piece attacks the square", "Cross-hatched: on a line of the attacking piece"})
        QVERIFY2(legend->accessibleName().contains(words), words);
    // The swatches: the light marble and the dark one, striped dark and light on both.
    const QImage shown = legend->grab().toImage();
    int dark = 0, light = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QColor c = shown.pixelColor(x, y);
            dark += c.green() > c.red() + 30 && c.green() < 120;  // the dark marble's green
            light += c.red() > 200 && c.green() > 200 && c.blue() > 180 && c.blue() < 230;  // the light marble
        }
    }
    QVERIFY2(dark > 20 && light > 20, qPrintable(QString("%1 dark, %2 light").arg(dark).arg(light)));
    shade->trigger();
    QTRY_VERIFY(!legend->isVisible());
    QTRY_COMPARE(window->size(), QSize(556, 341));
}

void TestBoardSetup::sizeChangeBuildsANewView()
{
    ShowWindow();
    // Held in a single step on a piece of the 8 x 8 board, the size goes up.
    Find<QCheckBox>("chkSingleStep")->setChecked(true);
    QPointer<TVisualBoard> old;
    Driver driver([&] {
        if (RunOf(*window).State() != PlayState::Paused)
            return true;
        old = BoardOf(*window);
        QTest::keyClick(Find("edtGridSize"), Qt::Key_Up);
        return false;
    });
    Play();
    Find<QCheckBox>("chkSingleStep")->setChecked(false);

    QCOMPARE(Find<QSpinBox>("spnGridSize")->value(), 9);
    QVERIFY(old.isNull());
    QCOMPARE(BoardOf(*window)->RowCount(), 9);
    QCOMPARE(RunOf(*window).State(), PlayState::Stopped);
    QVERIFY(RunOf(*window).StopRequested());
    QCOMPARE(TilePicture(BoardOf(*window), 0, 0), Resource("light-square"));
    QCOMPARE(TilePicture(BoardOf(*window), 0, 1), Resource("dark-square"));

    // The ends of the range do not wrap around.
    Find<QSpinBox>("spnGridSize")->setValue(20);
    QTest::keyClick(Find("edtGridSize"), Qt::Key_Up);
    QCOMPARE(Find<QSpinBox>("spnGridSize")->value(), 20);
}

void TestBoardSetup::noFittingKeepsTheWindowSize()
{
    ShowWindow();
    Find<QCheckBox>("chkSizeWindowToBoard")->setChecked(false);
    Find<QSpinBox>("spnGridSize")->setValue(12);
    QCOMPARE(window->size(), QSize(556, 341));
    QCOMPARE(BoardOf(*window)->RowCount(), 12);
    Find<QSpinBox>("spnGridSize")->setValue(3);
    QCOMPARE(window->size(), QSize(556, 341));
}

void TestBoardSetup::switchPieceKindWithPiecesShown()
{
    // Each kind chosen, the first piece of the next search is drawn in it at once (pieces once
    // vanished after a switch until their squares changed), and the board of its run keeps it.
    ShowWindow();
    Find<QCheckBox>("chkSingleStep")->setChecked(true);
    for (const auto& [radio, piece] : {std::pair{"radRooks", "rook-on-light"}, std::pair{"radQueens", "queen-on-light"},
                                       std::pair{"radRooks", "rook-on-light"}}) {
        QTest::mouseClick(Find(radio), Qt::LeftButton, {}, QPoint(6, 8));
        QCOMPARE(RunOf(*window).QueensMode(), radio == std::string_view("radQueens"));
        const TVisualBoard* view = nullptr;
        QImage first, afterStop;
        Driver driver([&] {
            if (RunOf(*window).State() != PlayState::Paused)
                return true;
            view = BoardOf(*window);
            first = TilePicture(view, 0, 0);
            QTest::mouseClick(Find("btnStop"), Qt::LeftButton);
            afterStop = TilePicture(view, 0, 0);
            return false;
        });
        Play();
        QCOMPARE(first, Resource(piece));
        QCOMPARE(afterStop, Resource(piece));
        QCOMPARE(BoardOf(*window), view);
    }
}

void TestBoardSetup::switchPieceKindBeforeTheFirstBoard()
{
    QCOMPARE(BoardOf(*window), nullptr);
    Find<QRadioButton>("radRooks")->setChecked(true);
    QVERIFY(!RunOf(*window).QueensMode());
    ShowWindow();
    std::vector<std::uint8_t> cells(64, 0);
    cells[0] = 1;
    BoardOf(*window)->ShowCells(cells.data());
    QCOMPARE(TilePicture(BoardOf(*window), 0, 0), Resource("rook-on-light"));
}

void TestBoardSetup::clickingTheSelectedKindChangesNothing()
{
    ShowWindow();
    std::vector<std::uint8_t> cells(64, 0);
    cells[0] = 1;
    BoardOf(*window)->ShowCells(cells.data());
    QTest::mouseClick(Find("radQueens"), Qt::LeftButton, {}, QPoint(6, 8));
    QVERIFY(RunOf(*window).QueensMode());
    QCOMPARE(TilePicture(BoardOf(*window), 0, 0), Resource("queen-on-light"));
}

void TestBoardSetup::boardLooksLikeMarble()
{
    ShowWindow();
    const QImage board = BoardOf(*window)->grab().toImage();
    const qreal ratio = board.devicePixelRatio();
    const auto square = [&](int row, int column) {
        return QRect(QPoint(column * 40, row * 40) * ratio, QSize(40, 40) * ratio);
    };
    QVERIFY(Near(Average(board, square(0, 0)), QColor(214, 213, 196), 6));
    QVERIFY(Near(Average(board, square(0, 1)), QColor(44, 89, 54), 6));
    QVERIFY(Near(Average(board, square(7, 7)), QColor(214, 213, 196), 6));
}

void TestBoardSetup::picturesMatchTheScreen()
{
    // On a screen of double density the board draws its double-size pictures, so it stays sharp.
    ShowWindow();
    const QPixmap& picture = BoardOf(*window)->Tile(0, 0)->Picture();
    const qreal ratio = window->devicePixelRatio();
    QCOMPARE(picture.devicePixelRatio(), ratio > 1 ? 2.0 : 1.0);
    QCOMPARE(picture.deviceIndependentSize(), QSizeF(40, 40));
    QCOMPARE(BoardOf(*window)->Tile(0, 1)->geometry(), QRect(40, 0, 40, 40));
}

void TestBoardSetup::collisionMarks_data()
{
    QTest::addColumn<QPoint>("attacked");  // column, row
    QTest::addColumn<QPoint>("attacker");
    QTest::newRow("attacked on light, attacker on dark") << QPoint(0, 2) << QPoint(1, 0);
    QTest::newRow("attacked on dark, attacker on light") << QPoint(1, 2) << QPoint(2, 0);
}

void TestBoardSetup::collisionMarks()
{
    QFETCH(QPoint, attacked);
    QFETCH(QPoint, attacker);
    ShowWindow();
    TVisualBoard* view = BoardOf(*window);
    std::vector<std::uint8_t> cells(64, 0);
    cells[std::size_t(attacked.y() * 8 + attacked.x())] = 1;
    cells[std::size_t(attacker.y() * 8 + attacker.x())] = 1;
    view->ShowCells(cells.data());
    const auto grab = [view](QPoint square) { return view->Tile(square.y(), square.x())->grab().toImage(); };
    const QImage plainAttacked = grab(attacked), plainAttacker = grab(attacker);

    view->ShowMarks({attacked.y() * 8 + attacked.x(), attacker.y() * 8 + attacker.x()});
    view->Flush();
    const QImage markedAttacked = grab(attacked), markedAttacker = grab(attacker);
    QVERIFY(markedAttacked != plainAttacked);
    QVERIFY(markedAttacker != plainAttacker);
    // A few pixels in from the edge, at any density: the attacked piece's red frame runs all
    // round, the attacker's amber brackets hold its corners only. Halfway along the edge the two
    // differ in shape, so that they stay apart for a red-green colour-blind eye (a deuteranopia
    // simulation of the two pixels, Machado et al. 2009, severity 1).
    const qreal ratio = markedAttacked.devicePixelRatio();
    const QPoint edge = QPoint(3, 20) * ratio, corner = QPoint(3, 8) * ratio;
    const QColor red = markedAttacked.pixelColor(edge), amber = markedAttacker.pixelColor(corner);
    QVERIFY2(red.red() > 180 && red.green() < 80 && red.blue() < 80, qPrintable(red.name()));
    QVERIFY2(amber.red() > 200 && amber.green() > 130 && amber.blue() < 60, qPrintable(amber.name()));
    QCOMPARE(markedAttacker.pixelColor(edge), plainAttacker.pixelColor(edge));
    const auto deuteranope = [](QColor c) {
        const double r = c.redF(), g = c.greenF(), b = c.blueF();
        return std::array{0.367322 * r + 0.860646 * g - 0.227968 * b, 0.280085 * r + 0.672501 * g + 0.047413 * b,
                          -0.011820 * r + 0.042940 * g + 0.968881 * b};
    };
    const auto seenRed = deuteranope(red), seenAttackerEdge = deuteranope(markedAttacker.pixelColor(edge));
    double apart = 0;
    for (std::size_t i = 0; i < 3; ++i)
        apart += std::abs(seenRed[i] - seenAttackerEdge[i]);
    QVERIFY2(apart > 0.25, qPrintable(QString::number(apart)));
    // The attacked piece is tinted, the attacker's piece is not.
    const QPoint middle = QPoint(20, 20) * ratio;
    QVERIFY(markedAttacked.pixelColor(middle) != plainAttacked.pixelColor(middle));
    QCOMPARE(markedAttacker.pixelColor(middle), plainAttacker.pixelColor(middle));

    // The next step drawn without a collision shows no marks.
    view->ShowMarks({});
    view->Flush();
    QCOMPARE(grab(attacked), plainAttacked);
    QCOMPARE(grab(attacker), plainAttacker);
}

namespace {

double Luminance(QColor colour)
{
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

// The WCAG contrast ratio of two colours, 1 to 21.
double Contrast(QColor a, QColor b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

void TestBoardSetup::coordinatesOnTheEdge_data()
{
    QTest::addColumn<int>("square");
    QTest::addColumn<qreal>("textScale");
    QTest::addColumn<bool>("beside");  // asked for, whatever the squares' size
    QTest::addColumn<bool>("inBand");
    QTest::newRow("40-pixel squares") << 40 << 1.0 << false << false;
    QTest::newRow("16-pixel squares") << 16 << 1.0 << false << true;
    QTest::newRow("40-pixel squares, text at 250%") << 40 << 2.5 << false << true;
    QTest::newRow("40-pixel squares, beside") << 40 << 1.0 << true << true;
}

void TestBoardSetup::coordinatesOnTheEdge()
{
    // The log's rows and columns, counted from 1, at about the text's size: inside the squares of
    // the top row (columns, top right) and the left column (rows, bottom left) where they are
    // large enough, on both marbles, at this screen's density; else, or where asked, in a band
    // above and left of the squares, which show no numbers then. A new text size moves them.
    QFETCH(int, square);
    QFETCH(qreal, textScale);
    QFETCH(bool, beside);
    QFETCH(bool, inBand);
    const qreal ratio = qApp->devicePixelRatio();
    const auto sized = [&](const char* name) {
        QPixmap picture = QPixmap::fromImage(Resource(name)).scaled(QSize(square, square) * ratio, Qt::IgnoreAspectRatio,
                                                                      Qt::SmoothTransformation);
        picture.setDevicePixelRatio(ratio);
        return picture;
    };
    QWidget parent;
    TVisualBoard view(&parent, 4, 4, square);
    view.SetLightSquare(sized("light-square"));
    view.SetDarkSquare(sized("dark-square"));
    view.SetPieceOnLight(sized("queen-on-light"));
    view.SetPieceOnDark(sized("queen-on-dark"));
    view.ArrangeTiles();
    QFont text = view.font();
    text.setPointSizeF(text.pointSizeF() * textScale);
    view.setFont(text);
    view.SetNumbersBeside(beside);
    view.resize(view.sizeHint());
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    const auto grab = [&](int row, int column) { return view.Tile(row, column)->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    const auto plain = [&](int row, int column) {
        return view.Tile(row, column)->Picture().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const int band = view.Ruler();
    QCOMPARE(view.sizeHint(), QSize(4, 4) * square + QSize(band, band));
    QCOMPARE(view.Tile(0, 0)->pos(), QPoint(band, band));
    if (inBand) {
        QVERIFY2(band >= QFontMetrics(text).height(), qPrintable(QString::number(band)));
        // The numbers 1 over the first column and beside the first row, in the text's colour.
        const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QColor background = view.palette().color(QPalette::Window);
        const auto ink = [&](QRect area) {
            double best = 1;
            area = QRect(area.topLeft() * ratio, area.size() * ratio);
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    best = std::max(best, Contrast(shown.pixelColor(x, y), background));
            return best;
        };
        QVERIFY(ink(QRect(band, 0, square, band)) >= 4.5);
        QVERIFY(ink(QRect(0, band, band, square)) >= 4.5);
        QCOMPARE(ink(QRect(0, 0, band, band)), 1.0);
        // The corner square holds the keyboard's cursor.
        for (const auto& [row, column] : {std::pair{0, 1}, {0, 3}, {1, 0}, {3, 0}})
            QCOMPARE(grab(row, column), plain(row, column));
        return;
    }
    QCOMPARE(band, 0);
    // The strongest contrast in a corner against the marble's mean there: the digits' ink.
    const auto inkContrast = [&](const QImage& labelled, const QImage& marble, QRect corner) {
        double r = 0, g = 0, b = 0;
        const double count = corner.width() * corner.height();
        for (int y = corner.top(); y <= corner.bottom(); ++y) {
            for (int x = corner.left(); x <= corner.right(); ++x) {
                const QColor c = marble.pixelColor(x, y);
                r += c.redF() / count, g += c.greenF() / count, b += c.blueF() / count;
            }
        }
        const QColor mean = QColor::fromRgbF(float(r), float(g), float(b));
        double best = 1;
        for (int y = corner.top(); y <= corner.bottom(); ++y)
            for (int x = corner.left(); x <= corner.right(); ++x)
                best = std::max(best, Contrast(labelled.pixelColor(x, y), mean));
        return best;
    };
    const int side = int(square * ratio), half = side / 2;
    const QRect topRight(half, 0, side - half, half), bottomLeft(0, half, half, side - half);
    for (const auto& [row, column] : {std::pair{0, 0}, {0, 1}, {0, 3}, {1, 0}, {3, 0}}) {
        const QImage labelled = grab(row, column), marble = plain(row, column);
        QVERIFY(labelled != marble);
        if (row == 0)
            QVERIFY2(inkContrast(labelled, marble, topRight) >= 4.5, qPrintable(QString("column %1").arg(column + 1)));
        if (column == 0)
            QVERIFY2(inkContrast(labelled, marble, bottomLeft) >= 4.5, qPrintable(QString("row %1").arg(row + 1)));
    }
    QCOMPARE(grab(1, 1), plain(1, 1));
    QCOMPARE(grab(3, 3), plain(3, 3));
}

void TestBoardSetup::numbersLeaveThePieceWhole_data()
{
    QTest::addColumn<int>("square");
    QTest::addColumn<bool>("queens");
    // The smallest squares a board shrinks to, squares fitted to a small screen, the pictures'
    // own, and the larger squares of a maximised window, enlarged and drawn anew.
    for (const int square : {16, 20, 27, 40, 56, 96})
        for (const bool queens : {true, false})
            QTest::addRow("%s, %d-pixel squares", queens ? "queens" : "rooks", square) << square << queens;
}

void TestBoardSetup::numbersLeaveThePieceWhole()
{
    // Regression: the numbers' plates covered the tips of a queen's crown and the foot of a piece
    // in the edge squares, and most of the piece at small squares. Whatever the numbers change
    // of a square with a piece lies outside the piece: on pixels where the picture shows the
    // empty marble.
    QFETCH(int, square);
    QFETCH(bool, queens);
    TTilePictures pictures(qApp->devicePixelRatio());
    pictures.SetSize(square);
    TVisualBoard view(nullptr, 12, 12, square);
    view.SetLightSquare(pictures[TTilePictures::LightSquare]);
    view.SetDarkSquare(pictures[TTilePictures::DarkSquare]);
    view.SetPieceOnLight(pictures.PieceOnLight(queens));
    view.SetPieceOnDark(pictures.PieceOnDark(queens));
    view.ArrangeTiles();
    // Pieces on both marbles under numbers of one and two digits, and at the corner square.
    const std::pair<int, int> withPieces[] = {{0, 0}, {0, 1}, {0, 10}, {0, 11}, {1, 0}, {10, 0}, {11, 0}};
    std::vector<std::uint8_t> cells(144, 0);
    for (const auto& [row, column] : withPieces)
        cells[std::size_t(row * 12 + column)] = 1;
    view.ShowCells(cells.data());

    for (const auto& [row, column] : withPieces) {
        const bool light = (row + column) % 2 == 0;
        const QImage piece = TilePicture(&view, row, column);
        QImage labelled(piece.size(), QImage::Format_RGB32);
        labelled.setDevicePixelRatio(view.Tile(row, column)->Picture().devicePixelRatio());
        {
            QPainter painter(&labelled);
            view.Tile(row, column)->Paint(painter, false);
        }
        const QImage marble = pictures[light ? TTilePictures::LightSquare : TTilePictures::DarkSquare].toImage().convertToFormat(
                QImage::Format_RGB32);
        QCOMPARE(labelled.size(), piece.size());
        const int side = piece.width(), half = side / 2;
        int onThePiece = 0;
        bool columnShown = false, rowShown = false;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                if (labelled.pixel(x, y) == piece.pixel(x, y))
                    continue;
                onThePiece += piece.pixel(x, y) != marble.pixel(x, y);
                columnShown |= x >= half && y < half;
                rowShown |= x < half && y >= half;
            }
        }
        QVERIFY2(onThePiece == 0, qPrintable(QString("row %1, column %2: %3 pixels of the piece covered")
                                                     .arg(row + 1).arg(column + 1).arg(onThePiece)));
        // Where the piece leaves the corner room for them, the numbers of one digit are shown.
        if (square >= 56) {
            if (row == 0 && column < 9)
                QVERIFY2(columnShown, qPrintable(QString("column %1").arg(column + 1)));
            if (column == 0 && row < 9)
                QVERIFY2(rowShown, qPrintable(QString("row %1").arg(row + 1)));
        }
    }
}

void TestBoardSetup::piecesReadOnBothMarbles_data()
{
    QTest::addColumn<QString>("piece");
    QTest::addColumn<QString>("square");
    for (const char* piece : {"queen", "rook"})
        for (const char* square : {"light", "dark"})
            QTest::addRow("%s on %s", piece, square) << piece << square;
}

void TestBoardSetup::piecesReadOnBothMarbles()
{
    // Round the piece runs an outline of at least 3:1 contrast against the marble beside it:
    // nearly wherever the piece meets the marble, one of its outermost pixels (two at single
    // density, four at double) stands out that much from the marble just outside. (White pieces once had a thin grey rim,
    // faint on the light marble and dark on the dark one.)
    QFETCH(QString, piece);
    QFETCH(QString, square);
    const QImage marble = Resource(qPrintable(square + "-square"));
    const QImage withPiece = Resource(qPrintable(piece + "-on-" + square));
    const qreal ratio = marble.devicePixelRatio();
    const int width = marble.width(), height = int(30 * ratio);  // the shadow lies below
    // The marble: what the piece leaves as it was, reached from the square's top left corner.
    std::vector<bool> outside(std::size_t(width * height), false);
    std::vector<QPoint> reach{{0, 0}};
    outside[0] = true;
    while (!reach.empty()) {
        const QPoint at = reach.back();
        reach.pop_back();
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint next = at + step;
            if (next.x() < 0 || next.y() < 0 || next.x() >= width || next.y() >= height
                || outside[std::size_t(next.y() * width + next.x())])
                continue;
            const QColor a = marble.pixelColor(next), b = withPiece.pixelColor(next);
            if (std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 6)
                continue;
            outside[std::size_t(next.y() * width + next.x())] = true;
            reach.push_back(next);
        }
    }
    const auto isOutside = [&](int x, int y) {
        return x < 0 || y < 0 || x >= width || y >= height || outside[std::size_t(y * width + x)];
    };
    const int inwards = qRound(2 * ratio);
    int edges = 0, clear = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (isOutside(x, y))
                continue;
            for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                if (!isOutside(x + dx, y + dy) || y + dy >= height)
                    continue;
                ++edges;
                const QColor beside = marble.pixelColor(x + dx, y + dy);
                double best = 1;
                for (int step = 0; step <= inwards && !isOutside(x - step * dx, y - step * dy); ++step)
                    best = std::max(best, Contrast(withPiece.pixelColor(x - step * dx, y - step * dy), beside));
                clear += best >= 3.0;
            }
        }
    }
    QVERIFY(edges > 40);
    // The small balls and slants of the crown leave a few edges of part pixels at single density.
    QVERIFY2(clear >= edges * 85 / 100, qPrintable(QString("%1 of %2 edges").arg(clear).arg(edges)));
}

void TestBoardSetup::shadesReadOnBothMarbles_data()
{
    QTest::addColumn<int>("shade");  // TTile::Shade
    QTest::addColumn<QString>("square");
    QTest::addColumn<int>("size");
    for (const auto& [shade, name] : {std::pair{TTile::Shade::Attacked, "hatched"}, {TTile::Shade::AttackerLine, "cross-hatched"}})
        for (const char* square : {"light", "dark"})
            for (const int size : {40, 16})
                QTest::addRow("%s, %s, %d pixels", name, square, size) << int(shade) << square << size;
}

void TestBoardSetup::shadesReadOnBothMarbles()
{
    // An attacked square's stripes stand 3:1 against the marble's mean colour, as WCAG asks of
    // marks that are not text, over a tenth of the square or more: on the light marble and on
    // the dark one, at the board's squares and at the smallest. (The hatching was faint on the
    // dark, nowhere 3:1.)
    QFETCH(int, shade);
    QFETCH(QString, square);
    QFETCH(int, size);
    const qreal ratio = qApp->devicePixelRatio();
    QPixmap marble = QPixmap::fromImage(Resource(qPrintable(square + "-square")))
                             .scaled(QSize(size, size) * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    marble.setDevicePixelRatio(ratio);
    TTile tile(nullptr);
    tile.SetPicture(marble);
    tile.SetShade(TTile::Shade(shade));
    const QImage shaded = tile.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage plain = marble.toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shaded.size(), plain.size());
    double r = 0, g = 0, b = 0;
    const double count = plain.width() * plain.height();
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            const QColor c = plain.pixelColor(x, y);
            r += c.redF() / count, g += c.greenF() / count, b += c.blueF() / count;
        }
    }
    const QColor mean = QColor::fromRgbF(float(r), float(g), float(b));
    const auto standingOut = [&](const QImage& image) {
        int clear = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                clear += Contrast(image.pixelColor(x, y), mean) >= 3.0;
        return clear / count;
    };
    // The marble's own veins never do.
    QCOMPARE(standingOut(plain), 0.0);
    const double share = standingOut(shaded);
    QVERIFY2(share >= 0.1, qPrintable(QString("%1 % of the square").arg(share * 100)));
}

void TestBoardSetup::liftedPiece_data()
{
    QTest::addColumn<QPoint>("square");  // column, row
    QTest::newRow("on light") << QPoint(0, 0);
    QTest::newRow("on dark") << QPoint(1, 0);
}

void TestBoardSetup::liftedPiece()
{
    // At a backtracking step the exhausted row's piece is still on the board: drawn as being
    // lifted, faded into its square, plainly unlike a piece that stands, and unlike no piece.
    QFETCH(QPoint, square);
    ShowWindow();
    TVisualBoard* view = BoardOf(*window);
    const auto grab = [&] { return view->Tile(square.y(), square.x())->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    const QImage empty = grab();
    std::vector<std::uint8_t> cells(64, 0);
    cells[std::size_t(square.y() * 8 + square.x())] = 1;
    view->ShowCells(cells.data());
    view->Flush();
    const QImage standing = grab();
    view->ShowMarks({-1, -1, square.y() * 8 + square.x()});
    view->Flush();
    const QImage lifted = grab();
    const auto difference = [](const QImage& a, const QImage& b) {
        double sum = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
                sum += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue());
            }
        }
        return sum / (3.0 * a.width() * a.height());
    };
    const double fromStanding = difference(lifted, standing), fromEmpty = difference(lifted, empty);
    const double pieceAgainstEmpty = difference(standing, empty);
    QVERIFY2(fromStanding > pieceAgainstEmpty / 2 && fromEmpty > pieceAgainstEmpty / 5,
             qPrintable(QString("%1 %2 %3").arg(fromStanding).arg(fromEmpty).arg(pieceAgainstEmpty)));

    view->ShowMarks({});
    view->Flush();
    QCOMPARE(grab(), standing);
}

TARNWICK_TEST_MAIN(TestBoardSetup)
#include "tst_boardsetup.moc"
