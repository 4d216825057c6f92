#pragma once

#include "MessageStore/PDLLDefine.h"

#include <orvex/define/bay.h>
#include <orvex/define/bay_alarm.h>

struct PDLLTrafficFlowInfo : tevo::DMessage
{
    using DMessage::DMessage;

    TrafficFlow_Info_t TracfficFlow{};
};

struct PDLLDevTrafficFlowInfo : tevo::DMessage
{
    using DMessage::DMessage;

    DevTrafficFlow_Info_t DevTracfficFlow{};
};

struct PDLLAreaSpeedDetectInfo : tevo::DMessage
{
    using DMessage::DMessage;

    Area_Detect_Info_t RetInfo{};
};

struct PDLLTrafficAlarmInfo : tevo::DMessage
{
    using DMessage::DMessage;

    Traffic_Alarm_Info_t RetInfo{};
};

struct PDLLBarWantedAlarmInfo : tevo::DMessage
{
    using DMessage::DMessage;

    Bay_WantedAlarm_Info_t AlarmInfo{};
};

struct PDLLPeccancyAlarmInfo : tevo::DMessage
{
    using DMessage::DMessage;

    Peccancy_Alarm_t pecAlarmInfo{};
};
