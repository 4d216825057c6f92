#pragma once

#include "Common/Cancellation.h"

#include <Calyx/FuncBase.h>
#include <orvex/ORVEX_Core_Error.h>
#include <tevo/DEvent.h>
#include <tevo/DMutex.h>
#include <tevo/Deadline.h>

#include <functional>
#include <optional>
#include <vector>

/// What a request takes from its answer, whatever the result. The default takes nothing.
struct AnswerReader
{
    using Message = Orvex::ORVEXCBMessage;

    /// False for a message that is not of the answer's class.
    std::function<bool(const Message&)> read;
    /// For an answer that has to outlive its callback; null for a message that `read` has no use for.
    tevo::DRef<Message> (*copy)(const Message&) = nullptr;
};

/// A reader that hands answers of the class `Answer` to `read`. That runs under the reply lock and never once
/// the request is over, so it may write to the caller's variables. The class has to own its data, as an
/// answer that overtakes its request is copied.
template <class Answer, class Read>
AnswerReader Reading(Read read)
{
    using Message = AnswerReader::Message;
    return {[read](const Message& msg) {
                const auto* pAnswer = dynamic_cast<const Answer*>(&msg);
                if (pAnswer)
                    read(*pAnswer);
                return pAnswer != nullptr;
            },
            [](const Message& msg) -> tevo::DRef<Message> {
                const auto* pAnswer = dynamic_cast<const Answer*>(&msg);
                return pAnswer ? tevo::MakeRef<Answer>(*pAnswer) : tevo::DRef<Answer>();
            }};
}

/// The requests that a live or playback session is waiting for. Sessions get their answers straight from the
/// platform's thread, not through the message store. Several threads may have requests on one session.
class CMulThreadBase
{
protected:
    /// `waits` ends every wait of the session when the instance is destroyed; it outlives the session.
    explicit CMulThreadBase(Cancellation& waits) : m_waits(waits) {}

    /// Keeps a session's reply callback registered on a module, if there is one.
    class Subscription
    {
    public:
        Subscription(Orvex::IORVEXFuncBase* pModule, Orvex::fORVEXCallback pFun, void* pSession);
        ~Subscription();

        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;

    private:
        Orvex::IORVEXFuncBase* const m_pModule;
        const Orvex::fORVEXCallback m_pFun;
        void* const m_pSession;
    };

    /// One request, from before it is sent until its caller stops waiting.
    class Request
    {
    public:
        Request(CMulThreadBase& session, AnswerReader reader);
        ~Request();

        Request(const Request&) = delete;
        Request& operator=(const Request&) = delete;

        /// Tells the sequence that the platform returned; its answer may be here already.
        void Push_Seq(int nSeq);
        /// The answer's result, 1011 when that is negative, 1010, or 1035 when the instance is destroyed
        /// first.
        int Wait(const tevo::Deadline& deadline);

    private:
        friend CMulThreadBase;

        struct EarlyAnswer
        {
            int nSeq;
            int nResult;
            tevo::DRef<Orvex::ORVEXCBMessage> pCopy;
        };

        void Complete(int nResult, const Orvex::ORVEXCBMessage* pAnswer);
        void Cancel();

        CMulThreadBase& m_session;
        const AnswerReader m_reader;
        tevo::DEvent m_eventWait;

        // Under the session's reply lock.
        std::optional<int> m_nSeq;
        std::vector<EarlyAnswer> m_vecEarly; // all that came while the sequence was not known
        std::optional<int> m_iRetErrorCode;
    };

    /// The synchronous step: `send` returns the request's sequence; a negative one gives 1011.
    template <class Send>
    int Exchange(const tevo::Deadline& deadline, Send send, AnswerReader reader = {})
    {
        Request request(*this, std::move(reader));
        const int nSeq = send();
        if (nSeq < 0)
            return ORVEX_CORE_ERROR_SYNCFUN_ERROR;
        request.Push_Seq(nSeq);
        return request.Wait(deadline);
    }

    /// On a platform thread, for every message of the module. 0, or -1 when no request is known to want it.
    int OnReply(const Orvex::ORVEXCBMessage& msg);

private:
    void Pop_Seq(const Request* pRequest);

    Cancellation& m_waits;
    tevo::DMutex m_mtxMsgRetSync;   // the reply lock; never held while the application runs
    std::vector<Request*> m_vecSeq; // not answered yet
};
