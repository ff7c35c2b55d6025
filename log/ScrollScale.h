#pragma once

#include <climits>
#include <cstddef>

// Maps the first line a view shows, from 0 to maxTop (any count of lines), onto the range of a
// scroll bar, whose values are ints, and back. Up to INT_MAX it is the identity; beyond, the bar's
// values spread evenly over the lines, exact at both ends, and never decreasing either way.
class ScrollScale {
public:
    explicit ScrollScale(std::size_t maxTop = 0) : maxTop(maxTop) {}

    int BarMaximum() const { return Scaled() ? INT_MAX : int(maxTop); }
    int BarValue(std::size_t top) const
    {
        if (top >= maxTop)
            return BarMaximum();
        if (!Scaled())
            return int(top);
        return int(Wide(top) * INT_MAX / maxTop);
    }
    std::size_t TopLine(int value) const
    {
        if (value <= 0)
            return 0;
        if (value >= BarMaximum())
            return maxTop;
        if (!Scaled())
            return std::size_t(value);
        return std::size_t(Wide(value) * maxTop / INT_MAX);
    }

private:
    __extension__ typedef unsigned __int128 Wide;  // holds any size_t times INT_MAX

    bool Scaled() const { return maxTop > std::size_t(INT_MAX); }

    std::size_t maxTop;
};
