#pragma once

#include "DataMgr/FlowReport.h"
#include "MessageStore/PDLLDefine.h"

#include <vector>

/// Only the entries in use: the whole public record would cost 3 MB for each notice that waits in the queue.
struct PDLLIssueInfo : tevo::DMessage
{
    using DMessage::DMessage;

    std::vector<One_Issue_Info_t> issues; // no more than Issue_Info_t holds
};

struct PDLLDev3GFlowInfo : tevo::DMessage
{
    using DMessage::DMessage;

    FlowReport Dev3GFlow;
};

struct PDLLRemoteDeviceSnapResult : tevo::DMessage
{
    using DMessage::DMessage;

    char szCameraId[64] = {};
    char path[512] = {};
};

struct PDLLBusScheduleChange : tevo::DMessage
{
    using DMessage::DMessage;

    int LineId = 0;
};

struct PDLLBusScheduleStateChange : tevo::DMessage
{
    using DMessage::DMessage;

    int LineId = 0;
    char strDevId[64] = {};
    int nState = 0;
    int nLineType = 0;
    int nPlanId = 0;
    char strTime[64] = {};
};

struct PDLLNotifyDispatchInfo : tevo::DMessage
{
    using DMessage::DMessage;

    int nPlanId = 0;
    char strLinName[256] = {};
    char strDevName[256] = {};
    int nDisPatchTime = 0;
    int nDepartTime = 0;
    int nState = 0;
};

/// The templates or the history of on-screen texts. Neither has a message type, so nothing builds one: their
/// answers are only acknowledged.
struct PDLLOSDTempInfo : tevo::DMessage
{
    using DMessage::DMessage;

    std::string szXml;
};
using PDLLHistoryOSDInfo = PDLLOSDTempInfo;
