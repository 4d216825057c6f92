#include "MessageStore/AlarmCameraId.h"

#include "Common/Text.h"
#include "DataMgr/GroupData.h"

namespace {

enum class Source
{
    Camera,
    AlarmInput,
    Door,
    Voice,
    Device,
    PowerEnvironment,
    Nothing,
};

struct TypeRange
{
    orvex_alarm_type_e first;
    orvex_alarm_type_e last;
    Source source;
};

// Every other type belongs to a camera.
constexpr TypeRange kRanges[] = {
    {ORVEX_CORE_ALARM_TYPE_EXTERNAL_ALARM, ORVEX_CORE_ALARM_TYPE_EXTERNAL_ALARM, Source::AlarmInput},
    {ORVEX_CORE_ALARM_POWER_INTERRUPT, ORVEX_CORE_ALARM_POWER_END, Source::AlarmInput},
    {ORVEX_CORE_ALARM_GAS_OVER_SECTION, ORVEX_CORE_ALARM_GAS_END, Source::PowerEnvironment},
    {ORVEX_CORE_ALARM_DOOR_BEGIN, ORVEX_CORE_ALARM_DOOR_OPEN_TIME_OUT_END, Source::Door},
    {ORVEX_CORE_ALARM_TYPE_ALARM_CONTROL_ALERT, ORVEX_CORE_ALARM_TYPE_ALARM_CONTROL_END, Source::AlarmInput},
    {ELECTRIC_WIRE_SHOCK, ELECTRIC_WIRE_END, Source::AlarmInput},
    {ALARM_URGENCY, ALARM_URGENCY, Source::AlarmInput},
    {ALARM_DEV_VOICE_EX, ALARM_DEV_VOICE_EX, Source::AlarmInput},
    {ALARM_HOST_TEMPRATURER, ALARM_HOST_END, Source::Device},
    {ALARM_CALL_ALARM_HOST, ALARM_CALL_ALARM_HOST_CHN, Source::AlarmInput},
    {ALARM_SCS_SWITCH_START, ALARM_SCS_SWITCH_END, Source::PowerEnvironment},
    {ALARM_SCS_ANALOG_START, ALARM_SCS_ANALOG_END, Source::PowerEnvironment},
    {AE_ALARM_TYPE_BEGIN, AE_ALARM_TYPE_END, Source::PowerEnvironment},
    {ALARM_VIBRATIONFIBER_SNLALARM, ALARM_VIBRATIONFIBER_END, Source::AlarmInput},
    {ALARM_INPUT_EXTENDED_BEGIN, ALARM_INPUT_EXTENDED_END, Source::AlarmInput},
    {ALARM_TYPE_USERDEFINEEX_BEGIN, ALARM_TYPE_USERDEFINEEX_END, Source::AlarmInput},
    {ALARM_IO_QUEUE_FULL, ALARM_IO_END, Source::Device},
    {ALARM_IP_DEV_CALLIN, ALARM_IP_DEV_CALLIN, Source::Voice},
    {ALARM_IP_DEV_CALLOUT, ALARM_IP_DEV_CALLOUT, Source::Device},
    {ALARM_MOBILEAPP_BEGIN, ALARM_MOBILEAPP_END, Source::Nothing},
    {ALAMR_PEOPLE_COUNTING_BEGIN, ALAMR_PEOPLE_COUNTING_END, Source::Device},
    {ALARM_STB_FIRE, ALARM_STB_END, Source::AlarmInput},
    {ALARM_PATIENTDETECTION_TYPE_CROSS_REGION, ALARM_PATIENTDETECTION_TYPE_END, Source::AlarmInput},
};

constexpr int kWholeDevice = -1;

Source SourceOf(orvex_alarm_type_e type)
{
    for (const TypeRange& range : kRanges) {
        if (type >= range.first && type <= range.last)
            return range.source;
    }
    return Source::Camera;
}

std::optional<std::string> PowerEnvironmentChannel(const CGroupData& groupData, std::string_view deviceId,
                                                   int nChannel)
{
    int nUnits = 0;
    CGroupData::GetDevUnitNum(Orvex::DEV_UNIT_PE, nUnits);
    for (int nUnit = 0; nUnit < nUnits; ++nUnit) {
        Orvex::tagDynChannelInfo channel;
        if (groupData.GetChnlNum(deviceId, Orvex::DEV_UNIT_PE, nUnit) > 0 &&
            groupData.GetChnlInfoByChnlNo(deviceId, Orvex::DEV_UNIT_PE, nUnit, nChannel, &channel) == 0)
            return channel.sChnlID;
    }
    return std::nullopt;
}

std::optional<std::string> WholeCameraId(const PDLLReportAlarmInfo& alarm, const CGroupData& groupData)
{
    const auto channelOf = [&](const char* szUnit) {
        return TextOf(alarm.strDeviceID).append(szUnit).append(std::to_string(alarm.nChannel));
    };
    const auto channelOrDevice = [&](const char* szUnit) {
        return alarm.nChannel == kWholeDevice ? TextOf(alarm.strDeviceID) : channelOf(szUnit);
    };

    switch (SourceOf(alarm.alarmType)) {
    case Source::Camera:
        return channelOrDevice("$1$0$");
    case Source::AlarmInput:
        return channelOrDevice("$3$0$");
    case Source::Door:
        return channelOrDevice("$7$0$");
    case Source::Voice:
        return channelOf("$8$0$");
    case Source::Device:
        return TextOf(alarm.strDeviceID);
    case Source::PowerEnvironment:
        return PowerEnvironmentChannel(groupData, ViewOf(alarm.strDeviceID), alarm.nChannel);
    case Source::Nothing:
        break;
    }
    return std::string();
}

} // namespace

std::optional<std::string> ResolveAlarmCameraId(PDLLReportAlarmInfo& alarm, const CGroupData& groupData)
{
    if (alarm.alarmType == ALARM_CALL_ALARM_HOST)
        alarm.nChannel = 1;
    std::optional<std::string> cameraId = WholeCameraId(alarm, groupData);
    if (cameraId && cameraId->size() >= sizeof alarm.cameraID)
        cameraId->resize(sizeof alarm.cameraID - 1);
    return cameraId;
}
