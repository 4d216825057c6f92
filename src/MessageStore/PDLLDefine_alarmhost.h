#pragma once

#include <tevo/DMessageQueue.h>
#include <tevo/DPrintLog.h>

struct PDLLVideoAlarmHostStatus : tevo::DMessage
{
    using DMessage::DMessage;

    void Log() const
    {
        TEVO_LOG_INFO("VideAlarmHostStatus szDeviceId = [%s] nChannelNO = [%d] nStatus = [%d]", szDeviceId,
                      nChalNO, nStatus);
    }

    char szDeviceId[64] = {};
    int nChalNO = -1;
    int nStatus = -1;
};

struct PDLLNetAlarmHostStatus : tevo::DMessage
{
    using DMessage::DMessage;

    void Log() const
    {
        TEVO_LOG_INFO("NetAlarmHostStatus szDeviceId = [%s] nRType = [%d] nOperType = [%d] nStatus = [%d]",
                      szDeviceId, nRType, nOptType, nStatus);
    }

    char szDeviceId[64] = {};
    int nRType = -1;
    int nOptType = -1;
    int nStatus = -1;
};

struct PDLLPowerGridReport : tevo::DMessage
{
    using DMessage::DMessage;

    char szId[64] = {};
    int szReportType = 5;
    char szData[64] = {};
};
