#pragma once

#include <memory>

/// One cell of a split layout.
struct XMLSplitWindow
{
    explicit XMLSplitWindow(int idx) : _index(idx) {}

    void setSplitWindow(bool enable, int combine, int x1, int y1, int x2, int y2)
    {
        _enable = enable;
        _combine = combine;
        _x1 = x1;
        _y1 = y1;
        _x2 = x2;
        _y2 = y2;
    }

    std::unique_ptr<XMLSplitWindow> clone() const { return std::make_unique<XMLSplitWindow>(*this); }

    int _index;
    bool _enable = false;
    int _combine = 0;
    int _x1 = 0;
    int _y1 = 0;
    int _x2 = 0;
    int _y2 = 0;
};
