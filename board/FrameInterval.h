#pragma once

#include <QScreen>
#include <QWidget>

#include <algorithm>

// Milliseconds between two frames of the screen that `widget` is on: the views that change at
// every step of a fast run repaint no more often than that.
inline int FrameInterval(const QWidget& widget)
{
    const QScreen* screen = widget.screen();
    const qreal hertz = screen && screen->refreshRate() > 0 ? screen->refreshRate() : 60.0;
    return std::max(1, int(1000.0 / hertz));
}
