#include "SearchMapView.h"

#include "CountText.h"
#include "SearchMapAccessible.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QTextDocument>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int margin = 2;  // left and right of the bands

// The image of a solution is bronze, dark enough to stand 3:1 and more against a light ground,
// and apart from the solutions' gold.
const TSearchMapView::Colors colors{{91, 143, 214}, {214, 96, 77}, {255, 190, 0}, {150, 104, 0}};

// The legend's words, by colour.
const struct {
    // A pointer to the member, so that the swatch is read from the same table the bands are
    // painted with.
    QColor TSearchMapView::Colors::*color;
    // Both texts are only marked for translation here; tr() looks them up at each use, when a
    // translator can be installed.
    const char* name;
    const char* meaning;
} legendEntries[] = {
    {&TSearchMapView::Colors::placed, QT_TRANSLATE_NOOP("TSearchMapView", "blue"),
     QT_TRANSLATE_NOOP("TSearchMapView", "placed")},
    {&TSearchMapView::Colors::cut, QT_TRANSLATE_NOOP("TSearchMapView", "red"),
     QT_TRANSLATE_NOOP("TSearchMapView", "attacked (cut off)")},
    {&TSearchMapView::Colors::solution, QT_TRANSLATE_NOOP("TSearchMapView", "gold"),
     QT_TRANSLATE_NOOP("TSearchMapView", "solution")},
    {&TSearchMapView::Colors::image, QT_TRANSLATE_NOOP("TSearchMapView", "bronze"),
     QT_TRANSLATE_NOOP("TSearchMapView", "image of an earlier solution")},
};

// Mixes each channel on its own, rounded to the nearest: share 0 gives `from`, 1 gives `to`. The
// share must lie between them, or a channel could leave 0 to 255.
QRgb Blend(const QColor& from, const QColor& to, double share)
{
    const auto mix = [share](int a, int b) { return int(std::lround(a + (b - a) * share)); };
    return qRgb(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()));
}

}  // namespace

TSearchMapView::TSearchMapView(QWidget* owner) : QFrame(owner)
{
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    // Focus by Tab and by click, so that the keys work after either.
    setFocusPolicy(Qt::StrongFocus);
}

void TSearchMapView::SetMap(const SearchMap* newMap)
{
    map = newMap;
    // The complement differs from the new state whatever that is, so the next Refresh or Flush
    // sees a change. A plain 0 would not do: it is the state of having no map.
    paintedState = ~MapState();
    // A kept width of 0 makes ChangedColumns ask for the whole width, since another map may have
    // the same size and step count as the last.
    shown = {};
    HideToolTip();
    // A path selected in the former map means nothing in this one.
    Select(std::nullopt);
    // Select returns early if nothing was selected, yet the description must still change between
    // a map and none.
    Describe();
    update();
}

const TSearchMapView::Colors& TSearchMapView::MapColors()
{
    return colors;
}

namespace {

// A legend's entry: its colour's swatch, three spaces wide, a space, and `meaning` (rich text).
QString LegendEntry(const QColor& color, const QString& meaning)
{
    return QStringLiteral("<span style=\"background-color:%1\">&nbsp;&nbsp;&nbsp;</span>&nbsp;%2").arg(color.name(), meaning);
}

}  // namespace

QString TSearchMapView::LegendHtml(bool entriesWhole)
{
    // Whole, a line breaks between two entries only ("gold" on one line, "solution" on the next
    // would read as two entries).
    QStringList entries;
    for (const auto& entry : legendEntries) {
        QString meaning = tr(entry.meaning).toHtmlEscaped();
        if (entriesWhole)
            meaning.replace(u' ', QStringLiteral("&nbsp;"));
        entries << LegendEntry(colors.*entry.color, meaning);
    }
    return entries.join(QStringLiteral(" &nbsp; "));
}

QString TSearchMapView::LegendHtml(const QFont& font, int width)
{
    // The room beside a swatch, as rich text lays it out.
    QTextDocument swatch;
    swatch.setDefaultFont(font);
    swatch.setDocumentMargin(0);
    swatch.setHtml(LegendEntry(colors.placed, QString()));
    const QFontMetrics metrics(font);
    const int words = width - int(std::ceil(swatch.idealWidth()));
    QStringList entries;
    for (const auto& entry : legendEntries) {
        const QString meaning = metrics.elidedText(tr(entry.meaning), Qt::ElideRight, std::max(0, words));
        entries << LegendEntry(colors.*entry.color, meaning.toHtmlEscaped().replace(u' ', QStringLiteral("&nbsp;")));
    }
    return entries.join(QStringLiteral("<br>"));
}

QString TSearchMapView::LegendText()
{
    QStringList entries;
    for (const auto& entry : legendEntries)
        entries << tr("%1: %2", "a colour and its meaning").arg(tr(entry.name), tr(entry.meaning));
    return tr("Map colours: %1").arg(entries.join(QStringLiteral("; ")));
}

// Emits no NodeChosen, so a listener that answers a choice by showing a step is not called back
// from here.
void TSearchMapView::ShowNode(const SearchTree::Path& node)
{
    if (browsable && map)
        Select(node);
}

QString TSearchMapView::Legend()
{
    return tr("The whole search, a band for each row of the board:\n"
              "blue where pieces were placed, red where they were attacked,\n"
              "gold for solutions, bronze for images of solutions found before.");
}

QString TSearchMapView::PauseHint()
{
    return tr("Pause to point at a branch.");
}

QString TSearchMapView::NoMapText()
{
    return tr("The map starts with the next search");
}

// Turning browsing off drops the tooltip and the selection, whose counts go out of date as the run
// plays on. Turning it on selects nothing by itself.
void TSearchMapView::SetBrowsable(bool newBrowsable)
{
    browsable = newBrowsable;
    if (!browsable) {
        HideToolTip();
        Select(std::nullopt);
    }
}

void TSearchMapView::HideToolTip()
{
    // Only the map's own: the pointer may rest on another control while the run changes state.
    if (underMouse())
        QToolTip::hideText();
}

void TSearchMapView::Select(std::optional<SearchTree::Path> node)
{
    // Without this, choosing the same node again would register a new item and have a screen
    // reader read it twice.
    if (node == selected)
        return;
    selected = std::move(node);
    Describe();
    TellSelection();
    update();
}

void TSearchMapView::Describe()
{
    setAccessibleDescription(selected ? NodeText(*selected) : map ? QString() : NoMapText());
}

TSearchMapView::~TSearchMapView()
{
    // The item has no QObject behind it whose end would remove it from QAccessible's register, so
    // it is removed by its id.
    if (selectedAccessible)
        QAccessible::deleteAccessibleInterface(selectedAccessible);
}

QAccessibleInterface* TSearchMapView::SelectedAccessible() const
{
    // Looked up by id at each call: QAccessible owns the interface, and an id it no longer knows
    // gives null.
    return selectedAccessible ? QAccessible::accessibleInterface(selectedAccessible) : nullptr;
}

QString TSearchMapView::SpokenNodeText(const SearchTree::Path& node) const
{
    QString text = NodeText(node);
    return text.replace(u'\n', QStringLiteral(": "));
}

void TSearchMapView::TellSelection()
{
    // The id is set to 0 before the interface is deleted, so that anything asking for the selected
    // item meanwhile finds none.
    if (selectedAccessible)
        QAccessible::deleteAccessibleInterface(std::exchange(selectedAccessible, 0));
    if (!selected || !QAccessible::isActive())
        return;
    // Ownership passes to QAccessible. The text is made once, here, and stays as it was at the
    // selection.
    selectedAccessible = QAccessible::registerAccessibleInterface(new TSearchMapNodeAccessible(this, SpokenNodeText(*selected)));
    // From the event loop: a selection made as the map takes the focus is told after the map's
    // own focus, not before it.
    QMetaObject::invokeMethod(this, &TSearchMapView::ReportFocusedNode, Qt::QueuedConnection);
}

void TSearchMapView::ReportFocusedNode()
{
    // This runs later than the selection that queued it, so it looks afresh: two quick selections
    // both report the newer node, and nothing is told if the selection or the focus has gone.
    if (QAccessibleInterface* node = SelectedAccessible(); node && hasFocus()) {
        QAccessibleEvent focus(node, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

std::uint64_t TSearchMapView::MapState() const
{
    if (!map)
        return 0;
    const SearchTree& tree = map->Tree();
    // Steps are doubled to leave the lowest bit for the end of the search, which may add no step
    // but takes the position line away. The 2 keeps 0 for no map: 3 steps give 8 while running and
    // 9 when done, and a fourth step gives 10.
    return tree.Steps() * 2 + (tree.Done() ? 1 : 0) + 2;
}

void TSearchMapView::Refresh()
{
    // A hidden view asks for nothing; being shown brings a paint of its own.
    if (isVisible() && MapState() != paintedState)
        UpdateChanged(false);
}

void TSearchMapView::Flush()
{
    if (isVisible() && MapState() != paintedState)
        UpdateChanged(true);
}

void TSearchMapView::UpdateChanged(bool now)
{
    const QRect area = MapRect();
    const auto [first, last] = ChangedColumns(Showing(area.width()));
    // The whole height: the focus frame and the ground lie above and below the bands.
    const QRect changed(area.left() + first, contentsRect().top(), last - first, contentsRect().height());
    if (changed.isEmpty())
        return;
    if (now)
        repaint(changed);
    else
        update(changed);
}

TSearchMapView::Shown TSearchMapView::Showing(int width) const
{
    Shown now{width, palette().color(QPalette::Base).rgb(), {}, {}, -1};
    if (!map)
        return now;
    // Copied, because the map goes on changing while this is kept for comparison with the next
    // paint.
    now.path.assign(map->Path(), map->Path() + map->Depth());
    const SearchTree& tree = map->Tree();
    if (tree.CurrentRow() >= 0)
        now.reached.assign(tree.Current(), tree.Current() + tree.CurrentRow() + 1);
    // The last column is the limit: a position rounded up to 1.0 would otherwise fall one past it.
    // On a view without width the result is -1, no line.
    if (!tree.Done() && tree.Steps() > 0)
        now.position = std::min(width - 1, int(map->Position() * width));
    return now;
}

std::pair<int, int> TSearchMapView::ChangedColumns(const Shown& now) const
{
    const int width = now.width;
    if (shown.width != width || shown.ground != now.ground || bands.width() != width || !map ||
        bands.height() != map->BoardSize() || (shown.position >= 0) != (now.position >= 0))
        return {0, width};
    if (paintedState == MapState())
        return {0, 0};
    // Every node reached since starts at or right of the position then, and ends within the
    // first node of the path that changed, then or now, or within the node reached last (which
    // a solution, found since, lies on). The path's nodes above that one are the same, and drawn
    // the same.
    const QRect area = MapRect();
    std::size_t same = 0;
    while (same < shown.path.size() && same < now.path.size() && shown.path[same] == now.path[same])
        ++same;
    int first = shown.position >= 0 ? shown.position : 0;
    int last = now.position >= 0 ? now.position + 1 : width;
    const auto span = [&](const SearchTree::Path& path, std::size_t rows) {
        if (rows == 0 || rows > path.size())
            return;
        const QRect node = NodeRect(SearchTree::Path(path.begin(), path.begin() + std::ptrdiff_t(rows)));
        first = std::min(first, node.left() - area.left());
        last = std::max(last, node.right() + 1 - area.left());
    };
    span(shown.path, same + 1);
    span(now.path, same + 1);
    span(shown.reached, shown.reached.size());
    span(now.reached, now.reached.size());
    // A column either side, for the rounding of the node's edges and the position's, and one
    // more, which a solution there widens into.
    return {std::max(0, first - 2), std::min(width, last + 2)};
}

QRect TSearchMapView::MapRect() const
{
    return contentsRect().adjusted(margin, 0, -margin, 0);
}

// Each edge is divided from the full height, so a band ends where the next begins and the
// remainder is spread: 100 pixels for 8 bands give 0 to 12, 12 to 25, and at the end 87 to 100.
// Without a map one band stands for all, which avoids dividing by zero.
std::pair<int, int> TSearchMapView::BandRows(int band) const
{
    const QRect area = MapRect();
    const int n = map ? map->BoardSize() : 1;
    return {area.top() + band * area.height() / n, area.top() + (band + 1) * area.height() / n};
}

// Gives -1 above and below the bands, without a map, and for an area without height, so callers
// need only test the sign.
int TSearchMapView::BandAt(int y) const
{
    const QRect area = MapRect();
    if (!map || y < area.top() || y > area.bottom() || area.height() <= 0)
        return -1;
    return std::min(map->BoardSize() - 1, (y - area.top()) * map->BoardSize() / area.height());
}

void TSearchMapView::Summarize(int width, int first, int last)
{
    const int n = map->BoardSize();
    if (bands.width() != width || bands.height() != n) {
        bands = QImage(width, n, QImage::Format_RGB32);
        first = 0;
        last = width;
    }
    const QRgb empty = palette().color(QPalette::Base).rgb();
    // Each column's own sums, and its neighbours' either side, for the solutions they widen.
    const int from = std::max(0, first - 1), to = std::min(width, last + 1);
    std::vector<Sums> own(std::size_t(std::max(0, to - from)));
    for (int band = 0; band < n; ++band) {
        for (int x = from; x < to; ++x) {
            const auto [first, last] = ModelPixels(x, width);
            own[std::size_t(x - from)] = SumPixels(band, first, last);
        }
        auto* line = reinterpret_cast<QRgb*>(bands.scanLine(band));
        for (int x = first; x < last; ++x) {
            const Sums& sums = own[std::size_t(x - from)];
            const auto neighbour = [&](int at) { return at >= from && at < to ? own[std::size_t(at - from)] : Sums{}; };
            const Sums left = neighbour(x - 1), right = neighbour(x + 1);
            if (sums.solutions > 0)
                line[x] = (sums.distinct > 0 ? colors.solution : colors.image).rgb();
            else if (left.solutions + right.solutions > 0)
                line[x] = (left.distinct + right.distinct > 0 ? colors.solution : colors.image).rgb();
            else if (sums.explored + sums.cut > 0)
                line[x] = Blend(colors.placed, colors.cut, double(sums.cut) / double(sums.explored + sums.cut));
            else
                line[x] = empty;
        }
    }
}

void TSearchMapView::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    const QRect area = MapRect();
    // What changed since the last paint, asked before this one counts as painted: only that is
    // summed again. Should it reach past what this paint covers (the map went on after the update
    // was asked for), the rest is painted next.
    Shown now = Showing(area.width());
    const auto [first, last] = ChangedColumns(now);
    paintedState = MapState();
    QPainter painter(this);
    painter.fillRect(contentsRect(), palette().color(QPalette::Base));
    // Last, over the bands, and on an empty map too.
    const auto focusFrame = qScopeGuard([this, &painter] {
        // The guard is declared after the painter and so runs before it is destroyed, at each
        // return below.
        if (hasFocus()) {
            painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
            painter.setBrush(Qt::NoBrush);
            // The pen is 2 wide and centred on the line; one pixel inwards keeps it within the
            // contents.
            painter.drawRect(QRectF(contentsRect()).adjusted(1, 1, -1, -1));
        }
    });
    if (!map) {
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(contentsRect(), Qt::AlignCenter | Qt::TextWordWrap, NoMapText());
        return;
    }
    if (area.width() <= 0 || area.height() <= 0)
        return;
    // Must come before `shown` is replaced: together they say what the kept image holds.
    Summarize(area.width(), first, last);
    shown = std::move(now);
    const QRect changed(area.left() + first, contentsRect().top(), last - first, contentsRect().height());
    // The region this paint may touch can be smaller than what has just been summed. The next
    // paint then finds the image up to date and only draws the rest.
    if (!changed.isEmpty() && !QRegion(changed).subtracted(event->region()).isEmpty())
        update(changed);
    const int n = map->BoardSize();
    for (int band = 0; band < n; ++band) {
        const auto [top, bottom] = BandRows(band);
        // The image's single row for the band is stretched to the band's height; across, one image
        // pixel is one screen pixel.
        painter.drawImage(QRect(area.left(), top, area.width(), bottom - top), bands, QRect(0, band, area.width(), 1));
    }
    // The path: the pieces on the board now, one node a band.
    const QColor ink = palette().color(QPalette::Text);
    QColor shade = ink;
    shade.setAlpha(80);
    SearchTree::Path path;
    for (int row = 0; row < map->Depth(); ++row) {
        // The path grows by one column a band, so NodeRect gives each piece's own node, within the
        // one above.
        path.push_back(map->PathColumn(row));
        const QRect node = NodeRect(path);
        painter.fillRect(node, shade);
        painter.fillRect(node.left(), node.top(), node.width(), 1, ink);
        painter.fillRect(node.left(), node.bottom(), node.width(), 1, ink);
    }
    if (!map->Tree().Done() && map->Tree().Steps() > 0) {
        // The same sum as in Showing; if they differed, ChangedColumns would leave traces of the
        // old line.
        const int x = area.left() + std::min(area.width() - 1, int(map->Position() * area.width()));
        painter.fillRect(x, area.top(), 1, area.height(), ink);
    }
    if (selected) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRect(NodeRect(*selected).adjusted(0, 0, -1, -1));
    }
}

// Each column narrows the share by the board size and moves the start within it. On a board of 4,
// {1,2} starts at 1/4 + 2/16 = 0.375 and is 1/16 wide, in the second band.
QRect TSearchMapView::NodeRect(const SearchTree::Path& node) const
{
    const QRect area = MapRect();
    if (!map || node.empty() || std::int32_t(node.size()) > map->BoardSize())
        return {};
    const int n = map->BoardSize();
    double start = 0.0, share = 1.0;
    for (const std::int32_t column : node) {
        share /= n;
        start += column * share;
    }
    const auto [first, last] = SearchMap::Pixels(start, share, area.width());
    const auto [top, bottom] = BandRows(int(node.size()) - 1);
    return {area.left() + first, top, last - first, bottom - top};
}

std::optional<SearchTree::Path> TSearchMapView::NodeAt(QPoint point) const
{
    const QRect area = MapRect();
    const int band = BandAt(point.y());
    if (band < 0 || point.x() < area.left() || point.x() > area.right())
        return std::nullopt;
    const auto [first, last] = ShownPixels(band, point.x() - area.left(), area.width());
    // A piece of the path, lit across its band.
    if (band < map->Depth()) {
        const auto [pathFirst, pathLast] = map->Span(band, map->PathColumn(band));
        if (pathFirst < last && first < pathLast)
            return SearchTree::Path(map->Path(), map->Path() + band + 1);
    }
    // Else a node of what the pixel's colour shows: of every node whose model pixels are summed
    // into it, exactly (there are up to 20^20 places in a band).
    using Ordinal = SearchTree::Ordinal;
    const Ordinal places = map->Tree().Places(band);
    const auto width = Ordinal(map->Width());
    const Ordinal firstPlace = Ordinal(first) * places / width;
    const Ordinal lastPlace = (Ordinal(last) * places + width - 1) / width;
    const Sums sums = SumPixels(band, first, last);
    using Kind = SearchTree::Kind;
    const Kind kind = sums.solutions > 0 ? Kind::Solution : sums.cut > sums.explored ? Kind::Cut : Kind::Placed;
    if (auto node = map->Tree().FirstReached(band, firstPlace, lastPlace, kind))
        return node;
    // The map places a node by a sum of shares, which may round it into the next pixel.
    return map->Tree().FirstReached(band, firstPlace == 0 ? 0 : firstPlace - 1, lastPlace + 1);
}

// Rounds outwards, so neighbours may share a map pixel: 1000 map pixels on 300 screen pixels give
// [0,4) for x = 0 and [3,7) for x = 1. The products are made in 64 bits, and `width` must be above
// 0.
std::pair<int, int> TSearchMapView::ModelPixels(int x, int width) const
{
    // At least one, so that a narrow node stays seen.
    const int modelWidth = map->Width();
    const int first = int(std::int64_t(x) * modelWidth / width);
    const int last = std::max(first + 1, int((std::int64_t(x + 1) * modelWidth + width - 1) / width));
    return {first, std::min(last, modelWidth)};
}

std::pair<int, int> TSearchMapView::ShownPixels(int band, int x, int width) const
{
    const auto own = ModelPixels(x, width);
    if (SumPixels(band, own.first, own.second).solutions > 0)
        return own;
    std::optional<std::pair<int, int>> widened;
    for (const int at : {x - 1, x + 1}) {
        if (at < 0 || at >= width)
            continue;
        const auto pixels = ModelPixels(at, width);
        const Sums sums = SumPixels(band, pixels.first, pixels.second);
        if (sums.distinct > 0)
            return pixels;
        if (sums.solutions > 0 && !widened)
            widened = pixels;
    }
    return widened.value_or(own);
}

TSearchMapView::Sums TSearchMapView::SumPixels(int band, int first, int last) const
{
    Sums sums;
    for (int m = first; m < last; ++m) {
        const SearchMap::Pixel& pixel = map->At(band, m);
        sums.explored += pixel.explored;
        sums.cut += pixel.cut;
        sums.solutions += pixel.solutions;
        sums.distinct += pixel.distinct;
    }
    return sums;
}

QString TSearchMapView::PathText(const SearchTree::Path& node)
{
    QStringList places;
    for (std::size_t row = 0; row < node.size(); ++row)
        places << PlaceText(qlonglong(row + 1), node[row] + 1);
    return places.join(QStringLiteral(" / "));
}

QString TSearchMapView::NodeText(const SearchTree::Path& node) const
{
    QString text = PathText(node);
    const auto summary = map ? map->Tree().Summarize(node) : std::nullopt;
    if (!summary)
        return text + u'\n' + tr("Too many steps under it to count here");
    if (summary->cut) {
        // Named as the board names the attacker of a piece.
        // A fixed piece below the node may attack it too.
        const std::int32_t attacker = map->Tree().AttackerRow(node);
        const std::int32_t column = attacker < 0                           ? -1
                                    : std::size_t(attacker) < node.size() ? node[std::size_t(attacker)]
                                                                          : map->Tree().FixedColumn(attacker);
        if (column < 0)
            return text + u'\n' + tr("Cut off: attacked by a piece above");
        return text + u'\n' + tr("Cut off: attacked by row %1, column %2").arg(attacker + 1).arg(column + 1);
    }
    // Still being searched: the node lies on the path.
    const bool open = SearchTree::OnPath(map->Tree().PlaceOf(node));
    const QString solutions = tr("%1 solution(s)", nullptr, PluralCount(summary->solutions))
                                      .arg(CountText(std::int64_t(summary->solutions)));
    const QString steps =
            tr("%1 step(s)", nullptr, PluralCount(summary->steps)).arg(CountText(std::int64_t(summary->steps)));
    const QString counts = tr("%1, %2", "solutions, steps").arg(solutions, steps);
    return text + u'\n' + (open ? tr("%1 so far", "counts of a branch still being searched").arg(counts) : counts);
}

bool TSearchMapView::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QFrame::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    // The node's rectangle goes with the text: Qt hides the tooltip once the pointer leaves it, so
    // the next node gets its own.
    if (const auto node = browsable ? NodeAt(help->pos()) : std::nullopt)
        QToolTip::showText(help->globalPos(), NodeText(*node), this, NodeRect(*node));
    else
        QToolTip::showText(help->globalPos(), browsable ? Legend() : Legend() + u'\n' + PauseHint(), this);
    // Handled here, so QFrame does not go on to show the widget's own tooltip property.
    return true;
}

void TSearchMapView::focusOutEvent(QFocusEvent* event)
{
    QFrame::focusOutEvent(event);
    update();
}

// The arrow keys move an existing selection only, so taking the focus selects a starting node: the
// first column of the first row, if the search has reached it.
void TSearchMapView::focusInEvent(QFocusEvent* event)
{
    QFrame::focusInEvent(event);
    update();
    // The selected node is told after the focus event that the map itself is sent once this
    // handler has returned.
    if (!selected && browsable && map && map->Tree().Reached({0}))
        Select(SearchTree::Path{0});
    else
        QMetaObject::invokeMethod(this, &TSearchMapView::ReportFocusedNode, Qt::QueuedConnection);
}

// Works on its own copy of the node, which must not be empty. Unreached columns are skipped, and a
// start off the board, as when stepping left from column 0, gives nothing.
std::optional<SearchTree::Path> TSearchMapView::ReachedSibling(SearchTree::Path node, int from, int step) const
{
    for (int column = from; column >= 0 && column < map->BoardSize(); column += step) {
        node.back() = column;
        if (map->Tree().Reached(node))
            return node;
    }
    return std::nullopt;
}

void TSearchMapView::keyPressEvent(QKeyEvent* event)
{
    // Other modifiers are left to the base class, so that shortcuts such as Ctrl with an arrow get
    // through; the keypad's flag comes with its arrows and Enter and is let pass.
    if (!browsable || !map || !selected || event->modifiers() & ~Qt::KeypadModifier) {
        QFrame::keyPressEvent(event);
        return;
    }
    SearchTree::Path node = *selected;
    std::optional<SearchTree::Path> next;
    switch (event->key()) {
    case Qt::Key_Left:
        next = ReachedSibling(node, node.back() - 1, -1);
        break;
    case Qt::Key_Right:
        next = ReachedSibling(node, node.back() + 1, 1);
        break;
    case Qt::Key_Up:
        // In the first row there is no parent: the key is taken but the selection stays.
        if (node.size() > 1)
            next = SearchTree::Path(node.begin(), node.end() - 1);
        break;
    case Qt::Key_Down:
        if (std::int32_t(node.size()) < map->BoardSize()) {
            // Only makes room for the child's column, which ReachedSibling overwrites.
            node.push_back(0);
            next = ReachedSibling(node, 0, 1);
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        emit NodeChosen(*selected);
        return;
    default:
        QFrame::keyPressEvent(event);
        return;
    }
    if (next)
        Select(next);
}

void TSearchMapView::mouseReleaseEvent(QMouseEvent* event)
{
    QFrame::mouseReleaseEvent(event);
    if (!browsable || event->button() != Qt::LeftButton)
        return;
    if (const auto node = NodeAt(event->position().toPoint())) {
        // Selected before the signal, so that a listener asking for the selection already gets
        // this node. A click where nothing is found leaves the selection alone.
        Select(node);
        emit NodeChosen(*node);
    }
}
