#include <tevo/DPrintLog.h>

#include "FormatV.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <fcntl.h>
#include <syslog.h>

#include <climits>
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

void DPrintLog::SetFile(const char* szPath)
{
    const std::lock_guard lock(m_pOutputs->mutex);
    m_pOutputs->pFile.reset();
    try {
        spdlog::file_event_handlers handlers;
        handlers.after_open = [](const std::string&, FILE* pFile) {
            fcntl(fileno(pFile), F_SETFD, FD_CLOEXEC);
        };
        if (szPath && *szPath)
            m_pOutputs->pFile = MakeSink<spdlog::sinks::basic_file_sink_st>(szPath, false, handlers);
        UpdateThreshold();
    } catch (const spdlog::spdlog_ex& error) {
        UpdateThreshold();
        std::fprintf(stderr, "log file not opened: %s\n", error.what());
    }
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
