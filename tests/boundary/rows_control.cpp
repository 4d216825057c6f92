#include "boundary/Table.h"

namespace {

constexpr int kWall = 1;
constexpr int kTask = 1;
constexpr int kPlainScreen = 1;
constexpr int kCombinedScreen = 3;

void MoveRows(const Caller& call)
{
    Ptz_Direct_Info_t turn{"1000002$1$0$0", ORVEX_CORE_PTZ_GO_UP, 1, false};
    Ptz_Lock_Info_t lock{"1000002$1$0$0", ORVEX_CORE_PTZ_LOCK};
    Ptz_Extend_Command_Info_t scan{"1000002$1$0$0", ORVEX_CORE_PTZ_START_SCAN, 0};
    auto lens = ForCamera<Ptz_Operation_Info_t>();
    auto position = ForCamera<Ptz_Sit_Info_t>();
    auto toggle = ForCamera<Ptz_Open_Command_Info_t>();
    auto output = ForCamera<Ptz_Ctrl_Out_Info_t>();
    Ptz_Param_t move{};
    call(ORVEX_PtzDirection, &turn, kPatience);
    call(ORVEX_PtzLockCamera, &lock, kPatience);
    call(ORVEX_PtzExtendCommand, &scan, kPatience);
    call(ORVEX_PtzCameraOperation, &lens, kPatience);
    call(ORVEX_PtzSit, &position, kPatience);
    call(ORVEX_QueryPtzSitInfo, &position, kPatience);
    call(ORVEX_SetPtzParam, kCamera, &move, kPatience);
    call(ORVEX_PtzLightControl, &toggle, kPatience);
    call(ORVEX_PtzRainBrushControl, &toggle, kPatience);
    call(ORVEX_PtzInfraredControl, &toggle, kPatience);
    call(ORVEX_PtzCtrlOut, &output, kPatience);
}

void PresetRows(const Caller& call)
{
    Ptz_Prepoint_Operation_Info_t add{"1000001$1$0$0", ORVEX_CORE_PTZ_PREPOINT_ADD, {1, "Gate"}};
    Ptz_Prepoint_Time_t span{"1000001$1$0$0", {1, "Gate", "08:00:00", "09:00:00"}};
    auto presets = ForCamera<Ptz_Prepoint_Info_t>();
    auto timedPresets = ForCamera<Ptz_Time_Prepoint_Info_t>();
    call(ORVEX_PtzPrePointOperation, &add, kPatience);
    call(ORVEX_SetPrePointTime, &span, kPatience);
    call(ORVEX_QueryPrePoint, &presets, kPatience);
    call(ORVEX_QueryTimePrePoint, &timedPresets, kPatience);

    const auto pTask = std::make_unique<Ptz_Time_Task_Info_t>();
    CopyText(pTask->szCameraId, kCamera);
    CopyText(pTask->szBuf, "<Task/>");
    call(ORVEX_SetPtzTimeTask, pTask.get(), kPatience);
    call(ORVEX_QueryPtzTimeTask, pTask.get(), kPatience);
}

void ViewRows(const Caller& call)
{
    std::string strCamera = kCamera;
    int nVerdict = 0;
    Channel_View_Info_t view{};
    auto text = With(&OSD_Info_t::szChannelId, kCamera);
    char szBase64[] = "cGlj";
    char picture[3];
    call(ORVEX_SetORVEXPtzSitAlarmInfoCallback, kIgnore, nullptr);
    call(ORVEX_SubscribePtzSitAlarm, strCamera.data(), 1, nVerdict, kPatience);
    call(ORVEX_SetChannelViewInfoCallback, kIgnore, nullptr);
    call(ORVEX_QueryChannelViewInfo, kCamera, &view, kPatience);
    call(ORVEX_QueryDeviceViewInfo, kRecorder, kPatience);
    call(ORVEX_ConnectDmsByChnlId, kCamera, kPatience);
    call(ORVEX_SetOSDInfo, &text, kPatience);
    call(ORVEX_ConvertPicStrToBinary, szBase64, picture, kPatience);
}

void CruiseRows(const Caller& call)
{
    prePoint_t stop{1, 1, 10};
    CruiseInfo_t cruise{1, "Round", 1, &stop};
    CruiseList_t list{0, &cruise};
    int32_t nStops = 0;
    call(ORVEX_AddCruise, kCamera, CruiseInfo_t{1, "Without stops", 1, nullptr}, kPatience);
    call(ORVEX_AddCruise, kCamera, cruise, kPatience);
    call(ORVEX_QueryCruise, kCamera, 0, kPatience);
    call(ORVEX_GetCruiseCount, kCamera, list.iCount);
    call(ORVEX_GetPrePointCountList, kCamera, &nStops, 1);
    ASSERT_EQ(Args({list.iCount, nStops}), Args({1, 1}));
    call.Using(cruise.pPrePointList)(ORVEX_GetCruiseInfo, kCamera, list);
    call(ORVEX_PtzCruiseOperation, kCamera, cruise.iCruiseId, 1, kPatience);
    call(ORVEX_DeleteCruise, kCamera, cruise.iCruiseId, kPatience);
}

void FetchWall(const Caller& call)
{
    uint32_t nCount = 0;
    call(ORVEX_GetTvWallListCount, &nCount, kPatience);
    call(ORVEX_GetTvWallLayoutCount, kWall, &nCount, kPatience);
}

void WallRows(const Caller& call)
{
    TvWall_Info_t wallList[kEntries];
    TvWall_Screen_Info_t screenList[kEntries];
    TvWall_List_Info_t walls{0, wallList};
    TvWall_Layout_Info_t layout{kWall, 0, screenList};
    call(ORVEX_QueryTvWallList, walls.nCount, kPatience);
    call.Using(walls.pTvWallInfo)(ORVEX_GetTvWallList, &walls);
    call(ORVEX_QueryTvWallLayout, kWall, layout.nCount, kPatience);
    call.Using(layout.pScreenInfo)(ORVEX_GetTvWallLayout, &layout);

    TVWall_Task_Info_t taskList[kEntries];
    TvWall_Task_Info_List_t tasks{0, taskList};
    uint32_t nLength = 0;
    char szTask[kRoom];
    call(ORVEX_GetTvWallTaskListCount, kWall, &tasks.nCount, kPatience);
    call.Using(tasks.pTvWallTaskInfo)(ORVEX_GetTvWallTaskList, kWall, &tasks, kPatience);
    call(ORVEX_GetTvWallTaskInfoLen, kWall, kTask, &nLength, kPatience);
    call(ORVEX_GetTvWallTaskInfoStr, szTask, nLength);
    call(ORVEX_MapTaskToTvWall, kWall, kTask, kPatience);

    call(ORVEX_ClearSingleScreen, kWall, kPlainScreen, kPatience);
    call(ORVEX_ClearTvWallScreenByDecodeId, kWall, kDecoder, kPatience);
    call(ORVEX_ClearTvWallScreen, kWall, kPatience);
}

void PaneRows(const Caller& call)
{
    FetchWall(call);
    TvWall_Screen_Split_t split{kWall, kPlainScreen, Screen_Split_4};
    Set_TvWall_Screen_Window_Source_t source{
        kWall, kPlainScreen, 0, "1000001$1$0$0", ORVEX_CORE_STREAMTYPE_MAIN, 30};
    TvWall_Screen_Close_Source_t noSource{kWall, kPlainScreen, 0};
    QueryTvWall_Info_t binding{"192.0.2.3", "", 37000, 0, "1000001$1$0$0", "", 0, 0, 0, 0, false};
    call(ORVEX_SetTvWallScreenSplit, &split, kPatience);
    call(ORVEX_SetTvWallScreenWindowSource, &source, kPatience);
    call(ORVEX_CloseTvWallScreenWindowSource, &noSource, kPatience);
    call(BindTvWallInfo, &binding);
    EXPECT_TRUE(binding.bgood_);

    const auto inset = [](int nChannel) {
        return Pic_In_Pic_Info_t{kPlainScreen, 0, 0, 1, 1, nChannel, nChannel + 1, ORVEX_CORE_TVWALL_PIP};
    };
    Pip_TvWall_Screen_Info_t insets{kWall, {inset(0), inset(16), inset(20), inset(24)}};
    call(ORVEX_SetPipTvWallScreen, &insets, kPlainScreen, kPatience);
}

void WindowRows(const Caller& call)
{
    FetchWall(call);
    TvWall_Screen_Open_Window_t open{kWall, kCombinedScreen, 0, 0, 50, 50, 0, 0};
    call(ORVEX_TvWallScreenOpenWindow, &open, kPatience);

    TvWall_Screen_Move_Window_t move{kWall, kCombinedScreen, open.nWindowId, 10, 10, 50, 50};
    TvWall_Screen_Set_Top_Window_t raise{kWall, kCombinedScreen, open.nWindowId};
    TvWall_Screen_Close_Window_t close{kWall, kCombinedScreen, open.nWindowId};
    call(ORVEX_TvWallScreenMoveWindow, &move, kPatience);
    call(ORVEX_TvWallScreenSetTopWindow, &raise, kPatience);
    call(ORVEX_TvWallScreenColseWindow, &close, kPatience);
}

} // namespace

Sections ControlSections()
{
    return {{"move", MoveRows}, {"preset", PresetRows}, {"view", ViewRows},    {"cruise", CruiseRows},
            {"wall", WallRows}, {"pane", PaneRows},     {"window", WindowRows}};
}
