#pragma once

#include "Common/CallbackScope.h"
#include "Common/ScopeExit.h"

#include <orvex/ORVEX_Core_Error.h>
#include <tevo/Deadline.h>

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>

/// The closes of streams and calls that are under way, each under the key of what it closes.
///
/// The application frees a stream's user pointer once any close of it has returned. So a close that finds
/// another close of the same stream under way waits for that one, which may itself be waiting for the
/// stream's callback, and then for the callback; it does not return while either still runs.
///
/// A close runs inside a CallbackScope of its own, so that a WaitPermit tells whether waiting for it could
/// ever end: it could not from the stream's own callback, which the close waits for, nor from a callback
/// that the close, or one that it waits for, is waiting for. Such a thread gives 1017 at once; any other
/// waits, for as long as its own time-out allows.
template <class Key>
class ClosesUnderWay
{
public:
    /// What a close does that has waited for another one.
    enum class AfterAnother
    {
        CloseWhatIsLeft, // runs `close` all the same: the other may have failed and left the stream open
        GiveWay,         // gives 1017: the other has ended the session whatever its result
    };

    /// How a close is made.
    struct Caller
    {
        int nTimeout;                    // of the whole close, the wait for another one included
        bool bInsideItsCallback = false; // on a thread that runs a callback of the stream itself
    };

    /// Runs `close` with the time that is left, one close of a key at a time. `close` gives its result, or
    /// nothing when there is no longer anything to close under the key; the result is then 1017, once
    /// `waitForCallback` has returned, which a thread that must not wait skips. 1010 when the other close
    /// has not ended within the time-out: the stream is still in use.
    template <class Close, class WaitForCallback>
    int Run(const Key& key, AfterAnother after, Caller caller, Close close, WaitForCallback waitForCallback)
    {
        const tevo::Deadline deadline(caller.nTimeout);
        std::optional<int> nRet;
        for (;;) {
            if (const Claimed* pClaimed = Claim(key)) {
                const CallbackScope closing(pClaimed); // whoever waits for this close, waits for this thread
                const ScopeExit release([&] { Release(key); });
                nRet = close(deadline.RemainingMs());
                break;
            }
            if (caller.bInsideItsCallback)
                return ORVEX_CORE_ERROR_INVALID_SEQ;
            const Waited waited = WaitForTheOther(key, deadline);
            if (waited == Waited::NotPermitted)
                return ORVEX_CORE_ERROR_INVALID_SEQ;
            if (waited == Waited::TimedOut)
                return ORVEX_CORE_ERROR_TIMEOUT;
            if (after == AfterAnother::GiveWay)
                break;
        }
        if (nRet)
            return *nRet;
        waitForCallback();
        return ORVEX_CORE_ERROR_INVALID_SEQ;
    }

private:
    /// One close under way. Its address names it in the CallbackScope of the closing thread.
    struct Claimed
    {
        uint64_t nNumber; // tells it from a later close of the same key
    };

    enum class Waited
    {
        Ended,
        TimedOut,
        NotPermitted,
    };

    const Claimed* Claim(const Key& key)
    {
        const std::lock_guard lock(m_mutex);
        const auto [entry, bNew] = m_underWay.try_emplace(key, Claimed{++m_nCloses});
        return bNew ? &entry->second : nullptr;
    }

    void Release(const Key& key)
    {
        const std::lock_guard lock(m_mutex);
        m_underWay.erase(key);
        m_ended.notify_all();
    }

    Waited WaitForTheOther(const Key& key, const tevo::Deadline& deadline)
    {
        uint64_t nOther = 0;
        const Claimed* pOther = nullptr;
        {
            const std::lock_guard lock(m_mutex);
            const auto found = m_underWay.find(key);
            if (found == m_underWay.end())
                return Waited::Ended;
            nOther = found->second.nNumber;
            pOther = &found->second;
        }
        // Asked outside the mutex, which is innermost. The other close may end meanwhile, and its address go
        // to a later close: the permit then covers a wait that is shorter, or none.
        const WaitPermit permit(pOther);
        if (!permit)
            return Waited::NotPermitted;
        std::unique_lock lock(m_mutex);
        const bool bEnded = m_ended.wait_until(lock, deadline.End(), [&] {
            const auto now = m_underWay.find(key);
            return now == m_underWay.end() || now->second.nNumber != nOther;
        });
        return bEnded ? Waited::Ended : Waited::TimedOut;
    }

    std::mutex m_mutex; // innermost: nothing is called under it
    std::condition_variable m_ended;
    std::map<Key, Claimed> m_underWay; // a node stays in place while its close is under way
    uint64_t m_nCloses = 0;
};
