/*
 * Sets up a simulated platform with one organisation and one wall layout, and wraps the wall calls
 * so that a test passes just the values it cares about. The constructor loads the organisation and
 * then the layout, after which the wrappers work on wall 4 through the instance h. A screen's
 * state is not read directly: Stored provokes a control, LastTask takes the XML text out of it and
 * Find queries that text.
 */
#include "tvwall/WallTest.h"

#include <Calyx/SimOrganisation.h>

#include <pugixml.hpp>

namespace {

constexpr char kLayout[] = R"(<tvwall id="4">
  <screen id="30" type="2" name="unbound" left="9"/>
  <screen id="22" type="1" code="B" deviceType="3"/>
  <screen id="21" type="2" code="B" deviceType="1" seq="2"/>
  <screen id="13" type="2" code="A" deviceType="1" seq="5"/>
  <screen id="12" type="4" code="A" deviceType="1" seq="9" name="combined"/>
  <screen id="11" type="2" code="A" deviceType="1" seq="3" name="normal" left="1" top="2" width="3" height="4"/>
</tvwall>)";

} // namespace

Orvex::tagLoadOrgGroupInfo WallTest::Organisation()
{
    using namespace Orvex;
    tagLoadOrgGroupInfo tree;
    tagAllOrgInfo& root = sim::AddDepartment(tree.vecOrgGroupInfo, "001", "root");
    // The decode mode decides how a source is described later: a task for the active B also
    // carries the recorder's address and login, one for the passive A does not. BindTvWallInfo
    // finds a decoder by the address and port set here.
    const auto addDecoder = [&](const char* szId, dev_type_e type, decode_mode_e mode, const char* szIp) {
        tagAllDeviceInfo& decoder = sim::AddDevice(tree, root, szId, type, szId);
        decoder.struDeviceInfo.szDevIP = szIp;
        decoder.struDeviceInfo.nDevPort = 8000;
        decoder.struAllChannelInfo.vec_DecChannelInfo.emplace_back().enumDecodeMode = mode;
    };
    addDecoder("A", DEV_TYPE_NVD, DECODE_MODE_PASSIVE, "10.0.1.1");
    addDecoder("B", DEV_TYPE_NVR, DECODE_MODE_ACTIVE, "10.0.1.2");

    tagAllDeviceInfo& recorder = sim::AddDevice(tree, root, "R", DEV_TYPE_NVR, "recorder");
    recorder.struDeviceInfo.szManfac = "7";
    recorder.struDeviceInfo.szIP = "10.0.0.5";
    recorder.struDeviceInfo.nPort = 37001;
    recorder.struDeviceInfo.szUser = "operator";
    recorder.struDeviceInfo.szPassword = "device-secret";
    sim::AddCamera(recorder, root, "first");
    sim::AddCamera(recorder, root, "second").iTrackID = 55;
    return tree;
}

WallTest::WallTest()
{
    sim::SetOrganisation(*platform, Organisation());
    int32_t nLength = 0;
    // EXPECT rather than ASSERT, because a fatal assertion returns from its function and cannot be
    // used in a constructor.
    EXPECT_EQ(ORVEX_LoadDGroupInfo(h, nLength, kPatience), 0);
    EXPECT_EQ(FetchLayout(kWall, kLayout), 0);
}

int WallTest::FetchLayout(uint32_t nWallId, const std::string& text, uint32_t* pCount)
{
    // The answer points into the caller's text, which is still alive while the call below waits
    // for it. The wall's id comes from the text, not from nWallId, so a test can make the two
    // differ.
    platform->Script("GetTvWallInfo", sim::AnswerWith<Orvex::GetTvWallInfoMsg>([&text](auto& answer) {
                         answer.m_retVal = 0;
                         answer.pLayout = text.c_str();
                     }));
    uint32_t nCount = 0;
    return ORVEX_GetTvWallLayoutCount(h, nWallId, pCount ? pCount : &nCount, kPatience);
}

void WallTest::ScriptTask(const std::string& text, uint32_t nKind)
{
    // The request comes after this method has returned, so the text is copied into storage from
    // Keep and the lambda captures the plain pointer by value.
    const char* szText = (Keep<std::string>() = text).c_str();
    platform->Script("GetTvWallSchemeInfo", sim::AnswerWith<Orvex::GetTvWallSchemeInfoMsg>([=](auto& answer) {
                         answer.m_retVal = 0;
                         answer.nKind = nKind;
                         answer.pText = szText;
                     }));
}

int WallTest::Split(uint32_t nScreenId, int nPanes)
{
    TvWall_Screen_Split_t split{kWall, nScreenId, static_cast<tvwall_screen_split_caps>(nPanes)};
    return ORVEX_SetTvWallScreenSplit(h, &split, kPatience);
}

int WallTest::Open(uint32_t nScreenId)
{
    TvWall_Screen_Open_Window_t open{kWall, nScreenId, 10, 20, 30, 40, 99, 99};
    const int nRet = ORVEX_TvWallScreenOpenWindow(h, &open, kPatience);
    // Both fields start at 99, so this also holds when the call fails and leaves them alone.
    // Window ids start at 0, which is why a failure is returned negated.
    EXPECT_EQ(open.nZorder, open.nWindowId);
    return nRet == 0 ? static_cast<int>(open.nWindowId) : -nRet;
}

int WallTest::Close(uint32_t nScreenId, uint32_t nWindowId)
{
    TvWall_Screen_Close_Window_t close{kWall, nScreenId, nWindowId};
    return ORVEX_TvWallScreenColseWindow(h, &close, kPatience);
}

int WallTest::CloseSource(uint32_t nScreenId, uint32_t nWindowId)
{
    TvWall_Screen_Close_Source_t close{kWall, nScreenId, nWindowId};
    return ORVEX_CloseTvWallScreenWindowSource(h, &close, kPatience);
}

int WallTest::Show(uint32_t nScreenId, uint32_t nWindowId, const char* szCameraId, orvex_stream_type_e stream)
{
    Set_TvWall_Screen_Window_Source_t source{kWall, nScreenId, nWindowId, {}, stream, 15};
    CopyText(source.szCameraId, szCameraId);
    return ORVEX_SetTvWallScreenWindowSource(h, &source, kPatience);
}

Pip_TvWall_Screen_Info_t WallTest::ValidPip()
{
    return {kWall,
            {{7, 0.25F, 0.1F, 0.5F, 1, 0, 15, ORVEX_CORE_TVWALL_PIP},
             {8, 0, 0, 1, 1, 16, 19, ORVEX_CORE_TVWALL_GENERAL},
             {9, 0, 0, 1, 1, 23, 20, ORVEX_CORE_TVWALL_GENERAL},
             {10, 0, 0, 1, 1, 24, 27, ORVEX_CORE_TVWALL_GENERAL}}};
}

std::string WallTest::LastTask()
{
    // TaskOf gives a reference into this local, and the return by value copies the text before the
    // local goes.
    Args control = LastArgs("MapToTvWall");
    return TaskOf(control);
}

std::string WallTest::Find(const std::string& task, const std::string& query)
{
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(task.c_str()));
    pugi::xpath_node_set found = doc.select_nodes(query.c_str());
    // A union query has no guaranteed order, so the nodes are sorted into document order. Values 0
    // and 1 give " 0 1", and the leading space is then erased; no match gives an empty string.
    found.sort();
    std::string values;
    for (const pugi::xpath_node& node : found)
        values += std::string(" ") + node.attribute().value();
    return values.erase(0, 1);
}

std::string WallTest::Stored(uint32_t nScreenId, const std::string& query)
{
    // Reading has a side effect: it clears the sibling screen, sends one more control and uses up
    // a scripted MapToTvWall reaction if one is waiting.
    EXPECT_EQ(ORVEX_ClearSingleScreen(h, kWall, nScreenId == kDirect ? kOtherCombined : kSpare, kPatience),
              0);
    return Find(LastTask(), "//Screen[@screenId=" + std::to_string(nScreenId) + "]/" + query);
}
