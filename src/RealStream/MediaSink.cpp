#include "RealStream/MediaSink.h"

#include "Common/CallbackLock.h"
#include "Common/CallbackScope.h"
#include "Common/ScopeExit.h"
#include "Common/Text.h"
#include "RealStream/TicketPool.h"

#include <Fluvia/Fluvia.h>
#include <tevo/Contain.h>
#include <tevo/Immortal.h>

namespace {

/// What a save's open has to be answered before.
constexpr size_t kMaxHeldBytes = 32 << 20;

/// A block of media as the platform delivered it.
struct HeldBlock
{
    int nSeq;
    int nMediaType;
    std::string strNodeId;
    int nParamVal;
    std::vector<char> data;
};

/// The state behind a sink, all of it under the media lock. Aligned so that streams share no cache line.
class alignas(64) Port
{
public:
    static TicketPool<Port>& Pool() { return tevo::Immortal<TicketPool<Port>>(); }

    /// Runs `work` under the media lock, unless the ticket's stream is closed.
    template <class Work>
    static void Enter(uintptr_t nTicket, Work work)
    {
        if (nTicket == 0)
            return;
        Port& port = Pool()[nTicket];
        if (const CallbackLock::Guard guard(port.m_lockMediaData, std::try_to_lock); guard.IsOwned())
            return port.Run(nTicket, guard, work);

        // A late block must not wait for the callback of the port's next stream: that may belong to another
        // instance and be destroying this one, which waits for the block's thread.
        if (!port.Pin(nTicket))
            return;
        const ScopeExit unpin([&] { port.Unpin(); });
        const CallbackLock::Guard guard(port.m_lockMediaData);
        port.Run(nTicket, guard, work);
    }

    /// Needs no media lock: who comes with an older ticket looks at nothing but the tickets.
    void Open(uintptr_t nTicket, MediaSink& sink, int nPDLLHandle, MediaTarget target)
    {
        m_pSinkToBegin = &sink;
        m_iPDLLHandle = nPDLLHandle;
        m_target = std::move(target);
        m_nTicket = nTicket;

        const std::lock_guard lock(m_mtxPins);
        m_nTenant = nTicket;
        m_nPins = 1; // the stream's own, until Recycle()
    }

    /// Nor does this: until the sink has begun no block gets through and nobody can name the stream.
    bool OpenConverter(int nSeq)
    {
        if (!m_target.scType)
            return true;

        const int nType = *m_target.scType;
        FXHANDLE hConverter = nullptr;
        FX_RESULT result = FX_OK;
        if (const auto& strPath = m_target.strPath)
            result = FX_OpenFile(nType, strPath->c_str(), static_cast<int>(strPath->size()), &hConverter);
        else if (nType == ORVEX_CORE_FX_RAW)
            result = FX_OpenProc(0, nType, 0, FXFrameDataCallback, this, &hConverter);
        else
            result = FX_Open(nType, FXPacketsCallback, this, &hConverter);

        if (result == FX_OK)
            m_fxInfo = tagFluviaInfo{this, m_target.pFun, hConverter, nSeq, 0, {}, 0};
        m_bHolding = m_target.strPath.has_value();
        return result == FX_OK;
    }

    void Close(MediaSink::Tail tail)
    {
        if (tail == MediaSink::Tail::Deliver)
            EndConversion();
        m_nTicket = 0;
    }

    static int PDLLMediaDataCallback(int nSeq, Orvex::orvex_media_func_e nMediaType, const char* szNodeId,
                                     int nParamVal, char* pData, int nLen, void* pUser)
    {
        return OnBlock(nSeq, pUser, [&](Port& port) {
            if (const MediaTarget& target = port.m_target; target.pFun)
                CallApplication(target.pFun, port.m_iPDLLHandle, nSeq, nMediaType, szNodeId, nParamVal, pData,
                                nLen, target.pUser);
        });
    }

    static int PDLLMediaDataExCallback(int nSeq, Orvex::orvex_media_func_e nMediaType, const char* szNodeId,
                                       int nParamVal, char* pData, int nLen, void* pUser)
    {
        return OnBlock(nSeq, pUser, [&](Port& port) {
            if (port.m_bHolding && nLen >= 0 && (pData || nLen == 0))
                port.Hold({nSeq, nMediaType, TextOf(szNodeId), nParamVal, {pData, pData + nLen}});
            else if (!port.m_bHolding)
                port.Convert(nSeq, nMediaType, szNodeId, nParamVal, pData, nLen);
        });
    }

    /// Whether this thread runs a callback of this ticket's stream.
    bool RunsHere(uintptr_t nTicket) const { return Serves(nTicket) && m_lockMediaData.IsHeldHere(); }

    /// Once the open has succeeded: what came before its answer goes into the file, in its order.
    void Confirm()
    {
        for (HeldBlock& block : std::exchange(m_held, {}))
            Convert(block.nSeq, block.nMediaType, block.strNodeId.c_str(), block.nParamVal, block.data.data(),
                    static_cast<int>(block.data.size()));
        m_nHeldBytes = 0;
        m_bHolding = false;
    }

    /// Whether the port still serves this ticket's stream: until its close, and after it until the callback
    /// that closed it from inside has returned.
    bool Serves(uintptr_t nTicket) const
    {
        const std::lock_guard lock(m_mtxPins);
        return m_nTenant == nTicket;
    }

private:
    template <class Work>
    void Run(uintptr_t nTicket, const CallbackLock::Guard& guard, Work& work)
    {
        if (m_nTicket != nTicket)
            return;
        work(*this, guard);
        // A close with a borrowed lock leaves the converter and the target to the thread that is using them.
        if (m_nTicket == 0 && guard.IsOwned())
            Recycle();
    }

    /// Keeps the port from going back to the pool. False when it has already left this ticket's stream.
    bool Pin(uintptr_t nTicket)
    {
        const std::lock_guard lock(m_mtxPins);
        if (m_nTenant != nTicket)
            return false;
        ++m_nPins;
        return true;
    }

    void Unpin()
    {
        const std::lock_guard lock(m_mtxPins);
        if (--m_nPins == 0)
            Pool().Return(std::exchange(m_nTenant, 0));
    }

    template <class Pass>
    static int OnBlock(int nSeq, void* pUser, Pass pass)
    {
        if (!pUser)
            return -1;
        tevo::Contain("a stream's media path", [&] {
            Enter(reinterpret_cast<uintptr_t>(pUser), [&](Port& port, const CallbackLock::Guard&) {
                if (port.m_pSinkToBegin && !port.m_pSinkToBegin->Begin(nSeq))
                    return;
                port.m_pSinkToBegin = nullptr;
                pass(port);
            });
        });
        return 0;
    }

    static void FXPacketsCallback(unsigned char* pData, int nLen, void* pUser)
    {
        Port& port = *static_cast<Port*>(pUser);
        const CallbackLock::Guard guard(port.m_lockMediaData);
        if (port.m_nTicket != 0 && port.m_fxInfo)
            DeliverConverted(*port.m_fxInfo, port.m_iPDLLHandle, pData, nLen, port.m_target.pUser);
    }

    static void FXFrameDataCallback(FX_RAW_FRAME_INFO*, unsigned char* pData, int nLen, void* pUser)
    {
        FXPacketsCallback(pData, nLen, pUser);
    }

    /// Stands for a block while a save's open has had no answer: should the open fail, the file at the path
    /// stays as it was. A stream that sends more than the bound before the answer cannot be saved whole.
    void Hold(HeldBlock block)
    {
        if (m_nHeldBytes + block.data.size() > kMaxHeldBytes) {
            Check(FX_ERROR_FAILED);
            return;
        }
        m_nHeldBytes += block.data.size();
        m_held.push_back(std::move(block));
    }

    void Convert(int nSeq, int nMediaType, const char* szNodeId, int nParamVal, const char* pData, int nLen)
    {
        if (!m_fxInfo)
            return;
        if (nLen > 0) {
            Check(FeedConverter(*m_fxInfo, nMediaType, szNodeId, nParamVal, pData, nLen));
        } else if (nLen == 0 && nMediaType == Orvex::ORVEX_MEDIA_PLAYBACK && m_target.onFinished) {
            EndConversion();
            if (!m_target.pWriteFailed || !*m_target.pWriteFailed)
                m_target.onFinished(nSeq);
        }
    }

    void EndConversion()
    {
        if (!m_fxInfo)
            return;
        Check(FX_EndInput(m_fxInfo->hFXHandle));
        Check(FX_Close(m_fxInfo->hFXHandle));
        m_fxInfo.reset();
    }

    /// A converter fails for good: what it could not write is lost, and the file is no longer whole.
    void Check(FX_RESULT result)
    {
        if (result != FX_OK && m_target.pWriteFailed)
            *m_target.pWriteFailed = true;
    }

    void Recycle()
    {
        m_held.clear(); // a save that was never confirmed writes none of them
        m_nHeldBytes = 0;
        m_bHolding = false;
        EndConversion();
        m_target = {};
        Unpin();
    }

    CallbackLock m_lockMediaData;
    std::atomic<uintptr_t> m_nTicket{0}; // 0 while closed
    int m_iPDLLHandle = -1;
    MediaSink* m_pSinkToBegin = nullptr; // until the first block has passed
    MediaTarget m_target{};
    std::optional<tagFluviaInfo> m_fxInfo;
    bool m_bHolding = false; // a save's blocks wait for its open's answer
    std::vector<HeldBlock> m_held;
    size_t m_nHeldBytes = 0;

    mutable std::mutex
        m_mtxPins; // guards these two in place of the media lock; only the pool's is taken under it
    uintptr_t m_nTenant = 0;
    int m_nPins = 0;
};

} // namespace

MediaInlet MediaSink::Open(int nPDLLHandle, MediaTarget target, std::function<void(int)> onBegin)
{
    m_onBegin = std::move(onBegin);
    m_pWriteFailed = target.pWriteFailed;
    const auto pCallback = target.scType ? Port::PDLLMediaDataExCallback : Port::PDLLMediaDataCallback;
    const uintptr_t nTicket = Port::Pool().Issue();
    Port::Pool()[nTicket].Open(nTicket, *this, nPDLLHandle, std::move(target));
    m_nTicket = nTicket;
    return {pCallback, reinterpret_cast<void*>(nTicket)};
}

bool MediaSink::Begin(int nSeq)
{
    const std::lock_guard lock(m_mtxBegin);
    if (!m_bBegun) {
        m_bBegun = true;
        if (Port::Pool()[m_nTicket].OpenConverter(nSeq)) {
            m_onBegin(nSeq);
            m_bRunning = true;
        }
    }
    return m_bRunning;
}

bool MediaSink::MayBeInCallback() const
{
    const uintptr_t nTicket = m_nTicket;
    return nTicket != 0 && Port::Pool()[nTicket].Serves(nTicket);
}

bool MediaSink::IsInsideItsCallback() const
{
    const uintptr_t nTicket = m_nTicket;
    return nTicket != 0 && Port::Pool()[nTicket].RunsHere(nTicket);
}

// Only a save holds blocks. Its port runs no callback of the application meanwhile, so this waits at most for
// a block to be put aside; the open of any other stream never waits for its callbacks.
void MediaSink::Confirm()
{
    if (!m_pWriteFailed)
        return;
    Port::Enter(m_nTicket, [](Port& port, const CallbackLock::Guard&) { port.Confirm(); });
}

void MediaSink::WaitForCallback()
{
    Port::Enter(m_nTicket, [](Port&, const CallbackLock::Guard&) {});
}

// The ticket stays: a callback that closed its own stream may still be running, and a later close, a failed
// open's among them, waits for it like the first.
void MediaSink::Close(Tail tail)
{
    Port::Enter(m_nTicket, [&](Port& port, const CallbackLock::Guard& guard) {
        port.Close(guard.IsOwned() ? tail : Tail::Drop);
    });
}

FX_RESULT FeedConverter(tagFluviaInfo& info, int nMediaType, const char* szNodeId, int nParamVal,
                        const char* pData, int nLen)
{
    info.nMediaType = nMediaType;
    CopyText(info.szNodeId, szNodeId);
    info.paramVal = nParamVal;
    return FX_InputData(info.hFXHandle, reinterpret_cast<const unsigned char*>(pData), nLen);
}

void DeliverConverted(const tagFluviaInfo& info, int nPDLLHandle, unsigned char* pData, int nLen, void* pUser)
{
    if (info.pFun)
        CallApplication(info.pFun, nPDLLHandle, info.nSeq, info.nMediaType, info.szNodeId, info.paramVal,
                        reinterpret_cast<char*>(pData), nLen, pUser);
}
