#include <tevo/DNetUtil.h>

#include "Dialer.h"

#include <tevo/Text.h>

namespace tevo {

namespace {

/// Whether no attempt still under way could be among the first nWanted that connect.
bool AreFirstKnown(const std::vector<const Dialer::Attempt*>& attempts, int nWanted)
{
    for (const Dialer::Attempt* pAttempt : attempts) {
        if (pAttempt->progress == Dialer::Progress::Pending)
            return false;
        if (pAttempt->progress == Dialer::Progress::Connected && --nWanted == 0)
            break;
    }
    return true;
}

} // namespace

int DNetUtil::CheckTcpConnect(RemoteAddrStat* pEntries, int nCount, int nTimeoutMs, int nWanted)
{
    if (!pEntries || nCount <= 0)
        return 0;

    const Deadline deadline(nTimeoutMs);
    Dialer dialer;
    std::vector<const Dialer::Attempt*> attempts;
    attempts.reserve(nCount);
    for (int i = 0; i < nCount; ++i)
        attempts.push_back(&dialer.Dial(TextOf(pEntries[i].addr), pEntries[i].port));
    dialer.RunUntil(deadline, [&] { return AreFirstKnown(attempts, nWanted); });

    int nReachable = 0;
    for (int i = 0; i < nCount; ++i) {
        pEntries[i].reachable = attempts[i]->progress == Dialer::Progress::Connected;
        nReachable += pEntries[i].reachable ? 1 : 0;
    }
    return nReachable;
}

} // namespace tevo
