#pragma once

#include "MessageStore/ResultStores.h"
#include "MonitorScheme/XMLMonitorScheme.h"

#include <orvex/define/switch.h>

/// The instance's copy of the user's switch tasks.
class SwitchStore
{
public:
    static constexpr const char* STR_SWITCH_XML = "task.xml";

    /// A fetched text waits here for its caller, who alone knows whether it is still news.
    void PutSwitchText(int nSeq, std::string_view text) { m_mapSwitchText.Put(nSeq, std::string(text)); }
    std::optional<std::string> TakeSwitchText(int nSeq) { return m_mapSwitchText.Take(nSeq); }

    /// Replaces the tasks and projects by as much of the text as can be read. False when that leaves part of
    /// it behind, which an upload of the document would then destroy: a text that does not parse, or whose
    /// root is not a monitor scheme. A text without any element holds nothing to leave behind.
    bool SetSwitch(const std::string& strText);
    /// Drops the OSD settings too, which outlast SetSwitch().
    void ForgetSwitch();

    /// An edit made on a copy of the document, which takes the document's place only once its upload is out.
    struct Draft
    {
        std::unique_ptr<XMLMonitorScheme> pScheme;
        std::string strText;   ///< the whole copy's, to upload
        uint32_t nAddedId = 0; ///< of the task that AddTask() added
    };

    // An edit gives 0 and its draft, or fails; either way the document is as it was. It fills the task's
    // windows from the front of the record's windowList, and takes the entries that it used out of it.

    /// 1009 when refused.
    int AddTask(const char* szName, int iWndCount, const char* szDesp, TaskInfo_t& struTaskInfo,
                Draft& draft);
    /// 1009 when refused or when there is no such task. A null name or description keeps the task's.
    int ModifyTask(uint32_t iTaskId, const char* szName, int iWindows, const char* szDesp,
                   TaskInfo_t& struTaskInfo, Draft& draft);
    /// -1 when there is no such task.
    int DeleteTask(uint32_t iTaskId, Draft& draft);
    /// Puts the draft in the document's place. The caller has let no other edit, and no fetch, change the
    /// document since the draft was made.
    void AdoptDraft(Draft&& draft);

    /// -1 when the task or one of its windows is missing.
    int GetTaskInfo(uint32_t iTaskId, TaskInfo_t& taskInfo) const;
    /// The same, or 1009 for a wrong window count. The caller owns the channel arrays, which come from new[].
    int QuerySwitchInfoEx(uint32_t iTaskId, TaskInfoEx_t& taskInfo) const;
    /// Adds the names of the tasks whose ids the map does not hold yet.
    void GetTaskList(std::map<int, std::string>& taskMap) const;
    /// The names of the tasks, by id, of as much of a text as can be read.
    static std::map<int, std::string> TaskListOf(const std::string& strText);

    /// The tasks that the calling thread's last count of the list counted, for its copy of the list. A count
    /// that failed leaves none.
    void HandCountedTasks(std::map<int, std::string> tasks) { m_countedTasks.Set(std::move(tasks)); }
    void ForgetCountedTasks() { m_countedTasks.Take(); }
    std::optional<std::map<int, std::string>> CountedTasks()
    {
        std::optional<std::map<int, std::string>> tasks;
        m_countedTasks.With([&](const std::map<int, std::string>& counted) { tasks = counted; });
        return tasks;
    }

    static std::string RemoveSpacebar(std::string strSrc);

private:
    AnswerStore<std::string> m_mapSwitchText;
    PerThread<std::map<int, std::string>> m_countedTasks;
    mutable std::mutex m_mtxMonitorScheme;
    XMLMonitorScheme m_monitorScheme;
};
