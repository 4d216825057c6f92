#pragma once

#include <Calyx/Message.h>

#include <cstdint>

namespace Orvex {

struct tagShareVideoInfo
{
    char szCameraId[64];
    int nType;
    int nSubStream;
    int nIsMobile;
    uint64_t nPlanId;
    uint64_t nPlaybacktime;
};

struct ShareVideoNotifyMsg : ORVEXCBMessage
{
    const tagShareVideoInfo* pVideoInfo = nullptr;
    int nVideoCount = 0;
    char szMsg[256] = {};
    int nSrcUserId = 0;
    char szSrcUserName[64] = {};
};

struct OperatorRemoteFileMsg : ORVEXCBMessage
{
    char url[1024] = {};
    char path[1024] = {}; ///< of the local file
};

} // namespace Orvex
