#pragma once

#include "GameBoard.h"

#include <QList>
#include <QObject>
#include <QString>

#include <cstdint>
#include <optional>

class QAction;
class QWidget;
class TPanelStatusBar;
class TSearchRun;

// The step typed into Go to Step's box, from 1 to `steps`: in the digits and grouping of the
// language ("15,720"), spaces or none between the groups; else why not, in words.
struct TypedStep {
    std::optional<std::uint64_t> step;  // from 1
    QString refusal;
};
TypedStep ReadTypedStep(const QString& typed, std::uint64_t steps);

// Going straight to a step of a run that is held or stopped: Go to Step... (Ctrl+G) asks for its
// number; Next Solution and Previous Solution (Shift+F8, Shift+F7), Next Backtrack and Previous
// Backtrack (Ctrl+Shift+F8, Ctrl+Shift+F7) go to the next or the previous among the steps made,
// from the step the board shows. The run shows the step as Step back shows one; where nothing is
// shown, the status bar and a screen reader say why. The keys act anywhere in the window, and the
// actions are on the board's menu, enabled while a run is on the board.
class TStepJumps : public QObject {
    Q_OBJECT

public:
    // `run` and `statusBar` outlive the actions.
    TStepJumps(QWidget& window, TSearchRun& run, TPanelStatusBar& statusBar);

    // For the board's menu: a separator first.
    const QList<QAction*>& MenuActions() const { return menuActions; }

private:
    void GoToStep();
    void GoToNext(SolverEvent event, bool forward);
    // The actions can be used while a run is on the board.
    void ShowEnabled();
    // Says why nothing was shown, where the user looks and to a screen reader.
    void SayWhy(const QString& why);
    // A step was shown: a reason said before gives the status bar back to the step's caption.
    void Shown();

    QWidget& window;
    TSearchRun& run;
    TPanelStatusBar& statusBar;
    QList<QAction*> menuActions;
    QString saidWhy;  // the reason said last
};
