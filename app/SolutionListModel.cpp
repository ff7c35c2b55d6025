#include "SolutionListModel.h"

#include "RunRecord.h"
#include "RunTexts.h"

TSolutionListModel::TSolutionListModel(const RunRecord& record, QObject* parent)
    : QAbstractListModel(parent), record(record)
{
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

void TSolutionListModel::Restart()
{
    beginResetModel();
    rows = 0;
    endResetModel();
}

void TSolutionListModel::Update()
{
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
