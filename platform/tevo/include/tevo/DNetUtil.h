#pragma once

namespace tevo {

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

} // namespace tevo
