#include "GameBoard.h"
#include "Symmetry.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <functional>
#include <numeric>
#include <set>
#include <vector>

namespace {

using Placement = std::vector<std::int32_t>;  // the column of each row's piece

// The eight symmetries as maps of squares (row, column) on an n x n board, written apart from
// the program's own: the reference the placements' images are checked against.
Placement Image(const Placement& columns, int symmetry)
{
    const int n = int(columns.size());
    const int last = n - 1;
    const std::array<std::function<std::pair<int, int>(int, int)>, 8> maps = {
        [](int r, int c) { return std::pair(r, c); },
        [last](int r, int c) { return std::pair(c, last - r); },
        [last](int r, int c) { return std::pair(last - r, last - c); },
        [last](int r, int c) { return std::pair(last - c, r); },
        [last](int r, int c) { return std::pair(r, last - c); },
        [last](int r, int c) { return std::pair(last - r, c); },
        [](int r, int c) { return std::pair(c, r); },
        [last](int r, int c) { return std::pair(last - c, last - r); },
    };
    Placement image(columns.size());
    for (int r = 0; r < n; ++r) {
        const auto [row, column] = maps[std::size_t(symmetry)](r, columns[std::size_t(r)]);
        image[std::size_t(row)] = column;
    }
    return image;
}

Placement Least(const Placement& columns)
{
    Placement least = columns;
    for (int symmetry = 1; symmetry < 8; ++symmetry)
        least = std::min(least, Image(columns, symmetry));
    return least;
}

// The solutions of a search, each as its placement, in the order found.
std::vector<Placement> found;
std::int32_t size = 0;

std::int32_t Collect(const std::uint8_t* cells, SolverEvent event, std::int32_t, std::int32_t, std::int32_t, std::int32_t)
{
    if (event != SolverEvent::Solution)
        return 0;
    Placement columns(std::size_t(size), -1);
    for (std::int32_t r = 0; r < size; ++r)
        for (std::int32_t c = 0; c < size; ++c)
            if (cells[r * size + c])
                columns[std::size_t(r)] = c;
    found.push_back(columns);
    return 0;
}

std::int64_t DistinctOfSearch(std::int32_t n, bool queens)
{
    found.clear();
    size = n;
    GameBoard(n, &Collect).Solve(queens);
    return std::count_if(found.begin(), found.end(),
                         [n](const Placement& columns) { return IsLeastOfItsImages(columns.data(), n); });
}

}  // namespace

class TestSymmetry : public QObject {
    Q_OBJECT

private slots:
    void distinctQueens_data();
    void distinctQueens();
    void everyPermutationAgainstItsImages_data();
    void everyPermutationAgainstItsImages();
};

void TestSymmetry::distinctQueens_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<qint64>("distinct");
    // OEIS A002562: queens placements counted up to rotation and reflection.
    const qint64 a002562[] = {1, 0, 0, 1, 2, 1, 6, 12, 46, 92};
    for (int n = 1; n <= 10; ++n)
        QTest::addRow("%d queens", n) << n << a002562[n - 1];
}

void TestSymmetry::distinctQueens()
{
    QFETCH(int, n);
    QFETCH(qint64, distinct);
    QCOMPARE(DistinctOfSearch(n, true), distinct);
}

void TestSymmetry::everyPermutationAgainstItsImages_data()
{
    QTest::addColumn<int>("n");
    for (int n = 1; n <= 7; ++n)
        QTest::addRow("%d", n) << n;
}

void TestSymmetry::everyPermutationAgainstItsImages()
{
    // Every rooks placement: least of its images exactly when the reference says so, and the
    // rooks search counts one of each class, as many as there are classes.
    QFETCH(int, n);
    Placement columns(static_cast<std::size_t>(n));
    std::iota(columns.begin(), columns.end(), 0);
    std::set<Placement> classes;
    do {
        QCOMPARE(IsLeastOfItsImages(columns.data(), n), Least(columns) == columns);
        classes.insert(Least(columns));
    } while (std::next_permutation(columns.begin(), columns.end()));
    QCOMPARE(DistinctOfSearch(n, false), qint64(classes.size()));
}

QTEST_APPLESS_MAIN(TestSymmetry)
#include "tst_symmetry.moc"
