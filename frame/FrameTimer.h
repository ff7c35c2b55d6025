#pragma once

#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <functional>

// Calls `onFrame` once, at the next frame of the screen that `widget` is on, after Request();
// further requests until then are merged into that one. What changes at every step of a fast run
// is painted through it, so no more often than the screen can show.
class TFrameTimer {
public:
    TFrameTimer(const QWidget& widget, std::function<void()> onFrame) : widget(widget)
    {
        timer.setSingleShot(true);
        timer.callOnTimeout(std::move(onFrame));
    }

    void Request()
    {
        if (!timer.isActive())
            timer.start(FrameInterval());
    }

    // Drops the pending request, for a caller that does the frame's work itself; returns whether
    // there was one.
    bool Cancel()
    {
        const bool pending = timer.isActive();
        timer.stop();
        return pending;
    }

private:
    int FrameInterval() const
    {
        const QScreen* screen = widget.screen();
        const qreal hertz = screen && screen->refreshRate() > 0 ? screen->refreshRate() : 60.0;
        return std::max(1, int(1000.0 / hertz));
    }

    const QWidget& widget;
    QTimer timer;
};
