#include "Api/Guard.h"
#include "Common/Text.h"

int32_t ORVEX_LoadAllPersonInfo(int32_t nPDLLHandle, const int32_t& nPersonCount, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, [&](CPDLLOrvex& sdk) {
        return sdk.LoadAllPersonInfo(AsOutput(nPersonCount), nTimeout);
    });
}

int32_t ORVEX_GetPersonCountByDept(int32_t nPDLLHandle, char* szDeptCode, const int32_t& nPersonCount)
{
    return WithArgument(szDeptCode, nPDLLHandle, [&](CPDLLOrvex& sdk) {
        return sdk.GetPersonCountByDept(szDeptCode, AsOutput(nPersonCount));
    });
}

int32_t ORVEX_GetPersonInfoByDept(int32_t nPDLLHandle, Get_Person_Info_t* pGetInfo)
{
    return WithArgument(pGetInfo, nPDLLHandle,
                        [&](CPDLLOrvex& sdk) { return sdk.GetPersonInfoByDept(*pGetInfo); });
}

int32_t ORVEX_LoadOrgInfoByType(int32_t nPDLLHandle, orvex_org_node_e type, const int32_t& nOrgCount,
                                int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, [&](CPDLLOrvex& sdk) {
        return sdk.LoadDGroupInfoByType(type, AsOutput(nOrgCount), nTimeout);
    });
}

int32_t ORVEX_GetOrgCountByType(int32_t nPDLLHandle, orvex_org_node_e type, Get_Org_Count_Info_t* pGetInfo)
{
    return WithArgument(pGetInfo, nPDLLHandle, [&](CPDLLOrvex& sdk) {
        return sdk.GetOrgCountByType(type, ViewOf(pGetInfo->szCoding), pGetInfo->nGroupCount);
    });
}

int32_t ORVEX_GetOrgInfoByType(int32_t nPDLLHandle, orvex_org_node_e type, Get_Org_Info_t* pGetInfo)
{
    return WithArgument(pGetInfo, nPDLLHandle, [&](CPDLLOrvex& sdk) {
        return sdk.GetOrgInfoByType(type, ViewOf(pGetInfo->szCoding), static_cast<int>(pGetInfo->nOrgCount),
                                    pGetInfo->pOrgInfo);
    });
}

int32_t ORVEX_GetDeptAreaRelationCount(int32_t nPDLLHandle, const int32_t& nCount, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, [&](CPDLLOrvex& sdk) {
        return sdk.GetDeptAreaRelationCount(AsOutput(nCount), nTimeout);
    });
}

int32_t ORVEX_GetAllDeptAreaRelation(int32_t nPDLLHandle, Get_DeptArea_Relation_t* pGetInfo)
{
    return WithArgument(pGetInfo, nPDLLHandle,
                        [&](CPDLLOrvex& sdk) { return sdk.GetAllDeptAreaRelation(*pGetInfo); });
}

int32_t ORVEX_SetORVEXOrgChangeCallback(int32_t nPDLLHandle, fORVEXOrgChangeCallback pFun, void* pUser)
{
    return SetCallback(nPDLLHandle, &CallbackRegistry::SetORVEXOrgChangeCallback, pFun, pUser);
}

int32_t ORVEX_SetORVEXPersonChangeCallback(int32_t nPDLLHandle, fORVEXPersonChangeCallback pFun, void* pUser)
{
    return SetCallback(nPDLLHandle, &CallbackRegistry::SetORVEXPersonChangeCallback, pFun, pUser);
}
