#include "Api/Guard.h"
#include "Common/Text.h"
#include "DataMgr/DataDefine.h"

namespace {

/// The body of a query of the logic organisation. Its absence (1036) goes before bad arguments. The test and
/// the lookup see one tree, so that a reload in between cannot make the lookup fail.
template <class Call>
int32_t WithLogicOrg(int32_t nPDLLHandle, bool bArgumentsValid, Call call,
                     const char* szExport = __builtin_FUNCTION())
{
    const auto checked = [&](CPDLLOrvex& sdk) -> int {
        const auto oneTree = sdk.HoldOrganisation();
        if (!sdk.HasLogicOrg())
            return ORVEX_CORE_ERROR_NONE_LOGIC_ORG;
        return bArgumentsValid ? call(sdk) : ORVEX_CORE_ERROR_INVALID_PARAM;
    };
    return WithInstance(nPDLLHandle, checked, szExport);
}

} // namespace

int32_t ORVEX_LoadDGroupInfo(int32_t nPDLLHandle, const int32_t& nGroupLen, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, [&](CPDLLOrvex& sdk) {
        return sdk.LoadDGroupInfo(AsOutput(nGroupLen), nTimeout, DGP_CORE::kMainRootCoding,
                                  ORVEX_CORE_GEN_GETGROUP_OPERATION_ALL);
    });
}

int32_t ORVEX_LoadDGroupInfoLayered(int32_t nPDLLHandle, Load_Dep_Info_t* pGetInfo, const int32_t& nGroupLen,
                                    int32_t nTimeout)
{
    return WithArgument(pGetInfo, nPDLLHandle, [&](CPDLLOrvex& sdk) {
        return sdk.LoadDGroupInfo(AsOutput(nGroupLen), nTimeout, TextOf(pGetInfo->szCoding),
                                  pGetInfo->nOperation);
    });
}

int32_t ORVEX_AsyncLoadDGroupInfo(int32_t nPDLLHandle, fAsyncLoadDGroupInfoCallback pFun, void* pUserParam,
                                  int32_t nTimeout)
{
    int32_t nGroupSeq = 0;
    return WithInstance(nPDLLHandle, [&](CPDLLOrvex& sdk) {
        return sdk.AsyncLoadDGroupInfo(nGroupSeq, pFun, pUserParam, nTimeout);
    });
}

int32_t ORVEX_AsyncLoadDGroupInfoWithSeq(int32_t nPDLLHandle, const int32_t& nGroupSeq,
                                         fAsyncLoadDGroupInfoCallback pFun, void* pUserParam,
                                         int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, [&](CPDLLOrvex& sdk) {
        return sdk.AsyncLoadDGroupInfo(AsOutput(nGroupSeq), pFun, pUserParam, nTimeout);
    });
}

int32_t ORVEX_ClearDGroupInfo(int32_t nPDLLHandle)
{
    return WithInstance(nPDLLHandle, [](CPDLLOrvex& sdk) { return sdk.ClearDGroupInfo(); });
}

int32_t ORVEX_SetSaveGroupFilePath(int32_t nPDLLHandle, const char* szFilePath)
{
    return WithArgument(szFilePath, nPDLLHandle,
                        [&](CPDLLOrvex& sdk) { return sdk.SetSaveGroupFilePath(szFilePath); });
}

int32_t ORVEX_SetCompressType(int32_t nPDLLHandle, orvex_get_devinfo_compress_type_e nCompressType)
{
    return WithInstance(nPDLLHandle, [&](CPDLLOrvex& sdk) { return sdk.SetCompressType(nCompressType); });
}

int32_t ORVEX_GetDGroupStr(int32_t nPDLLHandle, char* szGroupBuf, int32_t nGroupLen, int32_t nTimeout)
{
    return ORVEX_GetDGroupLayeredStr(nPDLLHandle, szGroupBuf, nGroupLen, DGP_CORE::kMainRootCoding, nTimeout);
}

int32_t ORVEX_GetDGroupLayeredStr(int32_t nPDLLHandle, char* szGroupBuf, int32_t nGroupLen,
                                  const char* szCoding, int32_t)
{
    return WithArgument(szGroupBuf, nPDLLHandle, [&](CPDLLOrvex& sdk) {
        return nGroupLen != 0 && szCoding ? sdk.GetDGroupStr(szGroupBuf, nGroupLen, szCoding)
                                          : ORVEX_CORE_ERROR_INVALID_PARAM;
    });
}

int32_t ORVEX_GetDevicesInfoLen(int32_t nPDLLHandle, const int32_t& nDevInfoLen)
{
    return WithInstance(nPDLLHandle,
                        [&](CPDLLOrvex& sdk) { return sdk.GetDevicesInfo(nullptr, AsOutput(nDevInfoLen)); });
}

int32_t ORVEX_GetDevicesInfoStr(int32_t nPDLLHandle, char* szDevicesInfo, int32_t nDevInfoLen)
{
    return WithInstance(nPDLLHandle, szDevicesInfo,
                        [&](CPDLLOrvex& sdk) { return sdk.GetDevicesInfo(szDevicesInfo, nDevInfoLen); });
}

int32_t ORVEX_GetDeviceListLen(int32_t nPDLLHandle, const int32_t& nDevListLen, int32_t)
{
    return WithInstance(nPDLLHandle,
                        [&](CPDLLOrvex& sdk) { return sdk.GetDeviceList(nullptr, AsOutput(nDevListLen)); });
}

int32_t ORVEX_GetDeviceListStr(int32_t nPDLLHandle, char* szDevList, int32_t nDevListLen, int32_t)
{
    return WithInstance(nPDLLHandle, szDevList,
                        [&](CPDLLOrvex& sdk) { return sdk.GetDeviceList(szDevList, nDevListLen); });
}

int32_t ORVEX_GetDGroupRootInfo(int32_t nPDLLHandle, Dep_Info_t* pGetInfo)
{
    return WithArgument(pGetInfo, nPDLLHandle,
                        [&](CPDLLOrvex& sdk) { return sdk.GetDGroupRootInfo(*pGetInfo); });
}

int32_t ORVEX_GetDGroupCount(int32_t nPDLLHandle, Get_Dep_Count_Info_t* pGetInfo)
{
    return WithArgument(pGetInfo, nPDLLHandle, [&](CPDLLOrvex& sdk) {
        const int nRet = sdk.GetDGroupCount(*pGetInfo);
        if (nRet == ORVEX_RET_SUCCESS) {
            TEVO_LOG_INFO(
                "[ORVEX_CORE]ORVEX_GetDGroupCount coding = %s,nDepCount=%d,nDeviceCount=%d,nChannelCount=%d",
                TextOf(pGetInfo->szCoding).c_str(), pGetInfo->nDepCount, pGetInfo->nDeviceCount,
                pGetInfo->nChannelCount);
        } else {
            TEVO_LOG_INFO("[ORVEX_Core]ORVEX_GetDGroupCount failed coding = %s,nRet = %d",
                          TextOf(pGetInfo->szCoding).c_str(), nRet);
        }
        return nRet;
    });
}

int32_t ORVEX_GetDGroupInfo(int32_t nPDLLHandle, Get_Dep_Info_t* pGetInfo)
{
    return WithArgument(pGetInfo, nPDLLHandle, [&](CPDLLOrvex& sdk) { return sdk.GetDGroupInfo(*pGetInfo); });
}

int32_t ORVEX_GetDGroupInfoEx(int32_t nPDLLHandle, Get_Dep_Info_Ex_t* pGetInfo)
{
    return WithArgument(pGetInfo, nPDLLHandle,
                        [&](CPDLLOrvex& sdk) { return sdk.GetDGroupInfoEx(*pGetInfo); });
}

int32_t ORVEX_GetDepChannelInfo(int32_t nPDLLHandle, Get_Dep_Channel_Info_t* pGetInfo)
{
    return WithArgument(pGetInfo, nPDLLHandle,
                        [&](CPDLLOrvex& sdk) { return sdk.GetDepChannelInfo(*pGetInfo); });
}

// Every error code is true as well.
bool ORVEX_HasLogicOrg(int32_t nPDLLHandle)
{
    return WithInstance(nPDLLHandle, [](CPDLLOrvex& sdk) { return sdk.HasLogicOrg(); }) != 0;
}

int32_t ORVEX_GetLogicRootDepInfo(int32_t nPDLLHandle, Dep_Info_Ex_t* pDepInfoEx)
{
    if (!pDepInfoEx)
        return ORVEX_CORE_ERROR_INVALID_PARAM;
    return WithLogicOrg(nPDLLHandle, true,
                        [&](CPDLLOrvex& sdk) { return sdk.GetLogicRootDepInfo(*pDepInfoEx); });
}

int32_t ORVEX_GetLogicSubDepInfoByIndex(int32_t nPDLLHandle, char* szDepCoding, int32_t nIndex,
                                        Dep_Info_Ex_t* pDepInfoEx)
{
    return WithLogicOrg(nPDLLHandle, szDepCoding && pDepInfoEx, [&](CPDLLOrvex& sdk) {
        return sdk.GetLogicSubDepInfoByIndex(szDepCoding, nIndex, *pDepInfoEx);
    });
}

int32_t ORVEX_GetLogicDepNodeNum(int32_t nPDLLHandle, char* szDepCoding, orvex_node_type_e nNodeType,
                                 int32_t* pnDepNodeNum)
{
    return WithLogicOrg(nPDLLHandle, szDepCoding && pnDepNodeNum, [&](CPDLLOrvex& sdk) {
        return sdk.GetLogicDepNodeNum(szDepCoding, nNodeType, *pnDepNodeNum);
    });
}

int32_t ORVEX_GetLogicID(int32_t nPDLLHandle, char* szDepCoding, int nIndex, bool bChnl, char* szCodeID)
{
    return WithLogicOrg(nPDLLHandle, szDepCoding && szCodeID, [&](CPDLLOrvex& sdk) {
        return sdk.GetLogicID(szDepCoding, nIndex, bChnl, szCodeID);
    });
}

int32_t ORVEX_SetORVEXDeviceChangeCallback(int32_t nPDLLHandle, fORVEXDeviceChangeCallback pFun, void* pUser)
{
    return SetCallback(nPDLLHandle, &CallbackRegistry::SetORVEXDeviceChangeCallback, pFun, pUser);
}

int32_t ORVEX_SetORVEXOrgDevChangeNewCallback(int32_t nPDLLHandle, fORVEXOrgDevChangeNewCallback pFun,
                                              void* pUser)
{
    return SetCallback(nPDLLHandle, &CallbackRegistry::SetORVEXOrgDevChangeNewCallback, pFun, pUser);
}

int32_t ORVEX_SetORVEXAreaChangeCallback(int32_t nPDLLHandle, fORVEXAreaChangeCallback pFun, void* pUser)
{
    return SetCallback(nPDLLHandle, &CallbackRegistry::SetAreaChangeCallback, pFun, pUser);
}

int32_t ORVEX_SetORVEXRelationChangeCallback(int32_t nPDLLHandle, fORVEXRelationChangeCallback pFun,
                                             void* pUser)
{
    return SetCallback(nPDLLHandle, &CallbackRegistry::SetRelationChangeCallback, pFun, pUser);
}
