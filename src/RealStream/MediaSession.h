#pragma once

#include "RealStream/MediaSink.h"
#include "RealStream/MulThreadBase.h"

#include <atomic>
#include <functional>
#include <string>

/// What live and playback sessions share: one stream, from its request to its close.
class MediaSession : public CMulThreadBase
{
public:
    static constexpr int kNoSequence = -1;

    /// The sequence of the request that opened the stream. It is known before the first callback, so that one
    /// can close the stream while the open is still waiting, and it stays after the close.
    int StreamHandle() const { return m_iStreamHandle; }
    bool IsOpen() const { return m_bOpen; }

    /// Whether a callback that has closed the stream from inside may still be running, and a wait for it.
    bool MayBeInCallback() const { return m_sink.MayBeInCallback(); }
    void WaitForCallback() { m_sink.WaitForCallback(); }
    bool IsInsideItsCallback() const { return m_sink.IsInsideItsCallback(); }

protected:
    MediaSession(int nPDLLHandle, Cancellation& waits) : CMulThreadBase(waits), m_iPDLLHandle(nPDLLHandle) {}
    virtual ~MediaSession() = default;

    /// Opens the stream with the request that `send` makes. `nSeq` is written before the wait. After a
    /// failure the stream is abandoned. `announce` gets the sequence before the first callback, on either
    /// thread.
    int Open(int& nSeq, MediaTarget target, int nTimeout, const std::function<int(const MediaInlet&)>& send,
             AnswerReader reader, const std::function<void(int)>& announce = {});

    /// Sends the request that ends the stream `nSeq`, without waiting for its answer.
    virtual void Abandon(int nSeq) = 0;

    /// Ends the callbacks and the conversion, and tells the platform nothing.
    void MarkClosed(MediaSink::Tail tail);

    /// Closes the stream with the request that `send` makes. One that is refused ends the stream here all the
    /// same; one that goes out does so only when `countsAsClosed` its result, which then becomes 1032 when
    /// the file of a save could not be written whole.
    int Close(int nTimeout, const std::function<int()>& send, bool (*countsAsClosed)(int));

    /// How the platform wants a track named: its number, or nothing when that is not one of the known tracks.
    static std::string TrackText(int nTrackID);

    const int m_iPDLLHandle;

private:
    std::atomic<int> m_iStreamHandle{kNoSequence};
    std::atomic<bool> m_bOpen{false};
    MediaSink m_sink; // last, so that it is closed while the rest is there
};
