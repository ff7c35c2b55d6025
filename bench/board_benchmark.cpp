// ShowCells on a shown 20 x 20 board: the cost of the comparison pass when nothing changed, and
// of a typical step that changes three squares (painting included when the event loop runs).
// Runs on Qt's offscreen platform unless DISPLAY is set.
#include "VisualBoard.h"

#include "QtBenchmarkMain.h"

#include <QApplication>
#include <vector>

namespace {

constexpr int n = 20;

struct ShownBoard {
    ShownBoard()
    {
        QPixmap light(40, 40), dark(40, 40), pieceOnLight(40, 40), pieceOnDark(40, 40);
        light.fill(Qt::white), dark.fill(Qt::darkGreen), pieceOnLight.fill(Qt::yellow), pieceOnDark.fill(Qt::red);
        view.SetLightSquare(light), view.SetDarkSquare(dark);
        view.SetPieceOnLight(pieceOnLight), view.SetPieceOnDark(pieceOnDark);
        view.resize(n * 40, n * 40);
        view.ArrangeTiles();
        view.show();
        QApplication::processEvents();
    }
    TVisualBoard view{nullptr, n, n, 40};
};

void NothingChanged(benchmark::State& state)
{
    ShownBoard board;
    std::vector<std::uint8_t> cells(n * n, 0);
    cells[0] = 1;
    board.view.ShowCells(cells.data());
    for (auto _ : state)
        board.view.ShowCells(cells.data());
}

// Steps as the search makes them: a piece goes down, collides, moves one square on.
void ThreeCellsChanged(benchmark::State& state)
{
    ShownBoard board;
    std::vector<std::uint8_t> a(n * n, 0), b(n * n, 0);
    a[0] = 1, a[21] = 1;
    b[0] = 1, b[22] = 1, b[40] = 1;
    const bool paint = state.range(0) != 0;
    bool flip = false;
    for (auto _ : state) {
        board.view.ShowCells((flip = !flip) ? a.data() : b.data());
        if (paint)
            QApplication::processEvents();
    }
}

}  // namespace

BENCHMARK(NothingChanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(ThreeCellsChanged)->ArgName("paint")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

TARNWICK_QT_BENCHMARK_MAIN()
