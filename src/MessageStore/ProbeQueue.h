#pragma once

#include <tevo/DMessageQueue.h>
#include <tevo/DNetUtil.h>

#include <functional>
#include <mutex>

/// Probes of announced servers, one after the other in the order they were asked for, on a thread of their
/// own: a server that does not answer holds up no answer that a call waits for. The thread starts with the
/// first probe.
class ProbeQueue : private tevo::DMessageQueue
{
public:
    /// Runs on the queue's thread; what it decides it keeps itself.
    using Probe = std::function<void(tevo::DTcpProbe&)>;

    ProbeQueue();
    ~ProbeQueue() override;

    /// False when the queue has stopped or is full; the probe is then dropped. Any thread.
    bool Push(Probe probe);
    /// Ends the probe under way at once, and drops those that wait and those to come. Any thread but the
    /// queue's own.
    void Stop();

private:
    void processMsg(tevo::DMessage* pMsg) override;

    std::mutex m_mutex; // guards the two flags
    bool m_bStarted = false;
    bool m_bStopped = false;
    tevo::DTcpProbe m_probe;
};
