#include "MessageStore/ProbeQueue.h"

#include <tevo/Contain.h>
#include <tevo/DPrintLog.h>

#include <algorithm>

ProbeQueue::~ProbeQueue()
{
    Stop();
}

ProbeQueue::Queued ProbeQueue::Push(const std::string& strKey, size_t nBytes, Probe probe, bool bAwaited)
{
    const std::lock_guard lock(m_mutex);
    if (m_bStopped)
        return Queued::Dropped;

    const auto found = m_waiting.find(strKey);
    // Those that a call waits for are few, one for each kind of announcement, and never dropped.
    const bool bFull =
        !bAwaited &&
        (found == m_waiting.end() ? IsFull(nBytes)
                                  : m_nWaitingBytes - found->second.nBytes + nBytes > kMaxWaitingBytes);
    if (bFull) {
        LogDrop(strKey);
        return Queued::Dropped;
    }
    if (m_nDropped > 0) {
        TEVO_LOG_ERROR("[ORVEX_CORE]ProbeQueue: dropped %zu probes of announced servers while full",
                       m_nDropped);
        m_nDropped = 0;
    }

    const Queued queued = found == m_waiting.end() ? Queued::Added : Queued::Replaced;
    Waiting& waiting = m_waiting[strKey];
    if (queued == Queued::Added)
        (bAwaited ? m_awaitedLine : m_line).push_back(strKey);
    m_nWaitingBytes += nBytes;
    m_nWaitingBytes -= std::exchange(waiting.nBytes, nBytes);
    waiting.probe = std::move(probe);
    if (queued == Queued::Added)
        waiting.bAwaited = bAwaited; // and its line with it

    if (m_nIdle == 0 && m_threads.size() < kProbers + 1)
        StartProber();
    m_changed.notify_one();
    return queued;
}

bool ProbeQueue::IsFull(size_t nBytes) const
{
    return m_waiting.size() >= kMaxWaiting || m_nWaitingBytes + nBytes > kMaxWaitingBytes;
}

void ProbeQueue::LogDrop(const std::string& strKey)
{
    if (m_nDropped++ == 0)
        TEVO_LOG_ERROR("[ORVEX_CORE]ProbeQueue: full with %zu probes of %zu bytes, drops the probe of %s and "
                       "those that follow until there is room",
                       m_waiting.size(), m_nWaitingBytes, strKey.c_str());
}

// A thread that cannot start leaves the probes to the others; without any, they wait for a later push.
void ProbeQueue::StartProber()
{
    tevo::DTcpProbe& prober = m_probers.emplace_back();
    const tevo::Outcome started = tevo::Contain("the start of a prober", [&] {
        m_threads.emplace_back([this, &prober] { tevo::Contain("a prober", [&] { Serve(prober); }); });
    });
    if (started != tevo::Outcome::Completed)
        m_probers.pop_back();
}

void ProbeQueue::Stop()
{
    std::vector<std::thread> threads;
    {
        const std::lock_guard lock(m_mutex);
        m_bStopped = true;
        for (tevo::DTcpProbe& prober : m_probers)
            prober.Cancel();
        m_waiting.clear();
        m_line.clear();
        m_awaitedLine.clear();
        m_nWaitingBytes = 0;
        threads.swap(m_threads);
        m_changed.notify_all();
    }
    for (std::thread& thread : threads)
        thread.join();
}

void ProbeQueue::Serve(tevo::DTcpProbe& prober)
{
    std::unique_lock lock(m_mutex);
    while (!m_bStopped) {
        const std::optional<std::string> next = TakeNext();
        if (!next) {
            ++m_nIdle;
            m_changed.wait(lock);
            --m_nIdle;
            continue;
        }
        const std::string& strKey = *next;
        const Waiting waiting = std::move(m_waiting.at(strKey));
        m_nWaitingBytes -= waiting.nBytes;
        m_waiting.erase(strKey);
        m_running.insert(strKey);
        m_nUnawaited += waiting.bAwaited ? 0 : 1;
        lock.unlock();

        tevo::Contain("a probe", [&] { waiting.probe(prober); });

        lock.lock();
        m_running.erase(strKey);
        m_nUnawaited -= waiting.bAwaited ? 0 : 1;
        m_changed.notify_all(); // a probe of the same key may wait for this one
    }
}

// A line holds only a few keys whose probe is under way, so the search ends near its front.
std::optional<std::string> ProbeQueue::TakeNext()
{
    const auto takeFrom = [this](std::deque<std::string>& line) -> std::optional<std::string> {
        const auto next = std::find_if(line.begin(), line.end(), [this](const std::string& strKey) {
            return m_running.count(strKey) == 0;
        });
        if (next == line.end())
            return std::nullopt;
        std::string strKey = std::move(*next);
        line.erase(next);
        return strKey;
    };
    if (std::optional<std::string> strKey = takeFrom(m_awaitedLine))
        return strKey;
    return m_nUnawaited < kProbers ? takeFrom(m_line) : std::nullopt;
}
