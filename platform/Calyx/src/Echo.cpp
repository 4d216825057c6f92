#include "Echo.h"

#include <Calyx/SimEcho.h>
#include <tevo/Contain.h>
#include <tevo/Immortal.h>

namespace Orvex::sim {
namespace {

// Beyond this a slow receiver loses audio, as it would on a network.
constexpr int kMaxQueuedBlocks = 1024;

// A send function's user pointer is only looked up here, never read, so a send that outlives its entity is
// dropped.
struct Connections
{
    std::mutex mutex; // taken before an echo's own
    std::map<const void*, Echo*> echoes;
};

void Play(const Echo::Receiver& receiver, int nSession, std::string block)
{
    if (receiver.pFun)
        receiver.pFun(nSession, receiver.kind, receiver.nodeId.c_str(), 0, block.data(),
                      static_cast<int>(block.size()), receiver.pUser);
}

} // namespace

Echo::Receiver Echo::Remember(Receiver receiver)
{
    const std::lock_guard lock(m_mutex);
    m_lastReceiver = receiver;
    return receiver;
}

void Echo::Open(int nSession, Receiver receiver)
{
    const std::lock_guard lock(m_mutex);
    m_sessions[nSession] = {std::move(receiver)};
}

void Echo::Close(int nSession)
{
    const std::lock_guard lock(m_mutex);
    m_sessions.erase(nSession);
}

bool Echo::SetPaused(int nSession, bool bPaused)
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_sessions.find(nSession);
    if (found != m_sessions.end())
        found->second.bPaused = bPaused;
    return found != m_sessions.end();
}

fAudioDataCallback Echo::Connect(const void* pUser)
{
    auto& connections = tevo::Immortal<Connections>();
    const std::lock_guard lock(connections.mutex);
    connections.echoes[pUser] = this;
    return SendAudio;
}

void Echo::StopEcho()
{
    {
        auto& connections = tevo::Immortal<Connections>();
        const std::lock_guard lock(connections.mutex);
        for (auto it = connections.echoes.begin(); it != connections.echoes.end();)
            it = it->second == this ? connections.echoes.erase(it) : std::next(it);
    }
    m_thread.Stop();
}

void Echo::SendAudio(char* pData, int nLength, void* pUser)
{
    if (!pData || nLength <= 0)
        return;
    tevo::Contain("an audio send function", [&] {
        auto& connections = tevo::Immortal<Connections>();
        const std::lock_guard lock(connections.mutex);
        if (const auto found = connections.echoes.find(pUser); found != connections.echoes.end())
            found->second->Queue({pData, static_cast<size_t>(nLength)});
    });
}

// A block that is under way when its session closes still arrives, as it may from a real server.
void Echo::Queue(std::string_view block)
{
    const std::lock_guard lock(m_mutex);
    for (const auto& [nSession, session] : m_sessions) {
        if (session.bPaused || m_nQueued >= kMaxQueuedBlocks)
            continue;
        m_thread.Post([this, nSession = nSession, receiver = session.receiver, block = std::string(block)] {
            --m_nQueued;
            Play(receiver, nSession, block);
        });
        ++m_nQueued;
    }
}

void Echo::DeliverVoice(int nSession, const std::string& block)
{
    std::unique_lock lock(m_mutex);
    const Receiver receiver = m_lastReceiver;
    lock.unlock();
    m_thread.PostAndWait([&] { Play(receiver, nSession, block); });
}

void DeliverVoice(Control& control, orvex_func_mdl_e module, int nSession, const std::string& block)
{
    dynamic_cast<Echo&>(Platform::Of(control).ModuleAs<ModuleCore>(module)).DeliverVoice(nSession, block);
}

} // namespace Orvex::sim
