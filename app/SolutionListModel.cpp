/*
 * Offers the solutions a search run has kept as rows of a Qt list, either the whole list or the
 * first of each symmetry class. The run's signals drive it: Update takes in what the record has
 * gained, Restart empties the list. Views go by rows, which may lag behind the record and changes
 * only between the begin and end calls of a reset or an insertion. covered counts the solutions
 * taken in, lookedAt those already tested for distinct, which holds their indexes in rising order.
 */
#include "SolutionListModel.h"

#include "CountText.h"
#include "RunRecord.h"
#include "RunTexts.h"
#include "SearchRun.h"
#include "Symmetry.h"

#include <algorithm>
#include <numeric>

TSolutionListModel::TSolutionListModel(const TSearchRun& run, QObject* parent)
    : QAbstractListModel(parent), run(run), record(run.Record())
{
    // Before any view that reads the rows of the account it follows.
    connect(&run, &TSearchRun::boardRebuilt, this, &TSolutionListModel::Restart);
    connect(&run, &TSearchRun::shownChanged, this, &TSolutionListModel::Update);
}

int TSolutionListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows;
}

QVariant TSolutionListModel::data(const QModelIndex& index, int role) const
{
    // Also refuses a row at or past rowCount, which SolutionOfRow would use as an index unchecked.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const SolutionList& list = record.SolutionsKept();
    const std::size_t solution = SolutionOfRow(index.row());
    const auto symmetry = [&] { return list.SymmetryFromFirst(solution); };
    switch (role) {
    // A row cut off by a narrow pane is read whole by pointing at it.
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
        return SolutionRowText(solution + 1, list.Columns(solution), list.FirstOfClass(solution) + 1, symmetry());
    case SolutionRole:
        return qulonglong(solution);
    case NumberRole:
        return CountText(std::int64_t(solution + 1));
    case PiecesRole:
        return SolutionPiecesText(list.Columns(solution));
    case ImageRole: {
        const Symmetry how = symmetry();
        if (how == Symmetry::None)
            return QString();
        return SolutionImageText(list.FirstOfClass(solution) + 1, how, list.BoardSize());
    }
    default:
        return {};
    }
}

// Resets the model, as the same row may now mean another solution. The flag is set before
// FindDistinct, which does nothing while it is off, and the signal comes last, so that listeners
// find the new rows in place.
void TSolutionListModel::SetDistinctOnly(bool only)
{
    if (only == distinctOnly)
        return;
    beginResetModel();
    distinctOnly = only;
    FindDistinct();
    rows = Rows();
    endResetModel();
    emit distinctOnlyChanged(only);
}

std::size_t TSolutionListModel::SolutionOfRow(int row) const
{
    return distinctOnly ? distinct[std::size_t(row)] : std::size_t(row);
}

// Searches only the part of distinct already shown as rows. With distinct 0, 1, 4 and three rows,
// solution 4 is row 2; solution 3 also lands on the 4, does not match and has no row.
std::optional<int> TSolutionListModel::RowOfSolution(std::size_t solution) const
{
    if (!distinctOnly)
        return solution < std::size_t(rows) ? std::optional(int(solution)) : std::nullopt;
    const auto shown = distinct.begin() + rows;
    const auto found = std::lower_bound(distinct.begin(), shown, solution);
    return found != shown && *found == solution ? std::optional(int(found - distinct.begin())) : std::nullopt;
}

TSolutionListModel::WidestParts TSolutionListModel::Widest() const
{
    if (rows == 0)
        return {};
    const int n = record.SolutionsKept().BoardSize();
    std::vector<std::int32_t> columns(static_cast<std::size_t>(n));
    std::iota(columns.begin(), columns.end(), 0);
    // The number is taken from covered even when distinct solutions alone are shown, since rows
    // keep their numbers from the whole list.
    WidestParts widest{CountText(std::int64_t(covered)), SolutionPiecesText(columns), {}};
    // An image names an earlier solution than the last.
    if (!distinctOnly && covered > 1 && record.Solutions() > record.DistinctSolutions()) {
        for (const Symmetry symmetry : {Symmetry::QuarterTurnRight, Symmetry::HalfTurn, Symmetry::QuarterTurnLeft,
                                        Symmetry::MirrorLeftRight, Symmetry::MirrorTopBottom,
                                        Symmetry::MirrorMainDiagonal, Symmetry::MirrorOtherDiagonal})
            widest.images << SolutionImageText(covered - 1, symmetry, n);
    }
    return widest;
}

QString TSolutionListModel::FileName() const
{
    const bool queens = run.BoardRunKind().value_or(run.QueensMode());
    return SolutionListName(record.SolutionsKept().BoardSize(), queens, distinctOnly);
}

void TSolutionListModel::Restart()
{
    beginResetModel();
    covered = 0;
    rows = 0;
    distinct.clear();
    lookedAt = 0;
    endResetModel();
}

// Goes on from lookedAt, so a solution is tested once until Restart. With the flag off nothing is
// tested: if lookedAt is 40 and covered grows to 92 meanwhile, turning it on tests indexes 40 to
// 91.
void TSolutionListModel::FindDistinct()
{
    if (!distinctOnly)
        return;
    const SolutionList& list = record.SolutionsKept();
    for (; lookedAt < covered; ++lookedAt) {
        // Solutions are kept in the order of their column sequences: a class's first is its least.
        if (list.FirstOfItsClass(list.Columns(lookedAt).data()))
            distinct.push_back(lookedAt);
    }
}

void TSolutionListModel::Update()
{
    // A board with no run on it has no rows.
    if (!run.Account().runOnBoard) {
        if (rows > 0)
            Restart();
        return;
    }
    const std::size_t kept = record.SolutionsKept().Kept();
    // Fewer than covered means the record has begun anew. With 92 covered and 10 kept, the list is
    // emptied and the 10 are then taken in as new.
    if (kept < covered)
        Restart();
    if (kept == covered)
        return;
    covered = kept;
    FindDistinct();
    // The budget keeps far fewer rows than an int counts.
    const int now = Rows();
    // New solutions may all be images of earlier ones, which adds no row to the distinct list, and
    // an empty insertion must not be announced. Going from 5 rows to 8 announces rows 5 to 7, the
    // last one included.
    if (now == rows)
        return;
    beginInsertRows({}, rows, now - 1);
    rows = now;
    endInsertRows();
}
