#pragma once

#include "Common/CallbackScope.h"
#include "Common/ScopeExit.h"

#include <orvex/ORVEX_Core_Error.h>

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>

/// The closes of streams and calls that are under way, each under the key of what it closes.
///
/// The application frees a stream's user pointer once any close of it has returned. So a close that finds
/// another close of the same stream under way waits for that one, which may itself be waiting for the
/// stream's callback, and then for the callback; it does not return while either still runs. A thread inside
/// one of the library's callbacks does not wait but gives 1017 at once: the close under way may be waiting
/// for that very callback, or for one that waits for it. So nobody ever waits for a thread that waits here,
/// and the closes need no permits of their own.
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

    /// Runs `close`, one close of a key at a time. `close` gives its result, or nothing when there is no
    /// longer anything to close under the key; the result is then 1017, once `waitForCallback` has
    /// returned, which a thread that must not wait skips.
    template <class Close, class WaitForCallback>
    int Run(const Key& key, AfterAnother after, Close close, WaitForCallback waitForCallback)
    {
        const bool bMayWait = !CallbackScope::IsInsideAny();
        bool bClaimed = false;
        while (!(bClaimed = Claim(key))) {
            if (!bMayWait)
                return ORVEX_CORE_ERROR_INVALID_SEQ;
            WaitForTheOther(key);
            if (after == AfterAnother::GiveWay)
                break;
        }
        std::optional<int> nRet;
        if (bClaimed) {
            const ScopeExit release([&] { Release(key); });
            nRet = close();
        }
        if (nRet)
            return *nRet;
        waitForCallback();
        return ORVEX_CORE_ERROR_INVALID_SEQ;
    }

private:
    bool Claim(const Key& key)
    {
        const std::lock_guard lock(m_mutex);
        return m_underWay.try_emplace(key, ++m_nCloses).second;
    }

    void Release(const Key& key)
    {
        const std::lock_guard lock(m_mutex);
        m_underWay.erase(key);
        m_ended.notify_all();
    }

    void WaitForTheOther(const Key& key)
    {
        std::unique_lock lock(m_mutex);
        const auto found = m_underWay.find(key);
        if (found == m_underWay.end())
            return;
        const uint64_t nOther = found->second;
        m_ended.wait(lock, [&] {
            const auto now = m_underWay.find(key);
            return now == m_underWay.end() || now->second != nOther;
        });
    }

    std::mutex m_mutex; // innermost: nothing is called under it
    std::condition_variable m_ended;
    std::map<Key, uint64_t> m_underWay; // the number of each close, which tells it from a later one
    uint64_t m_nCloses = 0;
};
