#pragma once

#include "Clip.h"

#include <Calyx/SimulatedMedia.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace Orvex::sim {

/// What a stream plays. Times count from 1970 for a recording, and from the open for live video.
struct Programme
{
    ClipReader::Tracks tracks = ClipReader::Tracks::Both;
    std::chrono::milliseconds begin{};
    std::optional<std::chrono::milliseconds> end = {}; ///< none for live video
    bool bUnthrottled = false;
};

/// A live stream or a playback, on a thread of its own. Any thread may control it.
class MediaStream
{
public:
    MediaStream(MediaFeed feed, const Programme& programme);
    /// Never on the stream's own thread.
    ~MediaStream();

    const MediaFeed& Feed() const { return m_feed; }

    void Start();
    void Pause();
    void Play(double speed);
    void Seek(std::chrono::milliseconds begin, std::chrono::milliseconds end);

    /// Ends the stream for good: no callback begins after this has returned. For that it waits for the one in
    /// progress, unless that one is known to have begun.
    void Halt();
    /// True when the stream has no thread that a callback could still keep.
    bool HasEnded();

    /// Lets Halt() know that the calling thread's callback, if it is in one, has begun. Callbacks that close
    /// their own or each other's streams would otherwise be held up.
    static void ConfirmCallback();

private:
    using Clock = std::chrono::steady_clock;

    void Run();
    void SendNext(std::unique_lock<std::mutex>& lock);

    const MediaFeed m_feed;
    const bool m_bUnthrottled;

    std::mutex m_mutex; // never held during a callback
    std::condition_variable m_changed;
    ClipReader m_reader;
    std::optional<std::chrono::milliseconds> m_end;
    double m_speed = 1;
    Clock::time_point m_due;
    bool m_bPaused = false;
    bool m_bAtEnd = false;
    bool m_bHalted = false;
    bool m_bEntering = false; // a callback is on its way, or runs and has not confirmed that
    bool m_bRunning = false;
    std::thread m_thread;
};

} // namespace Orvex::sim
