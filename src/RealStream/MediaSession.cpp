#include "RealStream/MediaSession.h"

int MediaSession::Open(int& nSeq, MediaTarget target, int nTimeout,
                       const std::function<int(const MediaInlet&)>& send, AnswerReader reader,
                       const std::function<void(int)>& announce)
{
    const tevo::Deadline deadline(nTimeout);
    const MediaInlet inlet = m_sink.Open(m_iPDLLHandle, std::move(target), [this, announce](int nStream) {
        if (announce)
            announce(nStream);
        m_bOpen = true;
        m_iStreamHandle = nStream;
    });

    Request request(*this, std::move(reader));
    const int nSent = send(inlet);
    if (nSent < 0)
        return ORVEX_CORE_ERROR_SYNCFUN_ERROR;
    request.Push_Seq(nSent);

    int nRet = ORVEX_CORE_ERROR_FLUVIA_FAIL;
    if (m_sink.Begin(nSent)) {
        nSeq = nSent;
        nRet = request.Wait(deadline);
    }
    if (nRet == ORVEX_RET_SUCCESS) {
        m_sink.Confirm();
    } else {
        Abandon(nSent);
        MarkClosed(MediaSink::Tail::Drop);
    }
    return nRet;
}

int MediaSession::Close(int nTimeout, const std::function<int()>& send, bool (*countsAsClosed)(int))
{
    int nSent = kNoSequence;
    const int nRet = Exchange(tevo::Deadline(nTimeout), [&] { return nSent = send(); });
    if (nSent < 0 || countsAsClosed(nRet))
        MarkClosed(MediaSink::Tail::Deliver);
    if (countsAsClosed(nRet) && m_sink.WriteFailed())
        return ORVEX_CORE_ERROR_FLUVIA_FAIL;
    return nRet;
}

void MediaSession::MarkClosed(MediaSink::Tail tail)
{
    m_bOpen = false;
    m_sink.Close(tail);
}

std::string MediaSession::TrackText(int nTrackID)
{
    switch (nTrackID) {
    case ORVEX_CORE_TRACKIDTYPE_RTP:
    case ORVEX_CORE_TRACKIDTYPE_PS:
    case ORVEX_CORE_TRACKIDTYPE_ORIG:
    case ORVEX_CORE_TRACKIDTYPE_KX:
    case ORVEX_CORE_TRACKIDTYPE_KXSTD:
    case ORVEX_CORE_TRACKIDTYPE_TS:
        return std::to_string(nTrackID);
    default:
        return {};
    }
}
