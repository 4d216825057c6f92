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
    const CallbackLock::Guard guard(m_mtxMediaDataCB);
    m_mapMediaDataCB[{use, nSession}] = {receiver, ++m_nLastTicket};
    return m_nLastTicket;
}

void MediaRegistry::Remove(MediaUse use, uint32_t nSession)
{
    const CallbackLock::Guard guard(m_mtxMediaDataCB);
    m_mapMediaDataCB.erase({use, nSession});
}

void MediaRegistry::Withdraw(MediaUse use, uint32_t nSession, MediaTicket ticket)
{
    const CallbackLock::Guard guard(m_mtxMediaDataCB);
    if (const auto found = m_mapMediaDataCB.find({use, nSession});
        found != m_mapMediaDataCB.end() && found->second.ticket == ticket)
        m_mapMediaDataCB.erase(found);
}

void MediaRegistry::Forward(MediaUse use, int nPDLLHandle, const MediaBlock& block)
{
    const CallbackLock::Guard guard(m_mtxMediaDataCB);
    const auto found = m_mapMediaDataCB.find({use, static_cast<uint32_t>(block.nSeq)});
    if (found != m_mapMediaDataCB.end())
        Deliver(found->second.receiver, nPDLLHandle, block);
}

MediaTicket CallMediaSlot::Set(MediaReceiver receiver)
{
    const CallbackLock::Guard guard(m_mtxReceiver);
    m_receivers.emplace_back(++m_nLastTicket, receiver);
    return m_nLastTicket;
}

void CallMediaSlot::Keep(MediaTicket ticket)
{
    const CallbackLock::Guard guard(m_mtxReceiver);
    while (!m_receivers.empty() && m_receivers.front().first < ticket)
        m_receivers.pop_front();
}

void CallMediaSlot::Withdraw(MediaTicket ticket, int nCallSeq)
{
    const CallbackLock::Guard guard(m_mtxReceiver);
    const auto found = std::find_if(m_receivers.begin(), m_receivers.end(),
                                    [ticket](const auto& entry) { return entry.first == ticket; });
    if (found != m_receivers.end())
        m_receivers.erase(found);
    if (nCallSeq >= 0)
        m_endedCalls.Put(nCallSeq, true);
}

void CallMediaSlot::MarkEnded(int nCallSeq)
{
    const CallbackLock::Guard guard(m_mtxReceiver);
    m_endedCalls.Put(nCallSeq, true);
}

void CallMediaSlot::Forward(int nPDLLHandle, const MediaBlock& block)
{
    const CallbackLock::Guard guard(m_mtxReceiver);
    if (!m_receivers.empty() && !m_endedCalls.Get(block.nSeq))
        Deliver(m_receivers.back().second, nPDLLHandle, block);
}
