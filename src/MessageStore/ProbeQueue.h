#pragma once

#include <tevo/DNetUtil.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

/// Probes of announced servers, on a few threads of their own: a server that does not answer holds up no
/// answer that a call waits for, and no more than one of the probers. Each server has at most one probe
/// waiting, under its key: a later announcement replaces the earlier one, which keeps its place in line, and
/// runs only once the probe of that server under way has ended. Probes that a call waits for go first. The
/// queue is bounded in count and in bytes, and logs what it drops. The threads start with the probes.
class ProbeQueue
{
public:
    /// Runs on a thread of the queue; what it decides it keeps itself.
    using Probe = std::function<void(tevo::DTcpProbe&)>;

    enum class Queued
    {
        Added,
        Replaced, ///< the earlier probe of its key that was waiting will not run
        Dropped,  ///< the queue has stopped or is full
    };

    /// Above this many waiting probes, or bytes held by them, a probe of a further key is dropped, unless a
    /// call waits for it.
    static constexpr size_t kMaxWaiting = 4096;
    static constexpr size_t kMaxWaitingBytes = 4 << 20;
    /// Probes that nobody waits for run side by side up to this many; one more runs a probe that a call
    /// waits for, so that such a probe never waits for the others.
    static constexpr size_t kProbers = 8;

    ProbeQueue() = default;
    ~ProbeQueue();

    ProbeQueue(const ProbeQueue&) = delete;
    ProbeQueue& operator=(const ProbeQueue&) = delete;

    /// `nBytes` is what the probe holds. Any thread.
    Queued Push(const std::string& strKey, size_t nBytes, Probe probe, bool bAwaited = false);
    /// Ends the probes under way at once, and drops those that wait and those to come. Any thread but the
    /// queue's own.
    void Stop();

private:
    struct Waiting
    {
        Probe probe;
        size_t nBytes = 0;
        bool bAwaited = false;
    };

    /// The caller holds m_mutex.
    bool IsFull(size_t nBytes) const;
    void StartProber();
    void Serve(tevo::DTcpProbe& prober);
    /// The key of the next probe to run, taken out of the line; none when none may run now.
    std::optional<std::string> TakeNext();
    void LogDrop(const std::string& strKey);

    std::mutex m_mutex; // guards the members below
    std::condition_variable m_changed;
    std::map<std::string, Waiting> m_waiting;
    // The keys of m_waiting, in the order of their first announcement: those that a call waits for, and the
    // others.
    std::deque<std::string> m_awaitedLine;
    std::deque<std::string> m_line;
    std::set<std::string> m_running;
    size_t m_nWaitingBytes = 0;
    size_t m_nDropped = 0; // since the last probe that the queue took
    bool m_bStopped = false;
    std::list<tevo::DTcpProbe> m_probers; // one for each thread
    std::vector<std::thread> m_threads;
    size_t m_nIdle = 0;      // threads that wait for a probe
    size_t m_nUnawaited = 0; // probes under way that nobody waits for
};
