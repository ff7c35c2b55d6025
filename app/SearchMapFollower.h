#pragma once

#include "SearchTree.h"

#include <QObject>

#include <optional>

class TPanelStatusBar;
class TSearchMapView;
class TSearchRun;

// The search map under the board follows the run: it draws the run's map (none for a run that is
// not mapped, and after a new board), and what the steps changed at every frame of a playing run
// and at once where it holds; it can be pointed at while the run's board stays, and outlines the
// node of a step looked back to. A node chosen on it is shown on the board, and said.
class TSearchMapFollower : public QObject {
    Q_OBJECT

public:
    // The views and `run` outlive the follower.
    TSearchMapFollower(TSearchMapView& map, TSearchRun& run, TPanelStatusBar& statusBar);

private:
    void ShowAccount();
    void NodeChosen(const SearchTree::Path& node);

    TSearchMapView& map;
    TSearchRun& run;
    TPanelStatusBar& statusBar;
    std::optional<SearchTree::Path> outlined;  // the node of the step looked back to last
};
