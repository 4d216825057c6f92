#include "stress/Stage.h"

#include <array>

namespace stress {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

void ExpectAsyncResult(int nResult)
{
    if (!Expectation::IsMadeUp(nResult))
        Expectation().Check(nResult);
}

void OnLogin(int32_t h, int32_t nResult, void*)
{
    ExpectAsyncResult(nResult);
    OnCallback<Callback::Runner, void>(h);
}

void OnTree(int32_t h, int32_t nResult, int32_t, void*)
{
    OnLogin(h, nResult, nullptr);
}

template <Callback kKind = Callback::Notice, class Result, class... Arguments>
bool Listen(int32_t h, int32_t (*setter)(int32_t, Result (*)(int32_t, Arguments...), void*))
{
    return Call({}, setter, h, OnCallback<kKind, Result, Arguments...>, nullptr) == 0;
}

bool LogInLater(Instance& instance)
{
    Login_Info_t login = DemoLogin();
    return Call({}, ORVEX_AsyncLogin, instance.h, &login, OnLogin, nullptr, Timeout()) == 0;
}

bool LogOut(Instance& instance)
{
    return Call({}, ORVEX_Logout, instance.h, Timeout()) == 0 && LogIn(instance);
}

bool AskAboutSession(Instance& instance)
{
    uint32_t nUserId = 0;
    int32_t nLength = 0;
    long nTime = 0;
    char szInfo[256];
    Call({ORVEX_CORE_ERROR_WITHOUT_LOGIN}, ORVEX_GetUserID, instance.h, nUserId);
    Call({}, ORVEX_GetCurrentPlatformTime, instance.h, nTime, Timeout());
    return Call({}, ORVEX_GetUserOrgInfoLen, instance.h, &nLength, Timeout()) == 0 &&
           Call({}, ORVEX_GetUserOrgInfo, instance.h, szInfo, sizeof szInfo, 0) == 0;
}

bool LoadTreeLater(Instance& instance)
{
    return Call({}, ORVEX_AsyncLoadDGroupInfo, instance.h, OnTree, nullptr, Timeout()) == 0;
}

bool WalkTree(Instance& instance)
{
    Enc_Channel_Info_Ex_t channel{};
    if (Call({ORVEX_RET_SYNC_FAIL}, ORVEX_GetChannelInfoById, instance.h, kCamera, &channel) == 0) {
        EXPECT_STREQ(channel.szId, kCamera);
    }

    Get_Dep_Count_Info_t count{"001", 0, 0, 0};
    if (Call({ORVEX_CORE_ERROR_INVALID_PARAM}, ORVEX_GetDGroupCount, instance.h, &count) != 0)
        return false;
    std::vector<Dep_Info_t> departments(count.nDepCount);
    std::vector<Device_Info_Ex_t> devices(count.nDeviceCount);
    Get_Dep_Info_t info{"001", count.nDepCount, departments.data(), count.nDeviceCount, devices.data()};
    return Call({ORVEX_CORE_ERROR_INVALID_PARAM, ORVEX_CORE_ERROR_ERROR_LEN}, ORVEX_GetDGroupInfo, instance.h,
                &info) == 0;
}

bool FetchDevice(Instance& instance)
{
    const char* szDevice = AnyOf({"1000001", "1000003", "1000005"});
    Device_Info_Ex_t device{};
    int32_t nPersons = 0;
    Call({}, ORVEX_LoadAllPersonInfo, instance.h, nPersons, Timeout());
    if (Call({}, ORVEX_GetDeviceInfoFromService, instance.h, szDevice, &device, Timeout()) != 0)
        return false;
    EXPECT_STREQ(device.szId, szDevice);
    return true;
}

bool ExchangeJson(Instance& instance)
{
    const std::string strMethod = tevo::Format("\"echo.%u\"", Unique());
    const std::string strJson = "{\"method\":" + strMethod + "}";
    std::string answer(65536, '\0');
    int nResult = 0;
    switch (Below(4)) {
    case 0:
        return Call({}, ORVEX_GeneralJsonTransport, instance.h, strJson.c_str(), ORVEX_MDL_CMS,
                    GENERALJSON_TRAN_REQUEST, Timeout()) == 0;
    case 1:
        nResult =
            Call({}, ORVEX_SendCammandToCMSByJson, instance.h, strJson.c_str(), answer.data(), Timeout());
        break;
    case 2:
        nResult = Call({}, ORVEX_SendCammandToDMSByJson, instance.h, strJson.c_str(), "1000001",
                       answer.data(), Timeout());
        break;
    default:
        nResult = Call({}, ORVEX_sendVtCallInfo, instance.h, strJson.c_str(), answer.data(), Timeout());
    }
    if (nResult == 0) {
        EXPECT_THAT(answer.c_str(), HasSubstr(strMethod));
    }
    return nResult == 0;
}

bool AskForUrls(Instance& instance)
{
    const std::string strCamera = StreamCamera(Unique());
    Get_RealStreamUrl_Info_t live{};
    CopyText(live.szCameraId, strCamera);
    if (Call({}, ORVEX_GetRealStreamUrl, instance.h, &live, Timeout()) != 0)
        return false;
    EXPECT_THAT(live.szUrl, HasSubstr('/' + strCamera));

    Get_RecordStreamUrl_Time_Info_t past{};
    CopyText(past.szCameraId, strCamera);
    if (Call({}, ORVEX_GetPlaybackByTimeUrl, instance.h, &past, Timeout()) != 0)
        return false;
    EXPECT_THAT(past.szUrl, HasSubstr('/' + strCamera));
    return true;
}

bool MoveCamera(Instance& instance)
{
    int nVerdict = 0;
    Ptz_Direct_Info_t turn{{}, ORVEX_CORE_PTZ_GO_LEFT, 1, false};
    CopyText(turn.szCameraId, kCamera);
    Channel_View_Info_t view{};
    Call({}, ORVEX_SubscribePtzSitAlarm, instance.h, turn.szCameraId, 1, nVerdict, Timeout());
    Call({}, ORVEX_QueryChannelViewInfo, instance.h, kCamera, &view, Timeout());
    return Call({}, ORVEX_PtzDirection, instance.h, &turn, Timeout()) == 0;
}

bool KeepPreset(Instance& instance)
{
    Ptz_Prepoint_Operation_Info_t add{{}, ORVEX_CORE_PTZ_PREPOINT_ADD, {1, {}}};
    const std::string strCamera = tevo::Format("1000001$1$0$%u", 1 + Below(3));
    CopyText(add.szCameraId, strCamera);
    CopyText(add.pPoints.szName, strCamera);
    Ptz_Prepoint_Info_t presets{};
    CopyText(presets.szCameraId, strCamera);
    if (Call({}, ORVEX_PtzPrePointOperation, instance.h, &add, Timeout()) != 0 ||
        Call({}, ORVEX_QueryPrePoint, instance.h, &presets, Timeout()) != 0)
        return false;
    EXPECT_EQ(presets.pPoints[0].szName, strCamera);
    return true;
}

bool EditCruises(Instance& instance)
{
    constexpr int kRoom = 8; // more than the cruises and stops that there ever are
    const int nId = 1 + static_cast<int>(Below(3));
    std::array<std::array<prePoint_t, kRoom>, kRoom> stops{{{{{1, 1, 5}, {2, 2, 5}}}}};
    std::array<CruiseInfo_t, kRoom> cruises{{{nId, "round", 2, stops[0].data()}}};
    if (OneIn(3))
        return Call({}, ORVEX_AddCruise, instance.h, kCamera, cruises[0], Timeout()) == 0;
    if (OneIn(3))
        return Call({}, ORVEX_DeleteCruise, instance.h, kCamera, nId, Timeout()) == 0;

    for (size_t i = 0; i < kRoom; ++i)
        cruises[i].pPrePointList = stops[i].data();
    CruiseList_t list{0, cruises.data()};
    int32_t counts[kRoom];
    return Call({}, ORVEX_QueryCruise, instance.h, kCamera, 0, Timeout()) == 0 &&
           Call({}, ORVEX_GetCruiseCount, instance.h, kCamera, list.iCount) == 0 &&
           Call({}, ORVEX_GetPrePointCountList, instance.h, kCamera, counts, kRoom) == 0 &&
           Call({ORVEX_CORE_ERROR_ERROR_LEN}, ORVEX_GetCruiseInfo, instance.h, kCamera, list) == 0;
}

bool Arm(Instance& instance)
{
    if (OneIn(2))
        return Call({}, ORVEX_DisableAlarm, instance.h, Timeout()) == 0;
    Alarm_Single_Enable_Info_t source{"1000001", 0, 0, ORVEX_CORE_ALARM_TYPE_EXTERNAL_ALARM};
    Alarm_Enable_Info_t sources{1, &source};
    Call({}, OneIn(4) ? ORVEX_FilterAlarm : ORVEX_NoFilterAlarm, instance.h, kCamera, &source.nAlarmType, 1);
    return Call({}, ORVEX_EnableAlarm, instance.h, &sources, Timeout()) == 0;
}

bool RaiseAlarm(Instance& instance)
{
    Client_Alarm_Info_t alarm{{}, ORVEX_CORE_ALARM_TYPE_EXTERNAL_ALARM, ORVEX_CORE_EVENT_TYPE_OCCUR, 1, "!"};
    CopyText(alarm.szCameraId, kCamera);
    Call({ORVEX_CORE_ERROR_INVALID_SEQ}, ORVEX_SendAlarmToServer, instance.h, &alarm, 0);

    Alarm_Query_Info_t query{{}, 0, UINT32_MAX, alarm.enAlarmType, false, false};
    CopyText(query.szCameraId, kCamera);
    std::vector<Single_Alarm_Info_t> page(4);
    Alarm_Info_t found{4, 0, page.data()};
    return Call({}, ORVEX_QueryAlarmInfo, instance.h, &query, &found, 0, 4, Timeout()) == 0;
}

bool KeepScheme(Instance& instance)
{
    const uint32_t nId = 10 + Below(8);
    const std::string file(nId, 'x');
    int32_t nLength = 0;
    if (Call({}, ORVEX_SaveSchemeFile, instance.h, nId, "scheme", ORVEX_CORE_ALARM_SCHEME_OPEN, 1, "",
             file.data(), nId, true, Timeout()) != 0 ||
        Call({}, ORVEX_GetSchemeFileDataLen, instance.h, nId, &nLength, Timeout()) != 0)
        return false;
    EXPECT_EQ(nLength, file.size());
    return true;
}

bool UseWall(Instance& instance)
{
    constexpr uint32_t kWall = 1, kPlain = 1, kCombined = 3, kTask = 1;
    const int32_t h = instance.h;
    uint32_t nScreens = 0;
    TvWall_Screen_Split_t split{kWall, kPlain, Screen_Split_4};
    Set_TvWall_Screen_Window_Source_t source{kWall, kPlain, Below(4), {}, ORVEX_CORE_STREAMTYPE_MAIN, 15};
    CopyText(source.szCameraId, kCamera);
    TvWall_Screen_Open_Window_t window{kWall, kCombined, 0, 0, 50, 50, 0, 0};
    // Other threads fetch the layout anew, clear the wall and empty the tree at any time.
    const std::initializer_list<int> changed{ORVEX_CORE_ERROR_INVALID_PARAM, ORVEX_CORE_ERROR_FOUND_FAIL,
                                             ORVEX_CORE_ERROR_SERIES, ORVEX_CORE_ERROR_OPENWINDOW_FAIL};
    switch (Below(5)) {
    case 0:
        return Call({}, ORVEX_GetTvWallLayoutCount, h, kWall, &nScreens, Timeout()) == 0;
    case 1:
        return Call(changed, ORVEX_SetTvWallScreenSplit, h, &split, Timeout()) == 0 &&
               Call(changed, ORVEX_SetTvWallScreenWindowSource, h, &source, Timeout()) == 0;
    case 2: {
        if (Call(changed, ORVEX_TvWallScreenOpenWindow, h, &window, Timeout()) != 0)
            return false;
        TvWall_Screen_Close_Window_t close{kWall, kCombined, window.nWindowId};
        return Call(changed, ORVEX_TvWallScreenColseWindow, h, &close, Timeout()) == 0;
    }
    case 3:
        return Call(changed, ORVEX_MapTaskToTvWall, h, kWall, kTask, Timeout()) == 0;
    default:
        return Call(changed, ORVEX_ClearTvWallScreen, h, kWall, Timeout()) == 0;
    }
}

// The names are few, so the user's file stays small however long the run is.
bool EditSwitchTasks(Instance& instance)
{
    TaskChnlInfoEx_t camera{"camera", "1000001$1$0$0", 1, 15, 0, 0};
    WindowTaskInfoEx_t window{1, &camera};
    TaskInfoEx_t task{0, {}, {}, 1, &window};
    CopyText(task.szTaskName, tevo::Format("task %u", Below(6)));
    unsigned int nId = 0;
    Call({ORVEX_CORE_ERROR_INVALID_PARAM}, ORVEX_AddSwitchEx, instance.h, nId, 1, task, Timeout());

    int32_t nCount = 0;
    if (Call({}, ORVEX_QuerySwitchListEx, instance.h, nCount, Timeout()) != 0 || nCount == 0)
        return false;
    std::vector<Single_Switch_Task_Info_t> tasks(nCount);
    Switch_Task_Info_t list{nCount, tasks.data()};
    if (Call({ORVEX_CORE_ERROR_INVALID_PARAM}, ORVEX_GetSwitchList, instance.h, &list) != 0)
        return false;
    TaskInfo_t read;
    nId = tasks[Below(nCount)].nTaskId;
    return Call({ORVEX_RET_SYNC_FAIL}, QuerySwitchInfo, instance.h, nId, &read) == 0 &&
           Call({ORVEX_RET_SYNC_FAIL}, DelSwitch, instance.h, nId, Timeout()) == 0;
}

bool ReadViolation(Instance& instance)
{
    const std::string strId = tevo::Format("record %u", Unique());
    Traffic_Violation_Info_t violation{};
    CopyText(violation.szRecordId, strId);
    if (Call({}, ORVEX_GetTrafficViolationInfo, instance.h, &violation, Timeout()) != 0)
        return false;
    EXPECT_EQ(violation.szRecordId, strId);
    return true;
}

bool SubscribeCheckpoints(Instance& instance, int nFlag)
{
    Subscribe_Traffic_Flow_Info_t flow{0, AnyOf({0, 15}), nullptr, nFlag};
    Subscribe_Bay_Car_Info_t cars{0, nullptr, nFlag};
    const bool bSubscribed = Call({}, ORVEX_SubscribeBayCarInfo, instance.h, &cars, Timeout()) == 0;
    Call({}, ORVEX_SubscribeTrafficFlow, instance.h, &flow, Timeout());
    Call({}, ORVEX_SubscribeAreaSpeedDetectInfo, instance.h, nFlag, Timeout());
    return bSubscribed;
}

bool SwitchCheckpoints(Instance& instance)
{
    return SubscribeCheckpoints(instance, OneIn(4) ? 0 : 1);
}

} // namespace

bool SetCallbacks(Instance& instance)
{
    const int32_t h = instance.h;
    return Listen(h, ORVEX_SetORVEXStatusCallback) && Listen(h, ORVEX_SetGeneralJsonTransportCallback) &&
           Listen(h, ORVEX_SetGeneralJsonTransportCallbackEx) && Listen(h, ORVEX_SetORVEXAlarmCallback) &&
           Listen(h, ORVEX_SetORVEXNewAlarmCallback) && Listen(h, ORVEX_SetAlarmSchemeCallback) &&
           Listen(h, ORVEX_SetORVEXPtzSitAlarmInfoCallback) && Listen(h, ORVEX_SetChannelViewInfoCallback) &&
           Listen(h, ORVEX_SetStartCallParamCallback) && Listen(h, ORVEX_SetORVEXDeviceStatusCallback) &&
           Listen(h, ORVEX_SetORVEXGetTrafficFlowCallback) &&
           Listen(h, ORVEX_SetORVEXGetDevTrafficFlowCallback) &&
           Listen(h, ORVEX_SetORVEXGetAreaSpeedDetectCallback) &&
           Listen<Callback::CarPass>(h, ORVEX_SetORVEXGetBayCarInfoCallback) &&
           Listen<Callback::SaveFinished>(h, ORVEX_SetORVEXSaveRecordFinishedCallback);
}

bool LogIn(Instance& instance)
{
    Login_Info_t login = DemoLogin();
    return Call({}, ORVEX_Login, instance.h, &login, Timeout()) == 0;
}

bool LoadTree(Instance& instance)
{
    int32_t nLength = 0;
    if (Call({}, ORVEX_LoadDGroupInfo, instance.h, nLength, Timeout()) != 0)
        return false;
    std::string xml(nLength, '\0');
    if (Call({ORVEX_CORE_ERROR_ERROR_LEN}, ORVEX_GetDGroupStr, instance.h, xml.data(), nLength, 0) != 0)
        return false;
    EXPECT_THAT(xml, EndsWith(">\n"));
    return true;
}

bool WatchCheckpoints(Instance& instance)
{
    return SubscribeCheckpoints(instance, 1);
}

std::vector<Act> RequestActs()
{
    return {
        {"setters", 10, SetCallbacks},
        {"login", 16, LogIn},
        {"async login", 6, LogInLater},
        {"logout", 1, LogOut},
        {"session", 6, AskAboutSession},
        {"tree", 6, LoadTree},
        {"async tree", 6, LoadTreeLater},
        {"tree walk", 10, WalkTree},
        {"device", 6, FetchDevice},
        {"json", 20, ExchangeJson},
        {"urls", 8, AskForUrls},
        {"ptz", 6, MoveCamera},
        {"presets", 6, KeepPreset},
        {"cruises", 8, EditCruises},
        {"arming", 6, Arm},
        {"alarms", 6, RaiseAlarm},
        {"schemes", 6, KeepScheme},
        {"wall", 16, UseWall},
        {"switch tasks", 8, EditSwitchTasks},
        {"violations", 6, ReadViolation},
        {"checkpoints", 6, SwitchCheckpoints},
    };
}

} // namespace stress
