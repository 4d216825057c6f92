// A tour of the library's main roads, on the public header alone.

#include <orvex/ORVEX_Core.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int32_t kTimeoutMs = 10000;
constexpr const char* kCamera = "1000001$1$0$0";

void Check(const char* szStep, int32_t nResult)
{
    if (nResult != ORVEX_RET_SUCCESS) {
        std::fprintf(stderr, "%s failed with %d\n", szStep, nResult);
        std::exit(EXIT_FAILURE);
    }
}

template <size_t N>
void Fill(char (&field)[N], const char* szText)
{
    std::snprintf(field, N, "%s", szText);
}

const char* Setting(const char* szName)
{
    const char* szValue = std::getenv(szName);
    return szValue ? szValue : "demo";
}

void LogIn(int32_t sdk)
{
    Login_Info_t login{};
    Fill(login.szIp, "127.0.0.1");
    login.nPort = 9000;
    Fill(login.szUsername, Setting("ORVEX_SIM_USER"));
    Fill(login.szPassword, Setting("ORVEX_SIM_PASSWORD"));
    login.nProtocol = ORVEX_PROTOCOL_VERSION_II;
    Check("login", ORVEX_Login(sdk, &login, kTimeoutMs));

    ORVEX_UserInfo_t user{};
    Check("user", ORVEX_GetUserInfo(sdk, user, kTimeoutMs));
    std::printf("Logged in as %s (user %d of %s)\n", login.szUsername, user.iUserId, user.szCodeName);
}

// Organisation

void PrintDepartment(int32_t sdk, const Dep_Info_t& department, int nIndent)
{
    std::printf("%*s%s (%s)\n", nIndent, "", department.szDepName, department.szCoding);

    // Count first, then hand over arrays of exactly those sizes.
    Get_Dep_Count_Info_t counts{};
    Fill(counts.szCoding, department.szCoding);
    Check("count", ORVEX_GetDGroupCount(sdk, &counts));
    std::vector<Dep_Info_t> children(counts.nDepCount);
    std::vector<Device_Info_Ex_t> devices(counts.nDeviceCount);
    Get_Dep_Info_t query{"", counts.nDepCount, children.data(), counts.nDeviceCount, devices.data()};
    Fill(query.szCoding, department.szCoding);
    Check("department", ORVEX_GetDGroupInfo(sdk, &query));
    devices.resize(query.nDeviceCount);

    for (const Device_Info_Ex_t& device : devices)
        std::printf("%*s  - %s %s, cameras: %d\n", nIndent, "", device.szId, device.szName,
                    device.nEncChannelChildCount);
    for (const Dep_Info_t& child : children)
        PrintDepartment(sdk, child, nIndent + 2);
}

void PrintOrganisation(int32_t sdk)
{
    int32_t nXmlLength = 0;
    Check("load", ORVEX_LoadDGroupInfo(sdk, nXmlLength, kTimeoutMs));
    Dep_Info_t root{};
    Check("root", ORVEX_GetDGroupRootInfo(sdk, &root));
    PrintDepartment(sdk, root, 0);
}

// Live video

void SaveLiveVideo(int32_t sdk)
{
    // In a folder of its own, as a fixed name in a shared folder could be somebody else's file.
    std::string folder = std::filesystem::temp_directory_path() / "orvex-XXXXXX";
    Check("temporary folder", mkdtemp(folder.data()) ? 0 : errno);
    const std::string path = folder + "/live.mp4";

    Get_RealStream_Info_t stream{};
    Fill(stream.szCameraId, kCamera);
    stream.nStreamType = ORVEX_CORE_STREAMTYPE_MAIN;
    stream.nMediaType = ORVEX_CORE_MEDIATYPE_ALL;
    stream.nTransType = ORVEX_CORE_TRANSTYPE_TCP;

    int32_t nStream = -1;
    Check("save",
          ORVEX_SaveRealStream(sdk, nStream, &stream, ORVEX_CORE_FX_MP4_FILE, path.c_str(), kTimeoutMs));
    std::this_thread::sleep_for(std::chrono::seconds(3));
    Check("close", ORVEX_CloseRealStreamBySeq(sdk, nStream, kTimeoutMs));
    std::printf("Saved three seconds of live video as %s\n", path.c_str());
}

// Alarms

// Runs on the library's worker thread; the texts are valid during the call only, so they are copied.
int32_t OnAlarm(int32_t, const char* szAlarmId, uint32_t, const char* szCameraId, const char*,
                const char* szChannelName, const char*, const char* szMessage, uint32_t, uint32_t, uint32_t,
                int64_t, char*, uint32_t, char*, uint32_t, void* pUser)
{
    static std::once_flag first;
    std::call_once(first, [&] {
        static_cast<std::promise<std::string>*>(pUser)->set_value(
            std::string(szAlarmId) + " from " + szChannelName + " (" + szCameraId + "): " + szMessage);
    });
    return 0;
}

void WaitForAlarm(int32_t sdk)
{
    static std::promise<std::string> alarm; // a user pointer must stay valid until ORVEX_Destroy()
    Check("alarm callback", ORVEX_SetORVEXAlarmCallback(sdk, OnAlarm, &alarm));

    // The header names only a few of the platform's alarm types; this one belongs to a camera.
    Alarm_Single_Enable_Info_t source{"1000001", 0, -1, ORVEX_CORE_ALARM_IVS_HOTSPOT_WARNING};
    Alarm_Enable_Info_t sources{1, &source};
    Check("arm", ORVEX_EnableAlarm(sdk, &sources, kTimeoutMs));

    std::future<std::string> text = alarm.get_future();
    if (text.wait_for(std::chrono::milliseconds(kTimeoutMs)) != std::future_status::ready)
        Check("alarm", ORVEX_CORE_ERROR_TIMEOUT);
    std::printf("Alarm %s\n", text.get().c_str());
    Check("disarm", ORVEX_DisableAlarm(sdk, kTimeoutMs));
}

// Camera control

void SteerCamera(int32_t sdk)
{
    Ptz_Direct_Info_t turn{};
    Fill(turn.szCameraId, kCamera);
    turn.nDirect = ORVEX_CORE_PTZ_GO_RIGHTUP;
    turn.nStep = 5;
    Check("turn", ORVEX_PtzDirection(sdk, &turn, kTimeoutMs));
    turn.bStop = true;
    Check("stop", ORVEX_PtzDirection(sdk, &turn, kTimeoutMs));

    Ptz_Sit_Info_t position{};
    Fill(position.szCameraId, kCamera);
    Check("position", ORVEX_QueryPtzSitInfo(sdk, &position, kTimeoutMs));

    Ptz_Prepoint_Operation_Info_t preset{};
    Fill(preset.szCameraId, kCamera);
    preset.nCmd = ORVEX_CORE_PTZ_PREPOINT_ADD;
    preset.pPoints.nCode = 1;
    Fill(preset.pPoints.szName, "Gate");
    Check("preset", ORVEX_PtzPrePointOperation(sdk, &preset, kTimeoutMs));

    Ptz_Prepoint_Info_t presets{};
    Fill(presets.szCameraId, kCamera);
    Check("presets", ORVEX_QueryPrePoint(sdk, &presets, kTimeoutMs));
    std::printf("Turned %s to pan %d, tilt %d\n", kCamera, position.pointX, position.pointY);
    for (uint32_t i = 0; i < presets.nCount; ++i)
        std::printf("  preset %u: %s\n", presets.pPoints[i].nCode, presets.pPoints[i].szName);
}

// TV walls

void PutCameraOnWall(int32_t sdk)
{
    uint32_t nCount = 0;
    Check("count walls", ORVEX_GetTvWallListCount(sdk, &nCount, kTimeoutMs));
    TvWall_Info_t wall{};
    TvWall_List_Info_t walls{1, &wall};
    Check("list walls", ORVEX_GetTvWallList(sdk, &walls));

    // Decoders are addressed through the layout, so it is fetched before anything is changed.
    Check("fetch layout", ORVEX_GetTvWallLayoutCount(sdk, wall.nTvWallId, &nCount, kTimeoutMs));
    std::vector<TvWall_Screen_Info_t> screens(nCount);
    TvWall_Layout_Info_t layout{wall.nTvWallId, nCount, screens.data()};
    Check("read layout", ORVEX_GetTvWallLayout(sdk, &layout));

    for (const TvWall_Screen_Info_t& screen : screens) {
        if (!screen.bBind || screen.bCombine)
            continue;
        TvWall_Screen_Split_t split{wall.nTvWallId, screen.nScreenId, Screen_Split_4};
        Check("split screen", ORVEX_SetTvWallScreenSplit(sdk, &split, kTimeoutMs));

        Set_TvWall_Screen_Window_Source_t source{};
        source.nTvWallId = wall.nTvWallId;
        source.nScreenId = screen.nScreenId;
        source.nWindowId = 0;
        Fill(source.szCameraId, kCamera);
        source.enStreamType = ORVEX_CORE_STREAMTYPE_MAIN;
        Check("show camera", ORVEX_SetTvWallScreenWindowSource(sdk, &source, kTimeoutMs));
        std::printf("Split \"%s\" of \"%s\" in four and put camera %s on it\n", screen.szName, wall.szName,
                    kCamera);
        return;
    }
}

// Switch tasks

void SaveSwitchTask(int32_t sdk)
{
    TaskChnlInfoEx_t camera{};
    Fill(camera.szCameraId, kCamera);
    camera.iTimeSpan = 15;
    WindowTaskInfoEx_t window{1, &camera};
    TaskInfoEx_t task{0, "Night round", "", 1, &window};
    unsigned int nTaskId = 0;
    Check("add switch task", ORVEX_AddSwitchEx(sdk, nTaskId, 1, task, kTimeoutMs));

    int32_t nCount = 0;
    Check("count switch tasks", ORVEX_QuerySwitchListEx(sdk, nCount, kTimeoutMs));
    std::vector<Single_Switch_Task_Info_t> entries(nCount);
    Switch_Task_Info_t list{nCount, entries.data()};
    Check("list switch tasks", ORVEX_GetSwitchList(sdk, &list));
    for (const Single_Switch_Task_Info_t& entry : entries)
        std::printf("Switch task %d on the platform: %s\n", entry.nTaskId, entry.szTaskName);
}

} // namespace

int main()
{
    int32_t sdk = -1;
    Check("create", ORVEX_Create(ORVEX_CORE_SDK_SERVER, sdk));
    LogIn(sdk);
    PrintOrganisation(sdk);
    SaveLiveVideo(sdk);
    WaitForAlarm(sdk);
    SteerCamera(sdk);
    PutCameraOnWall(sdk);
    SaveSwitchTask(sdk);

    Check("logout", ORVEX_Logout(sdk, kTimeoutMs));
    Check("destroy", ORVEX_Destroy(sdk));
    std::puts("Logged out");
}
