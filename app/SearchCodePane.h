#pragma once

#include <QDockWidget>
#include <QList>

class QAction;
class QMainWindow;
class TSearchCodeView;
class TSearchRun;
class TWindowFit;

// F9's pane beside the board: the option of the attacked squares over the search's code and its
// call stack (TSearchCodeView), which follow the step the board shows. A fitted window grows by
// its width while it is shown.
class TSearchCodePane : public QDockWidget {
    Q_OBJECT

public:
    TSearchCodePane(QMainWindow& window, TSearchRun& run, TWindowFit& fit);

    TSearchCodeView& CodeView() const { return *codeView; }
    // F9, and the option of the attacked squares, for the board's menu: a separator first.
    const QList<QAction*>& MenuActions() const { return menuActions; }
    // The code in `font`, the option in the window's.
    void SetCodeFont(const QFont& font);

private:
    // A fitted window makes room for the pane, or takes it back.
    void ShownOrHidden();

    QMainWindow& window;
    TSearchRun& run;
    TWindowFit& fit;
    TSearchCodeView* codeView;
    QList<QAction*> menuActions;
};
