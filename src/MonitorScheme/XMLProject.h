#pragma once

#include "Common/OwnedList.h"
#include "MonitorScheme/XMLItemTask.h"

/// A timed plan, whose items schedule tasks by their ids.
class XMLProject
{
public:
    /// A name too long for its field is cut.
    XMLProject(const char* name, uint32_t id);

    const char* getName() const { return _name; }
    int32_t getMode() const { return _mode; }
    void setMode(int32_t mode) { _mode = mode; }
    uint32_t getId() const { return _id; }
    void setId(uint32_t id) { _id = id; }

    XMLItemTask* addTaskItem(uint32_t taskId, uint32_t beginTime, uint32_t endTime, uint32_t runTime);

    /// The first item of that task and begin time whose run time is 0, or null.
    XMLItemTask* getTaskItem(uint32_t taskId, uint32_t beginTime) const;
    bool isTaskItemExist(uint32_t taskId, uint32_t beginTime) const;
    /// Deletes what getTaskItem() finds; -1 when that is nothing, else 0.
    int delTaskItem(uint32_t taskId, uint32_t beginTime);
    /// Deletes every item of the task; always 0.
    int delTaskItem(uint32_t taskId);
    void clearTaskItems() { _tasks.Clear(); }

    XMLItemTask* firstTaskItem() { return _tasks.First(); }
    XMLItemTask* nextTaskItem() { return _tasks.Next(); }
    const auto& taskItems() const { return _tasks.items(); }

    /// The source's items are added to this project's own. -1 for null, else 0.
    int copy(const XMLProject* srcProj);
    std::unique_ptr<XMLProject> clone() const;

private:
    char _name[64] = {};
    int32_t _mode = 0;
    uint32_t _id;
    OwnedList<XMLItemTask> _tasks;
};
