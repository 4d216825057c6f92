#include "MessageStore/WaitTable.h"

#include <orvex/ORVEX_Core_Error.h>
#include <tevo/DPrintLog.h>
#include <tevo/Deadline.h>

#include <algorithm>

WaitTable::Reservation::~Reservation()
{
    const Lock lock(m_table.m_mtxVecEvent);
    m_record.m_bBusy = false;
    // A caller that its answer woke may still be taking what the answer carried.
    m_table.m_recentWaits.Set(m_record.m_nMsgSeq,
                              m_record.m_bAnswered ? WaitMarks::kAnsweredEnded : WaitMarks::kEnded);
    if (m_table.m_vecEvent.size() <= EVENTINOF_COUNT_MAX)
        return;
    if (m_bBeforeRequest)
        TEVO_LOG_ERROR("[TALV] m_vecEvent.size() > EVENTINOF_COUNT_MAX[%d] ",
                       static_cast<int>(EVENTINOF_COUNT_MAX));
    else
        TEVO_LOG_DEBUG("m_vecEvent.size() > EVENTINOF_COUNT_MAX(100)  current nSeq = [%d]",
                       m_record.m_nMsgSeq);
    m_table.DelEventInfo(m_record);
}

int WaitTable::WaitTime(int nTimeout, int nSeq)
{
    return WaitTimeOut(nTimeout, Reserve(nSeq, false));
}

// The record is taken and the early answers are searched under one hold of the mutex, as SetEventBySeq()
// looks for a record and holds the answer under one, so no answer falls between the two.
WaitTable::Reservation WaitTable::Reserve(int nSeq, bool bBeforeRequest)
{
    const Lock lock(m_mtxVecEvent);
    EventInfo& record = GetFreeEventInfo();
    record.m_nMsgSeq = nSeq;
    record.m_bBusy = true;
    record.m_nRet = m_earlyAnswers.Take(nSeq);
    record.m_bAnswered = record.m_nRet.has_value();
    m_recentWaits.Set(nSeq, WaitMarks::kWaiting);
    return {*this, record, bBeforeRequest};
}

int WaitTable::WaitTimeOut(int nTimeout, const Reservation& reservation)
{
    const tevo::Deadline deadline(nTimeout);
    EventInfo& record = reservation.m_record;
    Lock lock(m_mtxVecEvent);
    if ((m_bCancelledAll || IsAnsweringThread()) && !record.m_nRet)
        record.m_nRet = ORVEX_CORE_ERROR_CANCELED;
    if (!record.m_event.wait_until(lock, deadline.End(), [&] { return record.m_nRet.has_value(); }))
        return ORVEX_CORE_ERROR_TIMEOUT;
    return *record.m_nRet < 0 ? ORVEX_CORE_ERROR_SYNCFUN_ERROR : *record.m_nRet;
}

int WaitTable::CancelWaitTime(int nSeq)
{
    Lock lock(m_mtxVecEvent);
    const std::shared_ptr<EventInfo> pRecord = GetEventInfoBySeq(nSeq);
    if (!pRecord || pRecord->m_nRet)
        return ORVEX_CORE_ERROR_INVALID_SEQ;
    Wake(lock, pRecord, ORVEX_CORE_ERROR_CANCELED);
    return ORVEX_RET_SUCCESS;
}

void WaitTable::CancelAll()
{
    std::vector<std::shared_ptr<EventInfo>> vecWaiting;
    Lock lock(m_mtxVecEvent);
    m_bCancelledAll = true;
    for (const auto& pRecord : m_vecEvent) {
        if (pRecord->m_bBusy && !pRecord->m_nRet) {
            pRecord->m_nRet = ORVEX_CORE_ERROR_CANCELED;
            vecWaiting.push_back(pRecord);
        }
    }
    lock.unlock();
    for (const auto& pRecord : vecWaiting)
        pRecord->m_event.notify_one();
}

bool WaitTable::SetEventBySeq(int nSeq, int nRet)
{
    Lock lock(m_mtxVecEvent);
    const std::shared_ptr<EventInfo> pRecord = GetEventInfoBySeq(nSeq);
    if (pRecord && !pRecord->m_nRet) {
        pRecord->m_bAnswered = true;
        Wake(lock, pRecord, nRet);
    } else if (!pRecord && nSeq >= 0 && !HasEnded(nSeq)) {
        // The first answer holds, as the answer stores keep what it carried: a later one changes nothing.
        m_earlyAnswers.PutFirst(nSeq, nRet);
    }
    return pRecord != nullptr;
}

// Signalled after the unlock, so that the waiter does not wake only to block on the mutex. The shared pointer
// keeps the record meanwhile, and a signal that reaches its next user is one more spurious wake-up.
void WaitTable::Wake(Lock& lock, const std::shared_ptr<EventInfo>& pRecord, int nRet)
{
    pRecord->m_nRet = nRet;
    lock.unlock();
    pRecord->m_event.notify_one();
}

std::shared_ptr<WaitTable::EventInfo> WaitTable::GetEventInfoBySeq(int nSeq) const
{
    for (const auto& pRecord : m_vecEvent) {
        if (pRecord->m_bBusy && pRecord->m_nMsgSeq == nSeq)
            return pRecord;
    }
    return nullptr;
}

WaitTable::EventInfo& WaitTable::GetFreeEventInfo()
{
    for (const auto& pRecord : m_vecEvent) {
        if (!pRecord->m_bBusy)
            return *pRecord;
    }
    return *m_vecEvent.emplace_back(std::make_shared<EventInfo>());
}

void WaitTable::DelEventInfo(const EventInfo& record)
{
    m_vecEvent.erase(std::find_if(m_vecEvent.begin(), m_vecEvent.end(),
                                  [&](const auto& pRecord) { return pRecord.get() == &record; }));
}

bool WaitTable::HasFreeEventInfo(int nSeq)
{
    const Lock lock(m_mtxVecEvent);
    return std::any_of(m_vecEvent.begin(), m_vecEvent.end(),
                       [&](const auto& pRecord) { return !pRecord->m_bBusy && pRecord->m_nMsgSeq == nSeq; });
}
