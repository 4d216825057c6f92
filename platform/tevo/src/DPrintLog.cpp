#include <tevo/DPrintLog.h>

#include "FormatV.h"
#include "LogChannel.h"

#include <tevo/FileClaims.h>
#include <tevo/QuietWrite.h>

#include <spdlog/pattern_formatter.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <syslog.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>

namespace tevo {
namespace {

constexpr const char* kPattern = "%Y-%m-%d %H:%M:%S.%e %L [%t] %s:%# %! %n%v";

/// How long a change of the file waits for the lines of the old one, and the process's exit for all lines.
constexpr auto kSwitchPatience = std::chrono::seconds(1);
constexpr auto kExitPatience = std::chrono::milliseconds(250);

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

/// The form of the lines of the file and of standard error. Formatting is quick, so one formatter under a
/// mutex serves every thread.
class LineFormat
{
public:
    std::string Format(const spdlog::details::log_msg& line)
    {
        spdlog::memory_buf_t text;
        const std::lock_guard lock(m_mutex);
        m_formatter.format(line, text);
        return {text.data(), text.size()};
    }

private:
    std::mutex m_mutex;
    spdlog::pattern_formatter m_formatter{kPattern};
};

LineFormat& Format()
{
    static auto* const pFormat = new LineFormat(); // never destroyed, like the logger
    return *pFormat;
}

std::string LostNote(uint64_t nLost)
{
    return "[tevo] " + std::to_string(nLost) + " log lines lost: this output did not keep up";
}

std::string FormattedLostNote(uint64_t nLost)
{
    const std::string text = LostNote(nLost);
    return Format().Format({{__FILE__, __LINE__, "Log"}, "", spdlog::level::err, text});
}

/// Writes a line into a descriptor with as many writes as it takes; false when it could not.
bool WriteAll(int nFile, const char* pData, size_t nSize, size_t& nWritten)
{
    nWritten = 0;
    while (nWritten < nSize) {
        const ssize_t nPart = QuietWrite(nFile, pData + nWritten, nSize - nWritten);
        if (nPart < 0 && errno == EINTR)
            continue;
        if (nPart <= 0)
            return false;
        nWritten += static_cast<size_t>(nPart);
    }
    return true;
}

/// The log file. Each line goes in with one write, and what a full disk or the file size limit let through
/// of a line is taken back, so that the file holds whole lines only.
class LineFile final : public LineOutput
{
public:
    /// Takes the descriptor and the file's claim.
    LineFile(int nFile, const FileIdentity& file) : m_nFile(nFile), m_file(file) {}
    ~LineFile() override
    {
        close(m_nFile);
        FileClaims& claims = FileClaims::OfProcess();
        claims.Release(claims.Hold(), m_file, FileUse::Append);
    }

    void Write(const std::string& strLine, int) override
    {
        const off_t nEnd = lseek(m_nFile, 0, SEEK_END);
        size_t nWritten = 0;
        if (!WriteAll(m_nFile, strLine.data(), strLine.size(), nWritten) && nWritten > 0 && nEnd >= 0)
            TakeBack(nEnd, nWritten);
    }

private:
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
    const FileIdentity m_file;
};

/// The process's standard error, written with write() rather than through stdio, so that a stall holds no
/// lock of the application's.
class StandardError final : public LineOutput
{
public:
    void Write(const std::string& strLine, int) override
    {
        size_t nWritten = 0;
        WriteAll(STDERR_FILENO, strLine.data(), strLine.size(), nWritten);
    }
};

/// syslog() with the application's openlog() settings, if it made any.
class Syslog final : public LineOutput
{
public:
    void Write(const std::string& strLine, int nLevel) override
    {
        syslog(SyslogPriority(nLevel), "%s", strLine.c_str());
    }
};

/// Opens the log file to append to, without ever waiting: a pipe that nobody reads would hold up the caller,
/// and every later line. What is no regular file is refused for the same reason, and so is a file that a
/// stream is being saved into. Null with errno set.
std::shared_ptr<LineFile> OpenLogFile(const char* szPath)
{
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(szPath).parent_path(), ignored);
    FileClaims& claims = FileClaims::OfProcess();
    const FileClaims::Lock held = claims.Hold();
    const int nFile = open(szPath, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
    if (nFile < 0)
        return nullptr;
    const std::optional<FileIdentity> file = FileIdentity::OfDescriptor(nFile);
    const int nError = !file ? EINVAL : !claims.Claim(held, *file, FileUse::Append) ? EBUSY : 0;
    if (nError != 0) {
        close(nFile);
        errno = nError;
        return nullptr;
    }
    try {
        return std::make_shared<LineFile>(nFile, *file);
    } catch (const std::bad_alloc&) {
        close(nFile);
        claims.Release(held, *file, FileUse::Append);
        errno = ENOMEM;
        return nullptr;
    }
}

} // namespace

// spdlog's registry, loggers and sinks are not used: the registry is process-wide and may belong to the
// application, and its syslog sink calls openlog() and closelog() for the same reason.
struct DPrintLog::Outputs
{
    std::mutex mutex; // guards the settings; held while a line is queued, never while one is written
    int nLevel = TEVO_LOG_LEVEL_INFO;
    std::shared_ptr<LineFile> pFile;
    std::shared_ptr<StandardError> pStderr;
    std::shared_ptr<Syslog> pSyslog;

    LogChannel fileChannel{FormattedLostNote};
    LogChannel stderrChannel{FormattedLostNote};
    LogChannel syslogChannel{LostNote};
};

DPrintLog::DPrintLog() : m_nThreshold(INT_MAX), m_pOutputs(std::make_unique<Outputs>()) {}

DPrintLog* DPrintLog::instance()
{
    static auto* const pLog = [] {
        auto* pMade = new DPrintLog(); // never destroyed: threads may log while the process exits
        std::atexit([] { instance()->Flush(kExitPatience); });
        return pMade;
    }();
    return pLog;
}

void DPrintLog::UpdateThreshold()
{
    const Outputs& outputs = *m_pOutputs;
    m_nThreshold = outputs.pFile || outputs.pStderr || outputs.pSyslog ? outputs.nLevel : INT_MAX;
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
    std::shared_ptr<LineFile> pFile;
    if (szPath && *szPath) {
        pFile = OpenLogFile(szPath);
        if (!pFile) {
            const int nError = errno;
            Report(std::string("log file ") + szPath + " not opened: " +
                   (nError == EBUSY ? "a stream is being saved into it" : std::strerror(nError)) + "\n");
            return false;
        }
    }

    {
        const std::lock_guard lock(m_pOutputs->mutex);
        std::swap(m_pOutputs->pFile, pFile);
        UpdateThreshold();
    }
    pFile.reset();
    m_pOutputs->fileChannel.Drain(std::chrono::steady_clock::now() + kSwitchPatience);
    return true;
}

void DPrintLog::SetStderr(bool bOn)
{
    auto pStderr = bOn ? std::make_shared<StandardError>() : nullptr;
    const std::lock_guard lock(m_pOutputs->mutex);
    if (!bOn || !m_pOutputs->pStderr)
        m_pOutputs->pStderr = std::move(pStderr);
    UpdateThreshold();
}

void DPrintLog::SetSyslog(bool bOn)
{
    auto pSyslog = bOn ? std::make_shared<Syslog>() : nullptr;
    const std::lock_guard lock(m_pOutputs->mutex);
    if (!bOn || !m_pOutputs->pSyslog)
        m_pOutputs->pSyslog = std::move(pSyslog);
    UpdateThreshold();
}

bool DPrintLog::Flush(std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    Outputs& outputs = *m_pOutputs;
    const bool bFile = outputs.fileChannel.Drain(deadline);
    const bool bStderr = outputs.stderrChannel.Drain(deadline);
    return outputs.syslogChannel.Drain(deadline) && bFile && bStderr;
}

void DPrintLog::Report(std::string strText) noexcept
{
    try {
        m_pOutputs->stderrChannel.Push(std::make_shared<StandardError>(), std::move(strText),
                                       TEVO_LOG_LEVEL_ERROR);
    } catch (const std::bad_alloc&) {
    }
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

        Outputs& outputs = *m_pOutputs;
        const std::lock_guard lock(outputs.mutex);
        if (outputs.pFile || outputs.pStderr) {
            const std::string formatted = Format().Format(line);
            if (outputs.pFile)
                outputs.fileChannel.Push(outputs.pFile, formatted, nLevel);
            if (outputs.pStderr)
                outputs.stderrChannel.Push(outputs.pStderr, formatted, nLevel);
        }
        if (outputs.pSyslog)
            outputs.syslogChannel.Push(
                outputs.pSyslog,
                std::string(szFile) + ":" + std::to_string(nLine) + " " + szFunction + " " + text, nLevel);
    } catch (const std::exception&) {
        // Out of memory: the line is lost.
    }
    va_end(arguments);
}

} // namespace tevo
