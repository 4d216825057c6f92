#include "TVWallScheme/TVWallProject.h"

#include "Common/Text.h"

TVWallProject::TVWallProject(const char* name, TVWALL_PROJECT_TYPE type) : m_type(type)
{
    CopyText(_name, name);
}

bool TVWallProject::hasName(const char* name) const
{
    return name && ViewOf(name).substr(0, sizeof(_name) - 1) == ViewOf(_name);
}

TVWallItemTask* TVWallProject::addTaskItem(int taskId, int beginTime, uint32_t endTime, uint32_t span)
{
    return _tasks.Emplace(TVWallItemTask{taskId, beginTime, endTime, static_cast<int>(span)});
}

TVWallItemTask* TVWallProject::getTaskItem(int taskId, uint32_t beginTime)
{
    return _tasks.Find([=](const TVWallItemTask& item) {
        return item._id == taskId && static_cast<uint32_t>(item._beginTime) == beginTime;
    });
}

int TVWallProject::delTaskItem(int taskId, uint32_t beginTime)
{
    return _tasks.Erase(getTaskItem(taskId, beginTime));
}

int TVWallProject::delTaskItem(int taskId)
{
    _tasks.EraseAll([taskId](const TVWallItemTask& item) { return item._id == taskId; });
    return 0;
}

int TVWallProject::copy(const TVWallProject* srcProj)
{
    if (!srcProj)
        return -1;
    CopyText(_name, srcProj->_name);
    m_type = srcProj->m_type;
    _tasks = srcProj->_tasks.Clones();
    return 0;
}

std::unique_ptr<TVWallProject> TVWallProject::clone() const
{
    auto pClone = std::make_unique<TVWallProject>();
    pClone->copy(this);
    return pClone;
}
