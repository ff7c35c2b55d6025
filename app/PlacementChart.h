#pragma once

#include <QWidget>

#include <cstdint>
#include <vector>

class QAccessibleInterface;

// A small chart of the pieces placed in each row of the board, a bar a row from the first row on
// the left: the shape of the search tree at a glance, how wide it is at each depth. Each bar is as
// high as its row's placements against the most of any row, a pixel at least for a row with any;
// every row has its mark on the base line. Drawn in the palette's text colour on its window
// colour, so that it reads on light and dark palettes alike; a line of its font high, its bars
// wider as the font grows.
class TPlacementChart : public QWidget {
    Q_OBJECT

public:
    explicit TPlacementChart(QWidget* parent);

    // The pieces placed in rows 0, 1, ... of the board.
    void SetPlacements(std::vector<std::uint64_t> rows);
    const std::vector<std::uint64_t>& Placements() const { return rows; }
    // The places [left, right) of row `row`'s bar, in the chart's coordinates.
    std::pair<int, int> BarSpan(int row) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int BarWidth() const;
    int Gap() const;

    std::vector<std::uint64_t> rows;
};

// For QAccessible::installFactory: the chart as a chart, with its name and description.
QAccessibleInterface* PlacementChartAccessibleFactory(const QString& className, QObject* object);
