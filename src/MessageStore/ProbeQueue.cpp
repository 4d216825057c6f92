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
        TEVO_LOG_ERROR(
            "[ORVEX_CORE]ProbeQueue: %zu probes of announced servers were dropped, the queue being "
            "full",
            m_nDropped);
        m_nDropped = 0;
    }

    const Queued queued = found == m_waiting.end() ? Queued::Added : Queued::Replaced;
    Waiting& waiting = m_waiting[strKey];
    if (queued == Queued::Added)
        m_line.push_back(strKey);
    m_nWaitingBytes += nBytes;
    m_nWaitingBytes -= std::exchange(waiting.nBytes, nBytes);
    waiting.probe = std::move(probe);
    waiting.bAwaited = waiting.bAwaited || bAwaited;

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

std::optional<std::string> ProbeQueue::TakeNext()
{
    const auto isFree = [this](const std::string& strKey) { return m_running.count(strKey) == 0; };
    auto next = std::find_if(m_line.begin(), m_line.end(), [&](const std::string& strKey) {
        return isFree(strKey) && m_waiting.at(strKey).bAwaited;
    });
    if (next == m_line.end() && m_nUnawaited < kProbers)
        next = std::find_if(m_line.begin(), m_line.end(), isFree);
    if (next == m_line.end())
        return std::nullopt;
    std::string strKey = std::move(*next);
    m_line.erase(next);
    return strKey;
}
