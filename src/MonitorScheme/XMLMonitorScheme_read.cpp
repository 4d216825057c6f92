#include "MonitorScheme/XMLMonitorScheme.h"

#include "MonitorScheme/SchemeReader.h"

int XMLMonitorScheme::formStream(const char* data)
{
    if (data)
        Clear();
    Reader reader(*this, Reader::Strict);
    return reader.Open(data) && reader.ReadAll() ? XML_RESULT_OK : reader.Failure();
}

int XMLMonitorScheme::formStreamNoReturn(const char* data)
{
    if (data)
        Clear();
    Reader reader(*this, Reader::Lenient);
    return reader.Open(data) && reader.ReadAll() ? XML_RESULT_OK : reader.Failure();
}

int XMLMonitorScheme::loadFile(const char* filename)
{
    if (!filename)
        return FailInvalidParam();
    Clear();
    TiXmlDocument doc;
    return LoadXml(doc, filename) ? parseXmlInside(doc)
                                  : _errorMsg.Fail(XML_ERROR_FAILED, "Load File Failed");
}

int XMLMonitorScheme::parseXmlInside(const TiXmlDocument& doc)
{
    Reader reader(*this, Reader::Strict);
    return reader.Open(doc) && reader.ReadAll() ? XML_RESULT_OK : reader.Failure();
}

int XMLMonitorScheme::parseXmlInsideNoReturn(const TiXmlDocument& doc)
{
    Reader reader(*this, Reader::Lenient);
    return reader.Open(doc) && reader.ReadAll() ? XML_RESULT_OK : reader.Failure();
}

int XMLMonitorScheme::addTask(const char* XMLData)
{
    Reader reader(*this, Reader::Lenient);
    return reader.Open(XMLData) && reader.ReadTasks() ? reader.LastId() : reader.Failure();
}

int XMLMonitorScheme::ModifyTask(const char* XMLData)
{
    Reader reader(*this, Reader::Lenient);
    const bool bRead = reader.Open(XMLData) && reader.DeleteReplacedTasks() && reader.ReadTasks();
    return bRead ? reader.LastId() : reader.Failure();
}

int XMLMonitorScheme::addProject(const char* XMLData, bool /*bxml*/)
{
    Reader reader(*this, Reader::Lenient);
    return reader.Open(XMLData) && reader.ReadProjects() ? reader.LastId() : reader.Failure();
}

int XMLMonitorScheme::ModifyProject(const char* XMLData, std::string& oldName)
{
    Reader reader(*this, Reader::Lenient);
    const bool bRead =
        reader.Open(XMLData) && reader.DeleteReplacedProjects(oldName) && reader.ReadProjects();
    return bRead ? reader.LastId() : reader.Failure();
}
