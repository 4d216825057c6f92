#include "TVWallScheme/TVWallMonitorScheme.h"

#include <limits>

TVWallTask* TVWallMonitorScheme::addTask(const char* name, int screenTVCount, uint32_t tvWallCfgId,
                                         int taskType, int nAlarmTime)
{
    if (!name || _taskId > std::numeric_limits<int>::max())
        return nullptr;
    TVWallTaskInfo info;
    CopyText(info.name, name);
    info.tvWallCfgId = tvWallCfgId;
    info.taskType = taskType;
    info.isAlarmTime = nAlarmTime;

    auto pTask = std::make_unique<TVWallTask>(static_cast<int>(_taskId++));
    pTask->setTVWallTaskInfo(info);
    pTask->createScreenTVs(screenTVCount);
    return addTask(std::move(pTask));
}

TVWallTask* TVWallMonitorScheme::getTask(int taskId)
{
    return _tasks.Find([taskId](const TVWallTask& task) { return task.getId() == taskId; });
}

TVWallTask* TVWallMonitorScheme::getTask(const char* name)
{
    if (!name)
        return nullptr;
    return _tasks.Find([name](const TVWallTask& task) { return ViewOf(task.info().name) == name; });
}

int TVWallMonitorScheme::eraseTask(const TVWallTask* pTask, bool bDelProj)
{
    if (pTask && bDelProj)
        delTaskInProjects(pTask->getId());
    return _tasks.Erase(pTask);
}

void TVWallMonitorScheme::clearTasks()
{
    _tasks.Clear();
    _taskId = 0;
}

void TVWallMonitorScheme::getAllTask(std::list<TVWallTask*>& tasks)
{
    tasks.clear();
    for (const auto& pTask : _tasks)
        tasks.push_back(pTask.get());
}

TVWallProject* TVWallMonitorScheme::addProject(const char* name, TVWALL_PROJECT_TYPE type)
{
    return name ? addProject(std::make_unique<TVWallProject>(name, type)) : nullptr;
}

TVWallProject* TVWallMonitorScheme::addProject(std::unique_ptr<TVWallProject> project)
{
    return _projects.Adopt(std::move(project));
}

TVWallProject* TVWallMonitorScheme::getProject(const char* name)
{
    return _projects.Find([name](const TVWallProject& project) { return project.hasName(name); });
}

int TVWallMonitorScheme::delProject(const char* name)
{
    if (!name)
        return -1;
    _projects.Erase(getProject(name));
    return 0;
}

void TVWallMonitorScheme::delTaskInProjects(int taskId)
{
    for (const auto& pProject : _projects)
        pProject->delTaskItem(taskId);
}

TVWallChnlInfo* TVWallMonitorScheme::addChnlInfo(const char* chnlId, const char* ip, int port,
                                                 const char* userName, const char* password, int chnlNo,
                                                 int type, int videoChannelNum, const char* chnlName)
{
    return _chnlExtern.addChnlInfo(chnlId, ip, port, userName, password, chnlNo, type, videoChannelNum,
                                   chnlName);
}

bool TVWallMonitorScheme::addDecodeId(const char* decodeId)
{
    return !ViewOf(decodeId).empty() && _decodeMap.insert(decodeId).second;
}

bool TVWallMonitorScheme::getAllDecodeId()
{
    for (const auto& pTask : _tasks) {
        for (const auto& pScreen : pTask->screenSlots()) {
            if (pScreen)
                addDecodeId(pScreen->info().decodeId);
        }
    }
    return true;
}

const char* TVWallMonitorScheme::firstDecodeId()
{
    getAllDecodeId();
    const std::string* pId = _decodeId_entery.First(_decodeMap);
    return pId ? pId->c_str() : nullptr;
}

const char* TVWallMonitorScheme::nextDecodeId()
{
    const std::string* pId = _decodeId_entery.Next(_decodeMap);
    return pId ? pId->c_str() : nullptr;
}

bool TVWallMonitorScheme::getSchemeFromTaskID(int taskId, TVWallMonitorScheme* pDestScheme)
{
    return copyTaskWithProject(getTask(taskId), pDestScheme);
}

bool TVWallMonitorScheme::getSchemeFromTaskName(const char* szTaskName, TVWallMonitorScheme* pDestScheme)
{
    return copyTaskWithProject(getTask(szTaskName), pDestScheme);
}

bool TVWallMonitorScheme::getSchemeFromPrjName(const char* szPrjName, TVWallMonitorScheme* pDestScheme)
{
    const TVWallProject* pProject = getProject(szPrjName);
    if (!pProject || !pDestScheme)
        return false;
    pDestScheme->addProject(pProject->clone());
    for (const auto& pItem : pProject->taskItems()) {
        if (!copyTask(getTask(pItem->_id), pDestScheme))
            return false;
    }
    return true;
}

bool TVWallMonitorScheme::setChnlInfoFromTask(const TVWallTask* /*pTask*/,
                                              TVWallMonitorScheme* /*pDestScheme*/)
{
    return true;
}

bool TVWallMonitorScheme::copyTask(const TVWallTask* pTask, TVWallMonitorScheme* pDestScheme)
{
    if (!pTask || !pDestScheme)
        return false;
    pDestScheme->addTask(pTask->clone());
    return setChnlInfoFromTask(pTask, pDestScheme);
}

bool TVWallMonitorScheme::copyTaskWithProject(const TVWallTask* pTask, TVWallMonitorScheme* pDestScheme)
{
    if (!copyTask(pTask, pDestScheme))
        return false;
    pDestScheme->addProject("NewTmpName", TIMING_PROJECT)
        ->addTaskItem(pTask->getId(), -1, std::numeric_limits<uint32_t>::max(), 0);
    return true;
}
