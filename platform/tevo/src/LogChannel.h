#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace tevo {

/// Where a channel writes a line. Runs on the channel's thread only.
class LineOutput
{
public:
    virtual ~LineOutput() = default;
    virtual void Write(const std::string& strLine, int nLevel) = 0;
};

/// One output of the log, written on a thread of its own, so that an output that stalls, such as a pipe
/// that nobody reads, holds neither a caller nor the other outputs. The lines wait in a bounded queue; when
/// it is full the oldest go, and how many went is written before the next line that gets through.
///
/// Made once and never destroyed: a thread stuck in a write can be neither stopped nor waited for. The thread
/// comes with the first line and ends after a second without one.
class LogChannel
{
public:
    /// `lostNote` turns a count of lost lines into a line of this output's form.
    explicit LogChannel(std::function<std::string(uint64_t)> lostNote);

    LogChannel(const LogChannel&) = delete;
    LogChannel& operator=(const LogChannel&) = delete;

    /// Queues the line for `pOutput`, which the channel keeps until the line is written. Never waits for the
    /// output. False when the channel has no thread to write with, and the line is lost.
    bool Push(std::shared_ptr<LineOutput> pOutput, std::string strLine, int nLevel) noexcept;

    /// Waits until the lines queued before have been written or lost, or until the deadline. False at the
    /// deadline.
    bool Drain(std::chrono::steady_clock::time_point deadline);

private:
    struct Line
    {
        std::shared_ptr<LineOutput> pOutput;
        std::string strText;
        int nLevel;
    };

    static constexpr size_t kMaxLines = 8192;
    static constexpr size_t kMaxBytes = 4 << 20;
    /// A thread with nothing to write for so long ends, so that a quiet log keeps none.
    static constexpr std::chrono::seconds kIdleEnd{1};

    void Run();
    bool StartThread();

    const std::function<std::string(uint64_t)> m_lostNote;

    std::mutex m_mutex; // guards what follows; never held while a line is written
    std::condition_variable m_work;
    std::condition_variable m_done;
    std::deque<Line> m_lines;
    size_t m_nBytes = 0;
    uint64_t m_nLost = 0;     // dropped since the last line that got through
    uint64_t m_nQueued = 0;   // lines ever queued
    uint64_t m_nFinished = 0; // of those, lines written or lost
    bool m_bStarted = false;
};

} // namespace tevo
