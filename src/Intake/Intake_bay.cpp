#include "Common/Text.h"
#include "DataMgr/BayJson.h"
#include "DataMgr/BayRecords.h"
#include "Intake/CommandTable.h"

namespace intake {
namespace {

template <class Source>
void StoreViolation(Context& context, const Orvex::ORVEXCBMessage& msg, const Source& source)
{
    if (msg.m_retVal == ORVEX_RET_SUCCESS) {
        Traffic_Violation_Info_t violation{};
        CopyRecord(violation, source);
        context.store.SetTrafficViolationInfo(msg.m_sequence, violation);
    }
    PlainAck(context, msg);
}

void OnViolationWritten(Context& context, const Orvex::WriteTrafficViolationMsg& msg)
{
    StoreViolation(context, msg, msg);
}

void OnViolationQueried(Context& context, const Orvex::QueryTrafficViolationMsg& msg)
{
    StoreViolation(context, msg, msg.violation);
}

template <class Message, class Record, class Source>
void PushRecord(Context& context, pdll_msg_type_e type, Record Message::*record, const Source& source)
{
    const auto pMessage = tevo::MakeRef<Message>(type);
    CopyRecord((*pMessage).*record, source);
    Push(context, pMessage);
}

/// A failed notice is dropped.
template <pdll_msg_type_e kType, auto kRecord, class Source>
void OnNotice(Context& context, const Orvex::BayNoticeMsg<Source>& msg)
{
    if (msg.m_retVal == ORVEX_RET_SUCCESS && msg.pInfo)
        PushRecord(context, kType, kRecord, *msg.pInfo);
}

// Unlike the others, a failed one, or one without its record, reaches the application with an empty record.
void OnWantedAlarm(Context& context, const Orvex::BayNoticeMsg<Orvex::WantedAlarm>& msg)
{
    if (msg.m_retVal == ORVEX_RET_SUCCESS && msg.pInfo)
        PushRecord(context, PDLL_MSG_BAY_WANTED_ALARM, &PDLLBarWantedAlarmInfo::AlarmInfo, *msg.pInfo);
    else
        Push(context, tevo::MakeRef<PDLLBarWantedAlarmInfo>(PDLL_MSG_BAY_WANTED_ALARM));
}

void OnPeccancyAlarm(Context& context, const Orvex::ADSPeccancyAlarmMsg& msg)
{
    PushRecord(context, PDLL_MSG_PECCANCY_ALARM, &PDLLPeccancyAlarmInfo::pecAlarmInfo, msg);
}

void OnParkingStatus(Context& context, const Orvex::ParkingStatusMsg& msg)
{
    TEVO_LOG_INFO("ORVEX_CMD_BAY_PARKINGSTATUS_NOTIFY deviceID = %s, count = %d",
                  TextOf(msg.szDeviceId).c_str(), msg.nCount);
    const auto pResult = WithHeader<PDLLGeneralJsonResult>(PDLL_MSG_JSON, msg);
    pResult->m_nRet = ORVEX_RET_SUCCESS;
    pResult->strJsonResult = ParkingStatusJson(msg);
    Push(context, pResult);
}

int OnFaceAlarm(Context& context, const Orvex::BayNoticeMsg<Orvex::FaceAlarm>& msg)
{
    TEVO_LOG_INFO("ORVEX_CMD_BAY_FACEALARM_NOTIFY");
    std::optional<std::string> text = msg.pInfo ? FaceAlarmJson(*msg.pInfo) : std::nullopt;
    if (!text) {
        TEVO_LOG_ERROR("FaceAlarmMsg Json ORVEX_CORE_ERROR_INVALID_PARAM");
        return ORVEX_CORE_ERROR_INVALID_PARAM;
    }
    const auto pResult = WithHeader<PDLLGeneralJsonResult>(PDLL_MSG_JSON, msg);
    pResult->strJsonResult = std::move(*text);
    Push(context, pResult);
    return ORVEX_RET_SUCCESS;
}

} // namespace

void AddBayCommands(CommandTable& table)
{
    using namespace Orvex;
    table.Add({ORVEX_CMD_BAY_SUBSCRIBE_TRAFFIC_FLOW, ORVEX_CMD_BAY_SUBSCRIBE_AREA_SPEED}, PlainAck);
    table.Add({ORVEX_CMD_BAY_WRITE_TRAFFIC_VIOLATION}, OnViolationWritten);
    table.Add({ORVEX_CMD_BAY_QUERY_TRAFFIC_VIOLATION}, OnViolationQueried);

    table.Add({ORVEX_CMD_BAY_REPORT_TRAFFIC_FLOW},
              OnNotice<PDLL_MSG_TRAFFIC_FLOW, &PDLLTrafficFlowInfo::TracfficFlow, TrafficFlow>);
    table.Add({ORVEX_CMD_BAY_REPORT_DEV_TRAFFIC_FLOW},
              OnNotice<PDLL_MSG_DEV_TRAFFIC_FLOW, &PDLLDevTrafficFlowInfo::DevTracfficFlow, DevTrafficFlow>);
    table.Add({ORVEX_CMD_BAY_REPORT_SPAN_TEST},
              OnNotice<PDLL_MSG_AREA_SPEED, &PDLLAreaSpeedDetectInfo::RetInfo, AreaSpeed>);
    table.Add({ORVEX_CMD_BAY_DPALARM_NOTIFY},
              OnNotice<PDLL_MSG_TRAFFIC_ALARM, &PDLLTrafficAlarmInfo::RetInfo, TrafficAlarm>);
    table.Add({ORVEX_CMD_BAY_WANTED_NOTIFY}, OnWantedAlarm);
    table.Add({ORVEX_CMD_REPORT_PECCANCY_ALARM}, OnPeccancyAlarm);
    table.Add({ORVEX_CMD_BAY_PARKINGSTATUS_NOTIFY}, OnParkingStatus);
    table.Add({ORVEX_CMD_BAY_FACEALARM_NOTIFY}, OnFaceAlarm);
}

} // namespace intake
