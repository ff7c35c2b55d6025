#include "SolutionListModel.h"

#include "RunRecord.h"
#include "RunTexts.h"
#include "SearchRun.h"

#include <numeric>
#include <vector>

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
    // A row cut off by a narrow pane is read whole by pointing at it.
    if ((role != Qt::DisplayRole && role != Qt::ToolTipRole) || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const SolutionList& list = record.SolutionsKept();
    const auto row = std::size_t(index.row());
    return SolutionRowText(row + 1, list.Columns(row), list.FirstOfClass(row) + 1);
}

QString TSolutionListModel::WidestRow() const
{
    if (rows == 0)
        return {};
    std::vector<std::int32_t> columns(std::size_t(record.SolutionsKept().BoardSize()));
    std::iota(columns.begin(), columns.end(), 0);
    const auto last = std::size_t(rows);
    // An image names an earlier solution than the last.
    const bool images = last > 1 && record.Solutions() > record.DistinctSolutions();
    return SolutionRowText(last, columns, images ? last - 1 : last);
}

void TSolutionListModel::Restart()
{
    beginResetModel();
    rows = 0;
    endResetModel();
}

void TSolutionListModel::Update()
{
    if (!run.Account().runOnBoard)
        return;
    // The budget keeps far fewer rows than an int counts.
    const int kept = int(record.SolutionsKept().Kept());
    if (kept < rows)
        Restart();
    if (kept == rows)
        return;
    beginInsertRows({}, rows, kept - 1);
    rows = kept;
    endInsertRows();
}
