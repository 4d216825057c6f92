// The XML writers of TVWallMonitorScheme and TVWallTask.

#include "Common/PugiXml.h"
#include "TVWallScheme/TVWallMonitorScheme.h"
#include "TVWallScheme/TVWallSchemeAttributes.h"

using namespace tvwall_scheme;

namespace {

// Goes into the declaration of a whole scheme and of a single task alike.
constexpr const char* kEncoding = "UTF-8";
// In either half of a pairId it turns the task filter off; saveFile passes it in both.
constexpr int kAnyId = -1;

// The parent is the pane's or window's own element, with no list element between. The owner must
// be the kind of that parent, since the reader passes the same kind to ChannelAttributes when it
// reads the element back.
void WriteChannels(pugi::xml_node parent, const TVWallChannelList& list, ChannelOwner owner)
{
    for (const auto& pChannel : list.channels())
        ChannelAttributes(*pChannel, owner, AttributeWriter{parent.append_child("Channel")});
}

void WritePane(pugi::xml_node parent, const TVWallSubTV& pane)
{
    AttributeWriter element{parent.append_child("SubTv")};
    // The two readers use this id differently: the scheme's reader fills panes in element order
    // and then gives them the id, while TVWallTask::fromStream takes the id as the position of the
    // pane to fill.
    element("id", pane.getSubTVID());
    PaneAttributes(pane.info(), element);
    for (const auto& pWindow : pane.subWins()) {
        AttributeWriter window{element.node.append_child("SubWindow")};
        window("id", pWindow->getSubWinID());
        WriteChannels(window.node, *pWindow, ChannelOwner::Window);
    }
    // The pane's own channels are direct children of SubTv and those of a window lie inside its
    // SubWindow. The reader looks only at direct children, so the two never mix.
    WriteChannels(element.node, pane, ChannelOwner::Pane);
}

void WriteScreen(pugi::xml_node parent, const TVWallScreenTV& screen)
{
    AttributeWriter element{parent.append_child("Screen")};
    // The reader takes wndNo as the slot in the task, so a screen finds its place even when others
    // are left out.
    element("wndNo", screen.getScreenNo());
    // The number of panes comes from splitNum in the settings, not from a count of the list. The
    // reader creates that many panes first and skips a SubTv element that finds none.
    ScreenAttributes(screen.info(), element);
    for (const auto& pPane : screen.subTvs())
        WritePane(element.node, *pPane);
    for (const TVWallCombinedScreen& combined : screen.info().combinedScreenVec) {
        AttributeWriter part{element.node.append_child("CombinedScreenTV")};
        CombinedScreenAttributes(combined, part);
        part("screenAlarmWall", combined.screenAlarmWall);
        part("screenSeq", combined.screenSeq);
    }
}

// The filter for callers of WriteTask that want all screens of a task.
bool AnyScreen(const TVWallScreenTV& /*screen*/)
{
    return true;
}

// The filter drops screens, never the task: its element and settings are written even when no
// screen passes. With screenNum 4 and only screen 2 wanted, the text has one Screen with wndNo 2,
// and the reader makes four slots and fills the third. The parent may be the document itself,
// which makes Task the root.
template <class ScreenFilter>
void WriteTask(pugi::xml_node parent, const TVWallTask& task, ScreenFilter wanted)
{
    AttributeWriter element{parent.append_child("Task")};
    element("id", task.getId());
    TaskAttributes(task.info(), element);
    for (const auto& pScreen : task.screenSlots()) {
        // A slot is empty when addScreenTVToTask could not clone its screen, so the pointer is
        // tested before the filter dereferences it.
        if (pScreen && wanted(*pScreen))
            WriteScreen(element.node, *pScreen);
    }
}

void WriteProject(pugi::xml_node parent, const TVWallProject& project)
{
    AttributeWriter element{parent.append_child("Project")};
    // The reader lets a project without a name or type take over that of the project before it, so
    // both are passed on for each project.
    element("name", project.getName());
    element("type", project.getType());
    for (const auto& pItem : project.taskItems())
        ItemAttributes(*pItem, AttributeWriter{element.node.append_child("ITask")});
}

void WriteExternalChannel(pugi::xml_node parent, const TVWallChnlInfo& entry)
{
    ExternalChannelAttributes(entry, AttributeWriter{parent.append_child("Channel")});
}

/// An empty list gets no element.
template <class T, class Write>
void WriteSection(pugi::xml_node root, const char* szName, const OwnedList<T>& items, Write write)
{
    if (items.Count() == 0)
        return;
    // Appended before any item is looked at. When writeTask passes over all tasks, an empty Tasks
    // element remains, which reads back as no tasks.
    const pugi::xml_node section = root.append_child(szName);
    for (const auto& pItem : items)
        write(section, *pItem);
}

// Only the tasks go through a filter, the one inside writeTask; projects and external channels are
// written whole whatever the selection. The declaration has to come before the root element.
template <class TaskWriter>
void WriteScheme(pugi::xml_document& doc, const OwnedList<TVWallTask>& tasks,
                 const OwnedList<TVWallProject>& projects, const TVWallChnlExtern& external,
                 TaskWriter writeTask)
{
    AppendDeclaration(doc, kEncoding);
    const pugi::xml_node root = doc.append_child("TVWallScheme");
    WriteSection(root, "Tasks", tasks, writeTask);
    WriteSection(root, "Projects", projects, WriteProject);
    WriteSection(root, "ChnlExtern", external.chnlInfos(), WriteExternalChannel);
}

// The type of the selection picks the packetXmlInside overload: a const char* filters screens by
// decoder, a pair filters tasks.
template <class Selection>
std::string Print(const TVWallMonitorScheme& scheme, Selection selection)
{
    pugi::xml_document doc;
    scheme.packetXmlInside(doc, selection);
    return PrintToString(doc);
}

/// Prints into the buffer what `build` puts into an empty document.
template <class Build>
int BuildInto(char* buf, int buflen, int& len, XmlErrorText& error, Build build)
{
    // Refused before anything is built, with len left as it was.
    if (!buf || buflen < 1)
        return error.Fail(XML_ERROR_INVALID_PARAM, "Invalid Param");
    pugi::xml_document doc;
    build(doc);
    // A text that does not fit is still XML_RESULT_OK; the caller detects the cut by len >=
    // buflen. With a buflen of 100, a text of 99 characters is whole and one of 100 is cut.
    len = PrintInto(doc, buf, buflen);
    return XML_RESULT_OK;
}

} // namespace

int TVWallMonitorScheme::packetXmlInside(pugi::xml_document& doc, const char* decodeId) const
{
    // An empty id selects no screen; without that test it would match the screens whose decodeId
    // is empty.
    const auto onDecoder = [id = ViewOf(decodeId)](const TVWallScreenTV& screen) {
        return !id.empty() && ViewOf(screen.info().decodeId) == id;
    };
    WriteScheme(doc, _tasks, _projects, _chnlExtern,
                [&](pugi::xml_node parent, const TVWallTask& task) { WriteTask(parent, task, onDecoder); });
    return XML_RESULT_OK;
}

int TVWallMonitorScheme::packetXmlInside(pugi::xml_document& doc, std::pair<int, int> pairId) const
{
    // One kAnyId is enough: {3, -1} writes the tasks of all walls, not just those of wall 3.
    const bool bEveryTask = pairId.first == kAnyId || pairId.second == kAnyId;
    // tvWallCfgId is unsigned, so the wall id is converted once here; -1 never reaches the
    // comparison, as bEveryTask is then true.
    const auto nWallId = static_cast<uint32_t>(pairId.first);
    WriteScheme(doc, _tasks, _projects, _chnlExtern, [&](pugi::xml_node parent, const TVWallTask& task) {
        // Both halves must match: {3, 7} writes task 7 only if it belongs to wall 3. Other tasks
        // get no element at all, unlike with the decoder filter.
        if (bEveryTask || (task.info().tvWallCfgId == nWallId && task.getId() == pairId.second))
            WriteTask(parent, task, AnyScreen);
    });
    return XML_RESULT_OK;
}

std::string TVWallMonitorScheme::toString(const char* decodeId) const
{
    return Print(*this, decodeId);
}

std::string TVWallMonitorScheme::toString(std::pair<int, int> pairId) const
{
    return Print(*this, pairId);
}

int TVWallMonitorScheme::toStream(char* buf, int buflen, int& len, const char* decodeId)
{
    return BuildInto(buf, buflen, len, _errorMsg,
                     [&](pugi::xml_document& doc) { packetXmlInside(doc, decodeId); });
}

int TVWallMonitorScheme::toStream(char* buf, int buflen, int& len, std::pair<int, int> pairId)
{
    return BuildInto(buf, buflen, len, _errorMsg,
                     [&](pugi::xml_document& doc) { packetXmlInside(doc, pairId); });
}

int TVWallMonitorScheme::saveFile(const char* filename)
{
    if (!filename)
        return _errorMsg.Fail(XML_ERROR_INVALID_PARAM, "Invalid Param");
    pugi::xml_document doc;
    // Two values in braces can only form the pair, so this is the overload by task, with its
    // filter off.
    packetXmlInside(doc, {kAnyId, kAnyId});
    if (!SaveXmlFile(doc, filename))
        return _errorMsg.Fail(XML_ERROR_FAILED, "Save File Failed");
    return XML_RESULT_OK;
}

int TVWallTask::toStream(char* buf, int buflen, int& len)
{
    return BuildInto(buf, buflen, len, _errorMsg, [this](pugi::xml_document& doc) {
        AppendDeclaration(doc, kEncoding);
        // The document is the parent, so Task becomes the root that TVWallTask::fromStream looks
        // for.
        WriteTask(doc, *this, AnyScreen);
    });
}
