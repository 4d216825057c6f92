#include <tevo/DMessageQueue.h>

#include <tevo/Contain.h>

namespace tevo {
namespace {

constexpr size_t kTrimAfter = 1024; // handled messages

thread_local const DMessageQueue* t_pServed = nullptr; // by this thread, when it is a worker

// A deque keeps the index of its longest backlog for good, so after a burst it is replaced by a new one.
bool TrimIfEmpty(std::mutex& mutex, std::deque<DRef<DMessage>>& messages)
{
    const std::lock_guard lock(mutex);
    if (messages.empty())
        Contain("the trimming of a queue", [&] { std::deque<DRef<DMessage>>().swap(messages); });
    return messages.empty();
}

} // namespace

DMessageQueue::~DMessageQueue()
{
    Stop();
}

int DMessageQueue::Start()
{
    const std::lock_guard lock(m_mutex);
    if (m_worker.joinable())
        return -1;
    m_bStopping = false;
    Contain("the start of a worker", [this] {
        m_worker = std::thread([this] {
            t_pServed = this;
            size_t nHandled = 0;
            while (const DRef<DMessage> pMsg = WaitForMessage()) {
                Contain("a message handler", [&] { processMsg(pMsg.get()); });
                if (++nHandled >= kTrimAfter && TrimIfEmpty(m_mutex, m_messages))
                    nHandled = 0;
            }
        });
    });
    return m_worker.joinable() ? 0 : -1;
}

bool DMessageQueue::IsWorkerThread() const
{
    return t_pServed == this;
}

void DMessageQueue::SignalStop()
{
    const std::lock_guard lock(m_mutex);
    m_bStopping = true;
    m_changed.notify_one();
}

void DMessageQueue::Stop()
{
    SignalStop();
    if (m_worker.joinable())
        m_worker.join();
}

int DMessageQueue::PushMsg(DMessage* pMsg)
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_messages.size() >= m_nLimit)
            return kQueueFull;
        m_messages.emplace_back(pMsg);
    }
    m_changed.notify_one();
    return 0;
}

size_t DMessageQueue::QueueSize() const
{
    const std::lock_guard lock(m_mutex);
    return m_messages.size();
}

DRef<DMessage> DMessageQueue::WaitForMessage()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_bStopping || !m_messages.empty(); });
    if (m_bStopping)
        return {};
    DRef<DMessage> pMsg = std::move(m_messages.front());
    m_messages.pop_front();
    return pMsg;
}

} // namespace tevo
