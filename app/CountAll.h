#pragma once

#include <QList>
#include "SolutionCounter.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <memory>
#include <optional>
#include <thread>

class QAction;
class QComboBox;
class QDialog;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QWidget;
class TAnnouncer;
class TPanelStatusBar;
class TSearchRun;

// Count All Solutions (actCountAll, Ctrl+Shift+A): every solution of a board and the distinct ones,
// counted on all the processor's cores by a counter of its own, not shown step by step. Its dialog
// (dlgCountAll, not modal) offers the board's size and piece kind, counts with Count, shows its
// progress and the time left, and the answer ("18 queens: 666,090,624 solutions, 83,263,591
// distinct, counted in 4.1 seconds"), which a screen reader hears; Stop, or closing the dialog,
// ends the count within a fraction of a second. The window answers throughout: the count runs on
// threads of its own, which the dialog asks how far they are a few times a second.
//
// A run on the board whose time left goes over an hour hears, once, how long Count All would take
// for its board, worked out on a thread of its own from the counter's estimate of its work and the
// pace of a small count on this machine.
class TCountAll : public QObject {
    Q_OBJECT

public:
    // A child of `window`, whose keys the action takes; `run` and `statusBar` outlive it.
    TCountAll(QWidget& window, TSearchRun& run, TPanelStatusBar& statusBar);
    ~TCountAll() override;

    // For the board's menu.
    const QList<QAction*>& MenuActions() const { return menuActions; }

private:
    void Open();
    // The dialog offers the board's size and piece kind.
    void OfferBoard();
    void Start();
    void Stop();
    // The progress and the time left, while counting.
    void ShowProgress();
    // The count has returned (on the window's thread).
    void Finished();
    void ShowCounting(bool counting);
    void Tell(const QString& text);
    // The board counted: "18 queens".
    static QString BoardText(int n, bool queens);
    // A run that has long to go: how long Count All would take for its board, once a run.
    void FollowRun();
    void TellEstimate(int n, bool queens, double seconds);

    QWidget& window;
    TSearchRun& run;
    TPanelStatusBar& statusBar;
    QList<QAction*> menuActions;
    QPointer<QDialog> dialog;
    QSpinBox* size = nullptr;
    QComboBox* pieces = nullptr;
    QPushButton* start = nullptr;
    QPushButton* stop = nullptr;
    QProgressBar* progress = nullptr;
    QLabel* status = nullptr;
    TAnnouncer* announcer = nullptr;
    QTimer poll;
    // The count under way and the thread it runs on; the thread has joined whenever `counter` is
    // none.
    std::unique_ptr<SolutionCounter> counter;
    std::thread worker;
    CountResult result;  // written by the worker, read once it has joined
    int countedSize = 0;
    bool countedQueens = true;
    // The estimate for the run on the board: asked for (since the run's start), and the thread
    // that works it out.
    bool estimateAsked = false;
    std::thread estimating;
};
