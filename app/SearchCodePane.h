#pragma once

#include <QList>
#include <QObject>

class QAction;
class QDockWidget;
class QFont;
class QMainWindow;
class TSearchCodeView;
class TSearchRun;
class TWindowFit;

// F9's pane beside the board, as the layout file makes it: the option of the attacked squares over
// the search's code and its call stack (TSearchCodeView), which follow the step the board shows.
// Shown while the run's option showSearchCode is on, which F9's action and the pane's close
// button set; a fitted window grows by its width while it is shown.
class TSearchCodePane : public QObject {
    Q_OBJECT

public:
    // `dock` holds `codeView`; both, `run` and `fit` outlive the pane.
    TSearchCodePane(QMainWindow& window, QDockWidget& dock, TSearchCodeView& codeView, TSearchRun& run,
                    TWindowFit& fit);

    // F9, and the option of the attacked squares, for the board's menu: a separator first.
    const QList<QAction*>& MenuActions() const { return menuActions; }
    // The code in `font`, the option in the window's.
    void SetCodeFont(const QFont& font);
    // The pane's width, as it is shown or was shown last; 0 before it was first shown. Set, the
    // width it takes when it is next shown (0: its code's, as below).
    int Width() const;
    void SetWidth(int width) { keptWidth = width; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A fitted window makes room for the pane, or takes it back.
    void ShownOrHidden(bool shown);
    // The width the pane takes as it is shown: as it had last, else its code's, but no more than
    // a third of the window (half of it before a fitted window grows by the pane).
    int FirstWidth() const;

    QMainWindow& window;
    QDockWidget& dock;
    TSearchCodeView& codeView;
    TSearchRun& run;
    TWindowFit& fit;
    QList<QAction*> menuActions;
    int keptWidth = 0;  // the width shown last, or set; 0 for none
};
