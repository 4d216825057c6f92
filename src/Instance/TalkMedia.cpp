#include "Instance/TalkMedia.h"

#include <algorithm>

namespace {

// The receiver is a copy, because the callback may replace or remove its own entry.
void Deliver(MediaReceiver receiver, int nPDLLHandle, const MediaBlock& block)
{
    if (receiver.pFun)
        CallApplication(receiver.pFun, nPDLLHandle, block.nSeq, block.kind, block.szNodeId, block.nParamVal,
                        block.pData, block.nLen, receiver.pUser);
}

} // namespace

MediaTicket MediaRegistry::Register(MediaUse use, uint32_t nSession, MediaReceiver receiver)
{
    const Key key{use, nSession};
    const auto pEntry = std::make_shared<Entry>();
    pEntry->receiver = receiver;
    EntryPtr pOld;
    {
        const std::lock_guard lock(m_mutex);
        pEntry->ticket = ++m_nLastTicket;
        pOld = std::exchange(m_entries[key], pEntry);
    }
    if (pOld)
        End(key, pOld);
    return pEntry->ticket;
}

void MediaRegistry::Remove(MediaUse use, uint32_t nSession)
{
    const Key key{use, nSession};
    EntryPtr pEntry;
    {
        const std::lock_guard lock(m_mutex);
        if (const auto found = m_entries.find(key); found != m_entries.end()) {
            pEntry = std::move(found->second);
            m_entries.erase(found);
        }
    }
    // Nothing left to end: an earlier stop has taken it out, and may have done so from the session's own
    // callback, which runs on. Like that stop's, this one returns only once the callback has.
    if (pEntry)
        End(key, pEntry);
    else
        WaitForCallback(use, nSession);
}

void MediaRegistry::Withdraw(MediaUse use, uint32_t nSession, MediaTicket ticket)
{
    const Key key{use, nSession};
    EntryPtr pEntry;
    {
        const std::lock_guard lock(m_mutex);
        if (const auto found = m_entries.find(key);
            found != m_entries.end() && found->second->ticket == ticket) {
            pEntry = std::move(found->second);
            m_entries.erase(found);
        }
    }
    if (pEntry)
        End(key, pEntry);
}

void MediaRegistry::End(const Key& key, const EntryPtr& pEntry)
{
    {
        const std::lock_guard lock(m_mutex);
        for (auto ended = m_ended.begin(); ended != m_ended.end();)
            ended = ended->second.expired() ? m_ended.erase(ended) : std::next(ended);
        m_ended.emplace(key, pEntry);
    }
    const CallbackLock::Guard guard(pEntry->lock);
    pEntry->bEnded = true;
}

std::vector<MediaRegistry::EntryPtr> MediaRegistry::EntriesOf(MediaUse use, std::optional<uint32_t> nSession)
{
    const auto matches = [&](const Key& key) {
        return key.first == use && (!nSession || key.second == *nSession);
    };
    std::vector<EntryPtr> entries;
    const std::lock_guard lock(m_mutex);
    for (const auto& [key, pEntry] : m_entries) {
        if (nSession && matches(key))
            entries.push_back(pEntry);
    }
    for (const auto& [key, pEnded] : m_ended) {
        if (EntryPtr pEntry = pEnded.lock(); pEntry && matches(key))
            entries.push_back(std::move(pEntry));
    }
    return entries;
}

void MediaRegistry::WaitForCallback(MediaUse use, uint32_t nSession)
{
    for (const EntryPtr& pEntry : EntriesOf(use, nSession))
        const CallbackLock::Guard guard(pEntry->lock);
}

void MediaRegistry::WaitForEndedCallbacks(MediaUse use)
{
    for (const EntryPtr& pEntry : EntriesOf(use, std::nullopt))
        const CallbackLock::Guard guard(pEntry->lock);
}

bool MediaRegistry::IsInsideCallbackOf(MediaUse use, uint32_t nSession)
{
    const std::vector<EntryPtr> entries = EntriesOf(use, nSession);
    return std::any_of(entries.begin(), entries.end(),
                       [](const EntryPtr& pEntry) { return pEntry->lock.IsHeldHere(); });
}

void MediaRegistry::Forward(MediaUse use, int nPDLLHandle, const MediaBlock& block)
{
    EntryPtr pEntry;
    {
        const std::lock_guard lock(m_mutex);
        const auto found = m_entries.find({use, static_cast<uint32_t>(block.nSeq)});
        if (found == m_entries.end())
            return;
        pEntry = found->second;
    }
    const CallbackLock::Guard guard(pEntry->lock);
    if (!pEntry->bEnded)
        Deliver(pEntry->receiver, nPDLLHandle, block);
}

namespace {

// Calls that are never stopped keep their receivers. Beyond this many the oldest goes, and its call falls
// silent once the newer ones have been stopped.
constexpr size_t kMaxCallReceivers = 1024;

} // namespace

MediaTicket CallMediaSlot::Set(MediaReceiver receiver)
{
    const CallbackLock::Guard guard(m_mtxReceiver);
    m_receivers.push_back({++m_nLastTicket, receiver, std::nullopt});
    return m_nLastTicket;
}

void CallMediaSlot::Keep(MediaTicket ticket, int nCallSeq)
{
    const CallbackLock::Guard guard(m_mtxReceiver);
    for (Receiver& receiver : m_receivers) {
        if (receiver.ticket == ticket)
            receiver.nCallSeq = nCallSeq;
    }
    if (m_receivers.size() > kMaxCallReceivers) {
        const auto begun = std::find_if(m_receivers.begin(), m_receivers.end(), [](const Receiver& receiver) {
            return receiver.nCallSeq.has_value();
        });
        if (begun != m_receivers.end())
            m_receivers.erase(begun);
    }
}

void CallMediaSlot::Withdraw(MediaTicket ticket, int nCallSeq)
{
    const CallbackLock::Guard guard(m_mtxReceiver);
    const auto found = std::find_if(m_receivers.begin(), m_receivers.end(),
                                    [ticket](const Receiver& receiver) { return receiver.ticket == ticket; });
    if (found != m_receivers.end())
        m_receivers.erase(found);
    if (nCallSeq >= 0)
        m_endedCalls.Put(nCallSeq, true);
}

void CallMediaSlot::MarkEnded(int nCallSeq)
{
    const CallbackLock::Guard guard(m_mtxReceiver);
    m_endedCalls.Put(nCallSeq, true);
    m_receivers.erase(
        std::remove_if(m_receivers.begin(), m_receivers.end(),
                       [nCallSeq](const Receiver& receiver) { return receiver.nCallSeq == nCallSeq; }),
        m_receivers.end());
}

void CallMediaSlot::Forward(int nPDLLHandle, const MediaBlock& block)
{
    const CallbackLock::Guard guard(m_mtxReceiver);
    if (!m_receivers.empty() && !m_endedCalls.Get(block.nSeq))
        Deliver(m_receivers.back().receiver, nPDLLHandle, block);
}
