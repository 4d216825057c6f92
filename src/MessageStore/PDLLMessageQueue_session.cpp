#include "MessageStore/PDLLMessageQueue.h"

#include <Calyx/Commands.h>

namespace {

// These lines reach the log in GB18030.
// "reconnected, reporting ORVEX_CORE_STATUS_SERVER_ONLINE"
constexpr const char* kReportingOnline = "\xB6\xCF\xCF\xDF\xD6\xD8\xC1\xAC\xB3\xC9\xB9\xA6 \xC9\xCF\xB1\xA8 "
                                         "ORVEX_CORE_STATUS_SERVER_ONLINE \xCD\xA8\xD6\xAA";
// "reconnected, querying the server list again"
constexpr const char* kServerListQueried =
    "\xB6\xCF\xCF\xDF\xD6\xD8\xC1\xAC\xD6\xD8\xD0\xC2QueryServerList\xA3\xA1";
// "reconnected to the CMS"
constexpr const char* kReconnected = "\xD6\xD8\xC1\xAC"
                                     "CMS\xB7\xFE\xCE\xF1\xB3\xC9\xB9\xA6\xA3\xA1";
// "ORVEX_CMD_CMS_CLOSE, reporting ORVEX_CORE_STATUS_SERVER_OFFLINE"
constexpr const char* kReportingOffline =
    "ORVEX_CMD_CMS_CLOSE \xC9\xCF\xB1\xA8 ORVEX_CORE_STATUS_SERVER_OFFLINE \xCD\xA8\xD6\xAA";

/// The server's answers that no repetition of the same login can change.
bool RefusesTheUser(int nResult)
{
    return nResult == SERVER_RET_CMS_ERR_PASSWORD_INVALID || nResult == SERVER_RET_CMS_ERR_USER_LOCKED ||
           nResult == SERVER_RET_CMS_ERR_UNAUTHORIZED || nResult == SERVER_RET_CMS_ERR_PASSWORD_LOCKED;
}

} // namespace

void CPDLLMessageQueue::RegisterSessionHandlers()
{
    RegisterHandler(PDLL_MSG_CALLBACK, &CPDLLMessageQueue::OnOrvexCallBack);
}

void CPDLLMessageQueue::OnOrvexCallBack(PDLLCallbackInfo& msg)
{
    TEVO_LOG_DEBUG("CPDLLMessageQueue::OnOrvexCallBack(...) pInfo->m_nCmd[%d] pInfo->m_nSeq[%d]", msg.m_nCmd,
                   msg.m_nSeq);
    const bool bSuccess = msg.m_nRet == ORVEX_RET_SUCCESS;
    const bool bLoginAnswer =
        msg.m_nCmd == Orvex::ORVEX_CMD_LOGIN || msg.m_nCmd == Orvex::ORVEX_CMD_LOGIN_WITH_ENCRYPTION;
    const bool bLoggedIn = bSuccess && bLoginAnswer;
    if (bLoggedIn)
        m_reLogin.OnLoginAccepted(); // before its caller wakes
    if (SetEventBySeq(msg.m_nSeq, msg.m_nRet, msg.m_nAnswer))
        return;

    if (bLoggedIn)
        OnLoginRegained();
    else if (bLoginAnswer && RefusesTheUser(msg.m_nRet) && m_reLogin.SentByReLogin(msg.m_nSeq))
        OnLoginRefused(msg.m_nRet);
    else if (bSuccess && msg.m_nCmd == Orvex::ORVEX_CMD_CMS_CLOSE)
        OnLoginClosed();
    TEVO_LOG_DEBUG("CPDLLMessageQueue::OnOrvexCallBack(...) Return without SetEvent. m_nCmd[%d] m_nSeq[%d]",
                   msg.m_nCmd, msg.m_nSeq);
}

void CPDLLMessageQueue::OnLoginClosed()
{
    m_reLogin.OnClosed();
    if (m_pStatusCB.IsSet())
        TEVO_LOG_INFO("%s", kReportingOffline);
    m_pStatusCB.Fire(m_nPDLLHandle, ORVEX_CORE_STATUS_SERVER_OFFLINE);
}

void CPDLLMessageQueue::OnLoginRegained()
{
    if (!m_reLogin.OnLoginRegained())
        return;
    if (m_pStatusCB.IsSet())
        TEVO_LOG_INFO("%s", kReportingOnline);
    m_pStatusCB.Fire(m_nPDLLHandle, ORVEX_CORE_STATUS_SERVER_ONLINE);
    TEVO_LOG_INFO("%s", kServerListQueried);
    TEVO_LOG_INFO("%s", kReconnected);
}

// A server that locks accounts after failed tries would lock the user out if the refused login were repeated,
// also after a later close. The status stays offline; the application has to log in itself.
void CPDLLMessageQueue::OnLoginRefused(int nResult)
{
    if (m_reLogin.Refuse())
        TEVO_LOG_ERROR("[ORVEX_CORE]The server refused the re-login with %d; it is not repeated until the "
                       "application has logged in again",
                       nResult);
}
