/*
 * Checks that the callbacks which can be set through the exports really fire. A row of the table
 * pairs a function that registers a callback with a cause, and the parameterised test runs each
 * row on a Site of its own. Signal takes the place of the callback and sets an event through the
 * user pointer, so a pass also shows that the pointer was handed on unchanged. Causes either call
 * an export to which the built-in site responds or have the platform send a notice. A last test
 * compares the rows with the headers, so that a setter without a row is noticed.
 */
#include "boundary/Caller.h"

#include <Calyx/Alarm.h>
#include <Calyx/AlarmHost.h>
#include <Calyx/Bay.h>
#include <Calyx/Call.h>
#include <Calyx/DeviceMessages.h>
#include <Calyx/Door.h>
#include <Calyx/ExtraMessages.h>
#include <Calyx/OrgMessages.h>
#include <Calyx/PersonMessages.h>
#include <Calyx/Ptz.h>
#include <Calyx/Real.h>
#include <Calyx/Share.h>
#include <Calyx/Talk.h>

using namespace Orvex;

namespace {

/// Stands in for any callback; its user pointer is a tevo::DEvent.
template <class Result, class... Params>
Result Signal(Params... arguments)
{
    // The argument is taken by value and compared by its exact type, so text and record pointers
    // are passed over and only a void* is treated as the event. A callback type with a second
    // void* parameter would have that one cast to an event as well.
    const auto signal = [](auto argument) {
        if constexpr (std::is_same_v<decltype(argument), void*>)
            static_cast<tevo::DEvent*>(argument)->Set();
    };
    (signal(arguments), ...);
    // This form also compiles when Result is void, and gives 0 for an integer.
    return Result();
}

using Cause = std::function<void(Site&)>;

// The first constructor is for setters, which need a separate cause; the second is for functions
// whose start brings the calls by itself. Signal is named without template arguments there, and
// the setter's callback type selects the instance.
struct CallbackRow
{
    /// A setter, and what makes its callback fire.
    template <class Callback>
    CallbackRow(int32_t (*setter)(int32_t, Callback, void*), Cause causeOfCall)
        : strName(NameOf(setter)), set([setter](int32_t h, void* pUser) { return setter(h, Signal, pUser); }),
          cause(std::move(causeOfCall))
    {}

    /// A function that takes a callback and causes its calls.
    template <class Function>
    CallbackRow(Function* pExport, int (*start)(int32_t h, void* pUser))
        : strName(NameOf(pExport)), set(start)
    {}

    // The printed name also becomes the name of the test, so it must be unique in the table and
    // hold only letters, digits and underscores.
    friend std::ostream& operator<<(std::ostream& out, const CallbackRow& row) { return out << row.strName; }

    std::string strName;
    std::function<int(int32_t h, void* pUser)> set;
    // Does nothing by default, which suits the rows whose `set` already starts the calls.
    Cause cause = [](Site&) {};
};

// The message type is deduced from `fill` when one is given, so FillAlarm makes this a
// ReportAlarmMsg. Without `fill` it has to be named, or ORVEXCBMessage is used.
template <class Message = ORVEXCBMessage>
Cause Notice(orvex_func_mdl_e module, orvex_cmd_e command, void (*fill)(Message&) = nullptr)
{
    // Captures by value, because the cause runs long after the parameters of Notice are gone. The
    // message itself is made anew in each run and not when the table is built.
    return [=](Site& site) {
        const auto pNotice = sim::MakeNotice<Message>(command);
        if (fill)
            fill(*pNotice);
        site.platform->Notify(module, pNotice);
    };
}

template <class Record>
Cause BayNotice(orvex_cmd_e command)
{
    return Notice<BayNoticeMsg<Record>>(ORVEX_FUNC_BAY, command, [](auto& notice) {
        // The notice holds only a pointer to the record, so the record must outlive this function.
        // Being static, it also needs no capture, and only a lambda without captures converts to
        // the function pointer that Notice takes.
        static const Record record{};
        notice.pInfo = &record;
    });
}

void AskInJson(Site& site)
{
    // The result is not looked at, here and in the causes below: a request that fails shows up as
    // a callback that never fires.
    ORVEX_GeneralJsonTransport(site.h, "{}", ::ORVEX_MDL_CMS, ::GENERALJSON_TRAN_REQUEST, kPatience);
}

void SubscribeToCars(Site& site)
{
    // A count of 0 goes with the null array; the same array with a count of 1 is refused as a bad
    // argument.
    Subscribe_Bay_Car_Info_t all{0, nullptr, 1};
    ORVEX_SubscribeBayCarInfo(site.h, &all, kPatience);
}

// With the shortest period that there is: the row of the periodic report takes 15 seconds.
void SubscribeToFlow(Site& site)
{
    auto channel = With(&Enc_Channel_Info_t::szId, kCheckpoint);
    // The wait in the test has to be longer than these 15 seconds, or the periodic report comes
    // too late.
    Subscribe_Traffic_Flow_Info_t flow{1, 15, &channel, 1};
    ORVEX_SubscribeTrafficFlow(site.h, &flow, kPatience);
}

void SaveRecording(Site& site)
{
    // The stretch is two seconds long, so the save soon reaches its end, which is what the row's
    // callback reports.
    Get_RecordStream_Time_Info_t stretch = RecordedStream();
    int32_t nSeq = 0;
    ORVEX_SaveRecordStreamByTime(site.h, nSeq, &stretch, ORVEX_CORE_FX_TS, site.Path("saved").c_str(),
                                 kPatience);
}

void HaveTalkRefused(Site& site)
{
    Get_TalkStream_Info_t talk = TalkStream();
    int32_t nSeq = 0;
    // Scripted before the request is sent, since the refusal is what makes the talk parameter
    // callback fire. The stream's own callback is left null because no sound is expected.
    site.platform->Script("StartTalk", sim::Fail(ORVEX_RET_TALK_INNVALIDPARAM));
    ORVEX_GetTalkStream(site.h, nSeq, &talk, nullptr, nullptr, kPatience);
}

void StartGroupCall(Site& site)
{
    int32_t nSeq = 0;
    // The call's own callback is one that does nothing, so that the event can be set only by the
    // callback under test.
    ORVEX_StartCall(site.h, nSeq, ::CALL_TYPE_GROUP_CALL, "group", Ignore::Call, nullptr, kPatience);
}

void FillAlarm(ReportAlarmMsg& alarm)
{
    alarm.alarmType = ::ORVEX_CORE_ALARM_TYPE_EXTERNAL_ALARM;
    CopyText(alarm.strDeviceID, kRecorder);
}

void FillNewOrg(ZephtGroupChangeMsg& change)
{
    // The organisation and person setters are both tested with the same command, so the change
    // type and the list filled here have to match the one that is meant to fire.
    change.nChangeType = ::ZEPHT_GROUP_CHANGE_ORG_ADDED;
    change.vecOrg = {With(&OrgRecord::szType, "1")};
}

void FillNewPerson(ZephtGroupChangeMsg& change)
{
    change.nChangeType = ::ZEPHT_GROUP_CHANGE_PERSON_ADDED;
    change.vecPerson = {With(&PersonRecord::szDbID, "9")};
}

void FillDataUse(Dev3GFlowInfoMsg& report)
{
    // The view is local, but the literal behind it lasts for the whole program, so the pointer
    // stored in the report stays good after the return. The length does not count the closing
    // zero.
    constexpr std::string_view kXml =
        R"(<DeviceFlow><Device deviceId="1000001" used="1" upLimit="2"/></DeviceFlow>)";
    report.pXml = kXml.data();
    report.nLength = kXml.size();
}

// Logs in with the secret password, which the platform expects for as long as the Site lives.
int LogInLater(int32_t h, void* pUser)
{
    ::Login_Info_t login = SecretAccount::Login();
    return ORVEX_AsyncLogin(h, &login, Signal, pUser, kPatience);
}

int LoadLater(int32_t h, void* pUser)
{
    return ORVEX_AsyncLoadDGroupInfo(h, Signal, pUser, kPatience);
}

int Watch(int32_t h, void* pUser)
{
    Get_RealStream_Info_t stream = LiveStream();
    int32_t nSeq = 0;
    // The sequence number is dropped, since the test never stops the stream; calls may go on after
    // the first one has set the event.
    return ORVEX_GetRealStream(h, nSeq, &stream, Signal, pUser, kPatience);
}

int Replay(int32_t h, void* pUser)
{
    Get_RecordStream_Time_Info_t stretch = RecordedStream();
    int32_t nSeq = 0;
    return ORVEX_GetRecordStreamByTime(h, nSeq, &stretch, Signal, pUser, kPatience);
}

int MonitorPictures(int32_t h, void* pUser)
{
    return ORVEX_StartPicMonitor(h, kCheckpoint, Signal, pUser, ::BAY_MONITOR_CAR, 0);
}

// Where the built-in site has a way of its own to cause a callback, the row takes it.
const std::vector<CallbackRow> kRows = {
    {ORVEX_AsyncLogin, LogInLater},
    {ORVEX_AsyncLoadDGroupInfo, LoadLater},
    {ORVEX_GetRealStream, Watch},
    {ORVEX_GetRecordStreamByTime, Replay},
    {ORVEX_StartPicMonitor, MonitorPictures},

    {ORVEX_SetORVEXStatusCallback, [](Site& site) { site.platform->DropLogin(); }},
    {ORVEX_SetGeneralJsonTransportCallback, AskInJson},
    {ORVEX_SetGeneralJsonTransportCallbackEx, AskInJson},

    {ORVEX_SetORVEXDeviceChangeCallback, Notice<AddOrgMsg>(ORVEX_FUNC_GENERAL, ORVEX_CMD_MESSAGE_ADD_ORG)},
    {ORVEX_SetORVEXOrgDevChangeNewCallback, Notice<AddOrgMsg>(ORVEX_FUNC_GENERAL, ORVEX_CMD_MESSAGE_ADD_ORG)},
    {ORVEX_SetORVEXAreaChangeCallback, Notice(ORVEX_FUNC_EXTRA_M, ORVEX_CMD_EXTRA_M_NOTIFY_AREA_CHANGE)},
    {ORVEX_SetORVEXRelationChangeCallback,
     Notice(ORVEX_FUNC_EXTRA_M, ORVEX_CMD_EXTRA_M_NOTIFY_RELATION_CHANGE)},
    {ORVEX_SetORVEXOrgChangeCallback, Notice(ORVEX_FUNC_GENERAL, ORVEX_CMD_ZEPHT_GROUP_CHANGE, FillNewOrg)},
    {ORVEX_SetORVEXPersonChangeCallback,
     Notice(ORVEX_FUNC_GENERAL, ORVEX_CMD_ZEPHT_GROUP_CHANGE, FillNewPerson)},
    {ORVEX_SetORVEXDeviceStatusCallback,
     Notice<DevStatusNotifyMsg>(ORVEX_FUNC_PTZ, ORVEX_CMD_DEVICE_STATUS_NOTIFY)},
    {ORVEX_SetORVEXNVRChnlStatusCallback, [](Site& site) { ORVEX_QueryNVRChnlStatus(site.h, kRecorder, 0); }},

    {ORVEX_SetVideoRTSPDisConnectCallback,
     Notice<VideoRtspDisconnectMsg>(ORVEX_FUNC_REAL, ORVEX_CMD_VIDEO_RTSP_DISCONNECT)},
    {ORVEX_SetORVEXSaveRecordFinishedCallback, SaveRecording},
    {ORVEX_SetOperatorRemoteFileCallback, [](Site& site) { ORVEX_SaveRemoteFile(site.h, {}, kPatience); }},
    {ORVEX_SetShareVideoCallback,
     Notice<ShareVideoNotifyMsg>(ORVEX_FUNC_GENERAL, ORVEX_CMD_SHAREVIDEO_NOTIFY)},
    {ORVEX_SetORVEXPtzSitAlarmInfoCallback,
     Notice<PtzSitAlarmInfoMsg>(ORVEX_FUNC_PTZ, ORVEX_CMD_PTZ_SITALARMINFO)},
    {ORVEX_SetChannelViewInfoCallback, [](Site& site) { ORVEX_QueryDeviceViewInfo(site.h, kRecorder, 0); }},

    {ORVEX_SetORVEXTalkParamCallback, HaveTalkRefused},
    {ORVEX_SetBroadcastReportStatusCallback,
     Notice<BroadCastReportMsg>(ORVEX_FUNC_PEC, ORVEX_CMD_PEC_BROADCAST_REPORT)},
    {ORVEX_SetStartCallParamCallback, StartGroupCall},
    {ORVEX_SetInviteCallParamCallBack,
     Notice<CallInviteNotifyMsg>(ORVEX_FUNC_CALL, ORVEX_CMD_CALL_INVITE_NOTIFY)},
    {ORVEX_SetVtCallInviteCallback,
     Notice<VtCallInviteNotifyMsg>(ORVEX_FUNC_CALL, ORVEX_CMD_VT_CALL_INVITE_NOTIFY)},
    {ORVEX_SetRingCallback, Notice<RingResponseMsg>(ORVEX_FUNC_CALL, ORVEX_CMD_RING_NOTIFY)},
    {ORVEX_SetBusyVtCallCallback, Notice<BusyVtCallMsg>(ORVEX_FUNC_CALL, ORVEX_CMD_BUSY_VT_CALL)},

    {ORVEX_SetORVEXAlarmCallback, Notice(ORVEX_FUNC_ALARM, ORVEX_CMD_REPORT_ALARM, FillAlarm)},
    {ORVEX_SetORVEXNewAlarmCallback, Notice(ORVEX_FUNC_ALARM, ORVEX_CMD_REPORT_ALARM, FillAlarm)},
    {ORVEX_SetAlarmSchemeCallback, [](Site& site) { ORVEX_DelSchemeFile(site.h, 1, true, kPatience); }},
    {ORVEX_SetDataChangeCallback,
     Notice<UserDateChangeMsg>(ORVEX_FUNC_GENERAL, ORVXE_CMD_DATE_CHANGE_NOTIFY)},
    {ORVEX_SetNetAlarmHostStatusCallback, Notice<AHostReportMsg>(ORVEX_FUNC_PEC, ORVEX_CMD_PEC_AHOST_REPORT)},
    {ORVEX_SetVideoAlarmHostStatusCallback,
     Notice<ReportAlarmHostStatusMsg>(ORVEX_FUNC_ALARM_BUSINESS, ORVEX_CMD_REPORT_ALARMHOST_STATUS)},
    {ORVEX_SetPowerGridReportCallback,
     Notice<PowerGridReportMsg>(ORVEX_FUNC_PEC, ORVEX_CMD_PEC_POWERGRID_REPORT)},
    {ORVEX_SetPecDoorStatusCallback, Notice<DCtrlReportMsg>(ORVEX_FUNC_PEC, ORVEX_CMD_PEC_DOOR_REPORT)},

    {ORVEX_SetORVEXGetBayCarInfoCallback, SubscribeToCars},
    {ORVEX_SetORVEXGetBayCarInfoCallbackEx, SubscribeToCars},
    {ORVEX_SetORVEXGetTrafficFlowCallback, SubscribeToFlow},
    {ORVEX_SetORVEXGetDevTrafficFlowCallback, SubscribeToFlow},
    {ORVEX_SetORVEXGetAreaSpeedDetectCallback,
     [](Site& site) { ORVEX_SubscribeAreaSpeedDetectInfo(site.h, 1, kPatience); }},
    {ORVEX_SetORVEXTrafficAlarmCallback, BayNotice<TrafficAlarm>(ORVEX_CMD_BAY_DPALARM_NOTIFY)},
    {ORVEX_SetORVEXBayWantedAlarmCallback, BayNotice<WantedAlarm>(ORVEX_CMD_BAY_WANTED_NOTIFY)},
    {ORVEX_SetORVEXPeccancyAlarmCallback,
     Notice<ADSPeccancyAlarmMsg>(ORVEX_FUNC_ALARM, ORVEX_CMD_REPORT_PECCANCY_ALARM)},

    {ORVEX_SetORVEXRemoteDeviceSnapCallback,
     [](Site& site) { ORVEX_RemoteDeviceSnap(site.h, kCamera, site.Path("snap").c_str()); }},
    {ORVEX_SetORVEX3GFlowInfoCallback,
     Notice(ORVEX_FUNC_EXTRA_M, ORVEX_CMD_EXTRA_M_DEV3GFLOWINFO, FillDataUse)},
    {ORVEX_SetORVEXIssueCallback, Notice<IssueInfoMsg>(ORVEX_FUNC_GENERAL, ORVEX_CMD_QUELBRIN_NOTIFY)},
    {ORVEX_SetDispitchInfoCallback,
     Notice<NotifyDispatchInfoMsg>(ORVEX_FUNC_EXTRA_M, ORVEX_CMD_EXTRA_M_NOTIFY_DISPITCH_INFO)},
    {ORVEX_SetBusScheduleChangeCallback,
     Notice<NotifyScheduleChangeMsg>(ORVEX_FUNC_EXTRA_M, ORVEX_CMD_EXTRA_M_NOTITY_SCHEDULE_CHENGED)},
    {ORVEX_SetBusScheduleStateChangeCallback,
     Notice<NotifyScheduleStateChangeMsg>(ORVEX_FUNC_EXTRA_M,
                                          ORVEX_CMD_EXTRA_M_NOTIFY_SCHEDULESTATE_CHANGED)},
};

class Callbacks : public testing::TestWithParam<CallbackRow>
{};

TEST_P(Callbacks, Fire)
{
    Site site;
    // Kept by the site and not on the stack: a local declared after `site` would be destroyed
    // before it, while a running stream could still signal it.
    auto& fired = site.Keep<tevo::DEvent>();
    // The callback must be in place before the cause runs, or a quick answer would find nobody to
    // call.
    ASSERT_EQ(GetParam().set(site.h, &fired), 0);
    GetParam().cause(site);
    EXPECT_TRUE(fired.TimedWait(kPatience));
}

INSTANTIATE_TEST_SUITE_P(Table, Callbacks, testing::ValuesIn(kRows), testing::PrintToStringParamName());

TEST(CallbackTable, HasARowForEachSetter)
{
    // Both spellings occur among the setters, as in ORVEX_SetInviteCallParamCallBack. The pattern
    // may match anywhere in the name, so those ending in CallbackEx count too.
    const testing::Matcher<std::string> isSetter = testing::ContainsRegex("Set.*Call[Bb]ack");
    std::set<std::string> withoutRow = DeclaredExports();
    // Makes sure that the headers were found and read. With an empty set the loop below would
    // check nothing and pass.
    EXPECT_THAT(withoutRow, testing::Contains(isSetter));
    for (const CallbackRow& row : kRows)
        withoutRow.erase(row.strName);
    // What is left includes the many exports that set no callback; these pass, and only a setter
    // fails.
    for (const std::string& strName : withoutRow)
        EXPECT_THAT(strName, testing::Not(isSetter)) << "has no row";
}

} // namespace
