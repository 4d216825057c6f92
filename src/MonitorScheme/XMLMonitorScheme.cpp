#include "MonitorScheme/XMLMonitorScheme.h"

namespace {

auto Named(const char* name)
{
    return [name](const auto& item) { return name && std::strcmp(item.getName(), name) == 0; };
}

auto WithId(uint32_t id)
{
    return [id](const auto& item) { return item.getId() == id; };
}

} // namespace

// A file's id creator may lag behind its ids, and a task that shared its id with another would be changed or
// deleted in that one's place.
uint32_t XMLMonitorScheme::NextTaskId()
{
    do
        ++_taskId;
    while (getTask(_taskId));
    return _taskId;
}

std::unique_ptr<XMLMonitorScheme> XMLMonitorScheme::clone() const
{
    auto pClone = std::make_unique<XMLMonitorScheme>();
    pClone->_projects = _projects.Clones();
    pClone->_tasks = _tasks.Clones();
    pClone->_taskId = _taskId;
    pClone->_osdTxt = _osdTxt;
    return pClone;
}

XMLTask* XMLMonitorScheme::addTask(const char* name, int windows, const char* desc)
{
    return name ? _tasks.Emplace(NextTaskId(), name, windows, desc, 0) : nullptr;
}

int XMLMonitorScheme::addTask(std::unique_ptr<XMLTask> task)
{
    if (task)
        task->setId(NextTaskId());
    return _tasks.Add(std::move(task));
}

XMLTask* XMLMonitorScheme::getTask(uint32_t taskId) const
{
    return _tasks.Find(WithId(taskId));
}

XMLTask* XMLMonitorScheme::getTask(const char* name) const
{
    return _tasks.Find(Named(name));
}

int XMLMonitorScheme::DeleteTask(const XMLTask* pTask)
{
    if (pTask)
        delTaskInProjects(pTask->getId());
    return _tasks.Erase(pTask);
}

void XMLMonitorScheme::delTaskInProjects(uint32_t taskId)
{
    for (const auto& pProject : projects())
        pProject->delTaskItem(taskId);
}

void XMLMonitorScheme::clearTasks()
{
    _tasks.Clear();
    _taskId = 0;
}

XMLProject* XMLMonitorScheme::addProject(const char* name, uint32_t id)
{
    return name && id != 0 ? _projects.Emplace(name, id) : nullptr;
}

XMLProject* XMLMonitorScheme::addProject(const char* name)
{
    return name ? _projects.Emplace(name, 0) : nullptr;
}

XMLProject* XMLMonitorScheme::getProject(uint32_t ProjectId) const
{
    return ProjectId != 0 ? _projects.Find(WithId(ProjectId)) : nullptr;
}

XMLProject* XMLMonitorScheme::getProject(const char* name) const
{
    return _projects.Find(Named(name));
}

int XMLMonitorScheme::delProject(uint32_t ProjectId)
{
    _projects.Erase(getProject(ProjectId));
    return ProjectId != 0 ? 0 : -1;
}

int XMLMonitorScheme::delProject(const char* name)
{
    _projects.Erase(getProject(name));
    return name ? 0 : -1;
}

void XMLMonitorScheme::Clear()
{
    clearProjects();
    clearTasks();
}
