#pragma once

#include "MessageStore/AlarmFilter.h"
#include "MessageStore/AlarmHostStore.h"
#include "MessageStore/AlarmStore.h"
#include "MessageStore/AuthStore.h"
#include "MessageStore/BayStore.h"
#include "MessageStore/CallStore.h"
#include "MessageStore/CallbackRegistry.h"
#include "MessageStore/CountingStore.h"
#include "MessageStore/CruiseStore.h"
#include "MessageStore/DeviceStore.h"
#include "MessageStore/DoorStore.h"
#include "MessageStore/ExtraStore.h"
#include "MessageStore/FaceStore.h"
#include "MessageStore/FavoriteStore.h"
#include "MessageStore/FtpStore.h"
#include "MessageStore/JsonStore.h"
#include "MessageStore/PDLLDefine.h"
#include "MessageStore/PDLLDefine_alarm.h"
#include "MessageStore/PDLLDefine_alarmhost.h"
#include "MessageStore/PDLLDefine_bay.h"
#include "MessageStore/PDLLDefine_call.h"
#include "MessageStore/PDLLDefine_door.h"
#include "MessageStore/PDLLDefine_extra.h"
#include "MessageStore/PDLLDefine_ftp.h"
#include "MessageStore/PDLLDefine_json.h"
#include "MessageStore/PDLLDefine_org.h"
#include "MessageStore/PDLLDefine_picture.h"
#include "MessageStore/PDLLDefine_ptz.h"
#include "MessageStore/PDLLDefine_real.h"
#include "MessageStore/PDLLDefine_share.h"
#include "MessageStore/PDLLDefine_talk.h"
#include "MessageStore/PDLLTimerHandler.h"
#include "MessageStore/PersonStore.h"
#include "MessageStore/PictureService.h"
#include "MessageStore/PictureStore.h"
#include "MessageStore/PrisonStore.h"
#include "MessageStore/PtzStore.h"
#include "MessageStore/ReLoginTimer.h"
#include "MessageStore/RecordLockStore.h"
#include "MessageStore/SessionStore.h"
#include "MessageStore/SwitchStore.h"
#include "MessageStore/TalkStore.h"
#include "MessageStore/TvWallStore.h"
#include "MessageStore/WaitTable.h"

class CGroupData;

/// What the store asks of its instance, on the worker and timer threads. The instance outlives both.
class IStoreOwner
{
public:
    /// Sends the kept login; gives its sequence, negative when it was not sent.
    virtual int ReLogin() = 0;
    /// Sends the query of the server list, and waits for nothing.
    virtual int RequestServerList() = 0;
    virtual int Logout(int nTimeout) = 0;
    virtual CGroupData* GetGroupData() = 0;

protected:
    ~IStoreOwner() = default;
};

/// The message store of one instance: a queue whose one worker runs the handlers, and through them the
/// application's callbacks, in arrival order. Its data lies in its bases, each of which guards its own.
///
/// A feature's handlers are in PDLLMessageQueue_<feature>.cpp.
class CPDLLMessageQueue : public tevo::DRefObj,
                          public AlarmFilter,
                          public AlarmHostStore,
                          public AlarmStore,
                          public AuthStore,
                          public BayStore,
                          public CallStore,
                          public CallbackRegistry,
                          public CountingStore,
                          public CruiseStore,
                          public DeptAreaRelationCache,
                          public DeviceStore,
                          public DoorStore,
                          public ExtraStore,
                          public FaceStore,
                          public FavoriteStore,
                          public FtpStore,
                          public JsonStore,
                          public OrgCache,
                          public PersonCache,
                          public PictureStore,
                          public PrisonStore,
                          public PtzStore,
                          public RecordLockStore,
                          public SessionStore,
                          public SwitchStore,
                          public TalkStore,
                          public TvWallStore,
                          public WaitTable,
                          public tevo::DMessageQueueTpl<CPDLLMessageQueue>
{
public:
    CPDLLMessageQueue(int nPDLLHandle, IStoreOwner& owner);
    ~CPDLLMessageQueue() override;

    /// Ends the worker and the timers. Afterwards the store does not call its owner, and calls the
    /// application only with car passes, until BreakPcs().
    void Shutdown();

    ReLoginTimer& AutoReLogin() { return m_reLogin; }

    /// Ends the probes of announced servers, and the waits for them.
    void StopProbes();

    /// Leaves the picture service, and returns when it no longer calls this store.
    void BreakPcs() { m_pictureService.reset(); }

    /// These change the channels that are subscribed to traffic flow, and the report timer with them.
    void SetTrafficFlowInfo(const Subscribe_Traffic_Flow_Info_t& info);
    void DelTrafficFlowInfo(const Subscribe_Traffic_Flow_Info_t& info);

private:
    bool IsAnsweringThread() const override { return IsWorkerThread(); }

    /// The handler of answers that only wake their caller.
    void WakeWaiter(PDLLCallbackInfo& msg) { SetEventBySeq(msg.m_nSeq, msg.m_nRet, msg.m_nAnswer); }

    // Session

    void RegisterSessionHandlers();
    void OnOrvexCallBack(PDLLCallbackInfo& msg);
    void OnLoginClosed();
    void OnLoginRegained();
    void OnLoginRefused(int nResult);

    // JSON channel

    void RegisterJsonHandlers();
    void OnOrvexCallbackGeneralJsonTransport(PDLLGeneralJsonResult& msg);

    // Organisation, devices and persons

    void RegisterOrgHandlers();
    void OnOrvexCallBackDeviceChange(PDLLDeviceChangeInfo& msg);
    void OnOrvexCallBackOrgDevChangeNew(PDLLOrgDevChangeInfoNew& msg);
    void OnOrvexCallBackAreaChange(PDLLAreaChangeInfo& msg);
    void OnOrvexCallBackRelationChange(PDLLRelationChangeInfo& msg);
    void OnOrvexCallBackDevStatus(PDLLDeviceStatusInfo& msg);
    void OnOrvexCallBackNvrChnlStatus(PDLLNVRChnStatusInfo& msg);
    void OnORVEXCallbackOrgChange(PDLLOrgChangeInfo& msg);
    void OnORVEXCallbackPersonChange(PDLLPersonChangeInfo& msg);

    // Live video

    void RegisterRealHandlers();
    void OnVideoRTSPDisconnectReport(PDLLVideoRTSPDisConnectCallbackInfo& msg);

    // Alarms

    void RegisterAlarmHandlers();
    void OnOrvexCallBackAlarm(PDLLReportAlarmInfo& msg);
    void OnNewAlarmReprot(PDLLReportAlarmInfo& msg);
    void OnOrvexCallbackAlarmMsgNotify(PDLLAlarmSchemeInfo& msg);
    void OnOrvexCallbackDataChangeNotify(PDLLDataChangeInfo& msg);

    // Alarm hosts

    void RegisterAlarmHostHandlers();
    void OnOrvexCallBackVideAlarmHostStatus(PDLLVideoAlarmHostStatus& msg);
    void OnOrvexCallBackNetAlarmHostStatus(PDLLNetAlarmHostStatus& msg);
    void OnOrvexCallBakPowerReport(PDLLPowerGridReport& msg);

    // FTP

    void RegisterFtpHandlers();
    void OnGetFtpPath(PDLLGetFtpRelativePath& msg);

    // Camera control

    void RegisterPtzHandlers();
    void OnOrvexCallBackPtzSitAlarm(PDLLPtzSitAlarmInfo& msg);
    void OnChannelViewInfoReport(PDLLChannelViewInfoReport& msg);

    // Talk and calls

    void RegisterTalkHandlers();
    void OnOrvexCallBackTalkParam(PDLLTalkParam& msg);
    void OnOrvexCallBackBroadcastReportStatus(PDLLBroadCastReportStatus& msg);

    void RegisterCallHandlers();
    void OnOrvexInviteCallParamNotify(PDLLInviteCallParamInfo& msg);
    void OnOrvexStartCallParamNotify(PDLLStartCallParamInfo& msg);
    void OnVtCallInviteParamNotify(PDLLInviteVtCallParamInfo& msg);
    void OnRingParamNotify(PDLLRingParamInfo& msg);
    void OnBusyVtCallParamNotify(PDLLBusyVtCallParamInfo& msg);

    // Checkpoints and the picture service

    void RegisterBayHandlers();
    void OnOrvexCallBackTrafficFlow(PDLLTrafficFlowInfo& msg);
    void OnOrvexCallBackDevTrafficFlow(PDLLDevTrafficFlowInfo& msg);
    void OnOrvexCallBackAreaSpeedDetect(PDLLAreaSpeedDetectInfo& msg);
    void OnOrvexCallBackTrafficAlarm(PDLLTrafficAlarmInfo& msg);
    void OnOrvexCallBackBayWantedAlarm(PDLLBarWantedAlarmInfo& msg);
    void OnOrvexCallBackPeccancyAlarm(PDLLPeccancyAlarmInfo& msg);
    void ReportTrafficFlow();                // on the timer thread
    void OnCarPass(const EAS_CarPass& pass); // on the picture service's thread

    void JoinPictureService();
    void OnPTSInfoReport(PTSInfo& msg);
    void ProbePictureServer(int nOperation, const PtsInfo& server,
                            tevo::DTcpProbe& probe); // on a thread of the probes

    // Doors

    void RegisterDoorHandlers();
    void OnPecDoorStatusNotify(PDLLPecDoorReportInfo& msg);

    // Extra module

    void RegisterExtraHandlers();
    void OnOrvexCallBackIssueInfo(PDLLIssueInfo& msg);
    void OnOrvexCallBack3GFlowInfo(PDLLDev3GFlowInfo& msg);
    void OnOrvexCallBackRemoteDeviceSnap(PDLLRemoteDeviceSnapResult& msg);
    void OnOrvexCallbackBusScheduleChange(PDLLBusScheduleChange& msg);
    void OnOrvexCallbackBusScheduleStateChange(PDLLBusScheduleStateChange& msg);
    void OnOrvexCallbackDispitchInfo(PDLLNotifyDispatchInfo& msg);
    // No message type leads to these two.
    void OnOrvexCallBackOsdTemp(PDLLOSDTempInfo& msg);
    void OnOrvexCallBackHistoryOsd(PDLLHistoryOSDInfo& msg);

    // Remote files and video sharing

    void RegisterShareHandlers();
    void OnOrvexCallBackRemoteFile(PDLLRemoteFileResult& msg);
    void OnOrvexCallBackShareVideo(PDLLShareVideoInfo& msg);

    // Data

    const int m_nPDLLHandle;
    IStoreOwner& m_owner;

    std::optional<PictureService> m_pictureService;
    ProbeQueue m_probes;         // of the servers that the picture service and the platform announce
    tevo::DTimerMgr m_FlowTimer; // runs every timer of the store, until Shutdown()
    PDLLTimerHandler m_flowReportHandler{[this] { ReportTrafficFlow(); }};
    int m_nTimerID = tevo::INVALID_TIMER_ID; // of the traffic-flow report
    ReLoginTimer m_reLogin{m_FlowTimer, [this] { return m_owner.ReLogin(); },
                           [this] { return m_owner.RequestServerList(); }};
};
