#include "Api/Guard.h"
#include "Common/Text.h"

namespace {

bool NamesGroupCall(int32_t nCallSeq, const char* szGroupId)
{
    return nCallSeq >= 0 && !ViewOf(szGroupId).empty();
}

} // namespace

int32_t ORVEX_ConnectToSCS(int32_t nPDLLHandle, const char* szScsIp, int32_t nScsPort, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, szScsIp && nScsPort >= 0,
                        [&](CPDLLOrvex& sdk) { return sdk.ConnectToSCS(szScsIp, nScsPort, nTimeout); });
}

int32_t ORVEX_ConnectToSCSWithCallNumber(int32_t nPDLLHandle, const char* szScsIp, int32_t nScsPort,
                                         const char* szCallNumber, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, szScsIp && nScsPort >= 0, [&](CPDLLOrvex& sdk) {
        return sdk.ConnectToSCSWithCallNumber(szScsIp, nScsPort, szCallNumber, nTimeout);
    });
}

int32_t ORVEX_StartCall(int32_t nPDLLHandle, const int32_t& nCallSeq, orvex_call_type_e nCallType,
                        const char* szGroupId, fMediaDataCallback pFun, void* pUser, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pFun && !ViewOf(szGroupId).empty(), [&](CPDLLOrvex& sdk) {
        return sdk.StartCall(AsOutput(nCallSeq), nCallType, szGroupId, pFun, pUser, nTimeout);
    });
}

int32_t ORVEX_InviteCall(int32_t nPDLLHandle, const int32_t& nCallSeq, Get_InviteCall_Info_t* pGetInfo,
                         fMediaDataCallback pFun, void* pUser, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pFun && pGetInfo, [&](CPDLLOrvex& sdk) {
        return sdk.InviteCall(AsOutput(nCallSeq), *pGetInfo, pFun, pUser, nTimeout);
    });
}

int32_t ORVEX_StopCall(int32_t nPDLLHandle, int32_t nCallSeq, const char* szGroupId, int32_t nTimeout)
{
    return AfterAnyDestroy(
        nPDLLHandle, WithInstance(nPDLLHandle, NamesGroupCall(nCallSeq, szGroupId), [&](CPDLLOrvex& sdk) {
            return sdk.StopCall(nCallSeq, szGroupId, nTimeout);
        }));
}

int32_t ORVEX_ByeCall(int32_t nPDLLHandle, int32_t nCallSeq, const char* szGroupId, int32_t nTid,
                      int32_t nTimeout)
{
    return AfterAnyDestroy(
        nPDLLHandle, WithInstance(nPDLLHandle, NamesGroupCall(nCallSeq, szGroupId), [&](CPDLLOrvex& sdk) {
            return sdk.ByeCall(nCallSeq, szGroupId, nTid, nTimeout);
        }));
}

int32_t ORVEX_ModifyCallStatus(int32_t nPDLLHandle, int32_t nCallSeq, const char* szGroupId,
                               orvex_call_status_e nCallStatus, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, NamesGroupCall(nCallSeq, szGroupId), [&](CPDLLOrvex& sdk) {
        return sdk.ModifyCallStatus(nCallSeq, szGroupId, nCallStatus, nTimeout);
    });
}

int32_t ORVEX_SendScsMsg(int32_t nPDLLHandle, const char* szGroupId, const char* szStrText, int32_t)
{
    return WithInstance(nPDLLHandle, szGroupId && szStrText,
                        [&](CPDLLOrvex& sdk) { return sdk.SendScsMsg(szGroupId, szStrText); });
}

int32_t ORVEX_StartVtCall(int32_t nPDLLHandle, const uint32_t& audioSessionId, const uint32_t& videoSessionId,
                          StartVtCallParam_t* nStartVtCallParm, orvex_call_type_e nCallType,
                          const char* szUserId, fMediaDataCallback funCB, void* pCBParam, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, nStartVtCallParm && szUserId && funCB, [&](CPDLLOrvex& sdk) {
        return sdk.StartVtCall(AsOutput(audioSessionId), AsOutput(videoSessionId), *nStartVtCallParm,
                               nCallType, szUserId, funCB, pCBParam, nTimeout);
    });
}

int32_t ORVEX_InviteVtCall(int32_t nPDLLHandle, const uint32_t& audioSessionId,
                           const uint32_t& videoSessionId, InviteVtCallParam_t* nInviteVtCallParam,
                           orvex_call_type_e nCallType, fMediaDataCallback funCB, void* pCBParam,
                           int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, nInviteVtCallParam && funCB, [&](CPDLLOrvex& sdk) {
        return sdk.InviteVtCall(AsOutput(audioSessionId), AsOutput(videoSessionId), *nInviteVtCallParam,
                                nCallType, funCB, pCBParam, nTimeout);
    });
}

int32_t ORVEX_StopVtCall(int32_t nPDLLHandle, const char* szUserId, uint32_t audioSessionId,
                         uint32_t videoSessionId, int m_callId, int m_dlgId, int32_t nTimeout)
{
    return AfterAnyDestroy(nPDLLHandle, WithInstance(nPDLLHandle, szUserId, [&](CPDLLOrvex& sdk) {
                               return sdk.StopVtCall(szUserId, audioSessionId, videoSessionId, m_callId,
                                                     m_dlgId, nTimeout);
                           }));
}

int32_t ORVEX_ByeVtCall(int32_t nPDLLHandle, const char* szUserId, uint32_t audioSessionId,
                        uint32_t videoSessionId, int nTid, int32_t nTimeout)
{
    return AfterAnyDestroy(nPDLLHandle, WithInstance(nPDLLHandle, szUserId, [&](CPDLLOrvex& sdk) {
                               return sdk.ByeVtCall(szUserId, audioSessionId, videoSessionId, nTid, nTimeout);
                           }));
}

int32_t ORVEX_ModifyVtCallStatus(int32_t nPDLLHandle, const char* szUserId, orvex_call_status_e nCallStatus,
                                 uint32_t audioSessionId, uint32_t videoSessionId, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, szUserId, [&](CPDLLOrvex& sdk) {
        return sdk.ModifyVtCallStatus(szUserId, nCallStatus, audioSessionId, videoSessionId, nTimeout);
    });
}

int32_t ORVEX_SendRejectVtCall(int32_t nPDLLHandle, const char* szUserId, int nCallId, int dlgId, int nTid,
                               int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, szUserId, [&](CPDLLOrvex& sdk) {
        return sdk.SendRejectVtCall(szUserId, nCallId, dlgId, nTid, nTimeout);
    });
}

int32_t ORVEX_SendCancelVtCall(int32_t nPDLLHandle, const char* szUserId, uint32_t audioSessionId,
                               uint32_t videoSessionId, int callId, int dlgId, int32_t nTimeout)
{
    return AfterAnyDestroy(nPDLLHandle, WithInstance(nPDLLHandle, szUserId, [&](CPDLLOrvex& sdk) {
                               return sdk.SendCancelVtCall(szUserId, audioSessionId, videoSessionId, callId,
                                                           dlgId, nTimeout);
                           }));
}

int32_t ORVEX_sendVtCallInfo(int32_t nPDLLHandle, const char* nSendjson, char* nRecivejson, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, nSendjson && nRecivejson, [&](CPDLLOrvex& sdk) {
        return sdk.sendVtCallInfo(nSendjson, nRecivejson, nTimeout);
    });
}

int32_t ORVEX_SetStartCallParamCallback(int32_t nPDLLHandle, fStartCallParamCallBack pFun, void* pUser)
{
    return SetCallback(nPDLLHandle, &CallbackRegistry::SetStartCallParamCallback, pFun, pUser);
}

int32_t ORVEX_SetInviteCallParamCallBack(int32_t nPDLLHandle, fInviteCallParamCallBack pFun, void* pUser)
{
    return SetCallback(nPDLLHandle, &CallbackRegistry::SetInviteCallParamCallBack, pFun, pUser);
}

int32_t ORVEX_SetVtCallInviteCallback(int32_t nPDLLHandle, fORVEXInviteVtCallParamCallBack pFun, void* pUser)
{
    return SetCallback(nPDLLHandle, &CallbackRegistry::SetVtCallInviteCallback, pFun, pUser);
}

int32_t ORVEX_SetRingCallback(int32_t nPDLLHandle, fORVEXRingInfoCallBack pFun, void* pUser)
{
    return SetCallback(nPDLLHandle, &CallbackRegistry::SetRingCallback, pFun, pUser);
}

int32_t ORVEX_SetBusyVtCallCallback(int32_t nPDLLHandle, fORVEXBusyVtCallCallBack pFun, void* pUser)
{
    return SetCallback(nPDLLHandle, &CallbackRegistry::SetBusyVtCallCallback, pFun, pUser);
}
