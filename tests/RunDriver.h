#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

// Calls `step` at every pass of the event loop, which in a run is after every event of the
// search (a timer that is always due is input the run handles at once) and at every pass of a
// pause's wait, for as long as it returns true. This is how a test acts
// in the middle of a run: the Play click returns only when the run is over. A step must not
// itself enter a pause (a click on Pause): the timer does not fire again until its step has
// returned. Such a click goes through Post().
class Driver {
public:
    explicit Driver(std::function<bool()> step) : step(std::move(step))
    {
        timer.callOnTimeout([this] {
            if (!this->step())
                timer.stop();
        });
        timer.start(0);
    }

private:
    std::function<bool()> step;
    QTimer timer;
};

// Runs `action` from the event queue, as input is run, so that a pause it enters can itself be
// driven.
inline void Post(QObject* context, std::function<void()> action)
{
    QMetaObject::invokeMethod(context, std::move(action), Qt::QueuedConnection);
}
