#include "Instance/PDLLOrvex.h"

#include "Common/Json.h"
#include "Common/Text.h"

#include <Calyx/General.h>

namespace {

constexpr int kServerListPauseMs = 500;

// What every variant of the login sends.
template <class PublicLogin>
Orvex::Login_Info_t BasicLogin(const PublicLogin& info)
{
    Orvex::Login_Info_t login{};
    CopyText(login.szIp, info.szIp);
    login.nPort = info.nPort;
    CopyText(login.szUsername, info.szUsername);
    CopyText(login.szPassword, info.szPassword);
    login.nProtocol = info.nProtocol;
    login.iType = info.iType;
    CopyText(login.szCheckBit, info.szCheckBit);
    return login;
}

template <class PublicLogin>
Orvex::Login_Info_t FullLogin(const PublicLogin& info)
{
    Orvex::Login_Info_t login = BasicLogin(info);
    CopyText(login.szIMEINo, info.szIMEINo);
    CopyText(login.szPhonetype, info.szPhonetype);
    CopyText(login.platformFlag, info.platformFlag);
    login.bAuthenticationLogin = std::is_same_v<PublicLogin, LoginWithEncryption_Info_t>;
    return login;
}

// False when the login holds the old password in a form that only the application can work out.
bool ReplacePassword(Orvex::Login_Info_t& login, const char* szOldPsw, const char* szNewPsw)
{
    if (login.bAuthenticationLogin || ViewOf(login.szPassword) != szOldPsw)
        return false;
    CopyText(login.szPassword, szNewPsw);
    return true;
}

} // namespace

int CPDLLOrvex::SetConfig(Orvex::orvex_config_deviceid_type_e type)
{
    return m_pSDKEntity->SetConfig(type, Orvex::ORVEX_NEED_ALARM, Orvex::ORVEX_GET_DEVID_BY_CHNID);
}

CPDLLOrvex::LoginAttempt CPDLLOrvex::Attempt(const Orvex::Login_Info_t& login)
{
    return {login, m_pMessageQueue->AutoReLogin().CurrentEpoch()};
}

int CPDLLOrvex::WaitLoginFinish(int nSeq, const LoginAttempt& attempt, int nTimeout)
{
    return Await(nSeq, nTimeout, [&](int) {
        m_lastLoginInfo.Set(attempt.login);
        m_pMessageQueue->AutoReLogin().Resume(attempt.epoch);
    });
}

int CPDLLOrvex::Login(const Login_Info_t& info, bool bSingle, int nTimeout)
{
    const LoginAttempt attempt = Attempt(FullLogin(info));
    return WaitLoginFinish(m_pSDKGeneral->Login(attempt.login, bSingle), attempt, nTimeout);
}

int CPDLLOrvex::AsyncLogin(const Login_Info_t& info, fAsyncLoginCallback pFun, void* pUserParam, int nTimeout)
{
    const LoginAttempt attempt = Attempt(BasicLogin(info));
    // Taken before the login is sent: its answer may come before the runner waits for it.
    auto pHold = std::make_shared<WaitTable::Hold>(*m_pMessageQueue);
    const auto finish = [this, attempt, pFun, pUserParam, nTimeout, pHold](int nSeq) mutable {
        {
            const WaitTable::Call run(*m_pMessageQueue, *pHold);
            const int nRet = WaitLoginFinish(nSeq, attempt, nTimeout);
            if (pFun)
                CallApplication(pFun, m_nPDLLHandle, nRet, pUserParam);
        }
        pHold.reset(); // the run stays with the runner until the next one
    };
    return m_dLoginRunner.Restart([&] { return m_pSDKGeneral->Login(attempt.login); }, finish);
}

int CPDLLOrvex::PreLoginWithEncryption(LoginWithEncryption_Info_t& info, int nTimeout)
{
    const Orvex::Login_Info_t login = FullLogin(info);
    const int nSeq = m_pSDKGeneral->Login(login);
    const int nRet = Await(nSeq, nTimeout);
    if (nRet != SERVER_RET_CMS_ERR_UNAUTHORIZED)
        return nRet;

    // The login kept for the re-login changes only once the second step has succeeded: until then, the
    // running session's own login is the one to repeat.
    const SessionStore::Challenge challenge = m_pMessageQueue->TakeChallenge(nSeq);
    CopyText(info.szRealm, challenge.strRealm);
    CopyText(info.szNonce, challenge.strNonce);
    return ORVEX_RET_SUCCESS;
}

int CPDLLOrvex::LoginWithEncryption(const LoginWithEncryption_Info_t& info, int nTimeout)
{
    Orvex::Login_Info_t login = FullLogin(info);
    CopyText(login.szEncryptedPassword, info.szEncryptedPassword);
    const LoginAttempt attempt = Attempt(login);
    return WaitLoginFinish(m_pSDKGeneral->LoginWithEncryption(login), attempt, nTimeout);
}

// On the timer thread. Nobody waits for the answer; the store's handler ends the re-login when it succeeds.
int CPDLLOrvex::ReLogin()
{
    const int nSeq = m_pSDKGeneral->Login(m_lastLoginInfo.Get());
    TEVO_LOG_INFO(" ReLogin  m_pSDKGeneral->Login  nSeq = [%d]", nSeq);
    return nSeq;
}

int CPDLLOrvex::Logout(int nTimeout)
{
    m_pMessageQueue->AutoReLogin().Suspend();
    ClearRecInfo();

    const int nSeq = m_pSDKEntity->GetSequence();
    const auto reservation = m_pMessageQueue->CreateEventBySequence(nSeq);
    m_pSDKGeneral->Logout(nSeq);
    m_pMessageQueue->WaitTimeOut(nTimeout, reservation);
    return ORVEX_RET_SUCCESS;
}

int CPDLLOrvex::ReconnectToCMS(int nTimeout)
{
    return Await(m_pSDKGeneral->ReconnectToCMS(), nTimeout);
}

int CPDLLOrvex::GetUserID(uint32_t& nUserId)
{
    return m_pMessageQueue->GetUserID(nUserId);
}

int CPDLLOrvex::GetUserLevel(uint32_t& nUserLevel)
{
    nUserLevel = m_pMessageQueue->GetUserLevel();
    return ORVEX_RET_SUCCESS;
}

int CPDLLOrvex::GetUserInfo(ORVEX_UserInfo_t& info)
{
    uint32_t nUserId = 0;
    if (const int nRet = GetUserID(nUserId); nRet != ORVEX_RET_SUCCESS)
        return nRet;
    info = m_pMessageQueue->GetUserInfoFromZeph();
    return ORVEX_RET_SUCCESS;
}

int CPDLLOrvex::ChangeUserPassword(const char* szOldPsw, const char* szNewPsw, int nTimeout)
{
    uint32_t nUserId = 0;
    if (const int nRet = GetUserID(nUserId); nRet != ORVEX_RET_SUCCESS)
        return nRet;
    return Await(m_pSDKGeneral->ChangeUserPassword(nUserId, szOldPsw, szNewPsw), nTimeout, [&](int) {
        // Repeating a password that is known to be wrong could only get the user locked.
        if (!m_lastLoginInfo.With([&](auto& login) { return ReplacePassword(login, szOldPsw, szNewPsw); }))
            m_pMessageQueue->AutoReLogin().Suspend();
    });
}

int CPDLLOrvex::GetCurrentPlatformTime(long& lCurTime, int nTimeout)
{
    Json::Value request = json::Parse(R"({"method":"User.getCurrentTime","params":{}})").value();
    return Await(
        m_pSDKGeneral->GeneralJsonTransport(request, Orvex::ORVEX_MDL_CMS, Orvex::GENERALJSON_TRAN_REQUEST),
        nTimeout, [&](int nSeq) { lCurTime = m_pMessageQueue->TakePlatformCurTime(nSeq); });
}

int CPDLLOrvex::GetUserOrgInfoLen(int& nLen, int nTimeout)
{
    return ForgetOnFailure(Await(m_pSDKGeneral->GetUserOrgInfo(), nTimeout,
                                 [&](int nSeq) { nLen = m_pMessageQueue->TakeUserOrgInfoLength(nSeq); }),
                           [&] { m_pMessageQueue->ForgetUserOrgInfo(); });
}

int CPDLLOrvex::GetUserOrgInfo(char* szUserOrgInfo, int nLen)
{
    const std::optional<std::string> text = m_pMessageQueue->GetUserOrgInfo();
    if (!text)
        return ORVEX_CORE_ERROR_ERROR_LEN;
    CopyText(szUserOrgInfo, nLen, *text);
    return ORVEX_RET_SUCCESS;
}

int CPDLLOrvex::GetLocalIp(char* szLocalIp, int nLen)
{
    m_pSDKGeneral->GetLocalIp(szLocalIp, nLen);
    return ORVEX_RET_SUCCESS;
}

int CPDLLOrvex::MakeSequence(int& nSeq)
{
    nSeq = m_pSDKGeneral->MakeSequence();
    return ORVEX_RET_SUCCESS;
}

int CPDLLOrvex::CancelOperationBySeq(int nSeq)
{
    return m_pMessageQueue->CancelWaitTime(nSeq);
}

// The platform client keeps the answer to itself, so there is nothing to wait for but the clock.
int CPDLLOrvex::QueryServerList()
{
    const int nSeq = RequestServerList();
    tevo::DThread::SleepMs(kServerListPauseMs);
    return nSeq;
}

int CPDLLOrvex::RequestServerList()
{
    return m_pSDKGeneral->QueryServerList();
}

int CPDLLOrvex::SetSyncTimeOpen(bool bOpen)
{
    m_pSDKGeneral->SetSyncTimeOpen(bOpen);
    return ORVEX_RET_SUCCESS;
}

int CPDLLOrvex::SaveOptLog(const char* cameraId, uint64_t optTime, orvex_log_optType_e optType,
                           const char* optDesc)
{
    return Sent(m_pSDKGeneral->SaveOptLog(cameraId, optTime, optType, optDesc));
}
