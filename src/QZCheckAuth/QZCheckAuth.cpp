#include "QZCheckAuth/QZCheckAuth.h"

#include "Common/Json.h"
#include "QZCheckAuth/AuthVerdict.h"

#include <orvex/ORVEX_Core_Error.h>
#include <tevo/DPrintLog.h>
#include <tevo/DThread.h>
#include <tevo/Text.h>

namespace {

constexpr int kEngineSockets = 2048;
constexpr int kEngineBlockKiB = 4;
constexpr size_t kEngineTcpBuf = 2 * 1024 * 1024;
constexpr int kRequestLimitMs = 5000;
constexpr int kSendAttempts = 11;
constexpr int kSendPauseStepMs = 10;

} // namespace

/// Passes the events of the socket on to the client, for as long as there is one.
class DQZSocketHandler : public tevo::DSocketHandler
{
public:
    explicit DQZSocketHandler(CQZCheckAuth& client) : m_pQZCheckAuth(&client) {}

    void ClearSession()
    {
        const tevo::DMutexGuard guard(m_mtxQZCheckAuth);
        m_pQZCheckAuth = nullptr;
    }

    void OnConnect(tevo::DSocketId) override {}

    void OnData(tevo::DSocketId, const char* pData, int nLength) override
    {
        const tevo::DMutexGuard guard(m_mtxQZCheckAuth);
        if (m_pQZCheckAuth)
            m_pQZCheckAuth->DealWithNetData(pData, nLength);
    }

    void OnClose(tevo::DSocketId, int) override
    {
        const tevo::DMutexGuard guard(m_mtxQZCheckAuth);
        if (m_pQZCheckAuth)
            m_pQZCheckAuth->DealWithNetClose();
    }

private:
    tevo::DMutex m_mtxQZCheckAuth;
    CQZCheckAuth* m_pQZCheckAuth;
};

CQZCheckAuth::CQZCheckAuth() : m_pSocketHandler(tevo::MakeRef<DQZSocketHandler>(*this))
{
    // An engine that did not start gives no socket, which ConnectServer() reports.
    m_netEngine.StartEngine(tevo::NET_ENGINE_SELECT, kEngineSockets, kEngineBlockKiB);
}

CQZCheckAuth::~CQZCheckAuth()
{
    m_netEngine.StopEngine();
    m_pSocketHandler->ClearSession();
}

void CQZCheckAuth::SetSequence(int nSeq)
{
    const tevo::DMutexGuard guard(m_mtxCheckAuthCB);
    m_nSeq = nSeq;
}

void CQZCheckAuth::AddCallbackInfo(fCheckAuthResponseCallback pFun, void* pUser)
{
    const tevo::DMutexGuard guard(m_mtxCheckAuthCB);
    m_pCheckAuthCB = pFun;
    m_pCheckAuthUser = pUser;
}

int CQZCheckAuth::ConnectServer(const char* szIP, int nPort, int nTimeoutMs)
{
    if (!szIP) {
        TEVO_LOG_ERROR("ConnectServer:: szIP is NULL");
        return tevo::NET_FAILED;
    }
    tevo::DSocketId hSocket = tevo::kNoSocket;
    {
        const tevo::DMutexGuard guard(m_mtxConnect);
        if (m_bConnect)
            return tevo::NET_OK;
        if (m_bAborted)
            return tevo::NET_FAILED;
        hSocket = m_hSocket = m_netEngine.CreateTcpSocket(m_pSocketHandler);
    }
    TEVO_LOG_INFO("[TALV] ServerSession::ConnectServer() sid = %d, ip = %s, port = %d", hSocket, szIP, nPort);
    m_netEngine.SetSendBufSize(hSocket, kEngineTcpBuf);
    m_strRemoteIp = szIP;
    m_nRemotePort = nPort;
    m_requestDeadline = tevo::Deadline(std::min(nTimeoutMs, kRequestLimitMs));

    // Without the lock, so that Abort() can close the socket meanwhile.
    int nRet = m_netEngine.StartTcpClient(hSocket, szIP, nPort, m_requestDeadline.RemainingMs());
    const tevo::DMutexGuard guard(m_mtxConnect);
    if (nRet == tevo::NET_OK && m_hSocket != hSocket)
        nRet = tevo::NET_FAILED; // aborted after the connection was made
    m_bConnect = nRet == tevo::NET_OK;
    if (!m_bConnect) {
        CloseNetSocket();
        TEVO_LOG_ERROR("ConnectServer::StartTcpClient failed, szIP = %s, nPort=%d, ret = %d", szIP, nPort,
                       nRet);
    }
    return nRet;
}

void CQZCheckAuth::Abort()
{
    const tevo::DMutexGuard guard(m_mtxConnect);
    m_bAborted = true;
    CloseNetSocket();
}

int CQZCheckAuth::CheckRealPlayAuth(const char* szDvrCode, const char* szToken)
{
    return Post("/dvr/play/checkauth", "dvrCode", szDvrCode, szToken);
}

int CQZCheckAuth::CheckPlaybackAuth(const char* szFileId, const char* szToken)
{
    return Post("/dvr/history/play/authcheck", "fileId", szFileId, szToken);
}

int CQZCheckAuth::Post(const char* szPath, const char* szSubjectKey, const char* szSubject,
                       const char* szToken)
{
    if (!szSubject || !szToken)
        return ORVEX_CORE_ERROR_INVALID_PARAM;
    const tevo::DSocketId hSocket = ConnectedSocket();
    if (hSocket == tevo::kNoSocket)
        return ORVEX_RET_NET_CONNECT_FAILED;

    Json::Value body; // its members are written in alphabetical order, so the token comes last
    body[szSubjectKey] = szSubject;
    body["token"] = szToken;
    const std::string strBody = json::WriteCompact(body);
    const std::string strAuthority = Authority();
    const std::string strHead =
        tevo::Format("POST http://%s%s HTTP/1.1\r\nHost: %s\r\nContent-Length: %zu\r\n"
                     "Content-Type: application/json\r\n\r\n",
                     strAuthority.c_str(), szPath, strAuthority.c_str(), strBody.size());
    return SendData(hSocket, strHead + strBody);
}

// An IPv6 address has colons of its own, so a URI puts it in brackets.
std::string CQZCheckAuth::Authority() const
{
    const bool bIpv6 = m_strRemoteIp.find(':') != std::string::npos;
    return tevo::Format(bIpv6 ? "[%s]:%d" : "%s:%d", m_strRemoteIp.c_str(), m_nRemotePort);
}

int CQZCheckAuth::SendData(tevo::DSocketId hSocket, std::string_view data)
{
    const size_t nWhole = data.size();
    size_t nBlockSize = kEngineTcpBuf;
    int nRet = tevo::NET_OK;
    for (int nAttempt = 1; nAttempt <= kSendAttempts && !data.empty(); ++nAttempt) {
        if (nAttempt > 1)
            tevo::DThread::SleepMs(std::min(kSendPauseStepMs * nAttempt, m_requestDeadline.RemainingMs()));

        const int nLength = static_cast<int>(std::min(data.size(), nBlockSize));
        nRet = m_netEngine.Send(hSocket, data.data(), nLength, m_requestDeadline.RemainingMs());
        if (nRet == tevo::NET_OK) {
            data.remove_prefix(nLength);
            continue;
        }
        TEVO_LOG_DEBUG("[TALV] SendData buflen=%zu,sendlen=%d,sendret=%d", data.size(), nLength, nRet);
        if (nRet != tevo::NET_WOULD_BLOCK)
            break;
        nBlockSize = kEngineTcpBuf / 2;
    }
    if (data.empty())
        return ORVEX_RET_SUCCESS;
    // A service that hung up before it took any of the request is one that could not be reached.
    const bool bRefused = nRet == tevo::NET_CLOSED && data.size() == nWhole;
    return bRefused ? ORVEX_RET_NET_CONNECT_FAILED : ORVEX_RET_SENDDATA_FAILED;
}

tevo::DSocketId CQZCheckAuth::ConnectedSocket()
{
    const tevo::DMutexGuard guard(m_mtxConnect);
    return m_bConnect ? m_hSocket : tevo::kNoSocket;
}

void CQZCheckAuth::CloseNetSocket()
{
    const tevo::DMutexGuard guard(m_mtxConnect);
    m_netEngine.CloseSocket(std::exchange(m_hSocket, tevo::kNoSocket));
    m_bConnect = false;
}

void CQZCheckAuth::DealWithNetData(const char* pData, int nLength)
{
    m_answer.Append({pData, static_cast<size_t>(nLength)});
    ReportAnswer();
}

void CQZCheckAuth::DealWithNetClose()
{
    CloseNetSocket();
    m_answer.OnClosed();
    ReportAnswer();
}

void CQZCheckAuth::ReportAnswer()
{
    if (m_bReported)
        return;
    const std::optional<AuthVerdict> verdict = ReadAuthVerdict(m_answer);
    if (!verdict)
        return;
    m_bReported = true;
    const tevo::DMutexGuard guard(m_mtxCheckAuthCB);
    if (m_pCheckAuthCB)
        m_pCheckAuthCB(verdict->nRet, m_nSeq, verdict->bSuccess, verdict->strErrMsg.c_str(),
                       m_pCheckAuthUser);
}
