#pragma once

#include <Calyx/Message.h>

#include <cstdint>
#include <vector>

namespace Orvex {

struct PersonCountInfo
{
    int nChannelID = 0;
    char szRuleName[32] = {};
    uint32_t nStartTime = 0;
    uint32_t nEndTime = 0;
    uint32_t nEnteredSubTotal = 0;
    uint32_t nExitedSubtotal = 0;
    uint32_t nAvgInside = 0;
    uint32_t nMaxInside = 0;
};

/// ORVEX_CMD_QUERY_IVSPC_CONUT
struct QueryPersonCountMsg : ORVEXCBMessage
{
    uint32_t nTotalCount = 0;
    uint32_t nQuerySession = 0;
};

/// ORVEX_CMD_QUERY_IVSPC_BYPAGE
struct QueryPersonCountByPageMsg : ORVEXCBMessage
{
    std::vector<PersonCountInfo> records;
};

} // namespace Orvex
