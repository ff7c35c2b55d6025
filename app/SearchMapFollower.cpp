#include "SearchMapFollower.h"

#include "ErrorReport.h"
#include "SearchMapView.h"
#include "SearchRun.h"
#include "StatusBar.h"

#include <QAccessible>

TSearchMapFollower::TSearchMapFollower(TSearchMapView& map, TSearchRun& run, TPanelStatusBar& statusBar)
    : QObject(&map), map(map), run(run), statusBar(statusBar)
{
    connect(&run, &TSearchRun::mapChanged, &map, &TSearchMapView::SetMap);
    connect(&run, &TSearchRun::shownChanged, this, &TSearchMapFollower::ShowAccount);
    // Its branches can be pointed at while the run's board stays.
    connect(&run, &TSearchRun::stateChanged, &map,
            [&map](PlayState state) { map.SetBrowsable(state != PlayState::Playing); });
    connect(&map, &TSearchMapView::NodeChosen, this, Guarded(this, &TSearchMapFollower::NodeChosen));
}

void TSearchMapFollower::ShowAccount()
{
    const RunAccount& account = run.Account();
    // A playing run's map is painted with the frame; a held one's now, for it stays.
    if (account.state == PlayState::Playing)
        map.Refresh();
    else
        map.Flush();
    // The node of a step looked back to: the pieces down to the one the step placed or lifts.
    std::optional<SearchTree::Path> node;
    if (account.board == RunAccount::Board::PastStep && account.position && !account.position->columns.empty())
        node = account.position->columns;
    if (node && node != outlined)
        map.ShowNode(*node);
    outlined = node;
}

void TSearchMapFollower::NodeChosen(const SearchTree::Path& node)
{
    if (run.ShowMapNode(node) && QAccessible::isActive())
        statusBar.Announce(map.SpokenNodeText(node));
}
