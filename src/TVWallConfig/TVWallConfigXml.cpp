/*
 * Translates between the XML layout text and the wall model. One attribute list per kind of
 * element serves both directions, driven by a reader or a writer. Reading builds each screen with
 * its nested screens and panes, then hands a screen that stands directly in a wall to the wall, to
 * the devices that its code names, or to both, depending on its device type. Writing gathers those
 * copies by id again before it prints them.
 */
#include "TVWallConfig/TVWallConfigXml.h"

#include "Common/PugiXml.h"

namespace {

constexpr char kWall[] = "tvwall";
constexpr char kScreen[] = "screen";
constexpr char kPane[] = "SubTv";

// Info is a plain struct when reading and a const one when writing. A field added to such a list
// is therefore read and written under the same name; one left out is lost in a round trip.
template <class Info, class Visit>
void WallAttributes(Info& wall, Visit attribute)
{
    attribute("id", wall.id);
    attribute("name", wall.name);
    attribute("code", wall.code);
    attribute("xmultiple", wall.xMultiple);
    attribute("ymultiple", wall.yMultiple);
    attribute("state", wall.state);
    attribute("uuid", wall.uuid);
}

template <class Info, class Visit>
void RectangleAttributes(Info& info, Visit attribute)
{
    attribute("top", info.top);
    attribute("left", info.left);
    attribute("width", info.width);
    attribute("height", info.height);
}

template <class Info, class Visit>
void ScreenAttributes(Info& screen, Visit attribute)
{
    attribute("id", screen.id);
    attribute("type", screen.type);
    attribute("name", screen.screenName);
    RectangleAttributes(screen, attribute);
    attribute("code", screen.code);
    attribute("unit", screen.unit);
    attribute("seq", screen.seq);
    attribute("deviceType", screen.deviceType);
    attribute("screenAlarmWall", screen.screenAlarmWall);
    attribute("screenSeq", screen.screenSeq);
    attribute("sn", screen.sn);
    attribute("splitCapability", screen.splitCapability);
    attribute("isChildrenDecoder", screen.isChildrenDecoder);
    attribute("alarmLevel", screen.alarmLevel);
    attribute("orgcode", screen.screenOrgcode);
    attribute("businessType", screen.businessType);
    attribute("alarmMajorTypeId", screen.alarmMajorTypeId);
}

template <class Info, class Visit>
void PaneAttributes(Info& pane, Visit attribute)
{
    attribute("id", pane.id);
    RectangleAttributes(pane, attribute);
}

// Reading

/// Counts the screens and panes below a node. It recurses, so the depth is checked first.
size_t CountScreensAndPanes(pugi::xml_node parent)
{
    size_t nCount = 0;
    for (const pugi::xml_node node : parent) {
        const std::string_view name = node.name();
        // A node of another name adds nothing itself, but what is below it counts: a wall holding
        // one screen with two panes gives 0 + 1 + 2 = 3.
        nCount += (name == kScreen || name == kPane ? 1 : 0) + CountScreensAndPanes(node);
    }
    return nCount;
}

/// The children of one name by their id; of two with the same id the later one counts.
std::map<int, pugi::xml_node> ChildrenById(pugi::xml_node parent, const char* szName)
{
    // The nodes are mere handles into the document, so the map must not outlive it.
    std::map<int, pugi::xml_node> children;
    // Elements without an id all read as 0, so only the last of them remains.
    for (const pugi::xml_node node : parent.children(szName))
        children[node.attribute("id").as_int()] = node;
    return children;
}

std::unique_ptr<TVWallScreenSubTV> parseSubTvXmlInside(pugi::xml_node node)
{
    TVWallScreenSubTVInfo info;
    PaneAttributes(info, AttributeReader{node});
    auto pPane = std::make_unique<TVWallScreenSubTV>();
    pPane->setTVWallScreenSubTVInfo(info);
    return pPane;
}

// Recurses once per level of nesting with no limit of its own; it relies on the depth check in
// ReadWallLayout.
std::unique_ptr<TVWallScreen> parseScreenXmlInside(pugi::xml_node node)
{
    TVWallScreenInfo info;
    ScreenAttributes(info, AttributeReader{node});
    auto pScreen = std::make_unique<TVWallScreen>();
    pScreen->setTVWallScreenInfo(info);
    // The result of the add can be ignored: ChildrenById has already merged equal ids, so no key
    // is taken.
    for (const auto& [id, child] : ChildrenById(node, kScreen))
        pScreen->addTVWallScreen(id, parseScreenXmlInside(child));
    for (const auto& [id, child] : ChildrenById(node, kPane))
        pScreen->addTVWallScreenSubTV(id, parseSubTvXmlInside(child));
    return pScreen;
}

/// Who holds a screen that stands directly in a wall.
struct Route
{
    bool bWall;
    bool bDevices;
};

Route RouteOf(int32_t deviceType)
{
    // clang-format off
    switch (deviceType) {
    case TVWALL_TYPE_UNKNOW:
        return {true, false};
    case TVWALL_TYPE_NVD: case 2: case 6: case 7: case 8: case 9: case 10: case 12:
        return {true, true};
    // These screens are reachable through their devices only; the wall's own collection does not
    // list them.
    case TVWALL_TYPE_MATRIX: case TVWALL_TYPE_CTRL: case 5: case 11: case 13:
        return {false, true};
    // A type outside 0 to 13, such as 14 or -1, has no holder: the screen is parsed and then
    // dropped, so it is missing when the layout is written again.
    default:
        return {false, false};
    }
    // clang-format on
}

using Devices = std::map<std::string, std::unique_ptr<TVWallDevice>>;

/// A device takes its type from the first screen that names it.
void addScreenToDevice(const TVWallScreen& screen, const std::string& code, Devices& devices)
{
    // A new code gets a null entry here, which is filled at once. The type stored then stays, even
    // if later screens with this code carry another one.
    std::unique_ptr<TVWallDevice>& pDevice = devices[code];
    if (!pDevice) {
        pDevice = std::make_unique<TVWallDevice>();
        pDevice->setTVWallDevcieInfo({code, static_cast<TVWALL_DEVICE_TYPE>(screen.info().deviceType)});
    }
    // Each device owns its own clone, because the same screen may also go to a second device and
    // to the wall. For a code such as "D1,D1" the second add finds the id taken and its clone is
    // dropped.
    if (screen.info().type == SCREEN_TYPE_NORMAL)
        pDevice->addTVWallScreen(screen.getID(), screen.clone());
    else
        pDevice->addTVWallBigScreen(screen.getID(), screen.clone());
}

/// A code names two devices at most: only its first comma separates.
void addScreenToDeviceMap(const TVWallScreen& screen, Devices& devices)
{
    const std::string& code = screen.info().code;
    const size_t nComma = code.find(',');
    // Without a comma nComma is npos and substr gives the whole code. "D1,D2,D3" gives the devices
    // "D1" and "D2,D3".
    addScreenToDevice(screen, code.substr(0, nComma), devices);
    if (nComma != std::string::npos)
        addScreenToDevice(screen, code.substr(nComma + 1), devices);
}

std::unique_ptr<TVWall> getTVWallConfigFromXML(pugi::xml_node node)
{
    TVWallInfo info;
    WallAttributes(info, AttributeReader{node});
    auto pWall = std::make_unique<TVWall>();
    pWall->setTVWallInfo(info);

    // Several screens can name the same device, so the devices are completed here and handed over
    // at the end; once added, getTVWallDevice would give only a copy to work on.
    Devices devices;
    for (const auto& [id, child] : ChildrenById(node, kScreen)) {
        std::unique_ptr<TVWallScreen> pScreen = parseScreenXmlInside(child);
        const Route route = RouteOf(pScreen->info().deviceType);
        // The devices come first because they clone the screen; the wall then takes the original,
        // which leaves pScreen null.
        if (route.bDevices)
            addScreenToDeviceMap(*pScreen, devices);
        if (route.bWall)
            pWall->addTVWallScreen(id, std::move(pScreen));
    }
    for (auto& [code, pDevice] : devices)
        pWall->addTVWallDevice(code, std::move(pDevice));
    return pWall;
}

// Writing

void packetScreenXmlInside(const TVWallScreen& screen, pugi::xml_node parent)
{
    pugi::xml_node node = parent.append_child(kScreen);
    ScreenAttributes(screen.info(), AttributeWriter{node});
    // Nested screens were never routed, so they are written straight from the model, in id order.
    for (const auto& [id, pNested] : screen.screens())
        packetScreenXmlInside(*pNested, node);
    for (const auto& [id, pPane] : screen.panes())
        PaneAttributes(pPane->info(), AttributeWriter{node.append_child(kPane)});
}

/// Undoes the routing: each screen once, and of its several copies the one met last.
std::map<int, const TVWallScreen*> setTVWallConfigToXML(const TVWall& wall)
{
    // The pointers are borrowed from the wall, which has to stay unchanged while they are in use.
    std::map<int, const TVWallScreen*> screens;
    const auto collect = [&](const SCREEN_MAP& held) {
        for (const auto& [id, pScreen] : held)
            screens[id] = pScreen.get();
    };
    // The order decides which copy wins, as each assignment replaces the one before: devices in
    // code order, combined before normal screens, and the wall last. If D1 and the wall both hold
    // screen 5, the wall's copy is written.
    for (const auto& [code, pDevice] : wall.devices()) {
        collect(pDevice->bigScreens());
        collect(pDevice->screens());
    }
    collect(wall.screens());
    return screens;
}

} // namespace

bool ReadWallLayout(const pugi::xml_document& doc, TVWALL_MAP& walls)
{
    // Both limits are tested before the first add, so a refusal leaves the map untouched. The
    // count matters for memory because a screen directly in a wall can end up as three copies, in
    // two devices and the wall, each with everything nested in it.
    if (NestsTooDeep(doc) || CountScreensAndPanes(doc) > kMaxLayoutElements)
        return false;
    // Only top-level walls are read; a document that has none still succeeds and adds nothing.
    for (const auto& [id, node] : ChildrenById(doc, kWall))
        walls.Add(id, getTVWallConfigFromXML(node));
    return true;
}

pugi::xml_document WriteWallLayout(const TVWALL_MAP& walls)
{
    pugi::xml_document doc;
    AppendDeclaration(doc, "utf-8");
    for (const auto& [wallId, pWall] : walls) {
        const pugi::xml_node node = doc.append_child(kWall);
        WallAttributes(pWall->info(), AttributeWriter{node});
        for (const auto& [screenId, pScreen] : setTVWallConfigToXML(*pWall))
            packetScreenXmlInside(*pScreen, node);
    }
    return doc;
}
