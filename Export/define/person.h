/// @file
/// Records of the flat lists that the platform keeps beside the tree: persons, organisations by kind, and the
/// relations between departments and areas.
#pragma once

#include "base.h"

/// The kinds of flat list.
enum orvex_org_node_e : int32_t
{
    ORVEX_CORE_ORG_NODE_TYPE_GROUP = 1,
    ORVEX_CORE_ORG_NODE_TYPE_DEPARTMENT = 2,
    ORVEX_CORE_ORG_NODE_TYPE_MONITOR_AREA = 3,
    ORVEX_CORE_ORG_NODE_TYPE_ADM_AREA = 4,   ///< administrative areas
    ORVEX_CORE_ORG_NODE_TYPE_PERSION = 5,    ///< persons
    ORVEX_CORE_ORG_NODE_TYPE_CHNDEPREL = 6,  ///< channel-to-department relations; the library keeps none
    ORVEX_CORE_ORG_NODE_TYPE_DEPAREAREL = 7, ///< department-to-area relations
};

/// What happened to the organisations or persons of a change notice.
enum orvex_zepht_change_type_e : int32_t
{
    ZEPHT_GROUP_CHANGE_ORG_ADDED = 1,
    ZEPHT_GROUP_CHANGE_ORG_CHANGED = 2,
    ZEPHT_GROUP_CHANGE_ORG_DELETED = 3,
    ZEPHT_GROUP_CHANGE_PERSON_ADDED = 4,
    ZEPHT_GROUP_CHANGE_PERSON_CHANGED = 5,
    ZEPHT_GROUP_CHANGE_PERSON_DELETED = 6,
};

typedef struct tagPersonInfo
{
    char szCode[256];
    char szName[256];
    char szDeptCode[128]; ///< code of the person's department
    char szSN[256];
    char szType[16];
    char szOffice[256];
    char szMobileNum[64];
    char szVirtualNum[64];
    char szState[16];
} Person_Info_t;

/// A group, department, monitor area or administrative area.
typedef struct tagOrgInfo
{
    char szCode[128]; ///< begins with the code of every organisation above it
    char szName[256];
    char szSN[256];
    char szType[16]; ///< an orvex_org_node_e in decimal digits
    char szGpsX[64];
    char szGpsY[64];
    char szMemo[1024];
    uint32_t domainId;
    uint32_t state;
} Org_Info_t;

typedef struct tagDeptAreaRelation
{
    char szDeptCode[128];
    char szAreaCode[128];
} DeptArea_Relation_t;

typedef struct tagGetPersonInfo
{
    char szDeptCoding[128];     ///< in
    uint32_t nPersonCount;      ///< in: entries that pPersonInfo holds; out: entries filled
    Person_Info_t* pPersonInfo; ///< the caller's array
} Get_Person_Info_t;

typedef struct tagGetOrgCountInfo
{
    char szCoding[128];   ///< in
    uint32_t nGroupCount; ///< out
} Get_Org_Count_Info_t;

typedef struct tagGetOrgInfo
{
    char szCoding[128];   ///< in
    uint32_t nOrgCount;   ///< in: entries that pOrgInfo holds; not written
    Org_Info_t* pOrgInfo; ///< the caller's array
} Get_Org_Info_t;

typedef struct tagGetDeptAreaRelation
{
    uint32_t nCount;                        ///< in: entries that pDeptAreaRelation holds; not written
    DeptArea_Relation_t* pDeptAreaRelation; ///< the caller's array
} Get_DeptArea_Relation_t;

/// Organisations were added, changed or deleted; the library's lists already show it. Runs on the instance's
/// worker thread.
/// @param nChangeType an orvex_zepht_change_type_e from 1 to 3
/// @param pOrgInfo nCount records, valid during the call. A deleted organisation is described as the library
///        knew it, and by an empty record when it did not.
typedef int32_t (*fORVEXOrgChangeCallback)(int32_t nPDLLHandle, uint32_t nChangeType, uint32_t nCount,
                                           Org_Info_t* pOrgInfo, void* pUserParam);

/// The same for persons, with a change type from 4 to 6. A deletion is not reported while the library knows
/// no person at all.
typedef int32_t (*fORVEXPersonChangeCallback)(int32_t nPDLLHandle, uint32_t nChangeType, uint32_t nCount,
                                              Person_Info_t* pPersonInfo, void* pUserParam);

/// The platform reports no vehicle changes, so this record has no content and the callback is never called.
typedef struct tagCarInfo Car_Info_t;
typedef int32_t (*fORVEXCarChangeCallback)(int32_t nPDLLHandle, uint32_t nChangeType, const char* szCarId,
                                           Car_Info_t* pCarInfo, void* pUserParam);
