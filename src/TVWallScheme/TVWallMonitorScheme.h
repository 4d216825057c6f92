#pragma once

#include "Common/OsdTxt.h"
#include "TVWallScheme/TVWallChnlExtern.h"
#include "TVWallScheme/TVWallProject.h"
#include "TVWallScheme/TVWallTask.h"

#include <list>
#include <set>
#include <string>
#include <utility>

using TVWallOsdTxt = OsdTxt;

namespace pugi {
class xml_document;
}

/// The document that puts tasks on a wall (XML root "TVWallScheme"): tasks, projects that schedule them, and
/// the channels that decoders fetch directly. It owns all that it hands out, and belongs to one thread.
/// Neither ids nor names are unique: a lookup gives the first match, and a null name matches nothing.
class TVWallMonitorScheme
{
public:
    // Tasks

    /// A task with the next id and with its screens. Null for a null name, and when no id is left.
    TVWallTask* addTask(const char* name, int screenTVCount, uint32_t tvWallCfgId, int taskType,
                        int nAlarmTime);
    /// The task keeps its id, and the id counter does not learn of it.
    TVWallTask* addTask(std::unique_ptr<TVWallTask> task) { return _tasks.Adopt(std::move(task)); }
    TVWallTask* getTask(int taskId);
    TVWallTask* getTask(const char* name);
    bool isTaskExist(const char* name) { return getTask(name) != nullptr; }
    /// With bDelProj, the task's items leave every project too. -1 when there is no such task.
    int delTask(int taskId, bool bDelProj) { return eraseTask(getTask(taskId), bDelProj); }
    int delTask(const char* name, bool bDelProj) { return eraseTask(getTask(name), bDelProj); }
    /// Ids start at 0 again.
    void clearTasks();
    TVWallTask* firstTask() { return _tasks.First(); }
    TVWallTask* nextTask() { return _tasks.Next(); }
    void getAllTask(std::list<TVWallTask*>& tasks);

    // Projects

    /// Null for a null name.
    TVWallProject* addProject(const char* name, TVWALL_PROJECT_TYPE type);
    TVWallProject* addProject(std::unique_ptr<TVWallProject> project);
    TVWallProject* getProject(const char* name);
    bool isProjectExist(const char* name) { return getProject(name) != nullptr; }
    /// -1 for a null name only.
    int delProject(const char* name);
    void clearProjects() { _projects.Clear(); }
    TVWallProject* firstProject() { return _projects.First(); }
    TVWallProject* nextProject() { return _projects.Next(); }
    void delTaskInProjects(int taskId);

    // External channels: see TVWallChnlExtern.

    TVWallChnlInfo* addChnlInfo(const char* chnlId, const char* ip, int port, const char* userName,
                                const char* password, int chnlNo, int type, int videoChannelNum,
                                const char* chnlName);
    TVWallChnlInfo* addChnlInfo(const TVWallChnlInfo* chnlInfo) { return _chnlExtern.addChnlInfo(chnlInfo); }
    TVWallChnlInfo* getChnlIfno(const char* chnlId) { return _chnlExtern.getChnlIfno(chnlId); }
    void DeleteExtChnl(const char* chnlId) { _chnlExtern.DeleteExtChnl(chnlId); }
    void clearExtChn() { _chnlExtern.clearExtChn(); }
    TVWallChnlInfo* firstChnlInfoItem() { return _chnlExtern.firstChnlInfoItem(); }
    TVWallChnlInfo* nextChnlInfoItem() { return _chnlExtern.nextChnlInfoItem(); }

    // Decoder ids, in byte order. None is ever removed, so each text lives as long as the document.

    /// False for a null, empty or known id.
    bool addDecodeId(const char* decodeId);
    /// Adds the decoder of every screen.
    bool getAllDecodeId();
    /// Calls getAllDecodeId() first.
    const char* firstDecodeId();
    const char* nextDecodeId();

    // Copying into another document. False when something is missing; what was copied until then stays.

    /// The task, and a project that runs it without end.
    bool getSchemeFromTaskID(int taskId, TVWallMonitorScheme* pDestScheme);
    bool getSchemeFromTaskName(const char* szTaskName, TVWallMonitorScheme* pDestScheme);
    /// The project, and the task of each of its items.
    bool getSchemeFromPrjName(const char* szPrjName, TVWallMonitorScheme* pDestScheme);
    /// Always true: external channels do not travel with a task.
    static bool setChnlInfoFromTask(const TVWallTask* pTask, TVWallMonitorScheme* pDestScheme);

    // XML. An int result is an xml_result_e. The texts carry device logins: never log them.

    /// The text for one decoder, however long: every task, but only with that decoder's screens.
    std::string toString(const char* decodeId) const;
    /// The same into a buffer. len is the length of the whole text: from buflen on, the buffer holds only its
    /// beginning.
    int toStream(char* buf, int buflen, int& len, const char* decodeId);
    /// The text with all screens of the task (wall id, task id), or of every task when either id is -1.
    std::string toString(std::pair<int, int> pairId) const;
    int toStream(char* buf, int buflen, int& len, std::pair<int, int> pairId);
    int saveFile(const char* filename);
    int packetXmlInside(pugi::xml_document& doc, const char* decodeId) const;
    int packetXmlInside(pugi::xml_document& doc, std::pair<int, int> pairId) const;

    /// Adds the text's content, with bMultTask to the tasks and projects present, else in their place. The
    /// external channels present always stay. Nothing of a text that is refused is added.
    int fromStream(const char* data, bool bMultTask);
    /// Replaces tasks, projects and external channels.
    int loadFile(const char* filename);
    int parseXmlInside(const pugi::xml_document& doc);

    const char* getErrorMsg() const { return _errorMsg.c_str(); }

private:
    int eraseTask(const TVWallTask* pTask, bool bDelProj);
    static bool copyTask(const TVWallTask* pTask, TVWallMonitorScheme* pDestScheme);
    static bool copyTaskWithProject(const TVWallTask* pTask, TVWallMonitorScheme* pDestScheme);

    OwnedList<TVWallProject> _projects;
    OwnedList<TVWallTask> _tasks;
    TVWallChnlExtern _chnlExtern;
    std::set<std::string> _decodeMap;
    Cursor<std::string> _decodeId_entery;
    int64_t _taskId = 0; ///< the next id; wide enough to stand above any that a text brings
    XmlErrorText _errorMsg;
    [[maybe_unused]] TVWallOsdTxt _osdTxt;
};
