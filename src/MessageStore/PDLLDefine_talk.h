#pragma once

#include "MessageStore/PDLLDefine.h"

#include <orvex/define/talk.h>

struct PDLLTalkParam : tevo::DMessage
{
    using DMessage::DMessage;

    Talk_Param_t m_TalkParam{};
};

struct PDLLBroadCastReportStatus : tevo::DMessage
{
    using DMessage::DMessage;

    char szCameraId[64] = {};
    int nRType = -1;
    int nStatus = -1;
    int64_t nTime = 0;
};
