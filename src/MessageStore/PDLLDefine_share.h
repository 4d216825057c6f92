#pragma once

#include "MessageStore/PDLLDefine.h"

#include <orvex/define/share.h>

#include <vector>

struct PDLLRemoteFileResult : tevo::DMessage
{
    using DMessage::DMessage;

    int ret = 0;
    char url[512] = {};
    char path[512] = {};
};

struct PDLLShareVideoInfo : tevo::DMessage
{
    using DMessage::DMessage;

    std::vector<ShareVideoInfo> videos;
    char szMsg[256] = {};
    int nSrcUserId = 0;
    char szSrcUserName[64] = {};
};
