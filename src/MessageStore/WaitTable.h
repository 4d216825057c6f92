#pragma once

#include "MessageStore/ResultStores.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

/// Turns the platform's asynchronous answers into blocking calls, and owns what each answer carried until
/// its caller is done with it.
///
/// A wait gives the answer's result, 1011 when that is negative, 1010 when none came in time, and 1035 when
/// it was cancelled. The wait's own record is the only authority on whether a sequence is awaited:
/// - An answer is taken in once (`AnswerIntake`): the first for a sequence that a wait holds is the one its
///   caller gets, for its result and for what it carried; any later one changes nothing.
/// - The platform picks most sequences as it sends, so an answer may come before its caller's wait begins.
///   Each exported call therefore opens a `Call` before it sends anything, and an answer that finds no wait
///   is held for the calls under way when it came: taken by the first of them that waits for its sequence,
///   and dropped once they have all ended. An answer that comes while no call is under way, late or for a
///   sequence never sent, is dropped with all it carried, and counted in the log.
/// - What an answer carried is registered with its record, and leaves the answer stores when the call that
///   waited for it ends, or at once when its wait ended without it. So memory grows with the calls that run,
///   and no bound ever drops an answer that a caller awaits.
class WaitTable
{
    struct EventInfo;
    struct Stripe;

    // An answer taken in before any wait held its sequence, for the calls under way when it came.
    struct Early
    {
        uint64_t nStamp = 0; // the first ticket that was not taken yet when it came
        uint64_t nAnswer = 0;
        std::optional<int> nRet; // once the worker has handed it on
        std::vector<AnswerRelease> releases;
    };
    using Helds = std::multimap<int, Early>;

public:
    WaitTable();
    virtual ~WaitTable();

    WaitTable(const WaitTable&) = delete;
    WaitTable& operator=(const WaitTable&) = delete;

    /// Kept for a runner that will wait for the answer of a request sent before it started, as an
    /// asynchronous login: an answer that comes in between is held for it as for a call under way.
    class Hold
    {
    public:
        explicit Hold(WaitTable& table);
        ~Hold();

        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        friend class WaitTable;
        WaitTable& m_table;
        uint64_t m_nTicket;
    };

    /// One exported call, or one run that waits for a Hold's answer, from before it sends anything until it
    /// returns. What its waits' answers carried is released when it ends. Opened and ended on one thread.
    class Call final : public AnswerTaker
    {
    public:
        explicit Call(WaitTable& table);
        Call(WaitTable& table, const Hold& hold);
        ~Call() override;

        Call(const Call&) = delete;
        Call& operator=(const Call&) = delete;

    private:
        friend class WaitTable;
        uint64_t TakenHere(int nSeq) const override;

        WaitTable& m_table;
        const uint64_t m_nTicket;
        const bool m_bOwnTicket;
        Call* const m_pOuter; // this thread's call that was current before this one
        std::vector<AnswerRelease> m_releases;
        std::vector<std::pair<int, uint64_t>> m_taken; // the answers that its waits took, by sequence
        std::vector<int> m_kept; // the sequences of those whose data it keeps until its end
    };

    /// A wait record, from before its request goes out or from its send until the wait ends.
    class Reservation
    {
    public:
        ~Reservation();

        Reservation(const Reservation&) = delete;
        Reservation& operator=(const Reservation&) = delete;

    private:
        friend class WaitTable;
        Reservation(WaitTable& table, std::shared_ptr<EventInfo> pRecord)
            : m_table(table), m_pRecord(std::move(pRecord))
        {}

        WaitTable& m_table;
        const std::shared_ptr<EventInfo> m_pRecord;
    };

    /// Taking in one answer, on the thread that delivers it, or on the worker with the decision that the
    /// intake took, which the worker's message carries. While it lives, the answer stores keep what this
    /// answer carries under its sequence only if it is the one that its caller gets.
    class AnswerIntake final : public IntakeScope
    {
    public:
        enum class When
        {
            AtOnce,         ///< an answer
            WhenAskedAbout, ///< a notification, which only a store or an acknowledgement makes an answer
        };

        /// Decides for a message that comes in under this sequence.
        AnswerIntake(WaitTable& table, int nSeq, When when = When::AtOnce);
        /// Resumes the decision that was taken when the answer came in (nAnswer 0: refused).
        AnswerIntake(WaitTable& table, int nSeq, uint64_t nAnswer);

        /// Names the answer that was taken in, for the worker's message; 0 when it was refused.
        uint64_t Answer() { return AnswerHere(m_nSeq, true); }

    private:
        uint64_t AnswerHere(int nSeq, bool bDecide) override;
        void KeepHere(const AnswerRelease& release) override;
        bool IsAwaitedHere(int nSeq) const override { return m_table.IsAwaited(nSeq); }

        WaitTable& m_table;
        const int m_nSeq;
        bool m_bDecided = false;
        uint64_t m_nAnswer = 0;
    };

    /// Waits for the answer to a request that has been sent.
    int WaitTime(int nTimeout, int nSeq);

    /// For a request that is given its sequence: reserve, send, then wait. An answer that came before the
    /// reservation belongs to no request of this caller.
    [[nodiscard]] Reservation CreateEventBySequence(int nSeq) { return Reserve(nSeq, true); }
    int WaitTimeOut(int nTimeout, const Reservation& reservation);

    /// 0, or 1017 when nobody waits for this sequence.
    int CancelWaitTime(int nSeq);

    /// Ends every wait with 1035, and every later one at once, but for those whose answer has come. For the
    /// tear-down, which must not wait for a platform that has gone silent.
    void CancelAll();

    /// Hands the result of the answer that the intake took in (nAnswer) to its wait, on the worker. True when
    /// a wait took it; false for an answer held for a wait that has not begun, and for one that was refused.
    bool SetEventBySeq(int nSeq, int nRet, uint64_t nAnswer);

    /// Whether a wait holds this sequence, or an answer to it is held for a call under way.
    bool IsAwaited(int nSeq) const;

protected:
    /// Whether the calling thread is the one that hands the answers to the waits: a wait there would end
    /// only by its time-out, so it ends at once with 1035, unless its answer has come.
    virtual bool IsAnsweringThread() const { return false; }

private:
    // Each sequence belongs to one stripe, which holds its records and held answers whole under its own
    // mutex; the stripes only spread the lock.
    static constexpr size_t kStripes = 16;
    // The calls under way, spread by thread so that their registration contends little.
    static constexpr size_t kCallShards = 64;
    /// A last defence against a platform that answers what nobody asked while a call runs long.
    static constexpr size_t kMaxEarly = 2048;
    /// Idle records kept for reuse in each stripe.
    static constexpr size_t kSpareRecords = 8;

    using Lock = std::unique_lock<std::mutex>;

    Reservation Reserve(int nSeq, bool bBeforeRequest);
    void EndReservation(const std::shared_ptr<EventInfo>& pRecord);
    uint64_t Admit(int nSeq);
    bool DropOldest(Stripe& stripe, Helds::iterator added, std::vector<AnswerRelease>& releases);
    bool KeepForCall(Stripe& stripe, Call& call, int nSeq, std::vector<AnswerRelease>& releases);
    static bool Append(std::vector<AnswerRelease>& releases, const AnswerRelease& release);
    void Attach(int nSeq, uint64_t nAnswer, const AnswerRelease& release);

    uint64_t OpenTicket();
    void CloseTicket(uint64_t nTicket);
    /// The oldest ticket of a call under way, or UINT64_MAX.
    uint64_t OldestTicket();
    /// Drops the held answers that no call under way can take.
    void Sweep();

    Stripe& StripeOf(int nSeq) { return *m_stripes[size_t(uint32_t(nSeq)) % kStripes]; }
    const Stripe& StripeOf(int nSeq) const { return *m_stripes[size_t(uint32_t(nSeq)) % kStripes]; }
    Call* CurrentCall() const;
    static void Release(std::vector<AnswerRelease>& releases);
    static void Release(Helds& helds);
    static void Wake(Lock& lock, const std::shared_ptr<EventInfo>& pRecord, int nRet);

    struct alignas(64) CallShard
    {
        std::mutex mutex;
        std::vector<uint64_t> tickets; // of the calls under way on this shard's threads
    };

    std::array<std::unique_ptr<Stripe>, kStripes> m_stripes;
    std::array<CallShard, kCallShards> m_calls;
    std::atomic<uint64_t> m_nNextTicket{1};  // taken under a shard's mutex
    std::atomic<size_t> m_nCallsUnderWay{0}; // changed under a shard's mutex
    std::atomic<size_t> m_nEarly{0};         // answers held for calls under way
    std::atomic<uint64_t> m_nLastAnswer{0};
    std::atomic<uint64_t> m_nDropped{0}; // answers that no wait held
    std::atomic<bool> m_bCancelledAll{false};
};
