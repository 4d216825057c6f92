#include <tevo/DPrintLog.h>

#include "FormatV.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <syslog.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <mutex>

namespace tevo {
namespace {

constexpr const char* kPattern = "%Y-%m-%d %H:%M:%S.%e %L [%t] %s:%# %! %n%v";

spdlog::level::level_enum SinkLevel(int nLevel)
{
    if (nLevel >= TEVO_LOG_LEVEL_ERROR)
        return spdlog::level::err;
    return nLevel >= TEVO_LOG_LEVEL_INFO ? spdlog::level::info : spdlog::level::debug;
}

int SyslogPriority(int nLevel)
{
    if (nLevel >= TEVO_LOG_LEVEL_ERROR)
        return LOG_ERR;
    return nLevel >= TEVO_LOG_LEVEL_INFO ? LOG_INFO : LOG_DEBUG;
}

template <class Sink, class... Args>
std::unique_ptr<spdlog::sinks::sink> MakeSink(const Args&... args)
{
    auto pSink = std::make_unique<Sink>(args...);
    pSink->set_pattern(kPattern);
    return pSink;
}

/// The log file. Each line goes in with one write, and what a full disk let through of a line is taken back,
/// so that the file holds whole lines only. Used under the logger's mutex.
class LineFileSink final : public spdlog::sinks::base_sink<spdlog::details::null_mutex>
{
public:
    explicit LineFileSink(int nFile) : m_nFile(nFile) {}
    ~LineFileSink() override { close(m_nFile); }

private:
    void sink_it_(const spdlog::details::log_msg& msg) override
    {
        spdlog::memory_buf_t line;
        formatter_->format(msg, line);
        Append(line.data(), line.size());
    }

    void flush_() override {}

    void Append(const char* pData, size_t nSize)
    {
        const off_t nEnd = lseek(m_nFile, 0, SEEK_END);
        size_t nWritten = 0;
        while (nWritten < nSize) {
            const ssize_t nPart = write(m_nFile, pData + nWritten, nSize - nWritten);
            if (nPart < 0 && errno == EINTR)
                continue;
            if (nPart <= 0)
                break;
            nWritten += static_cast<size_t>(nPart);
        }
        if (nWritten > 0 && nWritten < nSize && nEnd >= 0)
            TakeBack(nEnd, nWritten);
    }

    /// Unless another process has written to the file meanwhile, its end is the part of the line.
    void TakeBack(off_t nEnd, size_t nWritten)
    {
        if (lseek(m_nFile, 0, SEEK_END) != nEnd + static_cast<off_t>(nWritten))
            return;
        if (ftruncate(m_nFile, nEnd) != 0) {
            // Nothing more can be done: the next line begins behind the part.
        }
    }

    const int m_nFile;
};

/// Opens the log file to append to, without ever waiting: a pipe that nobody reads would hold up the caller,
/// and every later line. What is no regular file is refused for the same reason. -1 with errno set.
int OpenLogFile(const char* szPath)
{
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(szPath).parent_path(), ignored);
    const int nFile = open(szPath, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
    if (nFile < 0)
        return -1;
    struct stat status = {};
    if (fstat(nFile, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(nFile);
        errno = EINVAL;
        return -1;
    }
    return nFile;
}

// A full disk costs the line, not the call that logged it, nor the other outputs.
void Write(spdlog::sinks::sink* pSink, const spdlog::details::log_msg& line)
{
    if (!pSink)
        return;
    try {
        pSink->log(line);
        pSink->flush();
    } catch (const spdlog::spdlog_ex&) {
    }
}

} // namespace

// The sinks are used directly: spdlog's registry is process-wide and may belong to the application. Its
// syslog sink is avoided for the same reason, since it calls openlog() and closelog().
struct DPrintLog::Outputs
{
    std::mutex mutex;
    int nLevel = TEVO_LOG_LEVEL_INFO;
    std::unique_ptr<spdlog::sinks::sink> pFile;
    std::unique_ptr<spdlog::sinks::sink> pStderr;
    bool bSyslog = false;
};

DPrintLog::DPrintLog() : m_nThreshold(INT_MAX), m_pOutputs(std::make_unique<Outputs>()) {}

DPrintLog* DPrintLog::instance()
{
    static auto* const pLog = new DPrintLog(); // never destroyed: threads may log while the process exits
    return pLog;
}

void DPrintLog::UpdateThreshold()
{
    const Outputs& outputs = *m_pOutputs;
    m_nThreshold = outputs.pFile || outputs.pStderr || outputs.bSyslog ? outputs.nLevel : INT_MAX;
}

void DPrintLog::SetLevel(int nLevel)
{
    const std::lock_guard lock(m_pOutputs->mutex);
    m_pOutputs->nLevel = nLevel;
    UpdateThreshold();
}

// The file is opened before the lock is taken, so that whatever the open costs, no thread that logs waits.
bool DPrintLog::SetFile(const char* szPath)
{
    std::unique_ptr<spdlog::sinks::sink> pFile;
    if (szPath && *szPath) {
        const int nFile = OpenLogFile(szPath);
        if (nFile < 0) {
            std::fprintf(stderr, "log file %s not opened: %s\n", szPath, std::strerror(errno));
            return false;
        }
        try {
            pFile = std::make_unique<LineFileSink>(nFile);
        } catch (const std::bad_alloc&) {
            close(nFile);
            return false;
        }
        pFile->set_pattern(kPattern);
    }

    const std::lock_guard lock(m_pOutputs->mutex);
    std::swap(m_pOutputs->pFile, pFile);
    UpdateThreshold();
    return true; // the old file is closed here, after the unlock
}

void DPrintLog::SetStderr(bool bOn)
{
    const std::lock_guard lock(m_pOutputs->mutex);
    m_pOutputs->pStderr = bOn ? MakeSink<spdlog::sinks::stderr_sink_st>() : nullptr;
    UpdateThreshold();
}

void DPrintLog::SetSyslog(bool bOn)
{
    const std::lock_guard lock(m_pOutputs->mutex);
    m_pOutputs->bSyslog = bOn;
    UpdateThreshold();
}

void DPrintLog::Log(const char* szFile, int nLine, const char* szFunction, const char* szModule, int nLevel,
                    const char* szFormat, ...) noexcept
{
    if (!IsEnabled(nLevel))
        return;
    va_list arguments;
    va_start(arguments, szFormat);
    try {
        const std::string text = FormatV(szFormat, arguments);
        const spdlog::details::log_msg line({szFile, nLine, szFunction}, szModule, SinkLevel(nLevel), text);

        const std::lock_guard lock(m_pOutputs->mutex);
        Write(m_pOutputs->pFile.get(), line);
        Write(m_pOutputs->pStderr.get(), line);
        if (m_pOutputs->bSyslog)
            syslog(SyslogPriority(nLevel), "%s:%d %s %s", szFile, nLine, szFunction, text.c_str());
    } catch (const std::exception&) {
        // Out of memory: the line is lost.
    }
    va_end(arguments);
}

} // namespace tevo
