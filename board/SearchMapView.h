#pragma once

#include "SearchMap.h"

#include <QAccessible>
#include <QFrame>
#include <QImage>

#include <cstdint>
#include <optional>

// Draws a SearchMap: one band per row of the board, the first row's at the top, filling the
// view's height in equal stripes, the whole width less a 2-pixel margin a side being the whole
// tree. A screen pixel sums the map's pixels under it: explored nodes in one colour, shaded
// towards another by the share cut off by a collision; any solution wins, in a colour of its
// own, lighter when every solution there is an image of one found before. The pieces on the
// path (the recursion's stack) are lit across their bands, and a thin line marks the current
// position while the search runs.
//
// While browsable (the run paused or stopped), hovering a node shows its path and what lies
// under it, and a click chooses the node. Without a mouse: the arrow keys move a selection
// between the reached nodes (Left and Right to the siblings, Up to the parent, Down to the first
// child), whose text is the view's accessible description, and Enter or Space chooses it. The
// focus is seen as a frame round the whole view.
// Paints at most once a screen frame: Refresh() asks for a paint when the map has changed,
// Flush() paints at once.
class TSearchMapView : public QFrame {
    Q_OBJECT

public:
    explicit TSearchMapView(QWidget* owner = nullptr);
    ~TSearchMapView() override;

    // The map to draw, owned by the caller and kept alive until replaced; null draws a view
    // that says so (NoMapText), as its description does too.
    void SetMap(const SearchMap* map);
    // Only a search started while the map is shown has one.
    static QString NoMapText();
    const SearchMap* Map() const { return map; }
    void SetBrowsable(bool browsable);
    bool Browsable() const { return browsable; }

    // Schedules a paint if the map has changed since the last one.
    void Refresh();
    // Paints now if the map has changed since the last paint.
    void Flush();

    // The reached node under `point` (in the view's coordinates) that the pixel's colour shows:
    // the piece of the path where the path is lit, else among the nodes whose map pixels the
    // screen pixel sums the first solution on gold, the first cut node where most are cut, the
    // first placed piece elsewhere. Nothing outside the bands, over parts not yet reached, or
    // without a map.
    std::optional<SearchTree::Path> NodeAt(QPoint point) const;
    // Where the node lies in the view: its band, and its share of the width at least a pixel
    // wide. Empty without a map.
    QRect NodeRect(const SearchTree::Path& node) const;
    // The part of the view the bands fill.
    QRect MapRect() const;
    // The map's pixels [first, last) that the screen pixel x (from MapRect's left) of `width`
    // sums; a map is needed.
    std::pair<int, int> ModelPixels(int x, int width) const;
    // The counts of a band's map pixels [first, last), of which a screen pixel takes its colour.
    struct Sums {
        std::uint64_t explored = 0, cut = 0, solutions = 0, distinct = 0;
    };
    Sums SumPixels(int band, int first, int last) const;
    // The map's pixels whose sums the screen pixel x of a band shows: its own (ModelPixels), or
    // where they hold no solution and a neighbour's do, that neighbour's (a distinct solution's
    // first): a solution is drawn three screen pixels wide or more, however narrow its node.
    std::pair<int, int> ShownPixels(int band, int x, int width) const;
    // A node's path, each piece's row and column from 1: "1,1 / 2,4 / 3,2".
    static QString PathText(const SearchTree::Path& node);
    // The tooltip of a node: its path ("1,1 / 2,4 / 3,2") and what lies under it.
    QString NodeText(const SearchTree::Path& node) const;

    // The node chosen last or selected with the keys, outlined; none once the run plays on.
    const std::optional<SearchTree::Path>& Selected() const { return selected; }
    // Outlines `node`, the node of a step the board shows, while browsable; chooses nothing.
    void ShowNode(const SearchTree::Path& node);

    // The colours of the map: placed pieces, attacked ones (cut off), solutions, and solutions
    // that are images of one found before.
    struct Colors {
        QColor placed, cut, solution, image;
    };
    static const Colors& MapColors();
    // What the colours mean, as swatches and words (rich text), and in words alone. The rich
    // text's lines break between its entries only, or also inside them where `entriesWhole` is
    // false, for a width that the widest entry does not fit.
    static QString LegendHtml(bool entriesWhole = true);
    // The same one entry a line, each elided with "…" to `width` pixels in `font`: for a width
    // that a word of it does not fit.
    static QString LegendHtml(const QFont& font, int width);
    static QString LegendText();
    // The selected node as assistive technology sees it, while it listens: a new interface for
    // each node selected. Null when nothing is selected.
    QAccessibleInterface* SelectedAccessible() const;
    // NodeText on one line, as a screen reader says it: "1,1 / 2,4: 4 solutions, 60 steps".
    QString SpokenNodeText(const SearchTree::Path& node) const;

signals:
    // A reached node was chosen, with a click or the keys, while browsable.
    void NodeChosen(const SearchTree::Path& node);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The map's tooltip: what its bands and colours show, and while the map cannot be pointed at,
    // how to make it so.
    static QString Legend();
    static QString PauseHint();
    // The band's rows in the view: [top, bottom).
    std::pair<int, int> BandRows(int band) const;
    int BandAt(int y) const;

    // Sums the map's pixels under the screen pixels [first, last) of the bands, `width` wide,
    // into `bands`, one image row per band.
    void Summarize(int width, int first, int last);
    // The columns [first, last) of the bands that may differ from what the view showed at its
    // last paint, `now` being what it would show: the map's pixels changed since and the path
    // and position lines drawn then and now. A search moves left to right, so they are one
    // stretch, a few columns a frame while a run plays; all of them when the map, its width or
    // the ground changed.
    struct Shown;
    std::pair<int, int> ChangedColumns(const Shown& now) const;
    // Repaints the view's changed columns: at the next frame, or now.
    void UpdateChanged(bool now);
    // What the view shows of the map now: repaint when it differs.
    std::uint64_t MapState() const;
    void HideToolTip();
    // Selects `node`, or nothing, and describes it to assistive tools.
    void Select(std::optional<SearchTree::Path> node);
    // The view's description: the selected node, else that there is no map, if there is none.
    void Describe();
    // Gives assistive technology, if it listens, the selected node as a new item, focused while
    // the map has the focus.
    void TellSelection();
    void ReportFocusedNode();
    // The reached node nearest `node` in its row among the columns `from`, `from + step`, ...
    // under the same pieces above.
    std::optional<SearchTree::Path> ReachedSibling(SearchTree::Path node, int from, int step) const;

    const SearchMap* map = nullptr;
    bool browsable = true;
    std::uint64_t paintedState = 0;
    QImage bands;
    // What the last paint showed, against which ChangedColumns tells what changed.
    struct Shown {
        int width = 0;  // of the bands; 0: nothing is kept
        QRgb ground = 0;
        SearchTree::Path path;          // the lit path's columns
        SearchTree::Path reached;       // the node reached last, which a collision leaves off the path
        int position = -1;              // the position line's column; -1 for none
    };
    Shown shown;
    // What the view would show now, on bands `width` wide.
    Shown Showing(int width) const;
    std::optional<SearchTree::Path> selected;
    QAccessible::Id selectedAccessible = 0;  // registered with QAccessible; 0: none
};
