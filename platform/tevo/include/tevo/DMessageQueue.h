#pragma once

#include <tevo/DRef.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace tevo {

class DMessage : public DRefObj
{
public:
    explicit DMessage(int nType) : m_type(nType) {}

    const int m_type;
};

/// A bounded queue with one worker thread that handles the messages in arrival order. The derived class stops
/// the worker before its own members go.
class DMessageQueue
{
public:
    static constexpr int kQueueFull = -2;

    explicit DMessageQueue(size_t nLimit) : m_nLimit(nLimit) {}
    virtual ~DMessageQueue();

    DMessageQueue(const DMessageQueue&) = delete;
    DMessageQueue& operator=(const DMessageQueue&) = delete;

    /// 0, or -1 when the worker already runs or cannot start.
    int Start();
    /// Asks the worker to stop after the message in hand.
    void SignalStop();
    /// The same, and waits for it. Messages still waiting are not handled. Never call it on the worker.
    void Stop();

    /// Takes a reference of its own and returns 0, or kQueueFull and takes none. Any thread may push.
    int PushMsg(DMessage* pMsg);
    size_t QueueSize() const;
    /// Whether the calling thread is this queue's worker.
    bool IsWorkerThread() const;

protected:
    virtual void processMsg(DMessage* pMsg) = 0;

private:
    DRef<DMessage> WaitForMessage();

    const size_t m_nLimit;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<DRef<DMessage>> m_messages;
    bool m_bStopping = false;
    std::thread m_worker;
};

/// A queue that hands each message to the member of T registered for its type.
template <class T>
class DMessageQueueTpl : public DMessageQueue
{
public:
    using DMessageQueue::DMessageQueue;

protected:
    /// Before the worker starts. Every message of this type must be of the handler's class.
    template <class Message>
    void RegisterHandler(int nType, void (T::*handler)(Message&))
    {
        m_funcMap[nType] = [handler](T& self, DMessage& msg) { (self.*handler)(static_cast<Message&>(msg)); };
    }

    virtual void OnUnknownMsg(DMessage*) {}

    void processMsg(DMessage* pMsg) override
    {
        if (const auto found = m_funcMap.find(pMsg->m_type); found != m_funcMap.end())
            found->second(static_cast<T&>(*this), *pMsg);
        else
            OnUnknownMsg(pMsg);
    }

private:
    std::map<int, std::function<void(T&, DMessage&)>> m_funcMap;
};

} // namespace tevo
