#include "Api/Guard.h"
#include "Common/Text.h"

namespace {

template <class PublicLogin>
void BeginLogin(CPDLLOrvex& sdk, const PublicLogin& info)
{
    TEVO_LOG_INFO("[ORVEX]IP=%s port=%d name=%s iType=%d", TextOf(info.szIp).c_str(), info.nPort,
                  TextOf(info.szUsername).c_str(), info.iType);
    sdk.SetConfig(info.nProtocol == ORVEX_PROTOCOL_VERSION_I ? Orvex::CFG_DEVICE_NORMAL
                                                             : Orvex::CFG_DEVICE_INCLUDE_$);
}

void BeginOneStepLogin(CPDLLOrvex& sdk, const Login_Info_t& info)
{
    BeginLogin(sdk, info);
    TEVO_LOG_INFO(
        "nPDLLHandle = %d, IP = %s, Port = %u, name = %s,nProtocol = %d, iType = %u, szCheckBit = %s",
        sdk.Handle(), TextOf(info.szIp).c_str(), info.nPort, TextOf(info.szUsername).c_str(), info.nProtocol,
        info.iType, TextOf(info.szCheckBit).c_str());
}

} // namespace

int32_t ORVEX_Login(int32_t nPDLLHandle, Login_Info_t* pLoginInfo, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pLoginInfo, [&](CPDLLOrvex& sdk) {
        BeginOneStepLogin(sdk, *pLoginInfo);
        return sdk.Login(*pLoginInfo, false, nTimeout);
    });
}

int32_t ORVEX_SingleLogin(int32_t nPDLLHandle, Login_Info_t* pLoginInfo, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pLoginInfo, [&](CPDLLOrvex& sdk) {
        BeginOneStepLogin(sdk, *pLoginInfo);
        return sdk.Login(*pLoginInfo, true, nTimeout);
    });
}

int32_t ORVEX_AsyncLogin(int32_t nPDLLHandle, Login_Info_t* pLoginInfo, fAsyncLoginCallback pFun,
                         void* pUserParam, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pLoginInfo, [&](CPDLLOrvex& sdk) {
        BeginOneStepLogin(sdk, *pLoginInfo);
        return sdk.AsyncLogin(*pLoginInfo, pFun, pUserParam, nTimeout);
    });
}

int32_t ORVEX_PreLoginWithEncryption(int32_t nPDLLHandle,
                                     LoginWithEncryption_Info_t* pLoginWithEncryptionInfo, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pLoginWithEncryptionInfo, [&](CPDLLOrvex& sdk) {
        BeginLogin(sdk, *pLoginWithEncryptionInfo);
        return sdk.PreLoginWithEncryption(*pLoginWithEncryptionInfo, nTimeout);
    });
}

int32_t ORVEX_LoginWithEncryption(int32_t nPDLLHandle, LoginWithEncryption_Info_t* pLoginWithEncryptionInfo,
                                  int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pLoginWithEncryptionInfo, [&](CPDLLOrvex& sdk) {
        return sdk.LoginWithEncryption(*pLoginWithEncryptionInfo, nTimeout);
    });
}

int32_t ORVEX_Logout(int32_t nPDLLHandle, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, [&](CPDLLOrvex& sdk) { return sdk.Logout(nTimeout); });
}

int32_t ORVEX_ReconnectToCMS(int32_t nPDLLHandle, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, [&](CPDLLOrvex& sdk) { return sdk.ReconnectToCMS(nTimeout); });
}

int32_t ORVEX_SetORVEXStatusCallback(int32_t nPDLLHandle, fORVEXStatusCallback fun, void* pUser)
{
    return SetCallback(nPDLLHandle, &CallbackRegistry::SetORVEXStatusCallback, fun, pUser);
}

int32_t ORVEX_GetUserID(int32_t nPDLLHandle, uint32_t& nUserId)
{
    return WithInstance(nPDLLHandle, [&](CPDLLOrvex& sdk) { return sdk.GetUserID(nUserId); });
}

int32_t ORVEX_GetUserLevel(int32_t nPDLLHandle, uint32_t& nUserLevel)
{
    return WithInstance(nPDLLHandle, [&](CPDLLOrvex& sdk) { return sdk.GetUserLevel(nUserLevel); });
}

int32_t ORVEX_GetUserInfo(int32_t nPDLLHandle, ORVEX_UserInfo_t& pstruUserInfo, int32_t)
{
    return WithInstance(nPDLLHandle, [&](CPDLLOrvex& sdk) { return sdk.GetUserInfo(pstruUserInfo); });
}

int32_t ORVEX_ChangeUserPassword(int32_t nPDLLHandle, const char* szOldPsw, const char* szNewPsw,
                                 int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, szOldPsw && szNewPsw, [&](CPDLLOrvex& sdk) {
        return sdk.ChangeUserPassword(szOldPsw, szNewPsw, nTimeout);
    });
}

int32_t ORVEX_GetCurrentPlatformTime(int32_t nPDLLHandle, long& lCurTime, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle,
                        [&](CPDLLOrvex& sdk) { return sdk.GetCurrentPlatformTime(lCurTime, nTimeout); });
}

int32_t ORVEX_GetUserOrgInfoLen(int32_t nPDLLHandle, int32_t* pLen, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pLen,
                        [&](CPDLLOrvex& sdk) { return sdk.GetUserOrgInfoLen(*pLen, nTimeout); });
}

int32_t ORVEX_GetUserOrgInfo(int32_t nPDLLHandle, char* szUserOrgInfo, int32_t nLen, int32_t)
{
    return WithInstance(nPDLLHandle, szUserOrgInfo && nLen >= 0,
                        [&](CPDLLOrvex& sdk) { return sdk.GetUserOrgInfo(szUserOrgInfo, nLen); });
}

int32_t ORVEX_GetLocalIp(int32_t nPDLLHandle, char* nLocalIP, int32_t nLen)
{
    return WithInstance(nPDLLHandle, nLocalIP && nLen >= 0,
                        [&](CPDLLOrvex& sdk) { return sdk.GetLocalIp(nLocalIP, nLen); });
}

int32_t ORVEX_MakeSequence(int32_t nPDLLHandle, int32_t& nSeq)
{
    return WithInstance(nPDLLHandle, [&](CPDLLOrvex& sdk) { return sdk.MakeSequence(nSeq); });
}

int32_t ORVEX_CancelOperationBySeq(int32_t nPDLLHandle, int32_t nSeq)
{
    return WithInstance(nPDLLHandle, [&](CPDLLOrvex& sdk) { return sdk.CancelOperationBySeq(nSeq); });
}

int32_t ORVEX_QueryServerList(int32_t nPDLLHandle)
{
    return WithInstance(nPDLLHandle, [](CPDLLOrvex& sdk) { return sdk.QueryServerList(); });
}

int32_t ORVEX_SetSyncTimeOpen(int32_t nPDLLHandle, bool bOpen)
{
    return WithInstance(nPDLLHandle, [&](CPDLLOrvex& sdk) { return sdk.SetSyncTimeOpen(bOpen); });
}

int32_t ORVEX_SaveOptLog(int32_t nPDLLHandle, const char* cameraId, uint64_t optTime,
                         orvex_log_optType_e optType, const char* optDesc)
{
    return WithInstance(nPDLLHandle, cameraId && optDesc,
                        [&](CPDLLOrvex& sdk) { return sdk.SaveOptLog(cameraId, optTime, optType, optDesc); });
}
