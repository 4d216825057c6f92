#include "MonitorScheme/XMLProject.h"

#include "Common/Text.h"

XMLProject::XMLProject(const char* name, uint32_t id) : _id(id)
{
    CopyText(_name, name);
}

XMLItemTask* XMLProject::addTaskItem(uint32_t taskId, uint32_t beginTime, uint32_t endTime, uint32_t runTime)
{
    return _tasks.Emplace(XMLItemTask{taskId, beginTime, endTime, runTime});
}

XMLItemTask* XMLProject::getTaskItem(uint32_t taskId, uint32_t beginTime) const
{
    return _tasks.Find([&](const XMLItemTask& item) {
        return item._id == taskId && item._beginTime == beginTime && item._runTime == 0;
    });
}

bool XMLProject::isTaskItemExist(uint32_t taskId, uint32_t beginTime) const
{
    return getTaskItem(taskId, beginTime) != nullptr;
}

int XMLProject::delTaskItem(uint32_t taskId, uint32_t beginTime)
{
    return _tasks.Erase(getTaskItem(taskId, beginTime));
}

int XMLProject::delTaskItem(uint32_t taskId)
{
    _tasks.EraseAll([taskId](const XMLItemTask& item) { return item._id == taskId; });
    return 0;
}

int XMLProject::copy(const XMLProject* srcProj)
{
    if (!srcProj)
        return -1;
    CopyText(_name, srcProj->_name);
    _mode = srcProj->_mode;
    _id = srcProj->_id;
    _tasks.AddClonesOf(srcProj->_tasks);
    return 0;
}

std::unique_ptr<XMLProject> XMLProject::clone() const
{
    auto pClone = std::make_unique<XMLProject>("", 0);
    pClone->copy(this);
    return pClone;
}
