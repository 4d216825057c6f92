#pragma once

#include "MessageStore/PDLLDefine.h"

#include <orvex/define/door.h>

#include <string>

struct PDLLPecDoorReportInfo : PDLLCallbackInfo
{
    using PDLLCallbackInfo::PDLLCallbackInfo;

    std::string szCameraId;
    orvex_door_status_e doorStatus = ORVEX_CORE_DOOR_STATUS_CLOSE;
    int64_t time = 0;
};
