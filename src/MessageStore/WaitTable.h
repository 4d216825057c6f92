#pragma once

#include "MessageStore/ResultStores.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

/// Turns the platform's asynchronous answers into blocking calls.
///
/// A wait gives the answer's result, 1011 when that is negative, 1010 when none came in time, and 1035 when
/// it was cancelled. An answer that is handled before its wait has begun is held for it.
class WaitTable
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
    /// answer carries. The latest sequences are remembered, far more than can be waited for at once.
    bool HasEnded(int nSeq) const { return m_endedWaits.Get(nSeq).has_value(); }

    /// For the log: whether a wait for this sequence has ended and left its record in the pool.
    bool HasFreeEventInfo(int nSeq);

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
    };
    using Lock = std::unique_lock<std::mutex>;

    Reservation Reserve(int nSeq, bool bBeforeRequest);

    // With the mutex held.
    std::shared_ptr<EventInfo> GetEventInfoBySeq(int nSeq) const;
    EventInfo& GetFreeEventInfo();
    void DelEventInfo(const EventInfo& record);
    static void Wake(Lock& lock, const std::shared_ptr<EventInfo>& pRecord, int nRet);

    std::mutex m_mtxVecEvent;
    std::vector<std::shared_ptr<EventInfo>> m_vecEvent;
    bool m_bCancelledAll = false;
    KeyedStore<int, int> m_earlyAnswers{kMaxEarlyAnswers};
    KeyedStore<int, bool> m_endedWaits{kMaxEarlyAnswers};
};
