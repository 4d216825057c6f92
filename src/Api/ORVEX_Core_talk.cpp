#include "Api/Guard.h"
#include "Common/Text.h"

int32_t ORVEX_GetTalkStream(int32_t nPDLLHandle, const int32_t& nTalkSeq, Get_TalkStream_Info_t* pGetInfo,
                            fMediaDataCallback pFun, void* pUser, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pGetInfo, [&](CPDLLOrvex& sdk) {
        return sdk.StartTalk(AsOutput(nTalkSeq), TextOf(pGetInfo->szCameraId).c_str(), pGetInfo->nTalkType,
                             pGetInfo->nAudioType, pGetInfo->nBitsType, pGetInfo->nSampleType,
                             pGetInfo->nTransType, pFun, pUser, nTimeout);
    });
}

int32_t ORVEX_CloseTalkStreamBySeq(int32_t nPDLLHandle, int32_t nTalkSeq, int32_t nTimeout)
{
    return AfterAnyDestroy(nPDLLHandle, WithInstance(nPDLLHandle, [&](CPDLLOrvex& sdk) {
                               return sdk.StopTalkBySeq(nTalkSeq, nTimeout);
                           }));
}

int32_t ORVEX_CloseTalkStreamByCameralId(int32_t nPDLLHandle, const char* szCameraId, int32_t nTimeout)
{
    return AfterAnyDestroy(nPDLLHandle, WithInstance(nPDLLHandle, szCameraId, [&](CPDLLOrvex& sdk) {
                               return sdk.StopTalkByCameralId(szCameraId, nTimeout);
                           }));
}

int32_t ORVEX_GetSdkAudioCallbackInfo(int32_t nPDLLHandle, const void*& pCallBackFun,
                                      const AudioUserParam_t*& pUserParam)
{
    return WithInstance(nPDLLHandle, [&](CPDLLOrvex& sdk) {
        int nRet = sdk.GetSdkAudioCallback(pCallBackFun);
        if (nRet == ORVEX_RET_SUCCESS)
            nRet = sdk.GetSdkAudioUser(pUserParam);
        TEVO_LOG_INFO("ORVEX_GetSdkAudioCallbackInfo nRet = [%d]", nRet);
        return nRet;
    });
}

int32_t ORVEX_GetAudioSendFunCallBack(int32_t nPDLLHandle, void** pCallBackFun, AudioUserParam_t** pUserParam)
{
    return WithInstance(nPDLLHandle, pCallBackFun && pUserParam, [&](CPDLLOrvex& sdk) {
        return sdk.GetCallAudioCallBackInfo(*pCallBackFun, *pUserParam);
    });
}

int32_t ORVEX_StartBroadcast(int32_t nPDLLHandle, int32_t* nBroadcastSeq, const char* szJson,
                             fMediaDataCallback pFun, void* pUser, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, nBroadcastSeq && szJson, [&](CPDLLOrvex& sdk) {
        return sdk.StartBroadcast(szJson, *nBroadcastSeq, pFun, pUser, nTimeout);
    });
}

int32_t ORVEX_CloseBroadcastStream(int32_t nPDLLHandle, const char* szJson, int32_t nBroadcastSeq,
                                   int32_t nTimeout)
{
    return AfterAnyDestroy(nPDLLHandle, WithInstance(nPDLLHandle, szJson, [&](CPDLLOrvex& sdk) {
                               return sdk.StopBroadcast(szJson, nBroadcastSeq, nTimeout);
                           }));
}

int32_t ORVEX_SetBroadcastReportStatusCallback(int32_t nPDLLHandle, fORVEXBroadcastReportStatusCallback fun,
                                               void* pUser)
{
    return SetCallback(nPDLLHandle, &CallbackRegistry::SetORVEXBroadcastReportStatusCallback, fun, pUser);
}

int32_t ORVEX_SetORVEXTalkParamCallback(int32_t nPDLLHandle, fORVEXTalkParamCallback fun, void* pUser)
{
    return SetCallback(nPDLLHandle, &CallbackRegistry::SetORVEXTalkParamCallback, fun, pUser);
}
