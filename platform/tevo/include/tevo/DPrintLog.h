#pragma once

#include <atomic>
#include <memory>

namespace tevo {

enum tevo_log_level_e : int
{
    TEVO_LOG_LEVEL_DEBUG = 2,
    TEVO_LOG_LEVEL_INFO = 4,
    TEVO_LOG_LEVEL_ERROR = 6,
};

/// The process-wide logger. It writes nothing until it is given somewhere to write. Any thread may use it.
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
    /// until the next call, which opens the path anew.
    bool SetFile(const char* szPath);
    void SetStderr(bool bOn);
    void SetSyslog(bool bOn);

    bool IsEnabled(int nLevel) const { return nLevel >= m_nThreshold.load(std::memory_order_relaxed); }

    void Log(const char* szFile, int nLine, const char* szFunction, const char* szModule, int nLevel,
             const char* szFormat, ...) noexcept __attribute__((format(printf, 7, 8)));

private:
    struct Outputs;

    DPrintLog();
    void UpdateThreshold();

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
