#pragma once

#include <QObject>

#include <algorithm>
#include <array>

// How large the window's text is, in steps: larger for a room that watches a projector, smaller
// for a crowded screen. Owns the step; the window follows `changed`, and keeps it with the
// settings.
class TTextZoom : public QObject {
    Q_OBJECT

public:
    // Per cent of the window's first size; the largest is more than twice it.
    static constexpr std::array<int, 8> steps{80, 90, 100, 125, 150, 175, 200, 250};
    static constexpr int normal = 100;

    using QObject::QObject;

    int Percent() const { return steps[step]; }
    qreal Factor() const { return Percent() / 100.0; }
    bool CanZoomIn() const { return step + 1 < steps.size(); }
    bool CanZoomOut() const { return step > 0; }
    void ZoomIn()
    {
        if (CanZoomIn())
            Go(step + 1);
    }
    void ZoomOut()
    {
        if (CanZoomOut())
            Go(step - 1);
    }
    void Reset() { SetPercent(normal); }
    // The step nearest `percent` at or below it; the smallest for any less.
    void SetPercent(int percent)
    {
        const auto above = std::upper_bound(steps.begin(), steps.end(), percent);
        Go(above == steps.begin() ? 0 : std::size_t(above - steps.begin() - 1));
    }

signals:
    void changed(int percent);

private:
    void Go(std::size_t to)
    {
        if (to == step)
            return;
        step = to;
        emit changed(Percent());
    }

    std::size_t step = 2;  // 100 %
    static_assert(steps[2] == normal);
};
