#pragma once

#include <QScrollArea>

// The options pane's controls over its log: as high as its controls need while the window has
// the room, lower and scrolling where it has not (a large text on a small screen); never
// narrower than its controls. A plain scroll area keeps the size its controls had when they
// were first measured, and misses that a larger text makes them larger.
class TOptionsArea : public QScrollArea {
    Q_OBJECT

public:
    explicit TOptionsArea(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};
