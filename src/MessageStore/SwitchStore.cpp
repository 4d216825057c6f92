#include "MessageStore/SwitchStore.h"

#include "Common/TinyXml.h"

#include <orvex/ORVEX_Core_Error.h>
#include <tevo/DPrintLog.h>

namespace {

constexpr int kMissing = -1;

// Why an edit is refused, in the words of its log line; null when it is not.

constexpr const char* kNameInUse = "szName have the same name";

const char* NameTooLong(const char* szName)
{
    return ViewOf(szName).size() >= XMLTASK_NAME_LEN ? "strlen(szName)>XMLTASK_NAME_LEN-1" : nullptr;
}

const char* NameBlank(const char* szName)
{
    return szName && SwitchStore::RemoveSpacebar(szName).empty() ? "szName = \"\" " : nullptr;
}

const char* DescriptionTooLong(const char* szDesp)
{
    return ViewOf(szDesp).size() >= XMLTASK_DESCRP_LEN ? "strlen(szDesp)>XMLTASK_DESCRP_LEN-1" : nullptr;
}

const char* LayoutImpossible(int nWindows, const tagSplitInfo& split)
{
    if (nWindows < 0 || nWindows > XMLTask::kMaxWindows)
        return "m_pWindow = NULL";
    return split.nSplitCount > 0 && XMLSplit::IsTooLarge(split.nRow, split.nCol) ? "split too large"
                                                                                 : nullptr;
}

/// Logs the first reason, if there is one.
bool Refuses(const char* szOperation, std::initializer_list<const char*> reasons)
{
    for (const char* szReason : reasons) {
        if (szReason) {
            TEVO_LOG_ERROR("%s failed,reason: %s", szOperation, szReason);
            return true;
        }
    }
    return false;
}

// From the records into a new task

void BuildSplit(XMLTask& task, const tagSplitInfo& info)
{
    XMLSplit* pSplit = task.createSplit(info.nRow, info.nCol, info.nSplitCount);
    if (!pSplit)
        return;
    pSplit->createSplitWindow();
    const auto& cells = pSplit->splitWindows();
    for (size_t i = 0; i < CountIn(info.stuWnds, cells.size()); ++i) {
        const tagCustomWnd& cell = info.stuWnds[i];
        cells[i]->setSplitWindow(cell.bEnable, cell.nCombine, cell.x1, cell.y1, cell.x2, cell.y2);
    }
}

void AddChannels(XMLWindow& window, const WindowTaskInfo& info)
{
    for (const TaskChnlInfo& camera : info.chnllist) {
        if (camera.strCameraId.empty())
            continue;
        XMLChannel* pChannel =
            window.addChannel(camera.strCameraId.c_str(), camera.iStreamType, camera.iTimeSpan,
                              camera.iPresetPos, camera.iRotateDegree, 0);
        CopyText(pChannel->_osdText, camera.strCameraName);
    }
}

void BuildLayout(XMLTask& task, TaskInfo_t& info)
{
    BuildSplit(task, info.struSplitInfo);
    task.createWindows(task.getWndCount());
    const int nFilled = static_cast<int>(std::min<size_t>(task.getWndCount(), info.windowList.size()));
    for (int i = 0; i < nFilled; ++i)
        AddChannels(*task.getWindow(i), info.windowList[i]);
    info.windowList.erase(info.windowList.begin(), info.windowList.begin() + nFilled);
}

// From a task into the records

const XMLTask* TaskToRead(const XMLMonitorScheme& scheme, uint32_t iTaskId)
{
    const XMLTask* pTask = scheme.getTask(iTaskId);
    if (!pTask)
        TEVO_LOG_ERROR("LoadTaskToInfoList failed,reason: m_pTask = NULL");
    return pTask;
}

template <class Read>
int ForEachWindow(const XMLTask& task, Read read)
{
    for (int i = 0; i < task.getWndCount(); ++i) {
        const XMLWindow* pWindow = task.getWindow(i);
        if (!pWindow) {
            TEVO_LOG_ERROR("LoadTaskToInfoList failed,reason: m_pWindow = NULL");
            return kMissing;
        }
        read(i, pWindow->channels());
    }
    return ORVEX_RET_SUCCESS;
}

void ReadSplit(const XMLSplit* pSplit, tagSplitInfo& info)
{
    if (!pSplit) {
        info.nSplitCount = -1;
        return;
    }
    info = {pSplit->getRow(), pSplit->getCol(), pSplit->getCount(), {}};
    const auto& cells = pSplit->splitWindows();
    for (size_t i = 0; i < CountIn(info.stuWnds, cells.size()); ++i) {
        const XMLSplitWindow& cell = *cells[i];
        info.stuWnds[i] = {cell._enable, cell._combine, cell._x1, cell._y1, cell._x2, cell._y2};
    }
}

template <class Camera>
void ReadNumbers(const XMLChannel& channel, Camera& camera)
{
    camera.iStreamType = channel._subStream;
    camera.iTimeSpan = static_cast<int>(channel._timeSpan);
    camera.iPresetPos = channel._presetPos;
    camera.iRotateDegree = channel._rotateDegree;
}

} // namespace

bool SwitchStore::SetSwitch(const std::string& strText)
{
    const bool bNothing = HoldsNoElement(strText);
    const std::lock_guard lock(m_mtxMonitorScheme);
    return m_monitorScheme.formStream(strText.c_str()) == XML_RESULT_OK || bNothing;
}

void SwitchStore::ForgetSwitch()
{
    const std::lock_guard lock(m_mtxMonitorScheme);
    m_monitorScheme = XMLMonitorScheme();
}

int SwitchStore::AddTask(const char* szName, int iWndCount, const char* szDesp, TaskInfo_t& struTaskInfo,
                         Draft& draft)
{
    TEVO_LOG_INFO("Enter AddTask,szName = %s ,nWindows = %d,szDesp = %s,", szName, iWndCount, szDesp);
    const std::lock_guard lock(m_mtxMonitorScheme);
    if (Refuses("AddTask", {NameTooLong(szName), DescriptionTooLong(szDesp), NameBlank(szName),
                            m_monitorScheme.isTaskExist(szName) ? kNameInUse : nullptr,
                            LayoutImpossible(iWndCount, struTaskInfo.struSplitInfo)}))
        return ORVEX_CORE_ERROR_INVALID_PARAM;

    auto pTask = std::make_unique<XMLTask>(0, szName, iWndCount, szDesp, 0);
    BuildLayout(*pTask, struTaskInfo);
    draft.pScheme = m_monitorScheme.clone();
    draft.pScheme->addTask(std::move(pTask));
    draft.nAddedId = draft.pScheme->getTaskId();
    draft.strText = draft.pScheme->toString();
    return ORVEX_RET_SUCCESS;
}

int SwitchStore::ModifyTask(uint32_t iTaskId, const char* szName, int iWindows, const char* szDesp,
                            TaskInfo_t& struTaskInfo, Draft& draft)
{
    TEVO_LOG_INFO("Enter ModifyTask,taskId = %d,szName = %s ,nWindows = %d,szDesp = %s,",
                  static_cast<int>(iTaskId), TextOf(szName).c_str(), iWindows, TextOf(szDesp).c_str());
    const std::lock_guard lock(m_mtxMonitorScheme);
    const XMLTask* pNamesake = m_monitorScheme.getTask(szName);
    const XMLTask* pTask = m_monitorScheme.getTask(iTaskId);
    if (Refuses("ModifyTask",
                {pNamesake && pNamesake->getId() != iTaskId ? kNameInUse : nullptr,
                 pTask ? nullptr : "m_pTask = NULL", NameTooLong(szName), NameBlank(szName),
                 DescriptionTooLong(szDesp), LayoutImpossible(iWindows, struTaskInfo.struSplitInfo)}))
        return ORVEX_CORE_ERROR_INVALID_PARAM;

    XMLTask changed(iTaskId, szName ? szName : pTask->getName(), iWindows, szDesp ? szDesp : pTask->getDesc(),
                    pTask->getRight());
    BuildLayout(changed, struTaskInfo);
    draft.pScheme = m_monitorScheme.clone();
    *draft.pScheme->getTask(iTaskId) = std::move(changed);
    draft.strText = draft.pScheme->toString();
    return ORVEX_RET_SUCCESS;
}

int SwitchStore::DeleteTask(uint32_t iTaskId, Draft& draft)
{
    TEVO_LOG_INFO(" Enter DeleteTask,taskId = %d ", static_cast<int>(iTaskId));
    const std::lock_guard lock(m_mtxMonitorScheme);
    if (!m_monitorScheme.getTask(iTaskId))
        return kMissing;
    draft.pScheme = m_monitorScheme.clone();
    draft.pScheme->delTask(iTaskId);
    draft.strText = draft.pScheme->toString();
    return ORVEX_RET_SUCCESS;
}

void SwitchStore::AdoptDraft(Draft&& draft)
{
    const std::lock_guard lock(m_mtxMonitorScheme);
    m_monitorScheme = std::move(*draft.pScheme);
}

int SwitchStore::GetTaskInfo(uint32_t iTaskId, TaskInfo_t& taskInfo) const
{
    TEVO_LOG_INFO("Enter GetTaskInfo ");
    const std::lock_guard lock(m_mtxMonitorScheme);
    const XMLTask* pTask = TaskToRead(m_monitorScheme, iTaskId);
    if (!pTask)
        return kMissing;

    taskInfo.iTaskId = static_cast<int>(iTaskId);
    taskInfo.strTaskName = pTask->getName();
    taskInfo.strTaskDesc = pTask->getDesc();
    ReadSplit(pTask->getSplit(), taskInfo.struSplitInfo);
    taskInfo.windowList.clear();
    return ForEachWindow(*pTask, [&](int nIndex, const auto& channels) {
        WindowTaskInfo& window = taskInfo.windowList.emplace_back();
        window.iIndex = nIndex;
        for (const auto& pChannel : channels) {
            TaskChnlInfo& camera = window.chnllist.emplace_back();
            camera.strCameraName = TextOf(pChannel->_osdText);
            camera.strCameraId = TextOf(pChannel->_id);
            ReadNumbers(*pChannel, camera);
        }
    });
}

int SwitchStore::QuerySwitchInfoEx(uint32_t iTaskId, TaskInfoEx_t& taskInfo) const
{
    TEVO_LOG_INFO("Enter QuerySwitchInfoEx ");
    const std::lock_guard lock(m_mtxMonitorScheme);
    const XMLTask* pTask = TaskToRead(m_monitorScheme, iTaskId);
    if (!pTask)
        return kMissing;
    if (!taskInfo.pWindowTaskInfoEx) {
        taskInfo.nWindowTaskInfoCount = pTask->getWndCount();
        return ORVEX_RET_SUCCESS;
    }
    if (taskInfo.nWindowTaskInfoCount != pTask->getWndCount())
        return ORVEX_CORE_ERROR_INVALID_PARAM;

    taskInfo.iTaskId = static_cast<int>(iTaskId);
    CopyText(taskInfo.szTaskName, pTask->getName());
    CopyText(taskInfo.szTaskDesc, pTask->getDesc());
    return ForEachWindow(*pTask, [&](int nIndex, const auto& channels) {
        auto pCameras = std::make_unique<TaskChnlInfoEx[]>(channels.size());
        for (size_t i = 0; i < channels.size(); ++i) {
            CopyText(pCameras[i].szCameraName, channels[i]->_osdText);
            CopyText(pCameras[i].szCameraId, channels[i]->_id);
            ReadNumbers(*channels[i], pCameras[i]);
        }
        taskInfo.pWindowTaskInfoEx[nIndex] = {static_cast<int>(channels.size()), pCameras.release()};
    });
}

void SwitchStore::GetTaskList(std::map<int, std::string>& taskMap) const
{
    TEVO_LOG_INFO("Enter GetTaskList ");
    const std::lock_guard lock(m_mtxMonitorScheme);
    for (const auto& pTask : m_monitorScheme.tasks())
        taskMap.emplace(static_cast<int>(pTask->getId()), pTask->getName());
}

std::map<int, std::string> SwitchStore::TaskListOf(const std::string& strText)
{
    XMLMonitorScheme scheme;
    scheme.formStream(strText.c_str());
    std::map<int, std::string> tasks;
    for (const auto& pTask : scheme.tasks())
        tasks.emplace(static_cast<int>(pTask->getId()), pTask->getName());
    return tasks;
}

std::string SwitchStore::RemoveSpacebar(std::string strSrc)
{
    strSrc.erase(std::remove(strSrc.begin(), strSrc.end(), ' '), strSrc.end());
    return strSrc;
}
