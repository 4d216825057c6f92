// The files that the library opens by a path of the caller's, other than the saves of streams: the log and
// the crash monitor's report. None may make a thread wait, and none may keep a crashing process alive.

#include "fixture/SdkTest.h"
#include "support/TempDir.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <sstream>

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

/// An export that opens a file by the caller's path.
struct CallerFile
{
    const char* szName;
    int (*open)(int32_t h, const char* szPath);
};

void PrintTo(const CallerFile& file, std::ostream* pOut)
{
    *pOut << file.szName;
}

const CallerFile kCallerFiles[] = {
    {"Log", [](int32_t h,
               const char* szPath) { return ORVEX_SetLog(h, ORVEX_LOG_LEVEL_INFO, szPath, false, false); }},
    {"CrashMonitor", ORVEX_StartMonitor},
};

/// A pipe in a folder of the test's own. Whatever a pipe's writer waits for, a reader ends it.
class Fifo
{
public:
    Fifo() { EXPECT_EQ(mkfifo(strPath.c_str(), 0600), 0); }
    ~Fifo()
    {
        if (nReader >= 0)
            close(nReader);
    }

    void OpenReader()
    {
        if (nReader < 0)
            nReader = open(strPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    }

    TempDir dir;
    const std::string strPath = dir.Path("pipe");
    int nReader = -1;
};

class CallerFileTest : public SdkTest, public testing::WithParamInterface<CallerFile>
{
protected:
    ~CallerFileTest() override { ORVEX_SetLog(h, ORVEX_LOG_LEVEL_INFO, nullptr, false, false); }
};

TEST_P(CallerFileTest, WhatIsNoRegularFileIsRefusedWithoutWaiting)
{
    Fifo fifo;
    ASSERT_EQ(symlink(fifo.strPath.c_str(), fifo.dir.Path("link").c_str()), 0);
    const struct
    {
        const char* szCase;
        std::string strPath;
        bool bRead;
    } kCases[] = {
        {"a pipe that nobody reads", fifo.strPath, false},
        {"a link to it", fifo.dir.Path("link"), false},
        {"a pipe that is read", fifo.strPath, true},
        {"a device", "/dev/null", false},
        {"a folder", fifo.dir.Path(""), false},
    };
    for (const auto& test : kCases) {
        SCOPED_TRACE(test.szCase);
        if (test.bRead)
            fifo.OpenReader();
        auto opening = InBackground([&] { return GetParam().open(h, test.strPath.c_str()); });
        const bool bReturned =
            opening.wait_for(std::chrono::milliseconds(kPatience)) == std::future_status::ready;
        fifo.OpenReader(); // lets a call that waits for a reader go on, so that the test can end
        EXPECT_TRUE(bReturned);
        EXPECT_EQ(opening.get(), ORVEX_CORE_ERROR_OPEN_FILE_FAIL);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFileByPath, CallerFileTest, testing::ValuesIn(kCallerFiles),
                         [](const auto& row) { return std::string(row.param.szName); });

using LogFileTest = SdkTest;

TEST_F(LogFileTest, ARefusedFileLeavesTheLogAsItWasAndTheLogCanBeRotated)
{
    const TempDir dir;
    const std::string strLog = dir.Path("app/log");
    ASSERT_EQ(ORVEX_SetLog(h, ORVEX_LOG_LEVEL_INFO, strLog.c_str(), false, false), 0);
    EXPECT_EQ(ORVEX_SetLog(h, ORVEX_LOG_LEVEL_DEBUG, "/dev/null", false, false),
              ORVEX_CORE_ERROR_OPEN_FILE_FAIL);
    ORVEX_WriteORVEXLog(h, "kept", ORVEX_LOG_INFO);
    ORVEX_WriteORVEXLog(h, "below the level that stayed", ORVEX_LOG_DEBUG);

    std::filesystem::rename(strLog, dir.Path("app/log.1"));
    ORVEX_WriteORVEXLog(h, "into the renamed file", ORVEX_LOG_INFO);
    ASSERT_EQ(ORVEX_SetLog(h, ORVEX_LOG_LEVEL_INFO, strLog.c_str(), false, false), 0);
    ORVEX_WriteORVEXLog(h, "into the new file", ORVEX_LOG_INFO);
    ASSERT_EQ(ORVEX_SetLog(h, ORVEX_LOG_LEVEL_INFO, nullptr, false, false), 0);

    const std::string old = ReadFile(dir.Path("app/log.1"));
    EXPECT_THAT(old, HasSubstr("kept\n"));
    EXPECT_THAT(old, HasSubstr("into the renamed file\n"));
    EXPECT_THAT(old, Not(HasSubstr("below the level")));
    EXPECT_THAT(ReadFile(strLog), testing::EndsWith("into the new file\n"));
    EXPECT_THAT(ReadFile(strLog), Not(HasSubstr("renamed")));
}

using CrashMonitorTest = SdkTest;

TEST_F(CrashMonitorTest, APathWhereNoReportCouldBeMadeIsRefusedAtTheCall)
{
    const TempDir dir;
    WriteFile(dir.Path("file"), "");
    ASSERT_EQ(mkdir(dir.Path("read-only").c_str(), 0555), 0);
    const struct
    {
        const char* szCase;
        std::string strPath;
    } kCases[] = {
        {"a missing folder", dir.Path("missing/report")},
        {"a file for a folder", dir.Path("file/report")},
        {"a read-only folder", dir.Path("read-only/report")},
    };
    for (const auto& test : kCases) {
        SCOPED_TRACE(test.szCase);
        if (geteuid() == 0 && test.strPath == dir.Path("read-only/report"))
            continue; // the superuser may write there all the same
        EXPECT_EQ(ORVEX_StartMonitor(h, test.strPath.c_str()), ORVEX_CORE_ERROR_OPEN_FILE_FAIL);
    }
    EXPECT_EQ(ORVEX_StartMonitor(h, dir.Path("report").c_str()), 0);
    EXPECT_FALSE(std::filesystem::exists(dir.Path("report"))) << "made by a crash only";
}

/// A file of the test process that a child of its death tests writes and the test then reads. The child of a
/// death test runs the test anew, and so has a folder of its own: the name goes by the test's process.
std::string SharedPath(const char* szName, pid_t nTestProcess)
{
    return testing::TempDir() + "orvex_" + szName + "_" + std::to_string(nTestProcess);
}

class FileDeathTest : public testing::Test
{
protected:
    FileDeathTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

// A file that may grow by that much stands in for a full disk: it takes part of a line, and then nothing.
// The signal that the limit raises keeps its default action, which would end the process.
void LogIntoAFileThatFills(size_t nRoom)
{
    const std::string strLog = SharedPath("full_log", getppid());
    const rlimit limit{nRoom, nRoom};
    setrlimit(RLIMIT_FSIZE, &limit);
    const Sdk sdk;
    ORVEX_SetLog(sdk.h, ORVEX_LOG_LEVEL_INFO, strLog.c_str(), false, false);
    for (int i = 0; i < 50; ++i)
        ORVEX_WriteORVEXLog(sdk.h, ("line " + std::to_string(i) + std::string(i % 7 * 10, '.')).c_str(),
                            ORVEX_LOG_INFO);
    ORVEX_SetLog(sdk.h, ORVEX_LOG_LEVEL_INFO, nullptr, false, false); // once the lines are in
    struct sigaction action = {};
    sigaction(SIGXFSZ, nullptr, &action);
    std::_Exit(action.sa_handler == SIG_DFL ? 0 : 1);
}

TEST_F(FileDeathTest, ALogLineIsWrittenWholeOrNotAtAllAndTheFileSizeLimitEndsNoProcess)
{
    const std::string strLog = SharedPath("full_log", getpid());
    for (const size_t nRoom : {300, 1000, 4000}) {
        SCOPED_TRACE(nRoom);
        std::filesystem::remove(strLog);
        EXPECT_EXIT(LogIntoAFileThatFills(nRoom), testing::ExitedWithCode(0), "");
        const std::string log = ReadFile(strLog);
        EXPECT_LE(log.size(), nRoom);
        EXPECT_GT(log.size(), nRoom / 3) << "later lines that fit still go in";
        std::istringstream lines(log);
        int nLines = 0;
        for (std::string line; std::getline(lines, line); ++nLines)
            EXPECT_THAT(line, testing::MatchesRegex(".* WriteORVEXLog line [0-9]+\\.*")) << line;
        EXPECT_TRUE(log.empty() || log.back() == '\n');
        EXPECT_GT(nLines, 0);
    }
    std::filesystem::remove(strLog);
}

// The pipe takes the place of the report's file only after the monitor has started, as when it is put there.
void CrashWithAPipeAsTheReport()
{
    alarm(kPatience / 1000); // a crash that hangs ends in another signal
    std::signal(SIGILL, SIG_DFL);
    const std::string strReport = SharedPath("crash_pipe", getppid());
    const Sdk sdk;
    if (ORVEX_StartMonitor(sdk.h, strReport.c_str()) != 0 || mkfifo(strReport.c_str(), 0600) != 0)
        std::_Exit(1);
    std::raise(SIGILL); // which the sanitizers leave alone
}

// A relative path names a file in the folder of the call, not in whatever folder the process is in at the
// crash.
void CrashInAnotherFolder()
{
    alarm(kPatience / 1000);
    std::signal(SIGILL, SIG_DFL);
    const Sdk sdk;
    if (chdir(SharedPath("crash_called", getppid()).c_str()) != 0 ||
        ORVEX_StartMonitor(sdk.h, "report") != 0 ||
        chdir(SharedPath("crash_elsewhere", getppid()).c_str()) != 0)
        std::_Exit(1);
    std::raise(SIGILL);
}

TEST_F(FileDeathTest, ARelativeReportPathIsTakenFromTheFolderOfTheCall)
{
    const std::string strCalled = SharedPath("crash_called", getpid());
    const std::string strElsewhere = SharedPath("crash_elsewhere", getpid());
    std::filesystem::create_directories(strCalled);
    std::filesystem::create_directories(strElsewhere);
    EXPECT_EXIT(CrashInAnotherFolder(), testing::KilledBySignal(SIGILL), "");
    EXPECT_THAT(ReadFile(strCalled + "/report"), HasSubstr("fatal signal 4 (SIGILL)"));
    EXPECT_FALSE(std::filesystem::exists(strElsewhere + "/report"));
    std::filesystem::remove_all(strCalled);
    std::filesystem::remove_all(strElsewhere);
}

TEST_F(FileDeathTest, AProcessThatCrashesEndsWhateverIsAtTheReportsPath)
{
    const std::string strReport = SharedPath("crash_pipe", getpid());
    std::filesystem::remove(strReport);
    EXPECT_EXIT(CrashWithAPipeAsTheReport(), testing::KilledBySignal(SIGILL), "");
    std::filesystem::remove(strReport);
}

} // namespace
