#include "Common/Text.h"
#include "Intake/CommandTable.h"

#include <Calyx/ExtraMessages.h>

namespace intake {
namespace {

void OnAreaAdded(Context& context, const Orvex::AddAreaMsg& msg)
{
    if (msg.m_retVal == ORVEX_RET_SUCCESS)
        context.store.SetAreaId(msg.m_sequence, msg.areaId);
    PlainAck(context, msg);
}

// The caller is told the time even of a failure.
void OnRecordOperation(Context& context, const Orvex::RecordOperateMsg& msg)
{
    context.store.AddRecordOperateInfo(msg.m_sequence, {msg.nPlanId, msg.stCurTime});
    Push(context, WithHeader(PDLL_MSG_RECORD_OPERATE, msg));
}

void OnGpsStatus(Context& context, const Orvex::AskForLastGpsStatusMsg& msg)
{
    context.store.SetLastGpsStatus(msg.m_sequence, msg.m_retVal == ORVEX_RET_SUCCESS, msg.status);
    PlainAck(context, msg);
}

void OnDeviceSnap(Context& context, const Orvex::DeviceSnapNotifyMsg& msg)
{
    const auto pSnap = tevo::MakeRef<PDLLRemoteDeviceSnapResult>(PDLL_MSG_DEVICE_SNAP);
    CopyText(pSnap->szCameraId, tevo::Format("%s$1$0$%d", msg.deviceId.c_str(), msg.nChannelNo));
    CopyText(pSnap->path, msg.path);
    Push(context, pSnap);
}

void OnFlowReport(Context& context, const Orvex::Dev3GFlowInfoMsg& msg)
{
    if (msg.m_retVal != ORVEX_RET_SUCCESS || !msg.pXml || msg.nLength <= 0)
        return;
    const auto pReport = tevo::MakeRef<PDLLDev3GFlowInfo>(PDLL_MSG_3G_FLOW);
    pReport->Dev3GFlow = ReadFlowReport(std::string(msg.pXml, msg.nLength));
    Push(context, pReport);
}

void OnScheduleChange(Context& context, const Orvex::NotifyScheduleChangeMsg& msg)
{
    const auto pChange = tevo::MakeRef<PDLLBusScheduleChange>(PDLL_MSG_BUS_SCHEDULE);
    pChange->LineId = msg.nLineId;
    Push(context, pChange);
}

void OnScheduleState(Context& context, const Orvex::NotifyScheduleStateChangeMsg& msg)
{
    const auto pChange = tevo::MakeRef<PDLLBusScheduleStateChange>(PDLL_MSG_BUS_SCHEDULE_STATE);
    pChange->LineId = msg.nLineId;
    CopyText(pChange->strDevId, msg.strDevId);
    pChange->nState = msg.nState;
    pChange->nLineType = msg.nLineType;
    pChange->nPlanId = msg.nPlanId;
    CopyText(pChange->strTime, msg.strTime);
    Push(context, pChange);
}

void OnBusDispatched(Context& context, const Orvex::NotifyDispatchInfoMsg& msg)
{
    const auto pDispatch = tevo::MakeRef<PDLLNotifyDispatchInfo>(PDLL_MSG_DISPATCH);
    pDispatch->nPlanId = msg.nPlanId;
    CopyText(pDispatch->strLinName, msg.strLinName);
    CopyText(pDispatch->strDevName, msg.strDevName);
    pDispatch->nDisPatchTime = msg.nDisPatchTime;
    pDispatch->nDepartTime = msg.nDepartTime;
    pDispatch->nState = msg.nState;
    Push(context, pDispatch);
}

One_Issue_Info_t PublicIssue(const Orvex::tagIssue& source)
{
    One_Issue_Info_t issue{};
    CopyText(issue.szStatName, source.szStatName);
    CopyText(issue.szUseClass, source.szUseClass);
    CopyText(issue.szContent, source.szContent);
    CopyText(issue.szIssueName, source.szIssueName);
    CopyText(issue.szDeviceID, source.szDeviceID);
    CopyText(issue.szBeginTime, source.szBeginTime);
    CopyText(issue.szEndTime, source.szEndTime);
    CopyText(issue.szWorkCompany, source.szWorkCompany);
    CopyText(issue.szLinkMan, source.szLinkMan);
    CopyText(issue.szLinkMethod, source.szLinkMethod);
    CopyText(issue.szAllowJob, source.szAllowJob);
    return issue;
}

void OnIssues(Context& context, const Orvex::IssueInfoMsg& msg)
{
    static_assert(std::extent_v<decltype(msg.GroupTagIssueInfo)> <=
                  std::extent_v<decltype(Issue_Info_t::oneIssueInfo)>);

    const auto pNotice = tevo::MakeRef<PDLLIssueInfo>(PDLL_MSG_ISSUE);
    pNotice->issues.resize(CountIn(msg.GroupTagIssueInfo, msg.nSize));
    for (size_t i = 0; i < pNotice->issues.size(); ++i)
        pNotice->issues[i] = PublicIssue(msg.GroupTagIssueInfo[i]);
    Push(context, pNotice);
}

} // namespace

void AddExtraCommands(CommandTable& table)
{
    using namespace Orvex;
    table.Add({ORVEX_CMD_EXTRA_M_DEL_AREA, ORVEX_CMD_EXTRA_M_MOD_AREA, ORVEX_CMD_EXTRA_M_UPLOAD_RELATION,
               ORVEX_CMD_EXTRA_M_CLEARDEVICEALARM},
              GenericAck);
    table.Add({ORVEX_CMD_EXTRA_M_ASKFOR_AREA_INFO, ORVEX_CMD_EXTRA_M_ASKFOR_RELATION,
               ORVEX_CMD_EXTRA_M_SET_CFGINFO, ORVEX_CMD_EXTRA_M_OPERATE_OSD_TEMPLATE,
               ORVEX_CMD_EXTRA_M_GET_OSD_TEMPLATE, ORVEX_CMD_EXTRA_M_GET_HISTORY_OSD,
               ORVEX_CMD_EXTRA_M_SEND_SMS, ORVEX_CMD_GBT28181_START_MANUAL_RECORD,
               ORVEX_CMD_GBT28181_STOP_MANUAL_RECORD},
              PlainAck);
    table.Add({ORVEX_CMD_EXTRA_M_ADD_AREA}, OnAreaAdded);
    table.Add({ORVEX_CMD_EXTRA_M_START_RECORD, ORVEX_CMD_EXTRA_M_STOP_RECORD}, OnRecordOperation);
    table.Add({ORVEX_CMD_EXTRA_M_ASKFOR_LAST_GPS_STATUS}, OnGpsStatus);
    table.Add({ORVEX_CMD_EXTRA_M_GETOWNLINEINFO, ORVEX_CMD_EXTRA_M_GETBUSSCHEDULESINFO,
               ORVEX_CMD_EXTRA_M_GETLASTSTATIONS},
              JsonAck<BusInfoMsg>);
    table.Add({ORVEX_CMD_EXTRA_M_NOTIFY_DEVICESNAP}, OnDeviceSnap);
    table.Add({ORVEX_CMD_EXTRA_M_DEV3GFLOWINFO}, OnFlowReport);
    table.Add({ORVEX_CMD_EXTRA_M_NOTITY_SCHEDULE_CHENGED}, OnScheduleChange);
    table.Add({ORVEX_CMD_EXTRA_M_NOTIFY_SCHEDULESTATE_CHANGED}, OnScheduleState);
    table.Add({ORVEX_CMD_EXTRA_M_NOTIFY_DISPITCH_INFO}, OnBusDispatched);
    table.Add({ORVEX_CMD_QUELBRIN_NOTIFY}, OnIssues);
}

} // namespace intake
