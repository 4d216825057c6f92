/*
 * Answers a query for one kind of organisation node. Departments are read from the site's tree and
 * flattened into a list, while areas, people and the links between departments and areas are fixed
 * here. The fixed entries refer to departments by code, so they have to follow any change of the
 * codes in the tree.
 */
#include "Organisation.h"
#include "SimGeneral.h"

#include <Calyx/PersonMessages.h>

namespace Orvex::sim {
namespace {

using tevo::CopyText;

// The number gives both identifiers: 1 becomes szDbID "1" and szCode "P001". Fields not set here
// stay zero.
PersonRecord Person(int nNumber, const char* szName, const char* szDeptCode)
{
    PersonRecord person{};
    CopyText(person.szDbID, std::to_string(nNumber));
    CopyText(person.szCode, tevo::Format("P%03d", nNumber));
    CopyText(person.szName, szName);
    CopyText(person.szDeptCode, szDeptCode);
    return person;
}

// The code doubles as the database id, and the kind is stored as its decimal number in text.
OrgRecord Org(orvex_org_node_e kind, const std::string& code, const std::string& name)
{
    OrgRecord org{};
    CopyText(org.dbId, code);
    CopyText(org.szCode, code);
    CopyText(org.szName, name);
    CopyText(org.szType, std::to_string(kind));
    return org;
}

// Appends each department before its children, so a parent comes ahead of its whole subtree in the
// flat list.
void ListDepartments(const std::vector<tagAllOrgInfo>& departments, std::vector<OrgRecord>& list)
{
    for (const tagAllOrgInfo& department : departments) {
        const tagSigOrgInfo& info = department.struSigOrgInfo;
        list.push_back(Org(ORVEX_ORG_NODE_TYPE_DEPARTMENT, info.szCoding, info.szDepName));
        ListDepartments(department.vecAllOrgInfo, list);
    }
}

} // namespace

int SimGeneral::GetGroupByType(const char* szCoding, orvex_org_node_e kind, orvex_org_node_subtype_e depth)
{
    // A kind not handled here leaves every list empty without an error. szCoding and depth go into
    // the request but do not narrow the answer.
    const auto site = [&](GetGroupByTypeMsg& answer) {
        answer.nNodeType = kind;
        if (kind == ORVEX_ORG_NODE_TYPE_DEPARTMENT)
            ListDepartments(Organisation(m_platform)->vecOrgGroupInfo, answer.vecOrg);
        else if (kind == ORVEX_ORG_NODE_TYPE_MONITOR_AREA)
            answer.vecOrg = {Org(kind, "A01", "Indoors"), Org(kind, "A02", "Outdoors")};
        else if (kind == ORVEX_ORG_NODE_TYPE_PERSION)
            answer.vecPerson = {Person(1, "Ada Brook", "001001"), Person(2, "Ben Okafor", "001002"),
                                Person(3, "Chen Li", "001001")};
        else if (kind == ORVEX_ORG_NODE_TYPE_DEPAREAREL)
            answer.vecRelation = {{"001001", "A01"}, {"001002", "A02"}};
    };
    return Send<GetGroupByTypeMsg>({"GetGroupByType", ORVEX_CMD_GET_GROUP_BY_TYPE, {szCoding, kind, depth}},
                                   site);
}

} // namespace Orvex::sim
