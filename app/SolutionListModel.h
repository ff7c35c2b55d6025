#pragma once

#include <QAbstractListModel>
#include <QStringList>

#include <cstddef>
#include <optional>
#include <vector>

class RunRecord;
class TSearchRun;

// The rows of the solutions list: one for each solution the run's record keeps, or only for
// each that is the first of its class (the distinct solutions), while the board shows the run;
// each keeps its number as found. A fast run finds hundreds of thousands of solutions a second, so
// the rows follow the record as the run's account is made, once a screen frame at most; a board
// with no run on it has none.
class TSolutionListModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role {
        // The index of the row's solution among those the record keeps (qulonglong).
        SolutionRole = Qt::UserRole,
        // The row's parts as the list shows them: its number, its pieces, and for an image of an
        // earlier solution which and how (SolutionImageText), else nothing.
        NumberRole,
        PiecesRole,
        ImageRole,
    };

    // `run` outlives the model.
    TSolutionListModel(const TSearchRun& run, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    // The display, the tooltip and the accessible text are the row whole (SolutionRowText);
    // the roles above its parts.
    QVariant data(const QModelIndex& index, int role) const override;

    // Only the distinct solutions, or every one. The rows are made anew; the numbers stay.
    void SetDistinctOnly(bool only);
    bool DistinctOnly() const { return distinctOnly; }
    // The index of the solution of `row` (0 <= row < rowCount()) among those kept; the row of
    // kept solution `solution`, where the list shows it.
    std::size_t SolutionOfRow(int row) const;
    std::optional<int> RowOfSolution(std::size_t solution) const;

    // Texts as long as the longest of the rows' parts the model holds, or a little longer: the
    // last row's number, the pieces of any solution (every column once), and where the rows
    // hold an image of an earlier solution, that part for each symmetry. Empty without rows.
    struct WidestParts {
        QString number;
        QString pieces;
        QStringList images;
    };
    WidestParts Widest() const;
    // The name a saved list is offered under, without its ending.
    QString FileName() const;

signals:
    void distinctOnlyChanged(bool only);

private:
    // The record holds a new run: no rows.
    void Restart();
    // Adds the rows of the solutions the record has kept since the last call, while the board
    // shows the run.
    void Update();
    // Notes which of the solutions the rows cover are distinct, from the first not yet looked at.
    void FindDistinct();
    int Rows() const { return int(distinctOnly ? distinct.size() : covered); }

    const TSearchRun& run;
    const RunRecord& record;  // the run's
    // The first solutions the record keeps that the rows cover, all or their distinct ones.
    std::size_t covered = 0;
    int rows = 0;
    bool distinctOnly = false;
    // Of the solutions covered, while distinct ones only are shown or since: the indices of the
    // distinct ones, in order, and how many were looked at.
    std::vector<std::size_t> distinct;
    std::size_t lookedAt = 0;
};
