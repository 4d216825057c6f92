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

/// What a layered load asks for at and below its department.
enum orvex_getgroup_operation_e : int32_t
{
    ORVEX_CORE_GEN_GETGROUP_OPERATION_ALL = -1,
    ORVEX_CORE_GEN_GETGROUP_OPERATION_SELF = 0,
    ORVEX_CORE_GEN_GETGROUP_OPERATION_CHILD = 1,
};

/// The argument of a layered load.
typedef struct tagLoadDepInfo
{
    char szCoding[128];
    orvex_getgroup_operation_e nOperation;
} Load_Dep_Info_t;

/// How the platform client fetches device data.
enum orvex_get_devinfo_compress_type_e : int32_t
{
    ORVEX_CORE_GET_DEVINFO_BY_UNCOMPRESS = 0,
    ORVEX_CORE_GET_DEVINFO_BY_COMPRESSED = 1,
};

/// The change types of fORVEXDeviceChangeCallback.
enum orvex_change_type_e : int32_t
{
    ORVEX_CORE_CHANGE_ADD_DEV = 1,    ///< texts: organisation id, device id
    ORVEX_CORE_CHANGE_MODIFY_DEV = 2, ///< texts: device id, old organisation, new organisation
    ORVEX_CORE_CHANGE_DEL_DEV = 3,    ///< texts: organisation id, device id
    ORVEX_CORE_CHANGE_ADD_ORG = 4,
    ORVEX_CORE_CHANGE_MODIFY_ORG = 5,
    ORVEX_CORE_CHANGE_DELETE_ORG = 6,
    ORVEX_CORE_CHANGE_ROLE_ORG = 8,   ///< the user's account was changed
    ORVEX_CORE_CHANGE_LOCK_USER = 12, ///< the user was locked, and the library has sent the logout
};

/// The change types of fORVEXOrgDevChangeNewCallback.
enum orvex_org_change_type_e : int32_t
{
    ORVEX_CORE_ORG_CHANGE_ADD_DEV = 1,
    ORVEX_CORE_ORG_CHANGE_MODIFY_DEV = 2,
    ORVEX_CORE_ORG_CHANGE_DEL_DEV = 3,
    ORVEX_CORE_ORG_CHANGE_ADD_ORG = 4,
    ORVEX_CORE_ORG_CHANGE_MODIFY_ORG = 5,
    ORVEX_CORE_ORG_CHANGE_DELETE_ORG = 6,
    ORVEX_CORE_ORG_CHANGE_USER_ROLE = 7,
    ORVEX_CORE_ORG_CHANGE_ROLE_ORG = 8,
    ORVEX_CORE_ORG_CHANGE_LOGIC_ORG = 9,
    ORVEX_CORE_ORG_CHANGE_CHANNEL_RIGHT = 10,
    ORVEX_CORE_ORG_CHANGE_CODEINFO = 11,
};

/// A background load has ended. Runs on the instance's tree-load thread.
/// @param nResult what ORVEX_LoadDGroupInfo would have returned
/// @param nGroupLen the length to give ORVEX_GetDGroupStr; 0 after a failure
typedef void (*fAsyncLoadDGroupInfoCallback)(int32_t nPDLLHandle, int32_t nResult, int32_t nGroupLen,
                                             void* pUserParam);

/// The tree on the platform has changed; one call for each device concerned. Load the tree again to see the
/// change. Runs on the instance's worker thread; the texts are never null and are valid during the call.
/// @param nChangeType an orvex_change_type_e, which tells what the texts are; the others are empty
typedef int32_t (*fORVEXDeviceChangeCallback)(int32_t nPDLLHandle, uint32_t nChangeType, const char* szFirst,
                                              const char* szSecond, const char* szThird, void* pUserParam);

/// The tree or the user's rights have changed; one call for each notice. Runs on the instance's worker
/// thread.
/// @param nChangeType an orvex_org_change_type_e
/// @param szOrgCode valid during the call: for the types 4 to 6 the codes joined by '|', else empty
typedef int32_t (*fORVEXOrgDevChangeNewCallback)(int32_t nPDLLHandle, uint32_t nChangeType,
                                                 const char* szOrgCode, void* pUserParam);

/// The map areas have changed. Runs on the instance's worker thread.
typedef int (*fORVEXAreaChangeCallback)(int32_t nPDLLHandle, void* pUserParam);

/// The relations between devices and map areas have changed. Runs on the instance's worker thread.
typedef int (*fORVEXRelationChangeCallback)(int32_t nPDLLHandle, void* pUserParam);
