/*
 * Holds a task's settings and its screen slots, and copies texts between fixed arrays and the
 * caller's buffers within the bounds of both.
 */
#include "TVWallScheme/TVWallTask.h"

#include <cstring>

int TVWallTask::getTVWallTaskInfo(TVWallTaskInfo& info) const
{
    info = _info;
    return 0;
}

int TVWallTask::setTVWallTaskInfo(const TVWallTaskInfo& info)
{
    _info = info;
    // The caller's arrays may lack a terminator.
    CopyText(_info.name, info.name);
    CopyText(_info.desc, info.desc);
    return 0;
}

void TVWallTask::getName(char* name, int len) const
{
    // The terminator is copied only if it fits: "Lobby" takes 6 bytes, so a len of 5 gives the
    // five letters alone.
    if (name && len > 0)
        std::memcpy(name, _info.name, std::min(CountIn(_info.name, len), ViewOf(_info.name).size() + 1));
}

void TVWallTask::getDes(char* out, int len) const
{
    if (out)
        CopyText(out, CountIn(_info.desc, len), _info.desc);
}

void TVWallTask::setDes(const char* des, int len)
{
    const size_t nSize = CountIn(_info.desc, len);
    // strnlen stops after nSize bytes, so a des at least that long needs no terminator.
    if (des)
        CopyText(_info.desc, nSize, std::string_view(des, strnlen(des, nSize)));
}

int TVWallTask::createScreenTVs(int screenTVCount)
{
    _screenTV.Clear();
    _screenTV.AddNumbered(screenTVCount);
    // Keeps the setting equal to the slots just made; the reader creates its screens from
    // screenNum.
    _info.screenNum = screenTVCount;
    return 0;
}

int TVWallTask::addScreenTVToTask(const TVWallScreenTV* pScreen)
{
    if (!pScreen)
        return -1;
    _screenTV.items().push_back(pScreen->clone());
    return getScreenTVCount() - 1;
}

int TVWallTask::copy(const TVWallTask* src)
{
    if (!src)
        return -1;
    _info = src->_info;
    // Deep copies, so the two tasks share no screen afterwards.
    _screenTV = src->_screenTV.Clones();
    return 0;
}

std::unique_ptr<TVWallTask> TVWallTask::clone() const
{
    auto pClone = std::make_unique<TVWallTask>(_id);
    pClone->copy(this);
    return pClone;
}
