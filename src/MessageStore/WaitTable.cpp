#include "MessageStore/WaitTable.h"

#include <orvex/ORVEX_Core_Error.h>
#include <tevo/DPrintLog.h>
#include <tevo/Deadline.h>

#include <algorithm>
#include <map>
#include <unordered_set>

// The record of one wait. Its mutex is the stripe's.
struct WaitTable::EventInfo
{
    std::condition_variable m_event;
    int m_nMsgSeq = 0;
    std::optional<int> m_nRet; // the first result holds: a cancellation, or the taken answer's
    uint64_t m_nAnswer = 0;    // the answer taken in for it, or 0
    bool m_bAnswered = false;  // m_nRet is that answer's
    std::vector<AnswerRelease> m_releases;
};

struct WaitTable::Stripe
{
    mutable std::mutex mutex;
    std::unordered_multimap<int, std::shared_ptr<EventInfo>> waits; // by sequence, while the wait runs
    std::multimap<int, Early> early;    // by sequence, in the order in which they came
    std::unordered_multiset<int> taken; // ended by their answer, whose data waits for its call's end
    std::vector<std::shared_ptr<EventInfo>>
        spare; // its room is reserved, so that a wait's end allocates nothing

    Stripe() { spare.reserve(kSpareRecords); }
};

namespace {

/// This thread's innermost call, for whichever table it belongs to.
WaitTable::Call*& InnermostCall()
{
    static thread_local WaitTable::Call* t_pCall = nullptr;
    return t_pCall;
}

} // namespace

WaitTable::WaitTable()
{
    for (auto& pStripe : m_stripes)
        pStripe = std::make_unique<Stripe>();
}

// What held answers carried is not released here: their stores go with this table.
WaitTable::~WaitTable() = default;

// ---- Calls under way

uint64_t WaitTable::OpenTicket()
{
    CallShard& shard = m_calls[ThisThreadNumber() % kCallShards];
    const std::lock_guard lock(shard.mutex);
    // Under the shard's mutex, so that a sweep that has read a later ticket finds this one in its shard.
    const uint64_t nTicket = m_nNextTicket.fetch_add(1);
    shard.tickets.push_back(nTicket);
    m_nCallsUnderWay.fetch_add(1);
    return nTicket;
}

void WaitTable::CloseTicket(uint64_t nTicket)
{
    {
        CallShard& shard = m_calls[ThisThreadNumber() % kCallShards];
        const std::lock_guard lock(shard.mutex);
        const auto found = std::find(shard.tickets.begin(), shard.tickets.end(), nTicket);
        if (found != shard.tickets.end()) {
            *found = shard.tickets.back();
            shard.tickets.pop_back();
        }
        m_nCallsUnderWay.fetch_sub(1);
    }
    if (m_nEarly.load() > 0)
        Sweep();
}

uint64_t WaitTable::OldestTicket()
{
    uint64_t nOldest = UINT64_MAX;
    for (CallShard& shard : m_calls) {
        const std::lock_guard lock(shard.mutex);
        for (const uint64_t nTicket : shard.tickets)
            nOldest = std::min(nOldest, nTicket);
    }
    return nOldest;
}

// An answer held since stamp S may be taken by a call whose ticket is older than S. A ticket older than the
// counter read here was taken, and put in its shard, before that read, so the scan sees it if it is still
// under way.
void WaitTable::Sweep()
{
    const uint64_t nNext = m_nNextTicket.load();
    const uint64_t nOldest = OldestTicket();
    Helds dropped; // moved node by node, which allocates nothing: a call's end runs this
    for (auto& pStripe : m_stripes) {
        const Lock lock(pStripe->mutex);
        for (auto it = pStripe->early.begin(); it != pStripe->early.end();) {
            const auto next = std::next(it);
            if (it->second.nStamp < nNext && it->second.nStamp <= nOldest)
                dropped.insert(pStripe->early.extract(it));
            it = next;
        }
    }
    if (dropped.empty())
        return;
    m_nEarly.fetch_sub(dropped.size());
    const uint64_t nAll = m_nDropped.fetch_add(dropped.size()) + dropped.size();
    TEVO_LOG_DEBUG("dropped %zu answers that no wait took, %llu in all", dropped.size(),
                   static_cast<unsigned long long>(nAll));
    Release(dropped);
}

WaitTable::Hold::Hold(WaitTable& table) : m_table(table), m_nTicket(table.OpenTicket()) {}

WaitTable::Hold::~Hold()
{
    m_table.CloseTicket(m_nTicket);
}

WaitTable::Call::Call(WaitTable& table)
    : m_table(table), m_nTicket(table.OpenTicket()), m_bOwnTicket(true), m_pOuter(InnermostCall())
{
    InnermostCall() = this;
}

WaitTable::Call::Call(WaitTable& table, const Hold& hold)
    : m_table(table), m_nTicket(hold.m_nTicket), m_bOwnTicket(false), m_pOuter(InnermostCall())
{
    InnermostCall() = this;
}

WaitTable::Call::~Call()
{
    InnermostCall() = m_pOuter;
    Release(m_releases);
    for (const int nSeq : m_kept) {
        Stripe& stripe = m_table.StripeOf(nSeq);
        const Lock lock(stripe.mutex);
        stripe.taken.erase(stripe.taken.find(nSeq));
    }
    if (m_bOwnTicket)
        m_table.CloseTicket(m_nTicket);
}

uint64_t WaitTable::Call::TakenHere(int nSeq) const
{
    for (auto it = m_taken.rbegin(); it != m_taken.rend(); ++it) {
        if (it->first == nSeq)
            return it->second;
    }
    return 0;
}

WaitTable::Call* WaitTable::CurrentCall() const
{
    for (Call* pCall = InnermostCall(); pCall; pCall = pCall->m_pOuter) {
        if (&pCall->m_table == this)
            return pCall;
    }
    return nullptr;
}

void WaitTable::Release(std::vector<AnswerRelease>& releases)
{
    for (const AnswerRelease& release : releases)
        release();
    releases.clear();
}

void WaitTable::Release(Helds& helds)
{
    for (auto& [nSeq, early] : helds)
        Release(early.releases);
    helds.clear();
}

// ---- Waits

int WaitTable::WaitTime(int nTimeout, int nSeq)
{
    return WaitTimeOut(nTimeout, Reserve(nSeq, false));
}

WaitTable::Reservation WaitTable::Reserve(int nSeq, bool bBeforeRequest)
{
    const Call* pCall = CurrentCall();
    Helds stale;
    Stripe& stripe = StripeOf(nSeq);
    Lock lock(stripe.mutex);
    std::shared_ptr<EventInfo> pRecord;
    if (stripe.spare.empty()) {
        pRecord = std::make_shared<EventInfo>();
    } else {
        pRecord = std::move(stripe.spare.back());
        stripe.spare.pop_back();
    }
    pRecord->m_nMsgSeq = nSeq;
    pRecord->m_nRet.reset();
    pRecord->m_nAnswer = 0;
    pRecord->m_bAnswered = false;
    stripe.waits.emplace(nSeq, pRecord); // first, as what follows allocates nothing and so cannot fail

    // Before the request goes out nothing can answer it; otherwise an answer is this call's only if it came
    // while this call was under way, and of those the first holds. The others are nobody's now.
    const auto held = stripe.early.equal_range(nSeq);
    bool bTaken = false;
    for (auto it = held.first; it != held.second;) {
        const auto next = std::next(it);
        Early& early = it->second;
        const bool bOurs = !bBeforeRequest && (!pCall || pCall->m_nTicket < early.nStamp);
        if (bOurs && !bTaken) {
            bTaken = true;
            pRecord->m_nAnswer = early.nAnswer;
            pRecord->m_nRet = early.nRet;
            pRecord->m_bAnswered = early.nRet.has_value();
            pRecord->m_releases = std::move(early.releases);
        }
        stale.insert(stripe.early.extract(it));
        m_nEarly.fetch_sub(1);
        it = next;
    }
    if (m_bCancelledAll.load() && !pRecord->m_nRet)
        pRecord->m_nRet = ORVEX_CORE_ERROR_CANCELED;
    lock.unlock();
    Release(stale);
    return {*this, std::move(pRecord)};
}

WaitTable::Reservation::~Reservation()
{
    m_table.EndReservation(m_pRecord);
}

// A caller that its answer woke may still be taking what the answer carried: that goes with its call. An
// answer that comes later finds no wait.
void WaitTable::EndReservation(const std::shared_ptr<EventInfo>& pRecord)
{
    std::vector<AnswerRelease> releases;
    Call* const pThisCall = CurrentCall();
    Call* pCall = nullptr;
    {
        Stripe& stripe = StripeOf(pRecord->m_nMsgSeq);
        const Lock lock(stripe.mutex);
        if (pRecord->m_bAnswered)
            pCall = pThisCall;
        const auto range = stripe.waits.equal_range(pRecord->m_nMsgSeq);
        for (auto it = range.first; it != range.second; ++it) {
            if (it->second == pRecord) {
                stripe.waits.erase(it);
                break;
            }
        }
        releases.swap(pRecord->m_releases);
        if (pCall && !releases.empty() && !KeepForCall(stripe, *pCall, pRecord->m_nMsgSeq, releases))
            pCall = nullptr;
        if (stripe.spare.size() < kSpareRecords && stripe.spare.capacity() > stripe.spare.size())
            stripe.spare.push_back(pRecord);
    }
    if (!pCall)
        Release(releases);
}

// Still awaited, for the store's bounds, until its call has taken what it needs. This runs as a reservation
// ends: where there is no memory to note it, the answer's data goes at once.
bool WaitTable::KeepForCall(Stripe& stripe, Call& call, int nSeq, std::vector<AnswerRelease>& releases)
{
    try {
        call.m_releases.reserve(call.m_releases.size() + releases.size());
        call.m_kept.reserve(call.m_kept.size() + 1);
        stripe.taken.insert(nSeq);
    } catch (const std::bad_alloc&) {
        return false;
    }
    call.m_kept.push_back(nSeq);
    call.m_releases.insert(call.m_releases.end(), releases.begin(), releases.end());
    releases.clear();
    return true;
}

int WaitTable::WaitTimeOut(int nTimeout, const Reservation& reservation)
{
    const tevo::Deadline deadline(nTimeout);
    EventInfo& record = *reservation.m_pRecord;
    Lock lock(StripeOf(record.m_nMsgSeq).mutex);
    if ((m_bCancelledAll.load() || IsAnsweringThread()) && !record.m_nRet)
        record.m_nRet = ORVEX_CORE_ERROR_CANCELED;
    if (!record.m_event.wait_until(lock, deadline.End(), [&] { return record.m_nRet.has_value(); }))
        return ORVEX_CORE_ERROR_TIMEOUT;
    if (record.m_bAnswered) {
        // What the answer carried is this thread's to take from the stores.
        if (Call* pCall = CurrentCall())
            pCall->m_taken.emplace_back(record.m_nMsgSeq, record.m_nAnswer);
    }
    return *record.m_nRet < 0 ? ORVEX_CORE_ERROR_SYNCFUN_ERROR : *record.m_nRet;
}

int WaitTable::CancelWaitTime(int nSeq)
{
    Stripe& stripe = StripeOf(nSeq);
    Lock lock(stripe.mutex);
    const auto range = stripe.waits.equal_range(nSeq);
    for (auto it = range.first; it != range.second; ++it) {
        if (!it->second->m_nRet) {
            const std::shared_ptr<EventInfo> pRecord = it->second;
            Wake(lock, pRecord, ORVEX_CORE_ERROR_CANCELED);
            return ORVEX_RET_SUCCESS;
        }
    }
    return ORVEX_CORE_ERROR_INVALID_SEQ;
}

void WaitTable::CancelAll()
{
    m_bCancelledAll.store(true);
    std::vector<std::shared_ptr<EventInfo>> vecWaiting;
    for (auto& pStripe : m_stripes) {
        {
            const Lock lock(pStripe->mutex);
            for (const auto& [nSeq, pRecord] : pStripe->waits) {
                if (!pRecord->m_nRet) {
                    pRecord->m_nRet = ORVEX_CORE_ERROR_CANCELED;
                    vecWaiting.push_back(pRecord);
                }
            }
        }
        for (const auto& pRecord : vecWaiting)
            pRecord->m_event.notify_one();
        vecWaiting.clear();
    }
}

// ---- Answers

uint64_t WaitTable::Admit(int nSeq)
{
    std::vector<AnswerRelease> dropped;
    Stripe& stripe = StripeOf(nSeq);
    Lock lock(stripe.mutex);
    const auto range = stripe.waits.equal_range(nSeq);
    for (auto it = range.first; it != range.second; ++it) {
        EventInfo& record = *it->second;
        if (record.m_nAnswer == 0 && !record.m_nRet)
            return record.m_nAnswer = ++m_nLastAnswer;
    }
    if (range.first != range.second || m_nCallsUnderWay.load() == 0)
        return 0; // a second answer, one that comes late, or one for a sequence that nobody sent
    // A call that began after the answer held last may have sent the request of this sequence since: the two
    // are held for different calls. Otherwise this is a second answer, and the first holds.
    const uint64_t nStamp = m_nNextTicket.load();
    const auto held = stripe.early.equal_range(nSeq);
    for (auto it = held.first; it != held.second; ++it) {
        if (it->second.nStamp == nStamp)
            return 0;
    }
    const auto added = stripe.early.emplace(nSeq, Early()); // after those of its sequence
    if (m_nEarly.load() >= kMaxEarly && !DropOldest(stripe, added, dropped)) {
        stripe.early.erase(added);
        return 0;
    }
    Early& early = added->second;
    early.nStamp = nStamp;
    early.nAnswer = ++m_nLastAnswer;
    m_nEarly.fetch_add(1);
    const uint64_t nAnswer = early.nAnswer;
    lock.unlock();
    Release(dropped);
    return nAnswer;
}

// The answer held longest is the least likely to be taken: a caller takes its own as soon as its send has
// returned.
bool WaitTable::DropOldest(Stripe& stripe, Helds::iterator added, std::vector<AnswerRelease>& releases)
{
    auto oldest = stripe.early.end();
    for (auto it = stripe.early.begin(); it != stripe.early.end(); ++it) {
        if (it != added && (oldest == stripe.early.end() || it->second.nStamp < oldest->second.nStamp))
            oldest = it;
    }
    if (oldest == stripe.early.end())
        return false;
    TEVO_LOG_INFO("more than %zu answers held for calls under way: the oldest, of sequence [%d], is dropped",
                  kMaxEarly, oldest->first);
    releases = std::move(oldest->second.releases);
    stripe.early.erase(oldest);
    m_nEarly.fetch_sub(1);
    ++m_nDropped;
    return true;
}

bool WaitTable::Append(std::vector<AnswerRelease>& releases, const AnswerRelease& release)
{
    try {
        releases.push_back(release);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

void WaitTable::Attach(int nSeq, uint64_t nAnswer, const AnswerRelease& release)
{
    {
        Stripe& stripe = StripeOf(nSeq);
        const Lock lock(stripe.mutex);
        const auto range = stripe.waits.equal_range(nSeq);
        for (auto it = range.first; it != range.second; ++it) {
            if (it->second->m_nAnswer == nAnswer && Append(it->second->m_releases, release))
                return;
        }
        const auto held = stripe.early.equal_range(nSeq);
        for (auto it = held.first; it != held.second; ++it) {
            if (it->second.nAnswer == nAnswer && Append(it->second.releases, release))
                return;
        }
    }
    release(); // its wait has ended meanwhile, or there was no memory to note it
}

bool WaitTable::SetEventBySeq(int nSeq, int nRet, uint64_t nAnswer)
{
    if (nAnswer == 0) {
        TEVO_LOG_DEBUG("an answer of sequence [%d] that no wait takes: %d", nSeq, nRet);
        return false;
    }
    Stripe& stripe = StripeOf(nSeq);
    Lock lock(stripe.mutex);
    const auto range = stripe.waits.equal_range(nSeq);
    for (auto it = range.first; it != range.second; ++it) {
        if (it->second->m_nAnswer == nAnswer) {
            const std::shared_ptr<EventInfo> pRecord = it->second;
            if (pRecord->m_nRet)
                return true; // cancelled meanwhile
            pRecord->m_bAnswered = true;
            Wake(lock, pRecord, nRet);
            return true;
        }
    }
    const auto held = stripe.early.equal_range(nSeq);
    for (auto it = held.first; it != held.second; ++it) {
        if (it->second.nAnswer == nAnswer)
            it->second.nRet = nRet;
    }
    return false;
}

bool WaitTable::IsAwaited(int nSeq) const
{
    const Stripe& stripe = StripeOf(nSeq);
    const std::lock_guard lock(stripe.mutex);
    return stripe.waits.count(nSeq) != 0 || stripe.taken.count(nSeq) != 0 || stripe.early.count(nSeq) != 0;
}

// Signalled after the unlock, so that the waiter does not wake only to block on the mutex. The shared pointer
// keeps the record meanwhile, and a signal that reaches its next user is one more spurious wake-up.
void WaitTable::Wake(Lock& lock, const std::shared_ptr<EventInfo>& pRecord, int nRet)
{
    pRecord->m_nRet = nRet;
    lock.unlock();
    pRecord->m_event.notify_one();
}

// ---- Taking an answer in

WaitTable::AnswerIntake::AnswerIntake(WaitTable& table, int nSeq, When when) : m_table(table), m_nSeq(nSeq)
{
    if (when == When::AtOnce)
        AnswerHere(nSeq, true);
}

WaitTable::AnswerIntake::AnswerIntake(WaitTable& table, int nSeq, uint64_t nAnswer)
    : m_table(table), m_nSeq(nSeq), m_bDecided(true), m_nAnswer(nAnswer)
{}

uint64_t WaitTable::AnswerIntake::AnswerHere(int nSeq, bool bDecide)
{
    if (nSeq != m_nSeq)
        return 0;
    if (!m_bDecided && bDecide) {
        m_bDecided = true;
        m_nAnswer = nSeq > 0 ? m_table.Admit(nSeq) : 0; // the platform numbers its requests from 1
        if (m_nAnswer == 0) {
            const uint64_t nAll = ++m_table.m_nDropped;
            TEVO_LOG_DEBUG("an answer of sequence [%d] that no wait holds is dropped, %llu in all", nSeq,
                           static_cast<unsigned long long>(nAll));
        }
    }
    return m_nAnswer;
}

void WaitTable::AnswerIntake::KeepHere(const AnswerRelease& release)
{
    m_table.Attach(m_nSeq, m_nAnswer, release);
}
