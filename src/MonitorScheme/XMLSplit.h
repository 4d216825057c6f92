#pragma once

#include "Common/OwnedList.h"
#include "MonitorScheme/XMLSplitWindow.h"

#include <cstdint>

/// A task's cut of the display into rows and columns.
class XMLSplit
{
public:
    /// Every cell is an object, so two numbers from outside must not decide alone how many there are.
    static constexpr int kMaxCells = 128 * 128;

    static bool IsTooLarge(int row, int col) { return row > 0 && int64_t{row} * col > kMaxCells; }

    /// A value below 1 becomes 1.
    XMLSplit(int row, int col, int count);

    int getRow() const { return _row; }
    int getCol() const { return _col; }
    int getCount() const { return _count; }

    /// Replaces the split windows by one new one per cell, numbered from 0; by none when IsTooLarge().
    void createSplitWindow();
    XMLSplitWindow* getSplitWindow(int iIndex) const;
    XMLSplitWindow* firstSplitWindow() { return _splitWindows.First(); }
    XMLSplitWindow* nextSplitWindow() { return _splitWindows.Next(); }
    const auto& splitWindows() const { return _splitWindows.items(); }
    /// -1 for null, else 0.
    int addSplitWindow(std::unique_ptr<XMLSplitWindow> splitWindow);
    void clearSplitWindow() { _splitWindows.Clear(); }

    std::unique_ptr<XMLSplit> clone() const;

private:
    int _row;
    int _col;
    int _count;
    OwnedList<XMLSplitWindow> _splitWindows;
};
