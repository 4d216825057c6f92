// The XML readers of TVWallMonitorScheme and TVWallTask. Every element and attribute is optional, and an
// element that points at a screen, pane or window which does not exist is skipped with all that is inside it.

#include "Common/PugiXml.h"
#include "TVWallScheme/TVWallMonitorScheme.h"
#include "TVWallScheme/TVWallSchemeAttributes.h"

#include <algorithm>

using namespace tvwall_scheme;

namespace {

constexpr const char* kParseFailed = "Document Parse Data Failed, Maybe Invalid XML Format";
constexpr const char* kTooLarge = "Too Many Tasks, Screens, Panes, Windows Or Channels";

/// For names this short, a loop of known length is much faster than a call to strcmp.
template <size_t N>
bool HasName(pugi::xml_attribute attribute, const char (&szName)[N])
{
    const char* szActual = attribute.name();
    for (size_t i = 0; i < N; ++i) {
        if (szActual[i] != szName[i])
            return false;
    }
    return true;
}

/// Most values of a scheme are an empty text or a single digit, which need no conversion. False
/// for any other.
template <class T>
bool ReadTrivial(const char* szText, T& value)
{
    if constexpr (std::is_array_v<T>) {
        value[0] = '\0';
        return szText[0] == '\0';
    } else if constexpr (std::is_same_v<T, std::string>) {
        value.clear();
        return szText[0] == '\0';
    } else if constexpr (std::is_same_v<T, bool>) {
        return false;
    } else {
        if (szText[0] < '0' || szText[0] > '9' || szText[1] != '\0')
            return false;
        value = static_cast<T>(szText[0] - '0');
        return true;
    }
}

/// Reads the attributes that an element has; a missing one leaves the value as it is. Nearly all the time of
/// reading goes here, so it tries the attribute after the last one found before it searches: in a text of the
/// written order it never has to.
class PresentAttributes
{
public:
    explicit PresentAttributes(pugi::xml_node element)
        : m_element(element), m_expected(element.first_attribute())
    {}

    template <size_t N, class T>
    void operator()(const char (&szName)[N], T& value)
    {
        pugi::xml_attribute attribute = m_expected;
        if (!HasName(attribute, szName)) {
            attribute = m_element.attribute(szName);
            if (!attribute)
                return;
        }
        m_expected = attribute.next_attribute();

        if (ReadTrivial(attribute.value(), value))
            return;
        // The largest unsigned value also comes written as -1.
        if constexpr (std::is_same_v<T, uint32_t>)
            value = static_cast<uint32_t>(std::clamp<int64_t>(attribute.as_llong(), INT32_MIN, UINT32_MAX));
        else
            ReadAttribute(attribute, value);
    }

private:
    pugi::xml_node m_element;
    pugi::xml_attribute m_expected;
};

/// How many more objects of a kind a text may ask for.
class Allowance
{
public:
    explicit Allowance(int nLimit) : m_nLeft(nLimit) {}

    bool Take(int nCount)
    {
        if (nCount > m_nLeft)
            return false;
        m_nLeft -= std::max(nCount, 0);
        return true;
    }

private:
    int m_nLeft;
};

/// Which pane of its screen a "SubTv" element fills.
enum class PaneChoice
{
    ByOrder, ///< the nth element the nth pane, which takes the element's id
    ById,    ///< the pane at the position that the id names
};

/// Reads the "Task" elements of one text. Each step gives false when the text has asked for more than its
/// allowances, before it is allocated.
class TaskReader
{
public:
    explicit TaskReader(PaneChoice paneChoice) : m_paneChoice(paneChoice) {}

    /// Reads all but the task's id.
    bool ReadTask(pugi::xml_node element, TVWallTask& task)
    {
        TVWallTaskInfo info;
        TaskAttributes(info, PresentAttributes(element));
        if (!m_tasks.Take(1) || !m_areas.Take(info.screenNum))
            return false;
        task.setTVWallTaskInfo(info);
        task.createScreenTVs(info.screenNum);
        for (const pugi::xml_node screen : element.children("Screen")) {
            if (!ReadScreen(screen, task))
                return false;
        }
        return true;
    }

private:
    bool ReadScreen(pugi::xml_node element, TVWallTask& task)
    {
        PresentAttributes attributes(element);
        int nPosition = 0;
        attributes("wndNo", nPosition);
        TVWallScreenTV* pScreen = task.getScreenTV(nPosition);
        if (!pScreen)
            return true;
        TVWallScreenTVInfo info;
        ScreenAttributes(info, attributes);
        if (!m_areas.Take(info.splitNum))
            return false;
        for (const pugi::xml_node combined : element.children("CombinedScreenTV"))
            CombinedScreenAttributes(info.combinedScreenVec.emplace_back(), PresentAttributes(combined));
        pScreen->setTVWallScreenTVInfo(info);
        pScreen->createSubTv(info.splitNum);

        int nOrder = 0;
        for (const pugi::xml_node pane : element.children("SubTv")) {
            if (!ReadPane(pane, nOrder++, *pScreen))
                return false;
        }
        return true;
    }

    bool ReadPane(pugi::xml_node element, int nOrder, TVWallScreenTV& screen)
    {
        PresentAttributes attributes(element);
        int nId = 0;
        attributes("id", nId);
        TVWallSubTV* pPane = screen.getSubTv(m_paneChoice == PaneChoice::ByOrder ? nOrder : nId);
        if (!pPane)
            return true;
        TVWallSubTVInfo info;
        PaneAttributes(info, attributes);
        if (!m_areas.Take(info.subWinNum))
            return false;
        if (m_paneChoice == PaneChoice::ByOrder)
            pPane->setSubTVID(nId);
        pPane->setSubTVInfo(info);
        pPane->createSubWin(info.subWinNum);

        for (const pugi::xml_node window : element.children("SubWindow")) {
            TVWallSubWindow* pWindow = pPane->getSubWinById(window.attribute("id").as_int());
            if (pWindow && !ReadChannels(window, ChannelOwner::Window, *pWindow))
                return false;
        }
        return ReadChannels(element, ChannelOwner::Pane, *pPane);
    }

    bool ReadChannels(pugi::xml_node parent, ChannelOwner owner, TVWallChannelList& list)
    {
        for (const pugi::xml_node element : parent.children("Channel")) {
            if (!m_channels.Take(1))
                return false;
            TVWallChannel& channel = *list.addChannel(m_channelDefaults);
            ChannelAttributes(channel, owner, PresentAttributes(element));
            channel.cutOsdTexts();
        }
        return true;
    }

    const PaneChoice m_paneChoice;
    const TVWallAddChannelInfo m_channelDefaults;
    Allowance m_tasks{kMaxTVWallTasks};
    Allowance m_areas{kMaxTVWallAreas};
    Allowance m_channels{kMaxTVWallChannels};
};

/// What an item lacks it has from the item before it.
void ReadItems(pugi::xml_node parent, TVWallProject& project)
{
    TVWallItemTask item;
    for (const pugi::xml_node element : parent.children("ITask")) {
        ItemAttributes(item, PresentAttributes(element));
        project.addTaskItem(item._id, item._beginTime, item._endTime, item.m_span);
    }
}

/// What a project lacks it has from the project before it; until one has a name, none is added.
void ReadProjects(pugi::xml_node parent, TVWallMonitorScheme& scheme)
{
    const char* szName = nullptr;
    TVWALL_PROJECT_TYPE type = TIMING_PROJECT;
    for (const pugi::xml_node element : parent.children("Project")) {
        szName = element.attribute("name").as_string(szName);
        type = static_cast<TVWALL_PROJECT_TYPE>(element.attribute("type").as_int(type));
        if (TVWallProject* pProject = scheme.addProject(szName, type))
            ReadItems(element, *pProject);
    }
}

void ReadExternalChannels(pugi::xml_node parent, TVWallChnlExtern& table)
{
    for (const pugi::xml_node element : parent.children("Channel")) {
        if (!element.attribute("id"))
            continue;
        TVWallChnlInfo entry;
        entry._port = -1;
        ExternalChannelAttributes(entry, PresentAttributes(element));
        table.addChnlInfo(&entry);
    }
}

bool ParseText(pugi::xml_document& doc, std::string_view text)
{
    return doc.load_buffer(text.data(), text.size()) && !NestsTooDeep(doc);
}

bool ParseFile(pugi::xml_document& doc, const char* szPath)
{
    return LoadRegularFile(doc, szPath) && !NestsTooDeep(doc);
}

} // namespace

int TVWallMonitorScheme::fromStream(const char* data, bool bMultTask)
{
    if (!data)
        return _errorMsg.Fail(XML_ERROR_INVALID_PARAM, "Invalid Param");
    if (!bMultTask) {
        clearProjects();
        clearTasks();
    }
    pugi::xml_document doc;
    return ParseText(doc, data) ? parseXmlInside(doc) : _errorMsg.Fail(XML_ERROR_FAILED, kParseFailed);
}

int TVWallMonitorScheme::loadFile(const char* filename)
{
    if (!filename)
        return _errorMsg.Fail(XML_ERROR_INVALID_PARAM, "Invalid Param");
    clearProjects();
    clearTasks();
    clearExtChn();
    pugi::xml_document doc;
    return ParseFile(doc, filename) ? parseXmlInside(doc)
                                    : _errorMsg.Fail(XML_ERROR_FAILED, "Load File Failed");
}

int TVWallMonitorScheme::parseXmlInside(const pugi::xml_document& doc)
{
    const pugi::xml_node root = doc.child("TVWallScheme");
    if (!root)
        return _errorMsg.Fail(XML_ERROR_NO_ROOT, "Not Found Root Node");

    OwnedList<TVWallTask> tasks;
    TaskReader reader(PaneChoice::ByOrder);
    for (const pugi::xml_node element : root.child("Tasks").children("Task")) {
        if (!reader.ReadTask(element, *tasks.Emplace(element.attribute("id").as_int())))
            return _errorMsg.Fail(XML_ERROR_FAILED, kTooLarge);
    }
    for (auto& pTask : tasks.items())
        _tasks.Add(std::move(pTask));
    // The counter only rises, and passes the tasks that were here before too: no id is given out twice.
    for (const auto& pTask : _tasks)
        _taskId = std::max(_taskId, int64_t{pTask->getId()} + 1);

    ReadProjects(root.child("Projects"), *this);
    ReadExternalChannels(root.child("ChnlExtern"), _chnlExtern);
    return XML_RESULT_OK;
}

int TVWallTask::fromStream(const char* data)
{
    if (!data)
        return _errorMsg.Fail(XML_ERROR_INVALID_PARAM, "Invalid Param");
    clearScreenTVs();
    pugi::xml_document doc;
    if (!ParseText(doc, data))
        return _errorMsg.Fail(XML_ERROR_FAILED, kParseFailed);
    const pugi::xml_node root = doc.child("Task");
    if (!root)
        return XML_RESULT_OK;

    TVWallTask read(_id);
    if (!TaskReader(PaneChoice::ById).ReadTask(root, read))
        return _errorMsg.Fail(XML_ERROR_FAILED, kTooLarge);
    _info = read._info;
    _screenTV = std::move(read._screenTV);
    return XML_RESULT_OK;
}
