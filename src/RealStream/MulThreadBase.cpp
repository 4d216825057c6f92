#include "RealStream/MulThreadBase.h"

#include <tevo/Contain.h>

#include <algorithm>
#include <utility>

CMulThreadBase::Subscription::Subscription(Orvex::IORVEXFuncBase* pModule, Orvex::fORVEXCallback pFun,
                                           void* pSession)
    : m_pModule(pModule), m_pFun(pFun), m_pSession(pSession)
{
    if (m_pModule)
        m_pModule->AddCallbackInfo(m_pFun, m_pSession);
}

CMulThreadBase::Subscription::~Subscription()
{
    if (m_pModule)
        m_pModule->DelCallbackInfo(m_pFun, m_pSession);
}

CMulThreadBase::Request::Request(CMulThreadBase& session, AnswerReader reader)
    : m_session(session), m_reader(std::move(reader))
{
    const tevo::DMutexGuard guard(m_session.m_mtxMsgRetSync);
    m_session.m_vecSeq.push_back(this);
}

CMulThreadBase::Request::~Request()
{
    m_session.Pop_Seq(this);
}

void CMulThreadBase::Request::Push_Seq(int nSeq)
{
    const tevo::DMutexGuard guard(m_session.m_mtxMsgRetSync);
    m_nSeq = nSeq;
    const std::vector<EarlyAnswer> vecEarly = std::exchange(m_vecEarly, {});
    const auto own = std::find_if(vecEarly.begin(), vecEarly.end(),
                                  [&](const EarlyAnswer& answer) { return answer.nSeq == nSeq; });
    if (own != vecEarly.end())
        Complete(own->nResult, own->pCopy.get());
}

int CMulThreadBase::Request::Wait(const tevo::Deadline& deadline)
{
    {
        const Cancellation::Scope scope(m_session.m_waits, [this] { Cancel(); });
        m_eventWait.TimedWait(deadline.RemainingMs());
    }
    m_session.Pop_Seq(this); // from here on no answer can change the outcome
    if (!m_iRetErrorCode)
        return ORVEX_CORE_ERROR_TIMEOUT;
    return *m_iRetErrorCode < 0 ? ORVEX_CORE_ERROR_SYNCFUN_ERROR : *m_iRetErrorCode;
}

void CMulThreadBase::Request::Complete(int nResult, const Orvex::ORVEXCBMessage* pAnswer)
{
    const bool bLacksData = m_reader.read && !(pAnswer && m_reader.read(*pAnswer));
    m_iRetErrorCode = bLacksData && nResult == ORVEX_RET_SUCCESS ? ORVEX_RET_SYNC_FAIL : nResult;
    m_session.Pop_Seq(this);
    m_eventWait.Set();
}

// An answer that has come stays; none can come afterwards.
void CMulThreadBase::Request::Cancel()
{
    const tevo::DMutexGuard guard(m_session.m_mtxMsgRetSync);
    if (!m_iRetErrorCode)
        m_iRetErrorCode = ORVEX_CORE_ERROR_CANCELED;
    m_session.Pop_Seq(this);
    m_eventWait.Set();
}

void CMulThreadBase::Pop_Seq(const Request* pRequest)
{
    const tevo::DMutexGuard guard(m_mtxMsgRetSync);
    m_vecSeq.erase(std::remove(m_vecSeq.begin(), m_vecSeq.end(), pRequest), m_vecSeq.end());
}

int CMulThreadBase::OnReply(const Orvex::ORVEXCBMessage& msg)
{
    int nTaken = -1;
    tevo::Contain("a stream's reply callback", [&] {
        const tevo::DMutexGuard guard(m_mtxMsgRetSync);
        const auto own = std::find_if(m_vecSeq.begin(), m_vecSeq.end(), [&](const Request* pRequest) {
            return pRequest->m_nSeq == msg.m_sequence;
        });
        if (own != m_vecSeq.end()) {
            (*own)->Complete(msg.m_retVal, &msg);
            nTaken = 0;
            return;
        }
        for (Request* pRequest : m_vecSeq) {
            if (pRequest->m_nSeq)
                continue;
            const auto copy = pRequest->m_reader.copy;
            pRequest->m_vecEarly.push_back(
                {msg.m_sequence, msg.m_retVal, copy ? copy(msg) : tevo::DRef<Orvex::ORVEXCBMessage>()});
        }
    });
    return nTaken;
}
