#pragma once

#include "Common/OsdTxt.h"
#include "Common/XmlDocument.h"
#include "MonitorScheme/XMLProject.h"
#include "MonitorScheme/XMLTask.h"

#include <string>

using XMLOsdTxt = OsdTxt;

class TiXmlDocument;

/// A user's monitor tasks, the timed projects that schedule them, and the OSD settings.
///
/// It takes no lock. A pointer that it hands out is valid until that object is deleted. A lookup gives the
/// first match in list order, or null.
class XMLMonitorScheme
{
public:
    // Tasks

    /// Appends a task with the next id and no windows yet; null for a null name.
    XMLTask* addTask(const char* name, int windows, const char* desc);
    /// Gives the task the next id and appends it; -1 for null, else 0.
    int addTask(std::unique_ptr<XMLTask> task);
    XMLTask* getTask(uint32_t taskId) const;
    XMLTask* getTask(const char* name) const;
    bool isTaskExist(const char* name) const { return getTask(name) != nullptr; }
    XMLTask* firstTask() { return _tasks.First(); }
    XMLTask* nextTask() { return _tasks.Next(); }
    const auto& tasks() const { return _tasks.items(); }
    /// The task's items leave every project with it. -1 when there is no such task, else 0.
    int delTask(uint32_t taskId) { return DeleteTask(getTask(taskId)); }
    int delTask(const char* name) { return DeleteTask(getTask(name)); }
    void delTaskInProjects(uint32_t taskId);
    /// Ids start at 1 again afterwards.
    void clearTasks();
    /// The last id handed out.
    uint32_t getTaskId() const { return _taskId; }

    // Projects. The id 0 means none: such a project is reached by its name only.

    /// Null for a null name or the id 0.
    XMLProject* addProject(const char* name, uint32_t id);
    /// A project without an id; null for a null name.
    XMLProject* addProject(const char* name);
    /// -1 for null, else 0.
    int addProject(std::unique_ptr<XMLProject> project) { return _projects.Add(std::move(project)); }
    XMLProject* getProject(uint32_t ProjectId) const;
    XMLProject* getProject(const char* name) const;
    bool isProjectExist(const char* name) const { return getProject(name) != nullptr; }
    XMLProject* firstProject() { return _projects.First(); }
    XMLProject* nextProject() { return _projects.Next(); }
    const auto& projects() const { return _projects.items(); }
    /// -1 for the id 0 or a null name; else 0, also when there is no such project.
    int delProject(uint32_t ProjectId);
    int delProject(const char* name);
    void clearProjects() { _projects.Clear(); }

    XMLOsdTxt& getOsdTxt() { return _osdTxt; }

    /// A copy of the tasks, the projects, the last id handed out and the OSD settings.
    std::unique_ptr<XMLMonitorScheme> clone() const;

    // XML. A failure gives a negative xml_result_e and leaves its text in getErrorMsg(). A reader that fails
    // keeps what it has read until then.

    std::string toString() const;
    /// Prints as much as fits, with a terminator; a len of buflen - 1 means that the text may be cut.
    int toStream(char* buf, int buflen, int& len);
    int saveFile(const char* filename);
    /// Appends the declaration and the whole tree; always 0.
    int packetXmlInside(TiXmlDocument& doc) const;

    /// These replace the tasks and projects, also when the text does not parse. The "NoReturn" reader is the
    /// lenient one: it requires fewer attributes, but an id of every project.
    int formStream(const char* data);
    int formStreamNoReturn(const char* data);
    int loadFile(const char* filename);

    /// These add to the tasks and projects.
    int parseXmlInside(const TiXmlDocument& doc);
    int parseXmlInsideNoReturn(const TiXmlDocument& doc);

    /// These read the tasks or the projects of a fragment leniently, with the ids that it gives them, and
    /// return the id of the last one, or 0 when there is none. The Modify forms first delete those of the
    /// same ids.
    int addTask(const char* XMLData);
    int ModifyTask(const char* XMLData);
    int addProject(const char* XMLData, bool bxml);
    int ModifyProject(const char* XMLData, std::string& oldName);

    const char* getErrorMsg() const { return _errorMsg.c_str(); }

private:
    class Reader;

    void Clear();
    uint32_t NextTaskId();
    int DeleteTask(const XMLTask* pTask);
    int FailInvalidParam() { return _errorMsg.Fail(XML_ERROR_INVALID_PARAM, "Invalid Param"); }

    OwnedList<XMLProject> _projects;
    OwnedList<XMLTask> _tasks;
    uint32_t _taskId = 0;
    XmlErrorText _errorMsg;
    XMLOsdTxt _osdTxt;
};
