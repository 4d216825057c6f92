#pragma once

#include "MessageStore/ResultStores.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

/// Turns the platform's asynchronous answers into blocking calls.
///
/// A wait gives the answer's result, 1011 when that is negative, 1010 when none came in time, and 1035 when
/// it was cancelled. An answer that is handled before its wait has begun is held for it. Under one sequence
/// the first answer holds, wherever it comes: the answer stores keep what it carried, and its result is the
/// wait's.
class WaitTable : public IWaitState
{
    struct EventInfo;

public:
    /// A wait record taken before its request is sent. It goes back to the pool with this object.
    class Reservation
    {
    public:
        ~Reservation();

        Reservation(const Reservation&) = delete;
        Reservation& operator=(const Reservation&) = delete;

    private:
        friend class WaitTable;
        Reservation(WaitTable& table, EventInfo& record, bool bBeforeRequest)
            : m_table(table), m_record(record), m_bBeforeRequest(bBeforeRequest)
        {}

        WaitTable& m_table;
        EventInfo& m_record;
        const bool m_bBeforeRequest;
    };

    /// Waits for the answer to a request that has been sent.
    int WaitTime(int nTimeout, int nSeq);

    /// For a request that is given its sequence: reserve, send, then wait.
    [[nodiscard]] Reservation CreateEventBySequence(int nSeq) { return Reserve(nSeq, true); }
    int WaitTimeOut(int nTimeout, const Reservation& reservation);

    /// 0, or 1017 when nobody waits for this sequence.
    int CancelWaitTime(int nSeq);

    /// Ends every wait with 1035, and every later one at once, but for those whose answer has come. For the
    /// tear-down, which must not wait for a platform that has gone silent.
    void CancelAll();

    /// Hands an answer's result to its wait. False when nobody was waiting.
    bool SetEventBySeq(int nSeq, int nRet);

    /// Whether a wait for this sequence has ended and none has begun since: nobody will take what a later
    /// answer carries. The latest sequences are remembered, far more than can be waited for at once. Any
    /// thread, without the mutex.
    bool HasEnded(int nSeq) const
    {
        return m_recentWaits.Is(nSeq, WaitMarks::kEnded) || m_recentWaits.Is(nSeq, WaitMarks::kAnsweredEnded);
    }
    /// Notes, on the intake's thread, that an answer has come for a sequence whose wait has not ended.
    void NoteAnswer(int nSeq) { m_recentWaits.MarkAnswered(nSeq); }
    /// Whether the caller of this sequence may still take what its answer carried: its wait runs, or the
    /// answer came before the wait began, or it woke the wait, whose caller may not have taken it yet. Any
    /// thread, without the mutex.
    bool IsAwaited(int nSeq) const override
    {
        return !m_recentWaits.Is(nSeq, WaitMarks::kEnded) && m_recentWaits.Knows(nSeq);
    }

    /// For the log: whether a wait for this sequence has ended and left its record in the pool.
    bool HasFreeEventInfo(int nSeq);

protected:
    /// Whether the calling thread is the one that hands the answers to the waits: a wait there would end
    /// only by its time-out, so it ends at once with 1035, unless its answer has come.
    virtual bool IsAnsweringThread() const { return false; }

private:
    /// Records beyond this number are deleted when their waits end. It does not limit the waits.
    static constexpr size_t EVENTINOF_COUNT_MAX = 100;
    static constexpr size_t kMaxEarlyAnswers = 4096;

    struct EventInfo
    {
        std::condition_variable m_event;
        int m_nMsgSeq = 0;
        bool m_bBusy = false;
        std::optional<int> m_nRet; // the first result holds: a second answer does not change it
        bool m_bAnswered = false;  // m_nRet is an answer's, not a cancellation's
    };
    using Lock = std::unique_lock<std::mutex>;

    Reservation Reserve(int nSeq, bool bBeforeRequest);

    // With the mutex held.
    std::shared_ptr<EventInfo> GetEventInfoBySeq(int nSeq) const;
    EventInfo& GetFreeEventInfo();
    void DelEventInfo(const EventInfo& record);
    static void Wake(Lock& lock, const std::shared_ptr<EventInfo>& pRecord, int nRet);

    /// What became of the waits for the latest sequences: one slot per sequence modulo its size, so a mark
    /// costs no allocation and no lock, and a sequence is forgotten only once a later one takes its slot.
    class WaitMarks
    {
    public:
        enum Mark : uint64_t
        {
            kWaiting = 1,
            kEnded = 2,         ///< by a time-out or a cancellation: nobody takes its answer
            kAnswered = 3,      ///< before its wait began
            kAnsweredEnded = 4, ///< by its answer
        };

        void Set(int nSeq, Mark mark)
        {
            if (nSeq >= 0)
                Slot(nSeq).store(Packed(nSeq, mark), std::memory_order_release);
        }
        /// Leaves a running or ended wait's mark as it is.
        void MarkAnswered(int nSeq)
        {
            if (nSeq < 0)
                return;
            uint64_t nOld = Slot(nSeq).load(std::memory_order_acquire);
            while (!Holds(nOld, nSeq) && !Slot(nSeq).compare_exchange_weak(nOld, Packed(nSeq, kAnswered),
                                                                           std::memory_order_acq_rel)) {
            }
        }
        /// Whether the slot holds a mark of this sequence.
        bool Knows(int nSeq) const
        {
            return nSeq >= 0 && Holds(Slot(nSeq).load(std::memory_order_acquire), nSeq);
        }
        bool Is(int nSeq, Mark mark) const
        {
            return nSeq >= 0 && Slot(nSeq).load(std::memory_order_acquire) == Packed(nSeq, mark);
        }

    private:
        static constexpr size_t kSlots = 4096; // a power of two
        static constexpr int kMarkBits = 3;
        static bool Holds(uint64_t nSlot, int nSeq)
        {
            return nSlot != 0 && nSlot >> kMarkBits == uint32_t(nSeq);
        }
        static uint64_t Packed(int nSeq, Mark mark) { return uint64_t(uint32_t(nSeq)) << kMarkBits | mark; }
        std::atomic<uint64_t>& Slot(int nSeq) { return m_slots[size_t(nSeq) & (kSlots - 1)]; }
        const std::atomic<uint64_t>& Slot(int nSeq) const { return m_slots[size_t(nSeq) & (kSlots - 1)]; }

        std::array<std::atomic<uint64_t>, kSlots> m_slots{}; // 0: no mark
    };

    std::mutex m_mtxVecEvent;
    std::vector<std::shared_ptr<EventInfo>> m_vecEvent;
    bool m_bCancelledAll = false;
    KeyedStore<int, int> m_earlyAnswers{kMaxEarlyAnswers};
    WaitMarks m_recentWaits;
};
