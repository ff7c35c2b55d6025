/*
 * Draws one bar per row, scaled to the largest count, with sizes derived from the font height.
 * SetPlacements() stores the counts and schedules a repaint. BarWidth() and Gap() feed both
 * sizeHint() and BarSpan(), so the width asked for matches the bars drawn.
 */
#include "PlacementChart.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

TPlacementChart::TPlacementChart(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("chtRowPlacements"));
    // As high as what stands beside it.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // It paints all of itself: new bars repaint the chart alone.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPlacementChart::SetPlacements(std::vector<std::uint64_t> placements)
{
    if (placements == rows)
        return;
    // The width depends on how many rows there are, not on their counts, so new counts alone need
    // no new layout.
    const bool resized = placements.size() != rows.size();
    rows = std::move(placements);
    if (resized)
        updateGeometry();
    update();
}

int TPlacementChart::BarWidth() const
{
    return std::max(3, int(std::lround(fontMetrics().height() / 4.0)));
}

int TPlacementChart::Gap() const
{
    return std::max(1, BarWidth() / 3);
}

std::pair<int, int> TPlacementChart::BarSpan(int row) const
{
    // With a font 16 high a bar is 4 wide and the gap 1, so row 2 spans [11, 15).
    const int left = Gap() + row * (BarWidth() + Gap());
    return {left, left + BarWidth()};
}

QSize TPlacementChart::sizeHint() const
{
    const int bars = int(rows.size());
    return {Gap() + bars * (BarWidth() + Gap()), fontMetrics().height()};
}

void TPlacementChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Qt does not clear an opaque widget first, so this fill removes the old bars.
    painter.fillRect(rect(), palette().window());
    const std::uint64_t most = rows.empty() ? 0 : *std::max_element(rows.begin(), rows.end());
    // A pixel of room above the highest bar, the base line at the bottom.
    const int base = height() - 1;
    const int room = std::max(1, base - 1);
    for (int row = 0; row < int(rows.size()); ++row) {
        const auto [left, right] = BarSpan(row);
        painter.fillRect(left, base, right - left, 1, palette().windowText());
        if (rows[std::size_t(row)] == 0)
            continue;
        // The divisor is above 0 here, as this row's count is. At height 16 the room is 14:
        // against a most of 200, a count of 50 gives 3.5, rounded to 4, and a count of 1 gives 0,
        // raised to 1.
        const int high = std::max(1, int(std::lround(double(rows[std::size_t(row)]) / double(most) * room)));
        painter.fillRect(left, base - high, right - left, high, palette().windowText());
    }
}

void TPlacementChart::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        updateGeometry();
}

QAccessibleInterface* PlacementChartAccessibleFactory(const QString&, QObject* object)
{
    if (auto* chart = qobject_cast<TPlacementChart*>(object))
        return new QAccessibleWidget(chart, QAccessible::Chart);
    // Null leaves the object to other factories.
    return nullptr;
}
