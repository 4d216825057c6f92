#include "Api/Guard.h"
#include "Common/Text.h"

int32_t ORVEX_GetRealStream(int32_t nPDLLHandle, int32_t& nRealSeq, Get_RealStream_Info_t* pGetInfo,
                            fMediaDataCallback pFun, void* pUser, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pGetInfo, [&](CPDLLOrvex& sdk) {
        const int nRet = sdk.GetRealStream(nRealSeq, *pGetInfo, pFun, pUser, nTimeout);
        TEVO_LOG_INFO(
            "[ORVEX_CORE]sizeof(Get_RealStream_Info_t)=%zu,szCameraId[%s],nRight[%d],nStreamType[%d],"
            "nMediaType[%d],nTransType[%d],nTimeout[%d],nTrackID[%d],pFun[%p],nRet[%d],nRealSeq[%d]",
            sizeof(Get_RealStream_Info_t), TextOf(pGetInfo->szCameraId).c_str(), pGetInfo->nRight,
            pGetInfo->nStreamType, pGetInfo->nMediaType, pGetInfo->nTransType, nTimeout, pGetInfo->nTrackID,
            reinterpret_cast<void*>(pFun), nRet, nRealSeq);
        return nRet;
    });
}

int32_t ORVEX_GetRealStreamEx(int32_t nPDLLHandle, int32_t& nRealSeq, Get_RealStream_Info_t* pGetInfo,
                              orvex_stream_convertor_type_e scType, fMediaDataCallback pFun, void* pUser,
                              int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pGetInfo, [&](CPDLLOrvex& sdk) {
        return sdk.GetRealStreamEx(nRealSeq, *pGetInfo, scType, pFun, pUser, nTimeout);
    });
}

int32_t ORVEX_GetRealStreamPreview(int32_t nPDLLHandle, int32_t& nRealSeq, Get_RealStream_Info_t* pGetInfo,
                                   int32_t nStartChannelIndex, fMediaDataCallback pFun, void* pUser,
                                   int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pGetInfo, [&](CPDLLOrvex& sdk) {
        return sdk.GetRealStreamPreview(nRealSeq, *pGetInfo, nStartChannelIndex, pFun, pUser, nTimeout);
    });
}

int32_t ORVEX_SaveRealStream(int32_t nPDLLHandle, int32_t& nRealSeq, Get_RealStream_Info_t* pGetInfo,
                             orvex_stream_convertor_type_e scType, const char* pFilePath, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pGetInfo && pFilePath, [&](CPDLLOrvex& sdk) {
        return sdk.SaveRealStream(nRealSeq, *pGetInfo, scType, pFilePath, nTimeout);
    });
}

int32_t ORVEX_CloseRealStreamBySeq(int32_t nPDLLHandle, int32_t nRealSeq, int32_t nTimeout)
{
    return AfterAnyDestroy(nPDLLHandle, WithInstance(nPDLLHandle, [&](CPDLLOrvex& sdk) {
                               const int nRet = sdk.CloseRealStreamBySeq(nRealSeq, nTimeout);
                               TEVO_LOG_INFO("nRealSeq[%d],nRet[%d],nTimeout[%d]", nRealSeq, nRet, nTimeout);
                               return nRet;
                           }));
}

int32_t ORVEX_GetRealStreamUrl(int32_t nPDLLHandle, Get_RealStreamUrl_Info_t* pRealStreamUrlInfo,
                               int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pRealStreamUrlInfo,
                        [&](CPDLLOrvex& sdk) { return sdk.GetRealStreamUrl(*pRealStreamUrlInfo, nTimeout); });
}

int32_t ORVEX_GetExternalRealStreamUrl(int32_t nPDLLHandle,
                                       Get_ExternalRealStreamUrl_Info_t* pRealStreamUrlInfo, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pRealStreamUrlInfo, [&](CPDLLOrvex& sdk) {
        return sdk.GetExternalRealStreamUrl(*pRealStreamUrlInfo, nTimeout);
    });
}

int32_t ORVEX_LockVideo(int32_t nPDLLHandle, const char* szCameraId, orvex_video_locktype_e lockType,
                        int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, szCameraId,
                        [&](CPDLLOrvex& sdk) { return sdk.LockVideo(szCameraId, lockType, nTimeout); });
}

int32_t ORVEX_GetIvsRuleSzLen(int32_t nPDLLHandle, const char* szCameraId, int32_t nRealSeq, int32_t* pSzLen,
                              int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, szCameraId && pSzLen, [&](CPDLLOrvex& sdk) {
        return sdk.GetIvsRule(szCameraId, nRealSeq, nullptr, *pSzLen, nTimeout);
    });
}

int32_t ORVEX_GetIvsRule(int32_t nPDLLHandle, const char* szCameraId, int32_t nRealSeq, char* szIvsRule,
                         int32_t iSzLen, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, szIvsRule && iSzLen >= 0, [&](CPDLLOrvex& sdk) {
        return sdk.GetIvsRule(szCameraId, nRealSeq, szIvsRule, iSzLen, nTimeout);
    });
}

int32_t ORVEX_SetVideoRTSPDisConnectCallback(int32_t nPDLLHandle, fVideoRTSPDisConnectCallback pFun,
                                             void* UserParam)
{
    return SetCallback(nPDLLHandle, &CallbackRegistry::SetVideoRTSPDisConnectCallback, pFun, UserParam);
}
