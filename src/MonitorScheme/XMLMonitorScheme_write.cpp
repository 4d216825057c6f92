#include "MonitorScheme/XMLMonitorScheme.h"

#include "Common/TinyXml.h"
#include "MonitorScheme/SchemeAttributes.h"

namespace {

void WriteChannel(TiXmlElement& element, const XMLChannel& channel)
{
    TinyAttributeWriter write(element);
    BasicChannelAttributes(channel, write);
    write("presetPos", channel._presetPos);
    write("rotateDegree", channel._rotateDegree);
    if (channel._devId[0] != '\0')
        write("deviceId", channel._devId);
    if (channel._channelNo != -1)
        write("no", channel._channelNo);
    if (channel._devType != 0)
        write("devType", channel._devType);
    if (channel._osdText[0] != '\0')
        write("text", channel._osdText);
    if (channel._devInfo[0] != '\0')
        write("devInfo", channel._devInfo);
    write("nodeType", channel._nodeType);
}

void WriteWindow(TiXmlElement& element, const XMLWindow& window, int nSlot)
{
    TinyAttributeWriter write(element);
    write("wndNO", nSlot + 1);
    for (const auto& pChannel : window.channels())
        WriteChannel(AppendElement(element, "Channel"), *pChannel);
}

void WriteSplit(TiXmlElement& element, const XMLSplit& split)
{
    TinyAttributeWriter write(element);
    write("row", split.getRow());
    write("col", split.getCol());
    write("count", split.getCount());
    for (const auto& pCell : split.splitWindows())
        SplitWindowAttributes(*pCell, TinyAttributeWriter(AppendElement(element, "Wnd")));
}

void WriteTask(TiXmlElement& element, const XMLTask& task)
{
    TinyAttributeWriter write(element);
    write("id", task.getId());
    write("name", task.getName());
    write("windows", task.getWndCount());
    if (*task.getDesc() != '\0')
        write("text", task.getDesc());
    write("right", task.getRight());

    if (const XMLSplit* pSplit = task.getSplit())
        WriteSplit(AppendElement(element, "Split"), *pSplit);
    for (int i = 0; i < std::min(task.getWndCount(), XMLTask::kMaxWindows); ++i) {
        if (const XMLWindow* pWindow = task.getWindow(i))
            WriteWindow(AppendElement(element, "Window"), *pWindow, i);
    }
}

/// The file format has no place for the project's id.
void WriteProject(TiXmlElement& element, const XMLProject& project)
{
    TinyAttributeWriter write(element);
    write("name", project.getName());
    write("mode", project.getMode());
    for (const auto& pItem : project.taskItems()) {
        TinyAttributeWriter writeItem(AppendElement(element, "ITask"));
        BasicItemAttributes(*pItem, writeItem);
        writeItem("runtime", pItem->_runTime);
    }
}

} // namespace

int XMLMonitorScheme::packetXmlInside(TiXmlDocument& doc) const
{
    TiXmlElement& root = AppendRoot(doc, "MonitorScheme");
    if (_osdTxt._enable != 0)
        OsdTxtAttributes(_osdTxt, TinyAttributeWriter(AppendElement(root, "OsdTxt")));
    if (!tasks().empty()) {
        TiXmlElement& list = AppendElement(root, "Tasks");
        TinyAttributeWriter write(list);
        write("idCreator", _taskId);
        for (const auto& pTask : tasks())
            WriteTask(AppendElement(list, "Task"), *pTask);
    }
    if (!projects().empty()) {
        TiXmlElement& list = AppendElement(root, "Projects");
        for (const auto& pProject : projects())
            WriteProject(AppendElement(list, "Project"), *pProject);
    }
    return XML_RESULT_OK;
}

std::string XMLMonitorScheme::toString() const
{
    TiXmlDocument doc;
    packetXmlInside(doc);
    return PrintXml(doc);
}

int XMLMonitorScheme::toStream(char* buf, int buflen, int& len)
{
    if (!buf)
        return FailInvalidParam();
    if (buflen < 1)
        return _errorMsg.Fail(XML_ERROR_FAILED, "Document to String Failed");
    CopyText(buf, static_cast<size_t>(buflen), toString());
    len = static_cast<int>(std::strlen(buf));
    return XML_RESULT_OK;
}

int XMLMonitorScheme::saveFile(const char* filename)
{
    if (!filename)
        return FailInvalidParam();
    TiXmlDocument doc;
    packetXmlInside(doc);
    return SaveXml(doc, filename) ? XML_RESULT_OK : _errorMsg.Fail(XML_ERROR_FAILED, "Save File Failed");
}
