#pragma once

#include "MessageStore/PDLLDefine.h"

#include <orvex/define/ptz.h>

#include <string>

/// The acknowledgement of a preset query.
struct PDLLCallbackPlaybackInfo : PDLLCallbackInfo
{
    using PDLLCallbackInfo::PDLLCallbackInfo;

    std::string m_strCameraId;
};

struct PDLLPtzSitAlarmInfo : tevo::DMessage
{
    using DMessage::DMessage;

    Ptz_Sit_Alarm_Info PtzSitAlarmInfo{};
};

struct PDLLChannelViewInfoReport : tevo::DMessage
{
    using DMessage::DMessage;

    std::string strCameraId;
    int nDistance = 0;
    int nAngelH = 0;
    int nAzimuthH = 0;
    int nInclinationH = 0;
};
