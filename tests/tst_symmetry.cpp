#include "GameBoard.h"
#include "RunRecord.h"
#include "SolutionList.h"
#include "Symmetry.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <functional>
#include <numeric>
#include <optional>
#include <set>
#include <vector>

namespace {

using Placement = std::vector<std::int32_t>;  // the column of each row's piece

// The eight symmetries as maps of squares (row, column) on an n x n board, written apart from
// the program's own: the reference the placements' images are checked against. In the order of
// Symmetry: none, a quarter turn clockwise, a half turn, a quarter turn anticlockwise, mirrored
// left to right, top to bottom, on the diagonal from the top left, from the top right.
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

// The solutions of a search, each as its placement, in the order found, and the steps that
// found them; the search's record, where there is one.
std::vector<Placement> found;
std::vector<std::uint64_t> foundAt;
std::int32_t size = 0;
std::uint64_t steps = 0;
RunRecord* record = nullptr;

std::int32_t Collect(const std::uint8_t* cells, SolverEvent event, std::int32_t i1, std::int32_t i2, std::int32_t i3,
                     std::int32_t i4)
{
    if (event == SolverEvent::QueryStop || event == SolverEvent::NoMoreSolutions)
        return 0;
    if (record && event != SolverEvent::Solution)
        record->Step(event, i1, i2, i3, i4);
    if (event != SolverEvent::Solution) {
        ++steps;
        return 0;
    }
    if (record)
        record->Solution();
    foundAt.push_back(steps++);
    Placement columns(std::size_t(size), -1);
    for (std::int32_t r = 0; r < size; ++r)
        for (std::int32_t c = 0; c < size; ++c)
            if (cells[r * size + c])
                columns[std::size_t(r)] = c;
    found.push_back(columns);
    return 0;
}

void Search(std::int32_t n, bool queens, RunRecord* recordOfSearch = nullptr)
{
    found.clear();
    foundAt.clear();
    size = n;
    steps = 0;
    record = recordOfSearch;
    GameBoard(n, &Collect).Solve(queens);
    record = nullptr;
}

std::int64_t DistinctOfSearch(std::int32_t n, bool queens)
{
    Search(n, queens);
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
    void solutionsKeptWithTheirClasses_data();
    void solutionsKeptWithTheirClasses();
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
    // Every rooks placement: least of its images exactly when the reference says so, with the
    // symmetries that keep it; each of its images named by the first symmetry that makes it, one
    // of another class by none; and the rooks search counts one of each class, as many as there
    // are classes.
    QFETCH(int, n);
    Placement columns(static_cast<std::size_t>(n));
    std::iota(columns.begin(), columns.end(), 0);
    const Placement reversed(columns.rbegin(), columns.rend());
    std::set<Placement> classes;
    do {
        QCOMPARE(IsLeastOfItsImages(columns.data(), n), Least(columns) == columns);
        int keeping = 0;
        for (int symmetry = 0; symmetry < 8; ++symmetry)
            keeping += Image(columns, symmetry) == columns;
        QCOMPARE(SymmetriesKeepingLeast(columns.data(), n), Least(columns) == columns ? keeping : 0);
        Placement least(columns.size());
        LeastImage(columns.data(), n, least.data());
        QCOMPARE(least, Least(columns));
        classes.insert(Least(columns));
        for (int symmetry = 0; symmetry < 8; ++symmetry) {
            const Placement image = Image(columns, symmetry);
            int first = 0;
            while (Image(columns, first) != image)
                ++first;
            const std::optional<Symmetry> named = SymmetryBetween(columns.data(), image.data(), n);
            QVERIFY2(named && int(*named) == first, qPrintable(QString("symmetry %1").arg(symmetry)));
        }
        if (Least(columns) != Least(reversed))
            QCOMPARE(SymmetryBetween(columns.data(), reversed.data(), n), std::nullopt);
    } while (std::next_permutation(columns.begin(), columns.end()));
    QCOMPARE(DistinctOfSearch(n, false), qint64(classes.size()));
}

void TestSymmetry::solutionsKeptWithTheirClasses_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("queens");
    QTest::addColumn<int>("budgetRows");  // 0: the record's own list
    QTest::addRow("8 queens") << 8 << true << 0;
    QTest::addRow("7 rooks, past a block of the list") << 7 << false << 0;
    QTest::addRow("6 rooks, room for 40") << 6 << false << 40;
}

void TestSymmetry::solutionsKeptWithTheirClasses()
{
    // Each solution kept is the search's, with the step that found it, and names as its class's
    // first the earliest solution that is one of its images; a list out of room keeps the first.
    QFETCH(int, n);
    QFETCH(bool, queens);
    QFETCH(int, budgetRows);
    RunRecord recordOfSearch(n, queens, false, 1);
    Search(n, queens, &recordOfSearch);
    SolutionList small(n, std::size_t(budgetRows) * (std::size_t(n) + 8));
    if (budgetRows > 0) {
        for (std::size_t i = 0; i < found.size(); ++i)
            small.Add(found[i].data(), foundAt[i]);
    }
    const SolutionList& list = budgetRows > 0 ? small : recordOfSearch.SolutionsKept();
    const std::size_t kept = budgetRows > 0 ? std::size_t(budgetRows) : found.size();
    QCOMPARE(list.Kept(), kept);
    std::size_t distinct = 0;
    for (std::size_t i = 0; i < kept; ++i) {
        QCOMPARE(list.Columns(i), found[i]);
        QCOMPARE(list.Step(i), foundAt[i]);
        const std::size_t first = std::size_t(std::find(found.begin(), found.end(), Least(found[i])) - found.begin());
        QCOMPARE(list.FirstOfClass(i), first);
        const Symmetry symmetry = list.SymmetryFromFirst(i);
        QCOMPARE(Image(found[first], int(symmetry)), found[i]);
        QCOMPARE(symmetry == Symmetry::None, first == i);
        distinct += first == i;
    }
    if (budgetRows == 0)
        QCOMPARE(qint64(distinct), recordOfSearch.DistinctSolutions());
}

QTEST_APPLESS_MAIN(TestSymmetry)
#include "tst_symmetry.moc"
