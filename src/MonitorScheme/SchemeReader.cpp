/*
 * Reads a monitor scheme from XML into the scheme object that the reader was made for, or deletes
 * from that scheme the tasks and projects which the XML names. A successful Open comes first,
 * since the reading and deleting methods start from the root element it finds. Tasks are read
 * downwards, from task to split and windows and on to channels; projects are read with their task
 * items. A false return stops the whole chain and leaves its code in m_nFailure, while whatever
 * was stored or deleted before that point stays so.
 */
#include "MonitorScheme/SchemeReader.h"

#include "MonitorScheme/SchemeAttributes.h"

namespace {

/// A count in an attribute makes windows that cost the text nothing, so a short text could fill the memory.
/// Our own writer gives each window an element and never comes near this.
constexpr size_t kMaxUnwrittenWindows = 1 << 18;

} // namespace

// Keeps a pointer into the document, which must therefore outlive the use of this reader.
bool XMLMonitorScheme::Reader::Open(const TiXmlDocument& doc)
{
    m_pRoot = doc.FirstChildElement("MonitorScheme");
    return m_pRoot || Fail(XML_ERROR_NO_ROOT, "Not Found Root Node");
}

bool XMLMonitorScheme::Reader::Open(const char* szText)
{
    if (!szText) {
        m_nFailure = m_scheme.FailInvalidParam();
        return false;
    }
    // Parsed into the member, not a local, because m_pRoot goes on pointing into it after the
    // return.
    return ParseXml(m_doc, szText) ? Open(m_doc) : FailUnreadable();
}

bool XMLMonitorScheme::Reader::ReadOsdTxt()
{
    const TiXmlElement* pElement = m_pRoot->FirstChildElement("OsdTxt");
    // Without the element the scheme keeps the OSD settings it has, and that is no failure.
    if (!pElement)
        return true;
    TinyAttributeReader read(*pElement, m_bStrict);
    OsdTxtAttributes(m_scheme._osdTxt, read);
    return Complete(read);
}

bool XMLMonitorScheme::Reader::ReadIdCreator(const TiXmlElement* pTasks)
{
    if (!pTasks)
        return true;
    TinyAttributeReader read(*pTasks, m_bStrict);
    read("idCreator", m_scheme._taskId);
    return Complete(read);
}

bool XMLMonitorScheme::Reader::ReadTasks()
{
    const TiXmlElement* pTasks = m_pRoot->FirstChildElement("Tasks");
    if (!ReadIdCreator(pTasks))
        return false;
    for (const TiXmlElement* pTask : ChildElements(pTasks, "Task")) {
        if (!ReadTask(*pTask))
            return false;
    }
    return true;
}

bool XMLMonitorScheme::Reader::ReadTask(const TiXmlElement& element)
{
    int nWindows = 0;
    std::string strName;
    std::string strDesc;
    // The id and the right are read into members, not locals. A task without "right" thus takes
    // that of the task before: after one with 5, the next without it gets 5 too.
    TinyAttributeReader read(element);
    read("id", m_nLastId);
    read("windows", nWindows);
    read("name", strName);
    read.Optional("text", strDesc);
    read.Optional("right", m_nLastRight);
    if (!Complete(read))
        return false;

    // The task enters the scheme before its split and windows are read, so a failure in those
    // leaves it there partly filled.
    XMLTask& task =
        *m_scheme._tasks.Emplace(m_nLastId, strName.c_str(), nWindows, strDesc.c_str(), m_nLastRight);
    return ReadSplit(element.FirstChildElement("Split"), task) && ReadWindows(element, task);
}

bool XMLMonitorScheme::Reader::ReadSplit(const TiXmlElement* pElement, XMLTask& task)
{
    if (!pElement)
        return true;
    int nRow = 0;
    int nCol = 0;
    int nCount = 0;
    TinyAttributeReader read(*pElement, m_bStrict);
    read("row", nRow);
    read("col", nCol);
    read("count", nCount);
    if (!Complete(read))
        return false;
    // Checked before createSplit, so that an oversized grid is refused before anything is made for
    // it.
    if (nCount > 0 && XMLSplit::IsTooLarge(nRow, nCol))
        return FailUnreadable();
    XMLSplit* pSplit = task.createSplit(nRow, nCol, nCount);
    if (!pSplit)
        return true;
    // Makes the full set of cells first; the elements below then only overwrite the ones they
    // name.
    pSplit->createSplitWindow();

    const auto& cells = pSplit->splitWindows();
    const auto elements = ChildElements(pElement, "Wnd");
    int nIndex = 0;
    for (const TiXmlElement* pCell : elements) {
        XMLSplitWindow cell(nIndex);
        TinyAttributeReader readCell(*pCell, m_bStrict);
        SplitWindowAttributes(cell, readCell);
        if (!Complete(readCell))
            return false;
        nIndex = cell._index;
        // The id comes from the text, so it is checked before it indexes. With 4 cells, id 3
        // replaces the last one, while 4 or -1 is passed over. Of two elements with the same id
        // the later holds.
        if (nIndex >= 0 && static_cast<size_t>(nIndex) < cells.size())
            *cells[nIndex] = cell;
    }
    return Afford(cells.size(), elements.size());
}

bool XMLMonitorScheme::Reader::ReadWindows(const TiXmlElement& element, XMLTask& task)
{
    // Counts only windows that were really made: 0 if createWindows failed, and never a negative
    // count, which would turn huge as a size_t.
    const int nMade = task.createWindows(task.getWndCount()) == 0 ? std::max(task.getWndCount(), 0) : 0;
    const auto elements = ChildElements(&element, "Window");
    for (const TiXmlElement* pElement : elements) {
        int nNumber = 0;
        TinyAttributeReader read(*pElement);
        read("wndNO", nNumber);
        if (!Complete(read))
            return false;
        // Numbers in the text start at 1, indexes at 0: wndNO 1 is getWindow(0). An element whose
        // window does not exist is skipped with its channels, without failing the read.
        XMLWindow* pWindow = nNumber > 0 ? task.getWindow(nNumber - 1) : nullptr;
        if (pWindow && !ReadChannels(*pElement, *pWindow))
            return false;
    }
    return Afford(static_cast<size_t>(nMade), elements.size());
}

bool XMLMonitorScheme::Reader::ReadChannels(const TiXmlElement& element, XMLWindow& window)
{
    // Declared outside the loop, so when not strict a channel without a preset takes that of the
    // channel before it in this window; the first falls back to 0.
    int nPresetPos = 0;
    for (const TiXmlElement* pElement : ChildElements(&element, "Channel")) {
        auto pChannel = std::make_unique<XMLChannel>();
        TinyAttributeReader read(*pElement);
        BasicChannelAttributes(*pChannel, read);
        if (m_bStrict)
            read("presetPos", nPresetPos);
        else
            read.Optional("presetPos", nPresetPos);
        if (!Complete(read))
            return false;
        pChannel->_presetPos = nPresetPos;
        read.Optional("rotateDegree", pChannel->_rotateDegree);
        read.Optional("nodeType", pChannel->_nodeType);
        read.Optional("deviceId", pChannel->_devId);
        read.Optional("no", pChannel->_channelNo);
        read.Optional("devType", pChannel->_devType);
        read.Optional("text", pChannel->_osdText);
        read.Optional("devInfo", pChannel->_devInfo);
        // The window owns the channel from here on, so every attribute has to be set before this.
        window.addChannel(std::move(pChannel));
    }
    return true;
}

bool XMLMonitorScheme::Reader::ReadProjects()
{
    for (const TiXmlElement* pProject : ChildElements(m_pRoot->FirstChildElement("Projects"), "Project")) {
        if (!ReadProject(*pProject))
            return false;
    }
    return true;
}

bool XMLMonitorScheme::Reader::ReadProject(const TiXmlElement& element)
{
    std::string strName;
    int32_t nMode = 0;
    // The member still holds the id of the last task or project read. A strict read takes no id
    // for projects, and without this reset it would pass that stale one to Emplace.
    m_nLastId = 0;
    TinyAttributeReader read(element);
    read("name", strName);
    if (!m_bStrict)
        read("id", m_nLastId);
    read.Optional("mode", nMode);
    if (!Complete(read))
        return false;

    XMLProject& project = *m_scheme._projects.Emplace(strName.c_str(), m_nLastId);
    project.setMode(nMode);
    XMLItemTask item; // outlives the loop: a missing run time is that of the item before
    for (const TiXmlElement* pItem : ChildElements(&element, "ITask")) {
        TinyAttributeReader readItem(*pItem);
        BasicItemAttributes(item, readItem);
        readItem.Optional("runtime", item._runTime);
        if (!Complete(readItem))
            return false;
        project.addTaskItem(item._id, item._beginTime, item._endTime, item._runTime);
    }
    return true;
}

// Also takes the id counter over into the scheme. The name is not used, but a task without one
// fails the read. Deletion goes task by task, so a failure at the third leaves the first two
// deleted.
bool XMLMonitorScheme::Reader::DeleteReplacedTasks()
{
    const TiXmlElement* pTasks = m_pRoot->FirstChildElement("Tasks");
    if (!ReadIdCreator(pTasks))
        return false;
    for (const TiXmlElement* pTask : ChildElements(pTasks, "Task")) {
        uint32_t nId = 0;
        std::string strName;
        TinyAttributeReader read(*pTask);
        read("id", nId);
        read("name", strName);
        if (!Complete(read))
            return false;
        m_scheme.delTask(nId);
    }
    return true;
}

bool XMLMonitorScheme::Reader::DeleteReplacedProjects(std::string& strOldName)
{
    for (const TiXmlElement* pProject : ChildElements(m_pRoot->FirstChildElement("Projects"), "Project")) {
        std::string strName;
        uint32_t nId = 0;
        TinyAttributeReader read(*pProject);
        read("name", strName);
        read("id", nId);
        if (!Complete(read))
            return false;
        if (const XMLProject* pOld = m_scheme.getProject(nId)) {
            // Copied before the deletion, after which pOld must not be used. When several projects
            // are replaced the last name remains; when none is, the caller's string is untouched.
            strOldName = pOld->getName();
            m_scheme.delProject(nId);
        }
    }
    return true;
}

// To be asked after the last required attribute and before the values are used.
bool XMLMonitorScheme::Reader::Complete(const TinyAttributeReader& read)
{
    return !read.Missing() ||
           Fail(XML_ERROR_NO_ATTRIBUTE, tevo::Format("Not Found Attribute=[%s]", read.Missing()));
}

bool XMLMonitorScheme::Reader::Afford(size_t nMade, size_t nWritten)
{
    // Summed over the splits and windows of all tasks, so many small excesses count like one large
    // one. 16 made and 4 written add 12; 4 made and 6 written add 0, as the min keeps the unsigned
    // difference from wrapping.
    m_nUnwrittenWindows += nMade - std::min(nMade, nWritten);
    return m_nUnwrittenWindows <= kMaxUnwrittenWindows || FailUnreadable();
}

bool XMLMonitorScheme::Reader::FailUnreadable()
{
    return Fail(XML_ERROR_FAILED, "Document Parse Data Failed, Maybe Invalid XML Format");
}

// Returns false in every case, so that callers can record the failure and leave in one expression.
bool XMLMonitorScheme::Reader::Fail(int nCode, std::string_view text)
{
    m_nFailure = m_scheme._errorMsg.Fail(nCode, text);
    return false;
}
