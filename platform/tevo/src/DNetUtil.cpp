#include <tevo/DNetUtil.h>

#include "Dialer.h"

#include <tevo/Immortal.h>
#include <tevo/Text.h>

#include <mutex>
#include <set>

namespace tevo {

namespace {

using Progress = Dialer::Progress;

struct InProcessServers
{
    std::mutex mutex;
    std::multiset<std::pair<std::string, int>> addresses;
};

bool IsInProcess(const std::string& strHost, int nPort)
{
    auto& servers = Immortal<InProcessServers>();
    const std::lock_guard lock(servers.mutex);
    return servers.addresses.count({strHost, nPort}) != 0;
}

/// Begins to probe the entry. What is returned follows the attempt for as long as the dialer lives.
const Progress* Probe(Dialer& dialer, const RemoteAddrStat& entry)
{
    static constexpr Progress kAtOnce = Progress::Connected;
    const std::string strHost = TextOf(entry.addr);
    return IsInProcess(strHost, entry.port) ? &kAtOnce : &dialer.Dial(strHost, entry.port).progress;
}

/// Whether no attempt still under way could be among the first nWanted that connect.
bool AreFirstKnown(const std::vector<const Progress*>& attempts, int nWanted)
{
    for (const Progress* pProgress : attempts) {
        if (*pProgress == Progress::Pending)
            return false;
        if (*pProgress == Progress::Connected && --nWanted == 0)
            break;
    }
    return true;
}

} // namespace

int DNetUtil::CheckTcpConnect(RemoteAddrStat* pEntries, int nCount, int nTimeoutMs, int nWanted)
{
    DTcpProbe probe;
    return probe.CheckTcpConnect(pEntries, nCount, nTimeoutMs, nWanted);
}

int DTcpProbe::CheckTcpConnect(RemoteAddrStat* pEntries, int nCount, int nTimeoutMs, int nWanted)
{
    if (!pEntries || nCount <= 0)
        return 0;
    for (int i = 0; i < nCount; ++i)
        pEntries[i].reachable = false;

    const Deadline deadline(nTimeoutMs);
    Dialer dialer;
    {
        const std::lock_guard lock(m_mutex);
        if (m_bCancelled)
            return 0;
        m_pDialer = &dialer;
    }
    std::vector<const Progress*> attempts;
    attempts.reserve(nCount);
    for (int i = 0; i < nCount; ++i)
        attempts.push_back(Probe(dialer, pEntries[i]));
    dialer.RunUntil(deadline, [&] { return AreFirstKnown(attempts, nWanted); });
    {
        const std::lock_guard lock(m_mutex);
        m_pDialer = nullptr;
        if (m_bCancelled)
            return 0;
    }

    int nReachable = 0;
    for (int i = 0; i < nCount; ++i) {
        pEntries[i].reachable = *attempts[i] == Progress::Connected;
        nReachable += pEntries[i].reachable ? 1 : 0;
    }
    return nReachable;
}

void DTcpProbe::Cancel()
{
    const std::lock_guard lock(m_mutex);
    m_bCancelled = true;
    if (m_pDialer)
        m_pDialer->Stop();
}

DInProcessServer::DInProcessServer(std::string strHost, int nPort) : m_address(std::move(strHost), nPort)
{
    auto& servers = Immortal<InProcessServers>();
    const std::lock_guard lock(servers.mutex);
    servers.addresses.insert(m_address);
}

DInProcessServer::~DInProcessServer()
{
    auto& servers = Immortal<InProcessServers>();
    const std::lock_guard lock(servers.mutex);
    servers.addresses.erase(servers.addresses.find(m_address));
}

} // namespace tevo
