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
    TFrameTimer(const QWidget& widget, std::function<void()> onFrame) : widget(widget), onFrame(std::move(onFrame))
    {
        timer.setSingleShot(true);
        timer.callOnTimeout([this] {
            pending = false;
            this->onFrame();
        });
    }

    // A fast run requests at every step: a request that is already pending costs a test.
    void Request()
    {
        if (!pending) {
            pending = true;
            timer.start(FrameInterval());
        }
    }

    // Drops the pending request, for a caller that does the frame's work itself; returns whether
    // there was one.
    bool Cancel()
    {
        if (!pending)
            return false;
        pending = false;
        timer.stop();
        return true;
    }

private:
    int FrameInterval() const
    {
        const QScreen* screen = widget.screen();
        const qreal hertz = screen && screen->refreshRate() > 0 ? screen->refreshRate() : 60.0;
        return std::max(1, int(1000.0 / hertz));
    }

    const QWidget& widget;
    std::function<void()> onFrame;
    QTimer timer;
    bool pending = false;  // the timer runs
};
