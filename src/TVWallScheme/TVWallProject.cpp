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
    const TVWallItemTask item{taskId, beginTime, endTime, static_cast<int>(span)};
    return owned::Append(_tasks, item.clone());
}

TVWallItemTask* TVWallProject::getTaskItem(int taskId, uint32_t beginTime)
{
    return owned::Find(_tasks, [=](const TVWallItemTask& item) {
        return item._id == taskId && static_cast<uint32_t>(item._beginTime) == beginTime;
    });
}

int TVWallProject::delTaskItem(int taskId, uint32_t beginTime)
{
    return owned::Erase(_tasks, getTaskItem(taskId, beginTime)) ? 0 : -1;
}

int TVWallProject::delTaskItem(int taskId)
{
    owned::EraseAll(_tasks, [taskId](const TVWallItemTask& item) { return item._id == taskId; });
    return 0;
}

int TVWallProject::copy(const TVWallProject* srcProj)
{
    if (!srcProj)
        return -1;
    CopyText(_name, srcProj->_name);
    m_type = srcProj->m_type;
    _tasks = owned::CloneAll(srcProj->_tasks);
    return 0;
}

std::unique_ptr<TVWallProject> TVWallProject::clone() const
{
    auto pClone = std::make_unique<TVWallProject>();
    pClone->copy(this);
    return pClone;
}
