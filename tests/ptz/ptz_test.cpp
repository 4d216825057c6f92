/*
 * Sends the PTZ exports to a simulated platform and checks the arguments, result codes, output
 * records and callbacks. The simulated cameras keep their position and presets between calls, so
 * some tests move a camera and read it back, while others script an answer, a failure, a refusal
 * or silence. A table of commands puts exports of a similar shape through the same four checks:
 * success, null argument, server failure and refusal. The test with simultaneous callers holds
 * answers until all of them wait, and callback tests register before they cause a report.
 */
#include "fixture/SdkTest.h"

#include <Calyx/Ptz.h>

#include <cstring>

namespace {

using testing::ElementsAre;

// A macro as well as a constant, because a string literal can initialise the character arrays
// inside the records and a pointer cannot.
#define CAMERA "1000001$1$0$3"
constexpr const char* kCamera = CAMERA;

class Ptz : public LoggedInTest
{
protected:
    Args Position()
    {
        // The -1 values show up in the result if the query leaves a coordinate unwritten.
        Ptz_Sit_Info_t position{CAMERA, -1, -1, -1, 0};
        EXPECT_EQ(ORVEX_QueryPtzSitInfo(h, &position, kPatience), 0);
        return {position.pointX, position.pointY, position.pointZ};
    }

    int MoveTo(int nX, int nY, int nZoom)
    {
        Ptz_Sit_Info_t position{CAMERA, nX, nY, nZoom, 1};
        return ORVEX_PtzSit(h, &position, kPatience);
    }

    int Preset(orvex_ptz_prepoint_cmd_e nCmd, uint32_t nCode)
    {
        Ptz_Prepoint_Operation_Info_t operation{CAMERA, nCmd, {nCode, "Gate"}};
        return ORVEX_PtzPrePointOperation(h, &operation, kPatience);
    }
};

struct Command
{
    const char* operation;
    std::function<int(int32_t h, bool bNull, int nTimeout)> call;
    Args sent;
    // Without an override a refused request goes unnoticed by the call, which then waits until its
    // time runs out.
    int nWhenRefused = ORVEX_CORE_ERROR_TIMEOUT;
};

// Wraps an export that takes a handle, one record and a time-out. The record type is deduced from
// the function pointer alone, which lets the table pass plain braced lists.
template <class Record>
auto With(int32_t (*function)(int32_t, Record*, int32_t), const Record& record)
{
    // std::function needs a copyable callable, hence the shared pointer; copies share one record,
    // and a query writes its results into the record that the next call uses.
    return [function, pRecord = std::make_shared<Record>(record)](int32_t h, bool bNull, int nTimeout) {
        return function(h, bNull ? nullptr : pRecord.get(), nTimeout);
    };
}

// Arguments are listed as they are sent, not as they are passed: PtzSit type 2 stays 2 but 3
// becomes 1, and ORVEX_CORE_PTZ_GO_LEFT arrives as 3. SetOSDInfo adds device 1000001 and channel 3
// from the camera id, and sends the last number, 17, ahead of the alignment, which arrives as 6.
std::vector<Command> Commands()
{
    constexpr int kAtOnce = ORVEX_CORE_ERROR_SYNCFUN_ERROR;
    return {
        {"PtzDirection",
         With(ORVEX_PtzDirection, {CAMERA, ORVEX_CORE_PTZ_GO_LEFT, 5, true}),
         {3, kCamera, 5, true, ""},
         kAtOnce},
        {"PtzCameraOperation",
         With(ORVEX_PtzCameraOperation, {CAMERA, ORVEX_CORE_PTZ_REDUCE_APERTURE, 2, false}),
         {5, kCamera, 2, false, ""}},
        {"PtzSit", With(ORVEX_PtzSit, {CAMERA, 7, 8, 9, 2}), {kCamera, 7, 8, 9, 2, ""}},
        {"PtzSit", With(ORVEX_PtzSit, {CAMERA, 7, 8, 9, 3}), {kCamera, 7, 8, 9, 1, ""}},
        {"PtzLockCamera",
         With(ORVEX_PtzLockCamera, {CAMERA, ORVEX_CORE_PTZ_UNLOCK_ALL}),
         {kCamera, 3, 1, ""}},
        {"PtzLightControl", With(ORVEX_PtzLightControl, {CAMERA, true}), {kCamera, true}},
        {"PtzRainBrushControl", With(ORVEX_PtzRainBrushControl, {CAMERA, false}), {kCamera, false}},
        {"PtzInfraredControl", With(ORVEX_PtzInfraredControl, {CAMERA, true}), {kCamera, true}},
        {"PtzCtrlOut", With(ORVEX_PtzCtrlOut, {CAMERA, true, 4, 6}), {kCamera, true, 4, 6}},
        {"PtzExtendCommand",
         With(ORVEX_PtzExtendCommand, {CAMERA, ORVEX_CORE_PTZ_MENU_UP, 2}),
         {58, kCamera, 2}},
        {"PtzPrePointOperation",
         With(ORVEX_PtzPrePointOperation, {CAMERA, ORVEX_CORE_PTZ_PREPOINT_ADD, {300, "Gate"}}),
         {2, kCamera, 300, "Gate", ""}},
        {"SetPrePointTime",
         With(ORVEX_SetPrePointTime, {CAMERA, {1, "Gate", "08:00", "09:00"}}),
         {kCamera, 1, "Gate", "08:00", "09:00"}},
        {"QueryPrePoint", With(ORVEX_QueryPrePoint, {CAMERA, 0, {}}), {kCamera}},
        {"QueryTimePrePoint", With(ORVEX_QueryTimePrePoint, {CAMERA, 0, {}}), {kCamera}},
        {"QueryPtzSitInfo", With(ORVEX_QueryPtzSitInfo, {CAMERA, 0, 0, 0, 0}), {kCamera}},
        {"SetOSDInfo",
         With(ORVEX_SetOSDInfo, {CAMERA, "Text", 11, 12, 13, 14, 15, 16, OSD_TEXT_ALIGN_TOP, 17}),
         {kCamera, "1000001", 3, "Text", 11, 12, 13, 14, 15, 16, 17, 6},
         kAtOnce},
        {"SetPtzParam",
         [](int32_t h, bool bNull, int nTimeout) {
             // The camera is a separate argument here, so With() does not fit and only the record
             // becomes null.
             Ptz_Param_t param{1, 2, 3, 0.25, 0.5, 0.75};
             return ORVEX_SetPtzParam(h, kCamera, bNull ? nullptr : &param, nTimeout);
         },
         {kCamera, 1, 2, 3, 0.25, 0.5, 0.75},
         kAtOnce},
        {"QueryChannelViewInfo",
         [](int32_t h, bool bNull, int nTimeout) {
             Channel_View_Info_t view{};
             return ORVEX_QueryChannelViewInfo(h, kCamera, bNull ? nullptr : &view, nTimeout);
         },
         {kCamera},
         kAtOnce},
        {"ConnectDmsByChnlId",
         [](int32_t h, bool bNull, int nTimeout) {
             return ORVEX_ConnectDmsByChnlId(h, bNull ? nullptr : kCamera, nTimeout);
         },
         {kCamera},
         kAtOnce},
    };
}

TEST_F(Ptz, EachCommandSendsItsArgumentsAndReportsItsFate)
{
    for (const Command& command : Commands()) {
        SCOPED_TRACE(command.operation);
        EXPECT_EQ(command.call(h, false, kPatience), 0);
        EXPECT_EQ(LastArgs(command.operation), command.sent);
        EXPECT_EQ(command.call(h, true, kPatience), ORVEX_CORE_ERROR_INVALID_PARAM);

        platform->Script(command.operation, sim::Fail(SERVER_RET_DMS_ERR_PTZ_FAILED));
        EXPECT_EQ(command.call(h, false, kPatience), SERVER_RET_DMS_ERR_PTZ_FAILED);
        platform->Script(command.operation, sim::Refuse());
        EXPECT_EQ(command.call(h, false, kBrief), command.nWhenRefused);
    }
}

TEST_F(Ptz, BadPresetNumbersAndChannelIdsSendNothing)
{
    const size_t nBefore = platform->Requests().size();
    // 0 and 301 lie just outside the range; the command table shows 1 and 300 being accepted.
    for (const uint32_t nCode : {0, 301}) {
        EXPECT_EQ(Preset(ORVEX_CORE_PTZ_PREPOINT_GOTO, nCode), ORVEX_CORE_ERROR_RANGE_OVER);
        Ptz_Prepoint_Time_t timed{CAMERA, {nCode, "", "", ""}};
        EXPECT_EQ(ORVEX_SetPrePointTime(h, &timed, kPatience), ORVEX_CORE_ERROR_RANGE_OVER);
    }
    OSD_Info_t osd{};
    // A device id without a channel part cannot give the channel number that the OSD request
    // carries.
    CopyText(osd.szChannelId, "1000001");
    EXPECT_EQ(ORVEX_SetOSDInfo(h, &osd, kPatience), ORVEX_CORE_ERROR_INVALID_PARAM);
    EXPECT_EQ(platform->Requests().size(), nBefore);
}

TEST_F(Ptz, UnterminatedTextsEndWithTheirArrays)
{
    Ptz_Prepoint_Time_t timed{};
    std::memset(&timed, 'x', sizeof timed);
    // The fill also ruined the number, which must be in range again for the request to be sent at
    // all.
    timed.pPoints.nCode = 1;
    // The site has no such camera; what counts is what was sent.
    ASSERT_EQ(ORVEX_SetPrePointTime(h, &timed, kPatience), ORVEX_RET_UNKNOW_CHANNEL);
    const std::string field(32, 'x');
    // The camera id array holds 64 characters and the other three 32; none has a terminator, and
    // all arrive without losing the last character.
    EXPECT_EQ(LastArgs("SetPrePointTime"), (Args{field + field, 1, field, field, field}));
}

TEST_F(Ptz, ACameraTurnsAndReturnsToItsPreset)
{
    ASSERT_EQ(MoveTo(2, 10, 4), 0);
    ASSERT_EQ(Preset(ORVEX_CORE_PTZ_PREPOINT_ADD, 7), 0);
    Ptz_Direct_Info_t turn{CAMERA, ORVEX_CORE_PTZ_GO_LEFTUP, 5, false};
    ASSERT_EQ(ORVEX_PtzDirection(h, &turn, kPatience), 0);
    // Left-up by 5 from pan 2 and tilt 10: 2 - 5 wraps round to 357, and 10 + 5 is 15. Zoom stays
    // 4.
    EXPECT_EQ(Position(), (Args{357, 15, 4}));
    ASSERT_EQ(Preset(ORVEX_CORE_PTZ_PREPOINT_GOTO, 7), 0);
    EXPECT_EQ(Position(), (Args{2, 10, 4}));

    Channel_View_Info_t view{};
    ASSERT_EQ(ORVEX_QueryChannelViewInfo(h, kCamera, &view, kPatience), 0);
    // Zoom 4 gives distance 200 and angle 15; in the device view test zoom 2 gives 100 and 30. The
    // last two are the preset's pan and tilt.
    EXPECT_EQ((Args{view.nDistance, view.nAngelH, view.nAzimuthH, view.nInclinationH}),
              (Args{200, 15, 2, 10}));

    Ptz_Prepoint_Info_t list{CAMERA, 0, {}};
    ASSERT_EQ(ORVEX_QueryPrePoint(h, &list, kPatience), 0);
    EXPECT_EQ((Args{list.nCount, list.pPoints[0].nCode, list.pPoints[0].szName}), (Args{1, 7, "Gate"}));
    ASSERT_EQ(Preset(ORVEX_CORE_PTZ_PREPOINT_DELETE, 7), 0);
    ASSERT_EQ(ORVEX_QueryPrePoint(h, &list, kPatience), 0);
    // Entries beyond the count are left over from the earlier query, so a caller must go by
    // nCount.
    EXPECT_EQ((Args{list.nCount, list.pPoints[0].nCode}), (Args{0, 7})) << "the entries stay untouched";
}

TEST_F(Ptz, PresetListsStayInsideTheAnswerAndOnlyThePlainOneSkipsNumberZero)
{
    const auto overfill = [](auto& answer) {
        // The answer claims 255 entries, although only 128 are filled, so the claimed count must
        // be capped.
        answer.icount = 255;
        for (uint8_t i = 0; i < 128; ++i) {
            std::memset(&answer.pPoint_t[i], 'x', sizeof answer.pPoint_t[i]);
            answer.pPoint_t[i].code = i;
        }
    };
    platform->Script("QueryPrePoint", sim::AnswerWith<Orvex::PtzPointQueryMsg>(overfill));
    Ptz_Prepoint_Info_t plain{CAMERA, 0, {}};
    ASSERT_EQ(ORVEX_QueryPrePoint(h, &plain, kPatience), 0);
    // Number 0 is dropped and the rest move up: 127 entries, number 1 at index 0, and the name at
    // index 126 cut to 31 characters to leave room for its terminator.
    EXPECT_EQ((Args{plain.nCount, plain.pPoints[0].nCode, plain.pPoints[126].szName}),
              (Args{127, 1, std::string(31, 'x')}));

    platform->Script("QueryTimePrePoint", sim::AnswerWith<Orvex::TimePtzPointQueryMsg>(overfill));
    Ptz_Time_Prepoint_Info_t timed{CAMERA, 0, {}};
    ASSERT_EQ(ORVEX_QueryTimePrePoint(h, &timed, kPatience), 0);
    EXPECT_EQ((Args{timed.nCount, timed.pPoints[0].nCode, timed.pPoints[127].nCode}), (Args{128, 0, 127}));

    platform->Script("QueryPrePoint", sim::AnswerWith<Orvex::PtzPointQueryMsg>(
                                          [](auto& answer) { CopyText(answer.cameraId, "other"); }));
    EXPECT_EQ(ORVEX_QueryPrePoint(h, &plain, kPatience), ORVEX_CORE_ERROR_FOUND_FAIL);
}

TEST_F(Ptz, TimedPresetsReadBack)
{
    Ptz_Prepoint_Time_t timed{CAMERA, {4, "Yard", "08:00", "09:00"}};
    ASSERT_EQ(ORVEX_SetPrePointTime(h, &timed, kPatience), 0);
    Ptz_Time_Prepoint_Info_t list{CAMERA, 0, {}};
    ASSERT_EQ(ORVEX_QueryTimePrePoint(h, &list, kPatience), 0);
    const auto& point = list.pPoints[0];
    EXPECT_EQ((Args{list.nCount, point.nCode, point.szName, point.szBeginTime, point.szEndTime}),
              (Args{1, 4, "Yard", "08:00", "09:00"}));
}

TEST_F(Ptz, SimultaneousCallersEachGetTheirOwnTaskAndVerdict)
{
    // Each its own camera of the site.
    static const std::vector<std::string> kCameras = {"1000001$1$0$0", "1000001$1$0$1", "1000001$1$0$2",
                                                      "1000001$1$0$3", "1000002$1$0$0", "1000005$1$0$0"};
    const int kCallers = static_cast<int>(kCameras.size());
    platform->SetPolicy([](const sim::Request& request) {
        sim::Reaction reaction;
        // The camera in the first argument identifies the caller: index 0 belongs to caller 1,
        // whose expected result is 1.
        const auto nCaller =
            std::find(kCameras.begin(), kCameras.end(), request.args[0].text) - kCameras.begin();
        if (request.operation == "SubscribePtzSitAlarm")
            reaction = sim::AnswerWith<Orvex::SubPtzSitInfoMsg>(
                [n = static_cast<int>(nCaller) + 1](auto& answer) { answer.nResult = n; });
        // Storing the task is answered at once; the query and the subscription wait for their
        // release.
        if (request.operation != "SetPtzTimeTask")
            reaction.timing = sim::Reaction::Timing::Held;
        return reaction;
    });
    std::vector<std::future<void>> callers;
    for (int i = 1; i <= kCallers; ++i) {
        callers.push_back(InBackground([this, i] {
            const auto pTask = std::make_unique<Ptz_Time_Task_Info_t>();
            // Full length but for the terminator, with a letter per caller ('b' for caller 1), so
            // a mixed or shortened text shows.
            const std::string text(sizeof pTask->szBuf - 1, static_cast<char>('a' + i));
            CopyText(pTask->szCameraId, kCameras[i - 1]);
            CopyText(pTask->szBuf, text);
            EXPECT_EQ(ORVEX_SetPtzTimeTask(h, pTask.get(), kPatience), 0);
            pTask->szBuf[0] = '\0';
            EXPECT_EQ(ORVEX_QueryPtzTimeTask(h, pTask.get(), kPatience), 0);
            EXPECT_TRUE(pTask->szBuf == text);
            int nResult = 0;
            EXPECT_EQ(ORVEX_SubscribePtzSitAlarm(h, pTask->szCameraId, 1, nResult, kPatience), 0);
            EXPECT_EQ(nResult, i);
        }));
    }
    // The order matters: a caller subscribes only after its query has been released, so waiting
    // for the subscriptions first would wait for requests that cannot come.
    for (const char* operation : {"QueryPtzTimeTask", "SubscribePtzSitAlarm"}) {
        platform->WaitForRequests(operation, kCallers);
        platform->ReleaseHeld();
    }
}

TEST_F(Ptz, AnUnansweredQueryOverwritesItsOutputs)
{
    platform->SetPolicy([](const sim::Request&) { return sim::StaySilent(); });
    Ptz_Sit_Info_t position{CAMERA, 1, 2, 3, 4};
    EXPECT_EQ(ORVEX_QueryPtzSitInfo(h, &position, kBrief), ORVEX_CORE_ERROR_TIMEOUT);
    // The coordinates are reset to 0 while type keeps its 4.
    EXPECT_EQ((Args{position.pointX, position.pointY, position.pointZ, position.type}), (Args{0, 0, 0, 4}));
    int nResult = 0;
    EXPECT_EQ(ORVEX_SubscribePtzSitAlarm(h, position.szCameraId, 1, nResult, kBrief),
              ORVEX_CORE_ERROR_TIMEOUT);
    EXPECT_EQ(nResult, ORVEX_CORE_ERROR_TIMEOUT);
    EXPECT_EQ(ORVEX_QueryDeviceViewInfo(h, "1000001", kPatience), 0) << "it does not wait";
}

TEST_F(Ptz, SetPtzParamGivesTheDevicesVerdict)
{
    // A true verdict wins over the error code 5. A false one returns its code, and with code 0
    // becomes 1011, so that failure does not look like success.
    for (const auto& [bResult, nErrCode, nExpected] :
         {std::tuple(true, 5, 0), {false, 5, 5}, {false, 0, 1011}}) {
        platform->Script("SetPtzParam",
                         sim::AnswerWith<Orvex::SetPtzParamMsg>([b = bResult, n = nErrCode](auto& answer) {
                             answer.bResult = b;
                             answer.nErrCode = n;
                         }));
        Ptz_Param_t param{};
        EXPECT_EQ(ORVEX_SetPtzParam(h, kCamera, &param, kPatience), nExpected);
    }
}

TEST_F(Ptz, PositionReportsReachTheirCallback)
{
    auto& reports = Keep<Records<Ptz_Sit_Alarm_Info>>();
    ASSERT_EQ(ORVEX_SetORVEXPtzSitAlarmInfoCallback(h, Records<Ptz_Sit_Alarm_Info>::Record, &reports), 0);
    // The refused null leaves the first callback registered, as the reports below show.
    EXPECT_EQ(ORVEX_SetORVEXPtzSitAlarmInfoCallback(h, nullptr, nullptr), ORVEX_CORE_ERROR_INVALID_PARAM);
    char szCamera[] = CAMERA;
    int nResult = -1;
    ASSERT_EQ(MoveTo(1, 1, 1), 0);
    ASSERT_EQ(ORVEX_SubscribePtzSitAlarm(h, szCamera, 1, nResult, kPatience), 0);
    ASSERT_EQ(MoveTo(30, 20, 10), 0);
    const Ptz_Sit_Alarm_Info moved = reports.Wait()[0];
    EXPECT_EQ((Args{moved.szDevId, moved.nChannelID, moved.nPTZPan, moved.nPTZTilt, moved.nPTZZoom}),
              (Args{"1000001", 3, 30, 20, 10}));

    const auto pNotice = sim::MakeNotice<Orvex::PtzSitAlarmInfoMsg>(Orvex::ORVEX_CMD_PTZ_SITALARMINFO);
    // 257 arrives as 1, its low byte, while 2, 3 and 4 pass unchanged; these fields are not
    // reduced to true or false.
    pNotice->ptzSitAlarInfo = {"d", 0, 0, 0, 0, 257, 2, 3, 4, 5, 6, 0.5, 7};
    platform->Notify(Orvex::ORVEX_FUNC_PTZ, pNotice);
    const Ptz_Sit_Alarm_Info state = reports.Wait(2)[1];
    EXPECT_EQ((Args{state.bState, state.bAction, state.bFocusState, state.bEffectiveInTimeSection,
                    state.nPtzActionID, state.dwPresetID, state.fFocusPosition, state.bZoomState}),
              (Args{1, 2, 3, 4, 5, 6, 0.5, 7}));
}

TEST_F(Ptz, ADevicesViewsReachTheirCallback)
{
    auto& calls = Keep<Calls>();
    ASSERT_EQ(ORVEX_SetChannelViewInfoCallback(h, Calls::Record, &calls), 0);
    Ptz_Sit_Info_t position{"1000001$1$0$0", 90, -5, 2, 1};
    ASSERT_EQ(ORVEX_PtzSit(h, &position, kPatience), 0);
    // The views arrive through the callback, so a time-out of 0 is enough.
    ASSERT_EQ(ORVEX_QueryDeviceViewInfo(h, "1000001", 0), 0);
    EXPECT_THAT(calls.Wait(), ElementsAre(Args{h, "1000001$1$0$0", 100, 30, 90, -5}));

    platform->Script("QueryDeviceViewInfo", sim::Refuse());
    EXPECT_EQ(ORVEX_QueryDeviceViewInfo(h, "1000001", 0), ORVEX_CORE_ERROR_SYNCFUN_ERROR);
}

TEST_F(Ptz, APictureIsDecodedWholeAndNoFurther)
{
    // The explicit length keeps the zero bytes; without it the string would end after two bytes.
    const std::string picture("\xFF\xD8\0\0\xFF\xFB\xE0", 7);
    // Padded, broken into lines and unpadded text must give the same seven bytes: ten symbols
    // carry 60 bits, of which 56 are used.
    for (std::string text : {"/9gAAP/74A==", "/9gA\r\nAP/7\r\n4A==\r\n", "/9gAAP/74A"}) {
        // The eighth byte must stay '#', which shows that nothing is written past the picture.
        std::string out(8, '#');
        EXPECT_EQ(ORVEX_ConvertPicStrToBinary(h, text.data(), out.data(), 0), 0);
        EXPECT_EQ(out, picture + '#') << text;
        EXPECT_EQ(ORVEX_ConvertPicStrToBinary(h, text.data(), nullptr, 0), ORVEX_CORE_ERROR_INVALID_PARAM);
        EXPECT_EQ(ORVEX_ConvertPicStrToBinary(h, nullptr, out.data(), 0), ORVEX_CORE_ERROR_INVALID_PARAM);
    }
}

} // namespace
