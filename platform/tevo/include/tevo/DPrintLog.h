#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <string>

namespace tevo {

enum tevo_log_level_e : int
{
    TEVO_LOG_LEVEL_DEBUG = 2,
    TEVO_LOG_LEVEL_INFO = 4,
    TEVO_LOG_LEVEL_ERROR = 6,
};

/// The process-wide logger. It writes nothing until it is given somewhere to write. Any thread may use it.
///
/// A line is only queued on the caller's thread. Each output, the file, standard error and syslog, is written
/// by a thread of the logger's own, on which SIGPIPE and SIGXFSZ are blocked: an output that stalls, a pipe
/// that nobody reads say, holds no caller and no other output, and a reader that has gone or the file size
/// limit costs lines, never the process. Each output keeps at most 8,192 lines and 4 MiB waiting and drops
/// the oldest beyond that; how many it dropped it writes before the next line that gets through. At the
/// process's exit the outputs get a quarter of a second for what waits.
class DPrintLog
{
public:
    static DPrintLog* instance();

    /// Lines below this level are dropped.
    void SetLevel(int nLevel);
    /// Appends to this file from now on, made with the folders of its path that are missing; null or the
    /// empty name closes the file. Never waits, for a pipe say. False, with the file as it was, when it
    /// cannot be opened or is no regular file.
    ///
    /// Each line is written whole or not at all. The file is kept open: renamed or removed, it is written on
    /// until the next call, which opens the path anew. Returns when the lines logged before have gone into
    /// the file that was set, or after a second at most.
    bool SetFile(const char* szPath);
    void SetStderr(bool bOn);
    void SetSyslog(bool bOn);

    /// Waits until the lines logged before have been written or lost, or for the time-out. False then.
    bool Flush(std::chrono::milliseconds timeout);

    bool IsEnabled(int nLevel) const { return nLevel >= m_nThreshold.load(std::memory_order_relaxed); }

    void Log(const char* szFile, int nLine, const char* szFunction, const char* szModule, int nLevel,
             const char* szFormat, ...) noexcept __attribute__((format(printf, 7, 8)));

private:
    struct Outputs;

    DPrintLog();
    void UpdateThreshold();
    /// Writes a message of the logger's own to standard error, whether the log goes there or not.
    void Report(std::string strText) noexcept;

    std::atomic<int> m_nThreshold; // the level, or above every level while there is no output
    const std::unique_ptr<Outputs> m_pOutputs;
};

} // namespace tevo

/// A log line that names the place where it stands. Below the set level its arguments are not even evaluated.
#define TEVO_LOG(level, ...)                                                                                 \
    do {                                                                                                     \
        if (::tevo::DPrintLog* pLog_ = ::tevo::DPrintLog::instance(); pLog_->IsEnabled(level))               \
            pLog_->Log(__FILE__, __LINE__, __func__, "", level, __VA_ARGS__);                                \
    } while (false)

#define TEVO_LOG_DEBUG(...) TEVO_LOG(::tevo::TEVO_LOG_LEVEL_DEBUG, __VA_ARGS__)
#define TEVO_LOG_INFO(...) TEVO_LOG(::tevo::TEVO_LOG_LEVEL_INFO, __VA_ARGS__)
#define TEVO_LOG_ERROR(...) TEVO_LOG(::tevo::TEVO_LOG_LEVEL_ERROR, __VA_ARGS__)
