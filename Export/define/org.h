/// @file
/// The organisation: departments and what they hold. Texts are terminated, and cut where they do not fit.
#pragma once

#include "base.h"
#include "device.h"

/// The three lists of a department: its sub-departments, its devices and its single channels.
enum orvex_node_type_e : int32_t
{
    ORVEX_CORE_NODE_DEP = 0,
    ORVEX_CORE_NODE_DEV = 1,
    ORVEX_CORE_NODE_CHANNEL = 2,
};

/// One department.
typedef struct tagDepInfo
{
    char szCoding[128]; ///< its key in the tree; "001" is the root
    char szDepName[256];
    int32_t nDepSort;
    char szOrgID[128];
} Dep_Info_t;

/// One department with all its attributes.
typedef struct tagDepInfoEx
{
    char szCoding[128];
    char szDepName[256];
    char szModifyTime[128]; ///< as the platform writes it
    char szSN[256];         ///< serial number
    char szMemo[1024];
    int32_t nDepType;
    int32_t nDepSort;
    int32_t nChargebooth;
    int32_t nDepExtType;
    char szOrgID[128];
} Dep_Info_Ex_t;

/// Asks for the lengths of a department's own lists; its descendants are not counted.
typedef struct tagGetDepCountInfo
{
    char szCoding[128];     ///< in
    uint32_t nDepCount;     ///< out
    uint32_t nDeviceCount;  ///< out
    uint32_t nChannelCount; ///< out
} Get_Dep_Count_Info_t;

/// Asks for the sub-departments and devices of a department, with the counts of ORVEX_GetDGroupCount.
typedef struct tagGetDepInfo
{
    char szCoding[128];            ///< in
    uint32_t nDepCount;            ///< in: entries allocated; out: entries filled
    Dep_Info_t* pDepInfo;          ///< the caller's array
    uint32_t nDeviceCount;         ///< in: entries allocated; out: entries filled
    Device_Info_Ex_t* pDeviceInfo; ///< the caller's array
} Get_Dep_Info_t;

/// As Get_Dep_Info_t, and for the cameras placed singly in the department.
typedef struct tagGetDepInfoEx
{
    char szCoding[128];                    ///< in
    uint32_t nDepCount;                    ///< in: entries allocated; out: entries filled
    Dep_Info_t* pDepInfo;                  ///< the caller's array
    uint32_t nDeviceCount;                 ///< in: entries allocated; out: entries filled
    Device_Info_Ex_t* pDeviceInfo;         ///< the caller's array
    uint32_t nChannelCount;                ///< in: entries allocated; out: entries filled
    Enc_Channel_Info_Ex_t* pEncChannelnfo; ///< the caller's array
} Get_Dep_Info_Ex_t;

/// Asks for the cameras placed singly in a department, with the channel count of ORVEX_GetDGroupCount.
typedef struct tagGetDepChannelInfo
{
    char szCoding[128];                 ///< in
    uint32_t nEncChannelChildCount;     ///< in: entries allocated; out: entries filled
    Enc_Channel_Info_t* pEncChannelnfo; ///< the caller's array
} Get_Dep_Channel_Info_t;
