#include "MessageStore/ProbeQueue.h"

#include <tevo/DRef.h>

namespace {

constexpr size_t kMaxWaitingProbes = 4096;
constexpr int kProbeMsg = 0;

struct ProbeMsg : tevo::DMessage
{
    explicit ProbeMsg(ProbeQueue::Probe probeToRun) : DMessage(kProbeMsg), probe(std::move(probeToRun)) {}

    const ProbeQueue::Probe probe;
};

} // namespace

ProbeQueue::ProbeQueue() : DMessageQueue(kMaxWaitingProbes) {}

ProbeQueue::~ProbeQueue()
{
    Stop();
}

bool ProbeQueue::Push(Probe probe)
{
    const auto pMsg = tevo::MakeRef<ProbeMsg>(std::move(probe));
    const std::lock_guard lock(m_mutex);
    if (m_bStopped)
        return false;
    if (!m_bStarted)
        m_bStarted = Start() == 0;
    return m_bStarted && PushMsg(pMsg.get()) == 0;
}

void ProbeQueue::Stop()
{
    {
        const std::lock_guard lock(m_mutex);
        m_bStopped = true;
        m_probe.Cancel();
    }
    DMessageQueue::Stop();
}

void ProbeQueue::processMsg(tevo::DMessage* pMsg)
{
    static_cast<ProbeMsg*>(pMsg)->probe(m_probe);
}
