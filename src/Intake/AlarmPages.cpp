#include "Intake/AlarmPages.h"

#include "Common/Json.h"

namespace intake {
namespace {

AlarmRecord RecordOf(const Orvex::ADSAlarmInfo& alarm)
{
    AlarmRecord record;
    record.nAlarmType = alarm.nAlarmType;
    record.nEventType = alarm.nEventType;
    record.strDevId = ViewOf(alarm.szDevId);
    record.uChannel = alarm.uChannel;
    record.uAlarmTime = alarm.uAlarmTime;
    record.nDealWith = alarm.nDealWith;
    record.strPicUrl = ViewOf(alarm.szPicUrl);
    record.strMessage = ViewOf(alarm.szMessage);
    return record;
}

AlarmRecord RecordOf(const Json::Value& alarm)
{
    const auto number = [&](const char* szKey) { return json::AsInt(json::Member(alarm, szKey)); };
    const auto text = [&](const char* szKey) { return json::AsText(json::Member(alarm, szKey)); };

    AlarmRecord record;
    record.nAlarmType = number("AlarmType");
    record.nEventType = number("Status");
    record.strDevId = text("DevId");
    record.uChannel = static_cast<uint32_t>(number("ChannelNo"));
    record.uAlarmTime = static_cast<uint64_t>(json::AsInt64(json::Member(alarm, "Time")));
    record.nDealWith = number("HandleStat");
    record.strPicUrl = text("PicPath");
    record.strSwLabel = text("SwLabel");
    record.strElecLabel = text("ElecLabel");
    record.strMessage = text("Message");
    return record;
}

// The server has no field for the label of a floating object and appends it to the device id.
void SplitOffLabel(AlarmRecord& record)
{
    if (const size_t nDollar = record.strDevId.find('$'); nDollar != std::string::npos) {
        record.strSwLabel = record.strDevId.substr(nDollar + 1);
        record.strDevId.resize(nDollar);
    }
}

} // namespace

std::vector<AlarmRecord> ReadAlarmPage(const Orvex::QueryAlarmMsg& msg)
{
    std::vector<AlarmRecord> page;
    for (const Orvex::ADSAlarmInfo& alarm : msg.alarms) {
        AlarmRecord& record = page.emplace_back(RecordOf(alarm));
        if (record.nAlarmType == ALARM_CORE_ALARM_IVS_FLOATINGOBJECT_DETECTION)
            SplitOffLabel(record);
    }
    return page;
}

std::vector<AlarmRecord> ReadRfidAlarmPage(const Orvex::QueryRFIDAlarmMsg& msg)
{
    std::vector<AlarmRecord> page;
    if (json::AsText(json::Member(msg.rdata, "result")) != "true") {
        for (const Orvex::ADSRFIDAlarmInfo& alarm : msg.alarms) {
            AlarmRecord& record = page.emplace_back(RecordOf(alarm));
            record.strSwLabel = ViewOf(alarm.szSwLabel);
            record.strElecLabel = ViewOf(alarm.szElecLabel);
        }
    } else if (const Json::Value& params = json::Member(msg.rdata, "params"); params.isArray()) {
        for (const Json::Value& alarm : params)
            page.push_back(RecordOf(alarm));
    }
    return page;
}

} // namespace intake
