#pragma once

#include <QAbstractListModel>

class RunRecord;
class TSearchRun;

// The rows of the solutions list: one for each solution the run's record keeps, as
// SolutionRowText words it, while the board shows the run. A fast run finds hundreds of thousands
// of solutions a second, so the rows follow the record as the run's account is made, once a
// screen frame at most; a new board has none.
class TSolutionListModel : public QAbstractListModel {
    Q_OBJECT

public:
    // `run` outlives the model.
    TSolutionListModel(const TSearchRun& run, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // A text as long as the longest row the model holds, or a little longer: the last row's
    // number, the pieces of any solution (every column once), and the longest name of an earlier
    // solution where the run has found an image of one. Empty without rows.
    QString WidestRow() const;

private:
    // The record holds a new run: no rows.
    void Restart();
    // Adds the rows of the solutions the record has kept since the last call, while the board
    // shows the run.
    void Update();

    const TSearchRun& run;
    const RunRecord& record;  // the run's
    int rows = 0;
};
