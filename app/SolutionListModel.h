#pragma once

#include <QAbstractListModel>

class RunRecord;

// The rows of the solutions list: one for each solution the run's record keeps, as
// SolutionRowText words it. A fast run finds hundreds of thousands of solutions a second, so the
// rows follow the record when Update() is called, once a screen frame at most.
class TSolutionListModel : public QAbstractListModel {
    Q_OBJECT

public:
    // The record outlives the model; it may be replaced by another run's, after which Restart().
    TSolutionListModel(const RunRecord& record, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // A text as long as the longest row the model holds, or a little longer: the last row's
    // number, the pieces of any solution (every column once), and the longest name of an earlier
    // solution where the run has found an image of one. Empty without rows.
    QString WidestRow() const;

    // The record holds a new run: no rows.
    void Restart();
    // Adds the rows of the solutions the record has kept since the last call.
    void Update();

private:
    const RunRecord& record;
    int rows = 0;
};
