#pragma once

#include "Common/CallbackLock.h"
#include "MessageStore/ResultStores.h"

#include <Calyx/FuncBase.h>
#include <orvex/define/talk.h>

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

// The ways of the audio of talks and calls: from the platform to the application, and back.

/// An application's media callback with its user pointer.
struct MediaReceiver
{
    fMediaDataCallback pFun = nullptr;
    void* pUser = nullptr;
};

/// A block as the platform delivers it, valid during its callback.
struct MediaBlock
{
    int nSeq;
    Orvex::orvex_media_func_e kind;
    const char* szNodeId;
    int nParamVal;
    char* pData;
    int nLen;
};

/// Which registration wrote an entry, so that a start that fails withdraws its own and never a newer one.
using MediaTicket = uint64_t;

/// The kinds of session whose receivers are registered by number. The platform may number each kind on its
/// own, so one number may stand for a session of each kind at once; each kind has a forwarder of its own.
enum class MediaUse : uint8_t
{
    Talk,      // by talk sequence
    Broadcast, // by broadcast sequence
    Intercom,  // by the audio and the video session id of each call
};

/// The receivers of talks, broadcasts and intercom calls, each kind apart.
///
/// Each session's receiver runs under a lock of its own, so after a change the old one is neither running nor
/// called again, and nothing waits for the receivers of other sessions. The map's mutex is held to look up
/// and change the map only.
class MediaRegistry
{
public:
    MediaTicket Register(MediaUse use, uint32_t nSession, MediaReceiver receiver);
    /// Ends the session's receiver, and returns once none of its callbacks runs, an earlier stop's included,
    /// but for one that waits for this thread.
    void Remove(MediaUse use, uint32_t nSession);
    /// Removes the entry only while it is still the one that this ticket wrote.
    void Withdraw(MediaUse use, uint32_t nSession, MediaTicket ticket);
    /// Returns when no receiver of the session runs, but for one that waits for this thread.
    void WaitForCallback(MediaUse use, uint32_t nSession);
    /// The same for every removed session of that kind.
    void WaitForEndedCallbacks(MediaUse use);
    /// Whether this thread runs a receiver of the session, current or removed.
    bool IsInsideCallbackOf(MediaUse use, uint32_t nSession);

    /// A block of an unknown session is dropped.
    void Forward(MediaUse use, int nPDLLHandle, const MediaBlock& block);

private:
    using Key = std::pair<MediaUse, uint32_t>;
    struct Entry
    {
        CallbackLock lock; // held while the receiver runs
        MediaReceiver receiver;
        MediaTicket ticket = 0;
        bool bEnded = false; // under the lock: set once, and then the receiver is not called again
    };
    using EntryPtr = std::shared_ptr<Entry>;

    /// Out of the map already: waits for its running receiver, and lets none begin.
    void End(const Key& key, const EntryPtr& pEntry);
    /// The current and the removed entries of a session, or of all sessions of a kind.
    std::vector<EntryPtr> EntriesOf(MediaUse use, std::optional<uint32_t> nSession);

    std::mutex m_mutex;
    std::map<Key, EntryPtr> m_entries;
    std::multimap<Key, std::weak_ptr<Entry>> m_ended; // alive while a forwarder still holds one
    MediaTicket m_nLastTicket = 0;
};

/// The one receiver of all group calls, under a lock that is held in the same way.
///
/// It is set before a call has its sequence, so it is the ended calls that are listed. The list is bounded:
/// by the time a call drops out of it, the platform has long been silent on that call.
///
/// The receiver is that of the newest start whose call has neither failed nor been stopped. A start that
/// fails, or a stop, gives the slot back to the one before it, or to none, so the callback of a failed
/// start or a stopped call is never called once that start or stop has returned.
class CallMediaSlot
{
public:
    /// For a start that is about to be sent.
    MediaTicket Set(MediaReceiver receiver);
    /// The start has begun its call: its receiver stays until the call is stopped.
    void Keep(MediaTicket ticket, int nCallSeq);
    /// The start has failed, and the call that it may have begun on the platform (-1: none) stays silent.
    void Withdraw(MediaTicket ticket, int nCallSeq);
    void MarkBegun(int nCallSeq) { m_endedCalls.Take(nCallSeq); }
    /// The call is stopped: it stays silent, and its receiver goes.
    void MarkEnded(int nCallSeq);

    void Forward(int nPDLLHandle, const MediaBlock& block);

    /// Returns when no receiver runs, but for one that waits for this thread.
    void WaitForCallback() { const CallbackLock::Guard guard(m_mtxReceiver); }
    /// Whether this thread runs a receiver.
    bool IsInsideCallback() const { return m_mtxReceiver.IsHeldHere(); }

private:
    struct Receiver
    {
        MediaTicket ticket;
        MediaReceiver receiver;
        std::optional<int> nCallSeq; // once its start has begun the call
    };

    CallbackLock m_mtxReceiver;
    // The newest last: the starts under way and the calls that they began, until each fails or is stopped.
    std::deque<Receiver> m_receivers;
    MediaTicket m_nLastTicket = 0;
    KeyedStore<int, bool> m_endedCalls;
};

/// A module's audio send function, and the user parameters that were fetched with it.
class AudioSender
{
public:
    struct Fetched
    {
        Orvex::fAudioDataCallback pFun = nullptr;
        AudioUserParam_t* pUser = nullptr;
        int nResult = 0; // of the module's operation
    };

    /// Runs a module's fetch operation with a new user parameter.
    template <class Module>
    Fetched Fetch(Module& module, int (Module::*fetch)(Orvex::fAudioDataCallback&, void*))
    {
        const std::lock_guard lock(m_mutex);
        m_latest.pUser = &m_users.emplace_back();
        m_latest.nResult = (module.*fetch)(m_latest.pFun, m_latest.pUser);
        return m_latest;
    }

    Fetched Latest() const
    {
        const std::lock_guard lock(m_mutex);
        return m_latest;
    }

private:
    mutable std::mutex m_mutex;
    Fetched m_latest;
    // All stay in place: the application may still send with any of them.
    std::deque<AudioUserParam_t> m_users;
};
