#include "Instance/TalkMedia.h"

namespace {

// The receiver is a copy, because the callback may replace or remove its own entry.
void Deliver(MediaReceiver receiver, int nPDLLHandle, const MediaBlock& block)
{
    if (receiver.pFun)
        CallApplication(receiver.pFun, nPDLLHandle, block.nSeq, block.kind, block.szNodeId, block.nParamVal,
                        block.pData, block.nLen, receiver.pUser);
}

} // namespace

void MediaRegistry::Register(uint32_t nSession, MediaReceiver receiver)
{
    const CallbackLock::Guard guard(m_mtxMediaDataCB);
    m_mapMediaDataCB[nSession] = receiver;
}

void MediaRegistry::Remove(uint32_t nSession)
{
    const CallbackLock::Guard guard(m_mtxMediaDataCB);
    m_mapMediaDataCB.erase(nSession);
}

void MediaRegistry::Forward(int nPDLLHandle, const MediaBlock& block)
{
    const CallbackLock::Guard guard(m_mtxMediaDataCB);
    if (const auto found = m_mapMediaDataCB.find(block.nSeq); found != m_mapMediaDataCB.end())
        Deliver(found->second, nPDLLHandle, block);
}

void CallMediaSlot::Set(MediaReceiver receiver)
{
    const CallbackLock::Guard guard(m_mtxReceiver);
    m_receiver = receiver;
}

void CallMediaSlot::MarkEnded(int nCallSeq)
{
    const CallbackLock::Guard guard(m_mtxReceiver);
    m_endedCalls.Put(nCallSeq, true);
}

void CallMediaSlot::Forward(int nPDLLHandle, const MediaBlock& block)
{
    const CallbackLock::Guard guard(m_mtxReceiver);
    if (!m_endedCalls.Get(block.nSeq))
        Deliver(m_receiver, nPDLLHandle, block);
}
