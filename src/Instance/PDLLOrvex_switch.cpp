#include "Common/Text.h"
#include "Instance/PDLLOrvex.h"

#include <tevo/Deadline.h>

namespace {

/// None for a record without windows, a negative count or a missing array.
std::optional<TaskInfo> ToTaskInfo(const TaskInfoEx_t& record)
{
    if (record.nWindowTaskInfoCount <= 0 || !record.pWindowTaskInfoEx)
        return std::nullopt;
    TaskInfo task;
    for (int w = 0; w < record.nWindowTaskInfoCount; ++w) {
        const auto& [nCameras, pCameras] = record.pWindowTaskInfoEx[w];
        if (nCameras < 0 || (nCameras > 0 && !pCameras))
            return std::nullopt;
        WindowTaskInfo& window = task.windowList.emplace_back();
        for (int c = 0; c < nCameras; ++c) {
            const TaskChnlInfoEx& camera = pCameras[c];
            window.chnllist.push_back({TextOf(camera.szCameraName), TextOf(camera.szCameraId),
                                       camera.iStreamType, camera.iTimeSpan, camera.iPresetPos,
                                       camera.iRotateDegree});
        }
    }
    return task;
}

TaskInfo OneWindowTask(const WindowTaskInfo_t& window)
{
    TaskInfo task;
    task.windowList.push_back(window);
    return task;
}

/// Names whose files the session reaches. The kept login alone does not tell: it misses one that the platform
/// accepted after its caller had given up, and is ahead of the session between the two steps of another.
std::string AccountOf(const Orvex::Login_Info_t& login, const SessionStore& session)
{
    uint32_t nUserId = 0;
    session.GetUserID(nUserId);
    return tevo::Format("%u %s %u %s", nUserId, TextOf(login.szIp).c_str(), login.nPort,
                        TextOf(login.szUsername).c_str());
}

} // namespace

// The file on the platform
//
// The platform serves one login's requests in the order in which they were sent. So requests for the file are
// sent, and numbered, under one lock, and the document only ever moves on to the outcome of a later one: an
// answer that an edit or another fetch has overtaken is dropped. That lock is never held across a wait. Edits
// also take turns, from their fetch to the sending of their upload, so that no other edit comes between the
// text that one fetched and the text that it uploads; an edit waits for its turn only until its deadline. A
// read waits for no edit.

std::optional<int> CPDLLOrvex::AdoptSwitch(uint64_t nRequest, int nSeq, int nRet, bool bMayBeMissing,
                                           std::string strAccount, std::unique_lock<std::mutex>& lock,
                                           std::optional<std::string>* pFetched)
{
    const bool bMissing = bMayBeMissing && nRet == ORVEX_RET_CMS_ERR_NOT_FOUND;
    const std::optional<std::string> text = bMissing ? "" : m_pMessageQueue->TakeSwitchText(nSeq);
    if (nRet != ORVEX_RET_SUCCESS && !bMissing)
        return nRet;
    if (!text) // the answer held some other file
        return std::nullopt;
    if (pFetched)
        *pFetched = text;

    lock.lock();
    if (nRequest > m_switchFile.nDocumentRequest) {
        if (m_switchFile.account != strAccount)
            m_pMessageQueue->ForgetSwitch();
        m_switchFile.nDocumentRequest = nRequest;
        m_switchFile.account.reset(); // should the reading throw, the next edit fetches anew
        m_switchFile.bReadWhole = m_pMessageQueue->SetSwitch(*text);
        m_switchFile.account = std::move(strAccount);
    }
    return ORVEX_RET_SUCCESS;
}

std::optional<int> CPDLLOrvex::FetchSwitch(int nTimeout, bool bMayBeMissing,
                                           std::unique_lock<std::mutex>& lock,
                                           std::optional<std::string>* pFetched)
{
    std::string strAccount = AccountOf(m_lastLoginInfo.Get(), *m_pMessageQueue);
    lock.lock();
    const uint64_t nRequest = ++m_switchFile.nRequests;
    const int nSeq = RequestUserFile(SwitchStore::STR_SWITCH_XML);
    lock.unlock();

    const int nRet = Await(nSeq, nTimeout);
    return AdoptSwitch(nRequest, nSeq, nRet, bMayBeMissing, std::move(strAccount), lock, pFetched);
}

int CPDLLOrvex::FetchSwitch(int nTimeout)
{
    std::unique_lock lock(m_switchFile.mutex, std::defer_lock);
    return FetchSwitch(nTimeout, false, lock).value_or(ORVEX_RET_SUCCESS);
}

template <class Edit>
int CPDLLOrvex::EditSwitch(int nTimeout, Edit edit, uint32_t* pAddedId)
{
    const tevo::Deadline deadline(nTimeout);
    int nSeq = -1;
    {
        const tevo::TimedMutexGuard turn(m_switchFile.editTurn, deadline);
        if (!turn)
            return ORVEX_CORE_ERROR_TIMEOUT;
        std::unique_lock lock(m_switchFile.mutex, std::defer_lock);
        const std::optional<int> fetched = FetchSwitch(deadline.RemainingMs(), true, lock);
        if (!fetched)
            return ORVEX_CORE_ERROR_SYNCFUN_ERROR;
        if (*fetched != ORVEX_RET_SUCCESS)
            return *fetched;
        if (!m_switchFile.bReadWhole) // uploading it would lose what could not be read
            return ORVEX_CORE_ERROR_SYNCFUN_ERROR;

        SwitchStore::Draft draft;
        if (const int nRet = edit(draft); nRet != ORVEX_RET_SUCCESS)
            return nRet;
        const uint64_t nUpload = ++m_switchFile.nRequests;
        nSeq = SendUserFile(SwitchStore::STR_SWITCH_XML, draft.strText.c_str());
        if (nSeq >= 0) {
            m_switchFile.nDocumentRequest = nUpload;
            if (pAddedId)
                *pAddedId = draft.nAddedId;
            m_pMessageQueue->AdoptDraft(std::move(draft));
        }
        // The edit fetched the list too: the thread lists what the edit left, as after a count.
        std::map<int, std::string> tasks;
        m_pMessageQueue->GetTaskList(tasks);
        m_pMessageQueue->HandCountedTasks(std::move(tasks));
    }
    return Await(nSeq, deadline.RemainingMs());
}

int CPDLLOrvex::SaveSwitch(const char* szSwitch, int nTimeout)
{
    return Await(SendUserFile(SwitchStore::STR_SWITCH_XML, szSwitch), nTimeout);
}

// Edits

int CPDLLOrvex::AddSwitchEx(unsigned int& iTaskId, int nWindowCount, const TaskInfoEx_t& struTaskInfoEx,
                            int nTimeout)
{
    std::optional<TaskInfo> task = ToTaskInfo(struTaskInfoEx);
    if (!task)
        return ORVEX_CORE_ERROR_INVALID_PARAM;
    return EditSwitch(
        nTimeout,
        [&](SwitchStore::Draft& draft) {
            return m_pMessageQueue->AddTask(TextOf(struTaskInfoEx.szTaskName).c_str(), nWindowCount,
                                            TextOf(struTaskInfoEx.szTaskDesc).c_str(), *task, draft);
        },
        &iTaskId);
}

int CPDLLOrvex::ModifySwitchEx(unsigned int iTaskId, int nWindowCount, const TaskInfoEx_t& struTaskInfoEx,
                               int nTimeout)
{
    std::optional<TaskInfo> task = ToTaskInfo(struTaskInfoEx);
    if (!task)
        return ORVEX_CORE_ERROR_INVALID_PARAM;
    return ModifyTaskEx(iTaskId, TextOf(struTaskInfoEx.szTaskName).c_str(), nWindowCount,
                        TextOf(struTaskInfoEx.szTaskDesc).c_str(), *task, nTimeout);
}

int CPDLLOrvex::AddTaskEx(uint32_t& iTaskId, const char* szName, int iWndCount, const char* szDesp,
                          TaskInfo_t& struTaskInfo, int nTimeout)
{
    uint32_t iNewId = 0;
    const int nRet = EditSwitch(
        nTimeout,
        [&](SwitchStore::Draft& draft) {
            return m_pMessageQueue->AddTask(szName, iWndCount, szDesp, struTaskInfo, draft);
        },
        &iNewId);
    if (nRet == ORVEX_RET_SUCCESS)
        iTaskId = iNewId;
    return nRet;
}

int CPDLLOrvex::ModifyTaskEx(uint32_t iTaskId, const char* szName, int iWindows, const char* szDesp,
                             TaskInfo_t& struTaskInfo, int nTimeout)
{
    return EditSwitch(nTimeout, [&](SwitchStore::Draft& draft) {
        return m_pMessageQueue->ModifyTask(iTaskId, szName, iWindows, szDesp, struTaskInfo, draft);
    });
}

int CPDLLOrvex::AddTask(uint32_t& iTaskId, const char* szName, const char* szDesp,
                        const WindowTaskInfo_t& windowList, int nTimeout)
{
    TaskInfo task = OneWindowTask(windowList);
    return AddTaskEx(iTaskId, szName, 1, szDesp, task, nTimeout);
}

int CPDLLOrvex::ModifyTask(uint32_t iTaskId, const char* szName, const char* szDesp,
                           const WindowTaskInfo_t& windowList, int nTimeout)
{
    TaskInfo task = OneWindowTask(windowList);
    return ModifyTaskEx(iTaskId, szName, 1, szDesp, task, nTimeout);
}

int CPDLLOrvex::DeleteTask(uint32_t iTaskId, int nTimeout)
{
    return EditSwitch(nTimeout,
                      [&](SwitchStore::Draft& draft) { return m_pMessageQueue->DeleteTask(iTaskId, draft); });
}

// Reads

// The count hands the calling thread the tasks of the text that its own fetch brought, so that neither a
// later fetch nor an edit of another thread changes what its GetSwitchList() writes.
int CPDLLOrvex::QuerySwitchList(int& nSwitchTaskCount, int nTimeout)
{
    std::optional<std::string> fetched;
    std::map<int, std::string> tasks;
    int nRet = ORVEX_RET_SUCCESS;
    {
        std::unique_lock lock(m_switchFile.mutex, std::defer_lock);
        nRet = FetchSwitch(nTimeout, false, lock, &fetched).value_or(ORVEX_RET_SUCCESS);
    }
    if (nRet != ORVEX_RET_SUCCESS) {
        m_pMessageQueue->ForgetCountedTasks();
        return nRet;
    }
    if (fetched)
        tasks = SwitchStore::TaskListOf(*fetched);
    else // the answer held some other file: the copy's tasks, as the reading functions see them
        m_pMessageQueue->GetTaskList(tasks);
    nSwitchTaskCount = static_cast<int>(tasks.size());
    m_pMessageQueue->HandCountedTasks(std::move(tasks));
    return nRet;
}

int CPDLLOrvex::GetSwitchList(std::map<int, std::string>& mapTaskInfo, int nTimeout)
{
    const int nRet = FetchSwitch(nTimeout);
    if (nRet == ORVEX_RET_SUCCESS)
        m_pMessageQueue->GetTaskList(mapTaskInfo);
    return nRet;
}

int CPDLLOrvex::GetSwitchList(Switch_Task_Info_t& switchTaskInfo)
{
    const std::optional<std::map<int, std::string>> counted = m_pMessageQueue->CountedTasks();
    if (!counted || switchTaskInfo.nCount != static_cast<int>(counted->size()))
        return ORVEX_CORE_ERROR_INVALID_PARAM;
    const std::map<int, std::string>& tasks = *counted;
    Single_Switch_Task_Info_t* pEntry = switchTaskInfo.pSingleTaskInfo;
    for (const auto& [nId, strName] : tasks) {
        pEntry->nTaskId = nId;
        CopyText(pEntry->szTaskName, strName);
        ++pEntry;
    }
    return ORVEX_RET_SUCCESS;
}

int CPDLLOrvex::GetTaskInfo(uint32_t iTaskId, TaskInfo_t& taskInfo)
{
    return m_pMessageQueue->GetTaskInfo(iTaskId, taskInfo);
}

int CPDLLOrvex::QuerySwitchInfoEx(unsigned int iTaskId, TaskInfoEx_t& taskInfo)
{
    return m_pMessageQueue->QuerySwitchInfoEx(iTaskId, taskInfo);
}

int CPDLLOrvex::FreeTaskChnlInfoEx(TaskChnlInfoEx_t* pTaskChnlInfoEx)
{
    delete[] pTaskChnlInfoEx;
    return ORVEX_RET_SUCCESS;
}
