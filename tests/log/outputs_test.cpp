// The log's other outputs, standard error and syslog: whatever becomes of their readers, no caller waits for
// them and the process goes on.

#include "fixture/SdkTest.h"

#include <tevo/DPrintLog.h>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdarg>
#include <thread>

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

/// Stands in for the system's logger: what this program's syslog() gets, and whether it is to stall.
struct SyslogReader
{
    std::mutex mutex;
    std::condition_variable moved;
    bool bStalled = false;
    std::vector<std::string> lines;

    void Stall(bool bOn)
    {
        const std::lock_guard lock(mutex);
        bStalled = bOn;
        moved.notify_all();
    }
};

SyslogReader g_syslog;

} // namespace

// This program's syslog() takes the place of the C library's, for the library too.
extern "C" void syslog(int, const char* szFormat, ...)
{
    va_list arguments;
    va_start(arguments, szFormat);
    char szLine[4096];
    std::vsnprintf(szLine, sizeof szLine, szFormat, arguments);
    va_end(arguments);
    std::unique_lock lock(g_syslog.mutex);
    g_syslog.moved.wait(lock, [] { return !g_syslog.bStalled; });
    g_syslog.lines.emplace_back(szLine);
}

namespace {

constexpr int kManyLines = 10000; // more than an output keeps waiting

void LogMany(int32_t h, const char* szText)
{
    for (int i = 0; i < kManyLines; ++i)
        ORVEX_WriteORVEXLog(h, szText, ORVEX_LOG_INFO);
}

using LogOutput = SdkTest;

TEST_F(LogOutput, AStalledSyslogHoldsNoCallerAndReportsWhatItLostOnceItMoves)
{
    g_syslog.Stall(true);
    ASSERT_EQ(ORVEX_SetLog(h, ORVEX_LOG_LEVEL_INFO, nullptr, false, true), 0);
    Sdk other;
    auto calls = InBackground([&] {
        LogMany(h, "while it stalls");
        Login_Info_t login = DemoLogin();
        return ORVEX_Login(other.h, &login, 2000);
    });
    const bool bReturned = calls.wait_for(std::chrono::milliseconds(kPatience)) == std::future_status::ready;
    g_syslog.Stall(false); // lets a caller that waits go on, so that the test can end
    EXPECT_TRUE(bReturned);
    EXPECT_EQ(calls.get(), 0);

    ORVEX_WriteORVEXLog(h, "once it moves", ORVEX_LOG_INFO);
    EXPECT_TRUE(tevo::DPrintLog::instance()->Flush(std::chrono::milliseconds(kPatience)));
    ORVEX_SetLog(h, ORVEX_LOG_LEVEL_INFO, nullptr, false, false);
    const std::lock_guard lock(g_syslog.mutex);
    EXPECT_THAT(g_syslog.lines,
                testing::Contains(testing::MatchesRegex("\\[tevo\\] [0-9]+ log lines lost.*")));
    ASSERT_FALSE(g_syslog.lines.empty());
    EXPECT_THAT(g_syslog.lines.back(), testing::EndsWith("WriteORVEXLog once it moves"));
}

class LogOutputDeathTest : public testing::Test
{
protected:
    LogOutputDeathTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

/// Makes a pipe the process's standard error, and gives its reading end.
int PipeAsStandardError()
{
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0 || dup2(pipeEnds[1], STDERR_FILENO) < 0)
        std::_Exit(10);
    close(pipeEnds[1]);
    return pipeEnds[0];
}

void LogWhileNobodyReadsStandardError()
{
    alarm(kPatience / 1000); // a caller that waits ends in a signal
    const int nReader = PipeAsStandardError();
    const Sdk sdk;
    ORVEX_SetLog(sdk.h, ORVEX_LOG_LEVEL_INFO, nullptr, true, false);
    LogMany(sdk.h, "while nobody reads");

    std::string read;
    std::thread reader([&] {
        char buffer[4096];
        for (ssize_t n; (n = ::read(nReader, buffer, sizeof buffer)) > 0;)
            read.append(buffer, n);
    });
    ORVEX_WriteORVEXLog(sdk.h, "once it is read", ORVEX_LOG_INFO);
    const bool bFlushed = tevo::DPrintLog::instance()->Flush(std::chrono::milliseconds(kPatience));
    ORVEX_SetLog(sdk.h, ORVEX_LOG_LEVEL_INFO, nullptr, false, false);
    close(STDERR_FILENO);
    reader.join();
    if (!bFlushed)
        std::_Exit(11);
    if (read.find(" log lines lost") == std::string::npos)
        std::_Exit(12);
    const std::string strLast = "WriteORVEXLog once it is read\n";
    const bool bLast = read.size() > strLast.size() && read.substr(read.size() - strLast.size()) == strLast;
    std::_Exit(bLast ? 0 : 13);
}

TEST_F(LogOutputDeathTest, AStandardErrorThatNobodyReadsHoldsNoCallerAndCostsOnlyLines)
{
    EXPECT_EXIT(LogWhileNobodyReadsStandardError(), testing::ExitedWithCode(0), "");
}

void LogAfterTheReaderOfStandardErrorHasGone()
{
    alarm(kPatience / 1000);
    close(PipeAsStandardError());
    const Sdk sdk;
    if (ORVEX_SetLog(sdk.h, ORVEX_LOG_LEVEL_INFO, "/dev/null", false, false) !=
        ORVEX_CORE_ERROR_OPEN_FILE_FAIL)
        std::_Exit(11); // which says so on standard error
    ORVEX_SetLog(sdk.h, ORVEX_LOG_LEVEL_INFO, nullptr, true, false);
    ORVEX_WriteORVEXLog(sdk.h, "to nobody", ORVEX_LOG_INFO);
    tevo::DPrintLog::instance()->Flush(std::chrono::milliseconds(kPatience));
    struct sigaction action = {};
    sigaction(SIGPIPE, nullptr, &action);
    std::_Exit(action.sa_handler == SIG_DFL ? 0 : 12); // the application's disposition stays
}

TEST_F(LogOutputDeathTest, AStandardErrorWhoseReaderHasGoneCostsLinesNotTheProcess)
{
    EXPECT_EXIT(LogAfterTheReaderOfStandardErrorHasGone(), testing::ExitedWithCode(0), "");
}

} // namespace
