/// @file
/// Records of cruises: named tours of a camera through its presets.
#pragma once

#include "base.h"

/// One stop of a cruise.
typedef struct tagPrePoint
{
    int iNum;        ///< the stop's id within the cruise
    int iPrePointId; ///< the preset's number
    int iStayTime;
} prePoint_t;

/// A cruise with its stops.
typedef struct tagCruiseInfo
{
    int iCruiseId;
    char strCrusieName[128]; ///< the device keeps the first 31 bytes
    int iPrePointCount;
    prePoint_t* pPrePointList; ///< the caller's array
} CruiseInfo_t;

/// A camera's cruises.
typedef struct tagCruiseList
{
    int iCount;
    CruiseInfo_t* pCruiseList; ///< the caller's array
} CruiseList_t;
