#pragma once

#include <QTimer>

#include <algorithm>
#include <chrono>
#include <functional>

// Paces what a view tells assistive technology of its changes. A screen reader answers each
// change it is told of with questions back into the program, and one that heard every count and
// every line of a playing run would fall far behind the keys the user presses. Paced, the view
// reports at most once every `interval`, and its last change `interval` after the report before
// at the latest; not paced (a run held or stopped), at once.
class TReportPace {
public:
    explicit TReportPace(std::function<void()> report,
                         std::chrono::milliseconds interval = std::chrono::milliseconds(1000))
        : report(std::move(report)), interval(interval)
    {
        timer.setSingleShot(true);
        timer.callOnTimeout([this] { ReportNow(); });
    }

    // Leaving the pace reports what is pending at once.
    void SetPaced(bool on)
    {
        paced = on;
        if (!paced && timer.isActive()) {
            timer.stop();
            ReportNow();
        }
    }

    // Something new is to be reported.
    void Request()
    {
        if (!paced) {
            ReportNow();
            return;
        }
        if (timer.isActive())
            return;
        const auto since = std::chrono::steady_clock::now() - last;
        timer.start(std::max(std::chrono::milliseconds(0),
                             interval - std::chrono::duration_cast<std::chrono::milliseconds>(since)));
    }

private:
    void ReportNow()
    {
        last = std::chrono::steady_clock::now();
        report();
    }

    std::function<void()> report;
    std::chrono::milliseconds interval;
    QTimer timer;  // runs while a paced report waits
    std::chrono::steady_clock::time_point last;
    bool paced = false;
};
