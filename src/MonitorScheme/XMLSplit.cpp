#include "MonitorScheme/XMLSplit.h"

XMLSplit::XMLSplit(int row, int col, int count)
    : _row(std::max(row, 1)), _col(std::max(col, 1)), _count(std::max(count, 1))
{}

void XMLSplit::createSplitWindow()
{
    clearSplitWindow();
    if (!IsTooLarge(_row, _col))
        _splitWindows.AddNumbered(_row * _col);
}

XMLSplitWindow* XMLSplit::getSplitWindow(int iIndex) const
{
    return _splitWindows.Find([iIndex](const XMLSplitWindow& cell) { return cell._index == iIndex; });
}

int XMLSplit::addSplitWindow(std::unique_ptr<XMLSplitWindow> splitWindow)
{
    return _splitWindows.Add(std::move(splitWindow));
}

std::unique_ptr<XMLSplit> XMLSplit::clone() const
{
    auto pClone = std::make_unique<XMLSplit>(_row, _col, _count);
    pClone->_splitWindows.AddClonesOf(_splitWindows);
    return pClone;
}
