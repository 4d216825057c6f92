#pragma once

#include <mutex>
#include <string>
#include <utility>

namespace tevo {

class Dialer;

/// How many host names a process looks up at once, for connections and probes alike. A lookup serves every
/// connection and probe that asks for its name meanwhile. Further names wait for their turn, and one whose
/// connections and probes have all ended meanwhile is not looked up. A lookup that has begun cannot be
/// interrupted: its thread ends when the name service answers.
constexpr int kMaxNameLookups = 32;

/// A server to probe, and what the probe found.
struct RemoteAddrStat
{
    char addr[46] = {}; ///< an IPv4 or IPv6 address, or a host name
    int port = 0;
    bool reachable = false;
};

class DNetUtil
{
public:
    /// Tries a TCP connection to all entries at once, on the calling thread, and marks those that took it.
    ///
    /// The list is in order of preference: the probe ends as soon as its first nWanted reachable entries are
    /// known, and at the latest after nTimeoutMs, name lookups included. An entry that has not answered by
    /// then counts as unreachable. Returns how many are marked.
    static int CheckTcpConnect(RemoteAddrStat* pEntries, int nCount, int nTimeoutMs, int nWanted);
};

/// Probes that another thread can end: CheckTcpConnect() one after the other, and Cancel().
class DTcpProbe
{
public:
    DTcpProbe() = default;
    DTcpProbe(const DTcpProbe&) = delete;
    DTcpProbe& operator=(const DTcpProbe&) = delete;

    /// As DNetUtil::CheckTcpConnect(). After Cancel() it marks nothing and returns 0 at once.
    int CheckTcpConnect(RemoteAddrStat* pEntries, int nCount, int nTimeoutMs, int nWanted);
    /// Ends the probe under way at once, and every later one. Any thread.
    void Cancel();

private:
    std::mutex m_mutex; // guards the members below
    bool m_bCancelled = false;
    Dialer* m_pDialer = nullptr; // of the probe under way
};

/// A server that is played inside this process and has no socket. While the object lives, a probe finds this
/// very host text and port reachable, without a lookup or a connection. Several may stand for one server.
class DInProcessServer
{
public:
    DInProcessServer(std::string strHost, int nPort);
    ~DInProcessServer();

    DInProcessServer(const DInProcessServer&) = delete;
    DInProcessServer& operator=(const DInProcessServer&) = delete;

private:
    const std::pair<std::string, int> m_address;
};

} // namespace tevo
