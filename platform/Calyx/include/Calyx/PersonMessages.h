#pragma once

#include <Calyx/Message.h>

#include <cstdint>
#include <string>
#include <vector>

/// The flat lists beside the organisation tree: persons, organisations by kind, department-to-area relations.
namespace Orvex {

enum orvex_org_node_e : int
{
    ORVEX_ORG_NODE_TYPE_ALL = 0,
    ORVEX_ORG_NODE_TYPE_GROUP = 1,
    ORVEX_ORG_NODE_TYPE_DEPARTMENT = 2,
    ORVEX_ORG_NODE_TYPE_MONITOR_AREA = 3,
    ORVEX_ORG_NODE_TYPE_ADM_AREA = 4,
    ORVEX_ORG_NODE_TYPE_PERSION = 5,
    ORVEX_ORG_NODE_TYPE_CHNDEPREL = 6,
    ORVEX_ORG_NODE_TYPE_DEPAREAREL = 7,
};

/// How far below its coding a request for a list reaches.
enum orvex_org_node_subtype_e : int
{
    ORVEX_ORG_NODE_SUBTYPE_CHILDREN = 0,
    ORVEX_ORG_NODE_SUBTYPE_RECURSIVE = 1,
};

struct OrgRecord
{
    char dbId[32];
    char szCode[128];
    char szName[256];
    char szSN[256];
    char szType[16]; ///< an orvex_org_node_e in decimal digits
    char szGpsX[64];
    char szGpsY[64];
    char szMemo[1024];
    uint32_t domainId;
    uint32_t state;
};

struct PersonRecord
{
    char szDbID[32];
    char szCode[256];
    char szName[256];
    char szDeptCode[128];
    char szSN[256];
    char szType[16];
    char szOffice[256];
    char szMobileNum[64];
    char szVirtualNum[64];
    char szState[16];
};

struct DeptAreaRecord
{
    char szDeptCode[128];
    char szAreaCode[128];
};

/// ORVEX_CMD_GET_GROUP_BY_TYPE: the kind that was asked for decides which list is filled.
struct GetGroupByTypeMsg : ORVEXCBMessage
{
    orvex_org_node_e nNodeType = ORVEX_ORG_NODE_TYPE_ALL;
    std::vector<OrgRecord> vecOrg;
    std::vector<PersonRecord> vecPerson;
    std::vector<DeptAreaRecord> vecRelation;
};

/// ORVEX_CMD_ZEPHT_GROUP_CHANGE
struct ZephtGroupChangeMsg : ORVEXCBMessage
{
    int nChangeType = 0;   ///< 1 to 3: organisations added, changed, deleted; 4 to 6: the same for persons
    std::string strChange; ///< of a deletion: the database ids, separated by ','
    std::vector<OrgRecord> vecOrg;
    std::vector<PersonRecord> vecPerson;
};

} // namespace Orvex
