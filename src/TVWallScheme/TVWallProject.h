#pragma once

#include "Common/OwnedList.h"
#include "TVWallScheme/TVWallItemTask.h"

enum TVWALL_PROJECT_TYPE : int
{
    TIMING_PROJECT = 0,
    RELATIVE_TIME_PROJECT = 1,
};

/// A plan that schedules tasks by their ids.
class TVWallProject
{
public:
    TVWallProject() = default;
    /// The name is cut to 255 characters.
    TVWallProject(const char* name, TVWALL_PROJECT_TYPE type);

    const char* getName() const { return _name; }
    /// The key is cut as the name was.
    bool hasName(const char* name) const;
    TVWALL_PROJECT_TYPE getType() const { return m_type; }

    /// Appends an item, also when an equal one is there.
    TVWallItemTask* addTaskItem(int taskId, int beginTime, uint32_t endTime, uint32_t span);
    TVWallItemTask* getTaskItem(int taskId, uint32_t beginTime);
    bool isTaskItemExist(int taskId, uint32_t beginTime) { return getTaskItem(taskId, beginTime) != nullptr; }
    /// Deletes the first such item; -1 when there is none.
    int delTaskItem(int taskId, uint32_t beginTime);
    /// Deletes every item of the task; always 0.
    int delTaskItem(int taskId);
    void clearTaskItems() { _tasks.Clear(); }

    const OwnedList<TVWallItemTask>& taskItems() const { return _tasks; }
    TVWallItemTask* firstTaskItem() { return _tasks.First(); }
    TVWallItemTask* nextTaskItem() { return _tasks.Next(); }

    /// -1 for null.
    int copy(const TVWallProject* srcProj);
    std::unique_ptr<TVWallProject> clone() const;

private:
    char _name[256] = {};
    TVWALL_PROJECT_TYPE m_type = TIMING_PROJECT;
    OwnedList<TVWallItemTask> _tasks;
};
