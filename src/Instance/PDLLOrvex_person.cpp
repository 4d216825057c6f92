#include "Instance/PDLLOrvex.h"

#include "DataMgr/DataDefine.h"

#include <Calyx/General.h>

namespace {

/// 0 stands for all kinds.
bool IsKind(orvex_org_node_e kind)
{
    return kind >= 0 && kind <= ORVEX_CORE_ORG_NODE_TYPE_DEPAREAREL;
}

int RequestList(Orvex::IORVEXGeneral& general, orvex_org_node_e kind)
{
    return general.GetGroupByType(DGP_CORE::kMainRootCoding, static_cast<Orvex::orvex_org_node_e>(kind),
                                  Orvex::ORVEX_ORG_NODE_SUBTYPE_RECURSIVE);
}

} // namespace

int CPDLLOrvex::LoadAllPersonInfo(int& nCount, int nTimeout)
{
    return Await(RequestList(*m_pSDKGeneral, ORVEX_CORE_ORG_NODE_TYPE_PERSION), nTimeout,
                 [&](int) { nCount = m_pMessageQueue->GetPersonInfoCount(); });
}

int CPDLLOrvex::GetPersonCountByDept(const char* szDeptCode, int& nCount)
{
    nCount = m_pMessageQueue->CountPersonsOfDept(szDeptCode);
    return ORVEX_RET_SUCCESS;
}

int CPDLLOrvex::GetPersonInfoByDept(Get_Person_Info_t& query)
{
    return m_pMessageQueue->GetPersonInfo(query);
}

int CPDLLOrvex::LoadDGroupInfoByType(orvex_org_node_e kind, int& nCount, int nTimeout)
{
    if (!IsKind(kind))
        return ORVEX_CORE_ERROR_INVALID_PARAM;
    // For a kind that is not kept the load succeeds all the same, without a count.
    return Await(RequestList(*m_pSDKGeneral, kind), nTimeout,
                 [&](int) { m_pMessageQueue->GetOrgCount(kind, "", nCount); });
}

int CPDLLOrvex::GetOrgCountByType(orvex_org_node_e kind, std::string_view code, uint32_t& nCount)
{
    if (!IsKind(kind))
        return ORVEX_CORE_ERROR_INVALID_PARAM;
    int nFound = 0;
    const int nRet = m_pMessageQueue->GetOrgCount(kind, code, nFound);
    nCount = nFound;
    return nRet;
}

int CPDLLOrvex::GetOrgInfoByType(orvex_org_node_e kind, std::string_view code, int nCapacity,
                                 Org_Info_t* pOrgInfo)
{
    return IsKind(kind) ? m_pMessageQueue->GetOrgInfo(kind, code, pOrgInfo, nCapacity)
                        : ORVEX_CORE_ERROR_INVALID_PARAM;
}

int CPDLLOrvex::GetDeptAreaRelationCount(int& nCount, int nTimeout)
{
    return Await(RequestList(*m_pSDKGeneral, ORVEX_CORE_ORG_NODE_TYPE_DEPAREAREL), nTimeout,
                 [&](int) { nCount = m_pMessageQueue->GetDetAreaRelationCount(); });
}

int CPDLLOrvex::GetAllDeptAreaRelation(const Get_DeptArea_Relation_t& query)
{
    return m_pMessageQueue->GetDetAreaRelation(query);
}
