#include "Common/Text.h"
#include "Intake/CommandTable.h"

#include <Calyx/AlarmHost.h>

namespace intake {
namespace {

void OnZones(Context& context, const Orvex::QueryDefInfoMsg& msg)
{
    AlarmHostStore::Zones zones;
    const size_t nCount = std::min<size_t>(std::max(msg.defenceNum, 0), msg.defences.size());
    for (size_t i = 0; i < nCount; ++i) {
        const Orvex::DefenceInfo& defence = msg.defences[i];
        orvex_AHostDefenceStatus_t zone{};
        CopyText(zone.szNodeID, defence.strNodeID);
        zone.nAlarm = defence.nAlarm;
        zone.nUndefendAlarm = defence.nUndefendAlarm;
        zone.bByPass = defence.bByPass;
        zone.bDefend = defence.bDefend;
        if (zone.szNodeID[0] != '\0')
            zones.push_back(zone);
    }
    TEVO_LOG_INFO("[ORVEX_CORE]ORVEX_CMD_PEC_QUERY_AHOST_DEFENCE callback innerMsg->defenceNum = %d",
                  msg.defenceNum);
    context.store.SetNetAlarmHostStatus(msg.m_sequence, msg.m_retVal == ORVEX_RET_SUCCESS, std::move(zones));
    PlainAck(context, msg);
}

void OnPhoneSubscription(Context& context, const Orvex::SetPhoneSubscribeMsg& msg)
{
    if (msg.m_retVal == ORVEX_RET_SUCCESS) {
        context.store.SetPhoneSubscribeAlarmReturnParam(
            msg.m_sequence, ConvertSubscription<orvex_phone_subscribe_alarm_t>(msg.m_PhoneParam));
    }
    PlainAck(context, msg);
}

void OnNetHostReport(Context& context, const Orvex::AHostReportMsg& msg)
{
    const auto pReport = tevo::MakeRef<PDLLNetAlarmHostStatus>(PDLL_MSG_NET_ALARM_HOST);
    CopyText(pReport->szDeviceId, msg.szId);
    pReport->nRType = msg.rType;
    pReport->nOptType = msg.optType;
    pReport->nStatus = msg.status;
    pReport->Log();
    Push(context, pReport);
}

void OnVideoHostReport(Context& context, const Orvex::ReportAlarmHostStatusMsg& msg)
{
    const auto pReport = tevo::MakeRef<PDLLVideoAlarmHostStatus>(PDLL_MSG_VIDEO_ALARM_HOST);
    CopyText(pReport->szDeviceId, msg.m_deviceId);
    pReport->nChalNO = msg.m_nChannelNo;
    pReport->nStatus = msg.m_nStatus;
    pReport->Log();
    Push(context, pReport);
}

void OnPowerGridReport(Context& context, const Orvex::PowerGridReportMsg& msg)
{
    const auto pReport = tevo::MakeRef<PDLLPowerGridReport>(PDLL_MSG_POWER_GRID);
    CopyText(pReport->szId, msg.szId);
    pReport->szReportType = msg.szReportType;
    CopyText(pReport->szData, msg.szData);
    Push(context, pReport);
}

} // namespace

void AddAlarmHostCommands(CommandTable& table)
{
    using namespace Orvex;
    table.Add({ORVEX_CMD_PEC_QUERY_AHOST_DEFENCE}, OnZones);
    table.Add({ORVEX_CMD_PHONE_SUBSCRIBE_ALARM}, OnPhoneSubscription);
    table.Add({ORVEX_CMD_PEC_AHOST_REPORT}, OnNetHostReport);
    table.Add({ORVEX_CMD_REPORT_ALARMHOST_STATUS}, OnVideoHostReport);
    table.Add({ORVEX_CMD_PEC_POWERGRID_REPORT}, OnPowerGridReport);
    table.Add({ORVEX_CMD_PEC_ALARMHOST_CONFIG, ORVEX_CMD_ALARM_HOST_CONTROL}, GenericAck);
}

} // namespace intake
