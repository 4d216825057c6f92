/// @file
/// Records of people counting.
#pragma once

#include "base.h"

/// What one counting rule of a camera saw in one period.
typedef struct tagPerson_Count_Info
{
    int32_t nChannelID;
    char szRuleName[32];
    uint32_t nStartTime; ///< Seconds since 1970.
    uint32_t nEndTime;   ///< Seconds since 1970.
    uint32_t nEnteredSubTotal;
    uint32_t nExitedSubtotal;
    uint32_t nAvgInside;
    uint32_t nMaxInside;
} Person_Count_Info_t;
static_assert(sizeof(Person_Count_Info_t) == 60, "the layout is part of the interface");

/// The argument of ORVEX_GetPeopleCount(), which neither reads nor fills it.
typedef struct tagGetPeopleCount
{
    char szBeginTime[32];
    char szEndTime[32];
    uint32_t nEnterCount;
    uint32_t nExitCount;
} Get_People_Count_t;
