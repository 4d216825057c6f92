#include "Instance/PDLLOrvex.h"
#include "QZCheckAuth/QZCheckAuth.h"

int CPDLLOrvex::CheckRealPlayAuth(const char* szIP, int nPort, const char* szDvrCode, const char* szToken,
                                  bool& bSuccess, char* szErrMsg, int nTimeout)
{
    const auto ask = [&](CQZCheckAuth& client) { return client.CheckRealPlayAuth(szDvrCode, szToken); };
    return CheckAuth(szIP, nPort, ask, bSuccess, szErrMsg, nTimeout);
}

int CPDLLOrvex::CheckPlaybackAuth(const char* szIP, int nPort, const char* szFileId, const char* szToken,
                                  bool& bSuccess, char* szErrMsg, int nTimeout)
{
    const auto ask = [&](CQZCheckAuth& client) { return client.CheckPlaybackAuth(szFileId, szToken); };
    return CheckAuth(szIP, nPort, ask, bSuccess, szErrMsg, nTimeout);
}

// The service's answer takes the road of a platform answer, under a sequence of the platform client.
// The lookup of the service's name, the connect, the send and the wait for the answer share one time-out.
int CPDLLOrvex::CheckAuth(const char* szIP, int nPort, const std::function<int(CQZCheckAuth&)>& ask,
                          bool& bSuccess, char* szErrMsg, int nTimeout)
{
    const tevo::Deadline deadline(nTimeout);
    const int nSeq = m_pSDKEntity->GetSequence();
    CQZCheckAuth client;
    client.SetSequence(nSeq);
    client.AddCallbackInfo(CheckAuthResponseCallback, this);
    // Reserved before the request goes out, as the service may answer before the send returns.
    const auto reservation = m_pMessageQueue->CreateEventBySequence(nSeq);
    if (const int nRet = SendAuthRequest(client, szIP, nPort, ask, deadline); nRet != ORVEX_RET_SUCCESS)
        return nRet;
    const auto collect = [&](int) { return m_pMessageQueue->GetCheckAuthRes(nSeq, bSuccess, szErrMsg); };
    return OnSuccess(m_pMessageQueue->WaitTimeOut(deadline.RemainingMs(), reservation), nSeq, collect);
}

// Connecting and sending wait for the service, and so end when the instance goes, as the wait for the answer
// does in the wait table. A failure at the caller's deadline is that deadline's.
int CPDLLOrvex::SendAuthRequest(CQZCheckAuth& client, const char* szIP, int nPort,
                                const std::function<int(CQZCheckAuth&)>& ask, const tevo::Deadline& deadline)
{
    bool bCancelled = false; // under the cancellation's mutex, which the scope's end takes too
    int nRet = ORVEX_RET_SUCCESS;
    {
        const Cancellation::Scope scope(m_waits, [&] {
            bCancelled = true;
            client.Abort();
        });
        const bool bConnected = client.ConnectServer(szIP, nPort, deadline.RemainingMs()) == 0;
        nRet = bConnected ? ask(client) : ORVEX_RET_NET_CONNECT_FAILED;
    }
    if (bCancelled)
        return ORVEX_CORE_ERROR_CANCELED;
    return nRet != ORVEX_RET_SUCCESS && deadline.RemainingMs() == 0 ? ORVEX_CORE_ERROR_TIMEOUT : nRet;
}

int CPDLLOrvex::CheckAuthResponseCallback(int nRet, int nSeq, bool bSuccess, const char* szErrMsg,
                                          void* pUser)
{
    if (!pUser)
        return ORVEX_RET_SYNC_FAIL;
    CPDLLMessageQueue& store = *static_cast<CPDLLOrvex*>(pUser)->m_pMessageQueue;
    WaitTable::AnswerIntake intake(store, nSeq);
    store.SetCheckAuthRes(nSeq, bSuccess, szErrMsg);

    const auto pAck = tevo::MakeRef<PDLLCallbackInfo>(PDLL_MSG_CALLBACK);
    pAck->m_nSeq = nSeq;
    pAck->m_nRet = nRet;
    pAck->m_nAnswer = intake.Answer();
    store.PushMsg(pAck.get());
    return ORVEX_RET_SUCCESS;
}
