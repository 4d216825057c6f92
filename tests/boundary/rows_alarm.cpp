#include "boundary/Table.h"

namespace {

constexpr orvex_alarm_type_e kType = ORVEX_CORE_ALARM_TYPE_EXTERNAL_ALARM;
constexpr std::string_view kSchemeFile = "<AlarmScheme/>";

void ArmingRows(const Caller& call)
{
    call(ORVEX_SetORVEXAlarmCallback, kIgnore, nullptr);
    call(ORVEX_SetORVEXNewAlarmCallback, kIgnore, nullptr);
    call(ORVEX_SetDataChangeCallback, kIgnore, nullptr);

    Alarm_Single_Enable_Info_t source{"1000001", -1, 0, kType};
    Alarm_Single_Enable_By_Dep_Info_t department{"001", -1, -1, kType};
    Alarm_Enable_Info_t sources{1, &source};
    Alarm_Enable_By_Dep_Info_t departments{1, &department};
    call.Using(sources.pSources)(ORVEX_EnableAlarm, &sources, kPatience);
    call.Using(departments.pSources)(ORVEX_EnableAlarmByDepartment, &departments, kPatience);
    call(ORVEX_EnableAlarmBySchemeFile, kSchemeFile.data(), kSchemeFile.size(), kPatience);
    call(ORVEX_DisableAlarm, kPatience);

    orvex_alarm_type_e type = kType;
    auto alarm = ForCamera<Client_Alarm_Info_t>();
    call(ORVEX_FilterAlarm, kCamera, &type, 1);
    call(ORVEX_NoFilterAlarm, kCamera, &type, 1);
    call(ORVEX_SendAlarmToServer, &alarm, kPatience);
}

void HistoryRows(const Caller& call)
{
    Alarm_Query_Info_t query{};
    query.uEndTime = HoursAgo(0);
    Single_Alarm_Info_t alarms[kEntries];
    Alarm_Info_t page{kEntries, 0, alarms};
    int32_t nCount = 0;
    call(ORVEX_QueryAlarmCount, &query, nCount, kPatience);
    call.Using(page.pAlarmInfo)(ORVEX_QueryAlarmInfo, &query, &page, 0, kEntries, kPatience);
    call.Using(page.pAlarmInfo)(ORVEX_QueryRFIDAlarmInfo, &query, &page, 0, kEntries, Optional("switch"),
                                Optional("tag"), kPatience);

    const std::string strPicture = call.site.Path("alarm.jpg");
    WriteFile(strPicture, "picture");
    call(ORVEX_QueryIvsbAlarmPicture, OP_FTP_TYPE_UP, kCamera, "alarm.jpg", strPicture.c_str(), kPatience);
}

void SchemeRows(const Caller& call)
{
    uint32_t nCount = 0;
    AlarmSchemeInfo_t schemes[kEntries] = {};
    call(ORVEX_SetAlarmSchemeCallback, kIgnore, nullptr);
    call(ORVEX_GetAlarmSchemeCount, &nCount, kPatience);
    call(ORVEX_GetAlarmSchemeList, schemes, nCount, kPatience);

    const uint32_t nId = schemes[0].id;
    int32_t nLength = 0;
    char data[kRoom];
    AlarmSchemeFileInfo_t file{};
    file.data = data;
    call(ORVEX_GetSchemeFileDataLen, nId, &nLength, kPatience);
    call.Using(file.data)(ORVEX_GetSchemeFile, nId, &file, kPatience);
    call(ORVEX_SaveAlarmScheme, schemes, kPatience);
    call(ORVEX_SaveSchemeFile, nId, "Night", ORVEX_CORE_ALARM_SCHEME_OPEN, 1, "All inputs",
         kSchemeFile.data(), kSchemeFile.size(), true, kPatience);
    call(ORVEX_NotifySchemeInvalidate, nId, 1, kPatience);
    call(ORVEX_DelSchemeFile, nId, true, kPatience);

    TimeTemplateInfo_t templates[kEntries];
    call(ORVEX_GetCustomTimeTemplateCount, &nCount, kPatience);
    call(ORVEX_GetCustomTimeTemplate, 0, templates, kPatience);
}

void AlarmHostRows(const Caller& call)
{
    call(ORVEX_SetNetAlarmHostStatusCallback, kIgnore, nullptr);
    call(ORVEX_SetVideoAlarmHostStatusCallback, kIgnore, nullptr);
    call(ORVEX_SetPowerGridReportCallback, kIgnore, nullptr);

    int32_t nCount = 0;
    orvex_AHostDefenceStatus_t zones[kEntries];
    orvex_phone_subscribe_alarm_t phone{};
    call(ORVEX_ControlNetAlarmHostCmd, kRecorder, 1, 1, 0, 0, kPatience);
    call(ORVEX_QueryNetAlarmHostChannelCount, kRecorder, &nCount, kPatience);
    call(ORVEX_GetNetAlarmHostStatus, kEntries, zones);
    call(ORVEX_QueryNetAlarmHostStatus, kRecorder, kEntries, zones, kPatience);
    call(ORVEX_ControlVideoAlarmHost, kRecorder, 0, 1, kPatience);
    call(ORVEX_PhoneSubscribeAlarm, phone, kPatience);
}

void BayRows(const Caller& call)
{
    call(ORVEX_SetORVEXGetBayCarInfoCallback, kIgnore, nullptr);
    call(ORVEX_SetORVEXGetBayCarInfoCallbackEx, kIgnore, nullptr);
    call(ORVEX_SetORVEXGetTrafficFlowCallback, kIgnore, nullptr);
    call(ORVEX_SetORVEXGetDevTrafficFlowCallback, kIgnore, nullptr);
    call(ORVEX_SetORVEXGetAreaSpeedDetectCallback, kIgnore, nullptr);
    call(ORVEX_SetORVEXTrafficAlarmCallback, kIgnore, nullptr);
    call(ORVEX_SetORVEXPeccancyAlarmCallback, kIgnore, nullptr);
    call(ORVEX_SetORVEXBayWantedAlarmCallback, kIgnore, nullptr);

    call(ORVEX_StartPicMonitor, kCheckpoint, kIgnore, nullptr, BAY_MONITOR_CAR, 0);
    call(ORVEX_StopPicMonitor, call.site.platform->WaitForRequests("StartPicMonitor").back().sequence);

    auto channel = With(&Enc_Channel_Info_t::szId, kCheckpoint);
    Subscribe_Bay_Car_Info_t cars{1, &channel, 1};
    Subscribe_Traffic_Flow_Info_t flow{1, 15, &channel, 1};
    call.Using(cars.pEncChannelnfo)(ORVEX_SubscribeBayCarInfo, &cars, kPatience);
    call.Using(flow.pEncChannelnfo)(ORVEX_SubscribeTrafficFlow, &flow, kPatience);
    call(ORVEX_SubscribeAreaSpeedDetectInfo, 1, kPatience);

    Traffic_Violation_Info_t violation{};
    call(ORVEX_WriteTrafficViolationInfo, &violation, kPatience);
    call(ORVEX_GetTrafficViolationInfo, &violation, kPatience);
}

} // namespace

Sections AlarmSections()
{
    return {{"arming", ArmingRows},
            {"history", HistoryRows},
            {"scheme", SchemeRows},
            {"alarmHost", AlarmHostRows},
            {"bay", BayRows}};
}
