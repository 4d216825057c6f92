#include "MonitorScheme/XMLTask.h"

#include "Common/Text.h"

namespace {

bool IsSlot(int idx)
{
    return idx >= 0 && idx < XMLTask::kMaxWindows;
}

} // namespace

XMLTask::XMLTask(uint32_t id, const char* name, int wndCount, const char* desc, int taskRight)
    : _wndCount(wndCount), _right(taskRight), _id(id)
{
    setName(name);
    setDesc(desc);
}

void XMLTask::setName(const char* name)
{
    CopyText(_name, name);
}

void XMLTask::setDesc(const char* desc)
{
    CopyText(_desc, desc);
}

XMLWindow* XMLTask::getWindow(int idx) const
{
    return IsSlot(idx) ? _windows[idx].get() : nullptr;
}

int XMLTask::addWindow(std::unique_ptr<XMLWindow> window)
{
    const int idx = window ? window->getIndex() : -1;
    if (!IsSlot(idx) || _windows[idx])
        return -1;
    _windows[idx] = std::move(window);
    return 0;
}

int XMLTask::createWindows(int count)
{
    if (count > kMaxWindows)
        return -1;
    FillSlots(0, count);
    _wndCount = count;
    return 0;
}

int XMLTask::changeWindows(int count)
{
    if (count < 0 || count > kMaxWindows || _wndCount > kMaxWindows)
        return -1;
    FillSlots(std::max(_wndCount, 0), count);
    for (int i = count; i < _wndCount; ++i)
        _windows[i].reset();
    _wndCount = count;
    return 0;
}

void XMLTask::clearWindows()
{
    for (auto& pWindow : _windows)
        pWindow.reset();
    _wndCount = 0;
}

void XMLTask::FillSlots(int nBegin, int nEnd)
{
    for (int i = nBegin; i < nEnd; ++i) {
        if (!_windows[i])
            _windows[i] = std::make_unique<XMLWindow>(i);
    }
}

XMLSplit* XMLTask::createSplit(int row, int col, int count)
{
    if (row < 1 || col < 1 || count < 1)
        return nullptr;
    if (!_split && !XMLSplit::IsTooLarge(row, col))
        _split = std::make_unique<XMLSplit>(row, col, count);
    return _split.get();
}

int XMLTask::copy(const XMLTask* srcTask)
{
    if (!srcTask)
        return -1;
    if (srcTask == this)
        return 0;
    if (_wndCount != 0)
        clearWindows();
    for (int i = 0; i < std::min(srcTask->_wndCount, kMaxWindows); ++i) {
        if (srcTask->_windows[i])
            _windows[i] = srcTask->_windows[i]->clone();
    }
    _id = srcTask->_id;
    setName(srcTask->_name);
    _wndCount = srcTask->_wndCount;
    setDesc(srcTask->_desc);
    _right = srcTask->_right;
    if (srcTask->_split)
        _split = srcTask->_split->clone();
    return 0;
}

std::unique_ptr<XMLTask> XMLTask::clone() const
{
    auto pClone = std::make_unique<XMLTask>(0, "", 0, "", 0);
    pClone->copy(this);
    return pClone;
}
