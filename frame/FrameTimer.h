#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

class TFrameTimer;

// The one clock of the screen's frames that every TFrameTimer waits on. Each view that paints at
// a frame would otherwise wake at a time of its own, and each of its paints would go to the screen
// in a flush of its own; on one clock they all run in one pass of the event loop, and what they
// changed is painted together and sent to the X server in one flush.
class TFrameClock {
public:
    static TFrameClock& Instance()
    {
        static TFrameClock clock;
        return clock;
    }

    // `frameTimer` runs at the next tick; a tick comes `interval` ms after the first of its
    // requests.
    void Join(TFrameTimer* frameTimer, int interval)
    {
        waiting.push_back(frameTimer);
        QTimer* const timer = Timer();
        if (timer && !timer->isActive())
            timer->start(interval);
    }
    // `frameTimer` is not to run at the next tick (it is destroyed, or cancelled).
    void Leave(TFrameTimer* frameTimer)
    {
        std::erase(waiting, frameTimer);
        // A timer destroyed by one that runs before it in the same tick.
        std::replace(running.begin(), running.end(), frameTimer, static_cast<TFrameTimer*>(nullptr));
        if (waiting.empty() && timer)
            timer->stop();
    }

private:
    inline void Tick();
    QTimer* Timer()
    {
        // Made with the application, which destroys it: the clock itself outlives every object.
        if (!timer && QCoreApplication::instance()) {
            timer = new QTimer(QCoreApplication::instance());
            // Named, so that the run benchmark can tell its ticks, the screen's frames, from
            // other timers.
            timer->setObjectName(QStringLiteral("frameClock"));
            timer->setSingleShot(true);
            timer->callOnTimeout([this] { Tick(); });
        }
        return timer;
    }

    QPointer<QTimer> timer;
    std::vector<TFrameTimer*> waiting;  // for the next tick
    std::vector<TFrameTimer*> running;  // in the tick now; null once left
};

// Calls `onFrame` once, at the next frame of the screen that `widget` is on, after Request();
// further requests until then are merged into that one. What changes at every step of a fast run
// is painted through it, so no more often than the screen can show, and all of it at the same
// frame (TFrameClock).
class TFrameTimer {
public:
    TFrameTimer(const QWidget& widget, std::function<void()> onFrame) : widget(widget), onFrame(std::move(onFrame)) {}
    ~TFrameTimer()
    {
        TFrameClock::Instance().Leave(this);
    }
    TFrameTimer(const TFrameTimer&) = delete;
    TFrameTimer& operator=(const TFrameTimer&) = delete;

    // A fast run requests at every step: a request that is already pending costs a test.
    void Request()
    {
        if (!pending) {
            pending = true;
            TFrameClock::Instance().Join(this, FrameInterval());
        }
    }

    // Drops the pending request, for a caller that does the frame's work itself; returns whether
    // there was one.
    bool Cancel()
    {
        if (!pending)
            return false;
        pending = false;
        TFrameClock::Instance().Leave(this);
        return true;
    }

private:
    friend class TFrameClock;
    void Fire()
    {
        pending = false;
        onFrame();
    }

    int FrameInterval() const
    {
        const QScreen* screen = widget.screen();
        const qreal hertz = screen && screen->refreshRate() > 0 ? screen->refreshRate() : 60.0;
        return std::max(1, int(1000.0 / hertz));
    }

    const QWidget& widget;
    std::function<void()> onFrame;
    bool pending = false;  // waits for the clock's next tick
};

void TFrameClock::Tick()
{
    // What the timers ask for at this tick (a request made again) waits for the next one.
    running = std::exchange(waiting, {});
    for (std::size_t i = 0; i < running.size(); ++i) {
        if (TFrameTimer* const frameTimer = running[i])
            frameTimer->Fire();
    }
    running.clear();
    // Painted now, as they stand at this tick: the event loop might take the paint in a later
    // pass, after a running search has changed some of the views (the log's lines) but not the
    // others (the board's squares, given their pictures here).
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}
