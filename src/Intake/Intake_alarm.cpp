#include "Common/Text.h"
#include "Intake/AlarmPages.h"
#include "Intake/CommandTable.h"

#include <Calyx/AlarmMessages.h>

namespace intake {
namespace {

// Notices

/// The start of a text in a field of nWidth bytes, filled up with zeros.
std::string Padded(std::string_view text, size_t nWidth)
{
    std::string padded(text.substr(0, nWidth - 1));
    padded.resize(nWidth);
    return padded;
}

void CopyAlarmData(PDLLReportAlarmInfo& alarm, const Orvex::ReportAlarmMsg& msg)
{
    constexpr size_t kHotspotWidth = 20;

    switch (alarm.alarmType) {
    case ALARM_CORE_ALARM_IVS_FLOATINGOBJECT_DETECTION:
        alarm.alarmData.Assign({msg.alarmData, 1});
        break;
    case ORVEX_CORE_ALARM_IVS_HOTSPOT_WARNING:
        alarm.alarmData.Assign(Padded(ViewOf(msg.alarmData), kHotspotWidth));
        break;
    case ORVEX_CORE_ALARM_FORCE_CARD_OPENDOOR:
    case ORVEX_CORE_ALARM_TYPE_VALID_CARD_READ:
    case ORVEX_CORE_ALARM_TYPE_INVALID_CARD_READ:
        alarm.alarmData.Assign(ViewOf(msg.alarmData));
        break;
    default:
        if (msg.pAlarmData && msg.nAlarmDataLen > 0)
            alarm.alarmData.Assign({msg.pAlarmData, msg.nAlarmDataLen});
    }
}

tevo::DRef<PDLLReportAlarmInfo> CopyAlarm(pdll_msg_type_e type, const Orvex::ReportAlarmMsg& msg)
{
    auto pAlarm = tevo::MakeRef<PDLLReportAlarmInfo>(type);
    CopyText(pAlarm->cameraID, msg.cameraID);
    CopyText(pAlarm->deviceName, msg.deviceName);
    CopyText(pAlarm->channelName, msg.channelName);
    pAlarm->alarmType = static_cast<orvex_alarm_type_e>(msg.alarmType);
    pAlarm->eventType = static_cast<orvex_event_type_e>(msg.eventType);
    pAlarm->time = msg.time;
    pAlarm->deviceType = msg.deviceType;
    CopyText(pAlarm->coding, msg.coding);
    pAlarm->level = msg.level;
    pAlarm->message = ViewOf(msg.message).substr(0, sizeof msg.message - 1);
    CopyText(pAlarm->alarmID, msg.alarmID);
    CopyText(pAlarm->strDeviceID, msg.strDeviceID);
    pAlarm->nChannel = msg.nChannel;
    CopyAlarmData(*pAlarm, msg);
    if (msg.pPicData && msg.nPicDataLen > 0)
        pAlarm->picData.Assign({msg.pPicData, msg.nPicDataLen});
    return pAlarm;
}

// Both copies are made before either is pushed: without memory for one, neither callback gets the alarm.
void OnAlarm(Context& context, const Orvex::ReportAlarmMsg& msg)
{
    const auto pByCameraId = CopyAlarm(PDLL_MSG_ALARM, msg);
    const auto pByChannelNo = CopyAlarm(PDLL_MSG_NEW_ALARM, msg);
    Push(context, pByCameraId);
    Push(context, pByChannelNo);
}

/// Keeps what follows a zero byte, too. Only the last byte gives way, to a terminator.
template <size_t N>
void CopyWholeField(char (&target)[N], const char (&source)[N])
{
    std::copy_n(source, N - 1, target);
    target[N - 1] = '\0';
}

void OnSchemeChange(Context& context, const Orvex::CMSAlarmNotifyMsg& msg)
{
    const auto pNotice = WithHeader<PDLLAlarmSchemeInfo>(PDLL_MSG_ALARM_SCHEME, msg);
    pNotice->change.type = static_cast<orvex_alarm_msgType_e>(msg.type);
    pNotice->change.id = msg.id;
    pNotice->change.nParam1 = msg.nParam1;
    pNotice->change.nParam2 = msg.nParam2;
    CopyWholeField(pNotice->change.szMsg, msg.szMsg);
    Push(context, pNotice);
}

void OnDataChange(Context& context, const Orvex::UserDateChangeMsg& msg)
{
    const auto pNotice = WithHeader<PDLLDataChangeInfo>(PDLL_MSG_DATA_CHANGE, msg);
    pNotice->change.nParam1 = msg.nParam1;
    pNotice->change.nParam2 = msg.nParam2;
    CopyWholeField(pNotice->change.szMsg1, msg.szMsg1);
    CopyWholeField(pNotice->change.szMsg2, msg.szMsg2);
    Push(context, pNotice);
}

// Answers

void OnSchemeList(Context& context, const Orvex::GetSchemeListMsg& msg)
{
    std::vector<AlarmSchemeInfo_t> schemes;
    for (const Orvex::AlarmSchemeSummary& scheme : msg.schemes)
        CopySchemeSummary(schemes.emplace_back(), scheme);
    context.store.SetAlarmSchemeList(msg.m_sequence, msg.m_retVal == ORVEX_RET_SUCCESS, std::move(schemes));
    PlainAck(context, msg);
}

void OnSchemeFile(Context& context, const Orvex::GetSchemeFileMsg& msg)
{
    if (msg.m_retVal == ORVEX_RET_SUCCESS) {
        AlarmSchemeFile file;
        CopySchemeSummary(file.summary, msg.scheme);
        if (msg.data)
            file.bytes.emplace(msg.data, msg.len);
        context.store.SetAlarmScheme(msg.m_sequence, std::move(file));
    }
    PlainAck(context, msg);
}

void OnTimeTemplates(Context& context, const Orvex::TimeTemplateMsg& msg)
{
    if (msg.m_retVal == ORVEX_RET_SUCCESS) {
        std::vector<TimeTemplateInfo_t> templates;
        for (const Orvex::TimeTemplate& source : msg.templates) {
            TimeTemplateInfo_t& info = templates.emplace_back();
            info.id = source.id;
            CopyText(info.name, source.name);
            CopyText(info.remark, source.remark);
            CopyText(info.flag, source.flag);
        }
        context.store.SetTimeTemplateList(msg.m_sequence, std::move(templates));
    }
    PlainAck(context, msg);
}

void OnAlarmCount(Context& context, const Orvex::QueryAlarmCountMsg& msg)
{
    if (msg.m_retVal == ORVEX_RET_SUCCESS)
        context.store.SetAlarmCount(msg.m_sequence, msg.nCount);
    PlainAck(context, msg);
}

void OnAlarmPage(Context& context, const Orvex::QueryAlarmMsg& msg)
{
    if (msg.m_retVal == ORVEX_RET_SUCCESS)
        context.store.SetAlarmInfo(msg.m_sequence, ReadAlarmPage(msg));
    PlainAck(context, msg);
}

void OnRfidAlarmPage(Context& context, const Orvex::QueryRFIDAlarmMsg& msg)
{
    if (msg.m_retVal == ORVEX_RET_SUCCESS)
        context.store.SetAlarmInfo(msg.m_sequence, ReadRfidAlarmPage(msg));
    PlainAck(context, msg);
}

} // namespace

void AddAlarmCommands(CommandTable& table)
{
    using namespace Orvex;
    table.Add({ORVEX_CMD_REPORT_ALARM}, OnAlarm);
    table.Add({ORVEX_CMD_NOTIFY_ALARMMSG}, OnSchemeChange);
    table.Add({ORVXE_CMD_DATE_CHANGE_NOTIFY}, OnDataChange);
    table.Add({ORVEX_CMD_GET_SCHEMELIST}, OnSchemeList);
    table.Add({ORVEX_CMD_GET_SCHEMEFILE}, OnSchemeFile);
    table.Add({ORVEX_CMD_GET_TIMETEMPLATE}, OnTimeTemplates);
    table.Add({ORVEX_CMD_QUERY_ALARMCOUNT}, OnAlarmCount);
    table.Add({ORVEX_CMD_QUERY_ALARM}, OnAlarmPage);
    table.Add({ORVEX_CMD_QUERY_RFID_ALARM}, OnRfidAlarmPage);
    table.Add({ORVEX_CMD_ALARM_ENABLE, ORVEX_CMD_SCHEME_INVALIDATE, ORVEX_CMD_QUERY_IVSB_ALARMPIC},
              GenericAck);
    table.Add({ORVEX_CMD_SAVE_SCHEMEFILE, ORVEX_CMD_DEL_SCHEMEFILE}, PlainAck);
}

} // namespace intake
