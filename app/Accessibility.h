#pragma once

#include <QAccessibleWidget>

class QAbstractButton;

// A run button (Play, Pause, Stop) as assistive technology sees it: a push button that stays
// pressed while its state holds, pressed by its action as by a click.
class TRunButtonAccessible : public QAccessibleWidget {
public:
    explicit TRunButtonAccessible(QAbstractButton* button);

    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    QAbstractButton* Button() const;
};

// Installs, once, the interfaces of the window's own widgets: the run buttons, the board and its
// squares, the log, the search map, the announcer, the chart of the placements in each row.
// Before any of them is asked for its interface.
void InstallAccessibleInterfaces();
