/*
 * Tests the life of an instance, from its creation to its destruction or the end of the process,
 * against a simulated platform. Most tests first bring a thread to a known point: a call is parked
 * on an answer that is held or never sent, or a callback is stopped at a gate. They then destroy
 * the instance, or replace its callback, and check the code that each party gets. What can only be
 * seen as a process ends runs in a child process, which shares a report with its test through a
 * file named after the test's process.
 */
#include "fixture/SdkTest.h"
#include "support/TempDir.h"

#include <unistd.h>

#include <csignal>
#include <filesystem>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::UnorderedElementsAre;

// Tells a test that a destroy on another thread has withdrawn the handle, though it may still be
// waiting inside. It goes by one error code only and has no time limit, so it spins for as long as
// the handle stays valid.
void WaitUntilHandleIsGone(int32_t nHandle)
{
    for (uint32_t nLevel = 0; ORVEX_GetUserLevel(nHandle, nLevel) != ORVEX_CORE_ERROR_INVALID_HANDLE;)
        std::this_thread::yield();
}

// A callback that runs a function of the test.
struct Hook
{
    // The comma runs the hook first and then gives the library 0, so the body's own result is seen
    // only in the inbox.
    static int32_t OnStatus(int32_t, int32_t, void* pHook) { return static_cast<Hook*>(pHook)->Run(), 0; }
    static void OnLogin(int32_t, int32_t, void* pHook) { static_cast<Hook*>(pHook)->Run(); }

    // A body that throws leaves no result behind, as Push is then not reached.
    void Run() { results.Push(body()); }

    std::function<int()> body;
    Inbox<int> results;
};

// Handles are counted up: the refused type takes none, the two failed starts take first.h + 1 and
// first.h + 2, and the next instance gets first.h + 3.
TEST(Create, AFailedStartUsesUpItsHandleAndAWrongTypeDoesNot)
{
    const Sdk first;
    // An arbitrary mark, to show that a refused type leaves the caller's variable alone, whereas a
    // failed start sets it to -1.
    int32_t nHandle = 77;
    EXPECT_EQ(ORVEX_Create(static_cast<orvex_sdk_type_e>(2), nHandle), ORVEX_CORE_ERROR_NOT_SUPPORT);
    EXPECT_EQ(nHandle, 77);

    sim::Control::OmitModuleFromNextEntity(Orvex::ORVEX_FUNC_ALARM_BUSINESS);
    EXPECT_EQ(ORVEX_Create(ORVEX_CORE_SDK_SERVER, nHandle), ORVEX_CORE_ERROR_INIT_FAIL);
    EXPECT_EQ(nHandle, -1);
    EXPECT_EQ(sim::Control::LastCreated(), nullptr) << "the entity was not released";
    sim::Control::FailNextEntity();
    EXPECT_EQ(ORVEX_Create(ORVEX_CORE_SDK_SERVER, nHandle), ORVEX_CORE_ERROR_INIT_FAIL);

    EXPECT_EQ(Sdk().h, first.h + 3);
    EXPECT_EQ(ORVEX_Destroy(first.h + 1), ORVEX_CORE_ERROR_INVALID_HANDLE);
}

using Destroy = LoggedInTest;

// Two threads destroy the same handle. Exactly one may succeed, but either may be the one, hence
// the comparison without order.
TEST_F(Destroy, EndsACallInFlightAndHoldsUpNoOtherInstance)
{
    platform->Script("ReconnectToCMS", sim::Hold());
    auto call = InBackground([&] { return ORVEX_ReconnectToCMS(h, kPatience); });
    platform->WaitForRequests("ReconnectToCMS");
    auto one = InBackground([&] { return ORVEX_Destroy(h); });
    auto other = InBackground([&] { return ORVEX_Destroy(h); });
    WaitUntilHandleIsGone(h);
    // A whole second instance is made, logged in and destroyed within this statement, while the
    // first destroy may still be at work.
    Sdk().LogIn();

    EXPECT_EQ(call.get(), ORVEX_CORE_ERROR_CANCELED);
    EXPECT_THAT((std::vector{one.get(), other.get()}),
                UnorderedElementsAre(0, ORVEX_CORE_ERROR_INVALID_HANDLE));
    // The answer is let go only after the call has returned, so the call cannot have ended because
    // of it.
    platform->ReleaseHeld();
}

// The platform has gone silent and every time-out is a minute: none of them may hold the destroy up. Each
// kind of wait is here: the wait table, a session's own, the turn of a tree load, and both runners.
TEST_F(Destroy, EndsEveryWaitOfTheInstanceAtOnce)
{
    constexpr int kMinute = 60000;
    platform->SetPolicy([](const sim::Request&) { return sim::StaySilent(); });
    auto& finished = Keep<Calls>();
    Login_Info_t login = DemoLogin();
    ASSERT_EQ(ORVEX_AsyncLogin(h, &login, Calls::Record, &finished, kMinute), 0);
    ASSERT_EQ(ORVEX_AsyncLoadDGroupInfo(h, Calls::Record, &finished, kMinute), 0);
    // Puts the background load's request first, so that the count of two further down includes one
    // from the blocking loads.
    platform->WaitForRequests("GetGroup");

    Get_RealStream_Info_t live{};
    CopyText(live.szCameraId, "1000001$1$0$0");
    Get_RecordStream_Time_Info_t past{};
    CopyText(past.szCameraId, "1000001$1$0$0");
    past.uBeginTime = 1000;
    past.uEndTime = 2000;
    const auto onMedia = [](int32_t, int32_t, int32_t, const char*, int32_t, char*, int32_t, void*) {
        return 0;
    };
    std::vector<std::future<int>> calls;
    calls.push_back(InBackground([&] { return ORVEX_ReconnectToCMS(h, kMinute); }));
    calls.push_back(InBackground([&] {
        int32_t nSeq = -1;
        return ORVEX_GetRealStream(h, nSeq, &live, onMedia, nullptr, kMinute);
    }));
    calls.push_back(InBackground([&] {
        int32_t nSeq = -1;
        return ORVEX_GetRecordStreamByTime(h, nSeq, &past, onMedia, nullptr, kMinute);
    }));
    calls.push_back(InBackground([&] {
        Get_RealStreamUrl_Info_t url{};
        CopyText(url.szCameraId, "1000001$1$0$0");
        return ORVEX_GetRealStreamUrl(h, &url, kMinute);
    }));
    calls.push_back(InBackground([&] {
        Get_TalkStream_Info_t talk{};
        CopyText(talk.szCameraId, "1000001$1$0$0");
        int32_t nSeq = -1;
        return ORVEX_GetTalkStream(h, nSeq, &talk, onMedia, nullptr, kMinute);
    }));
    // Loads take turns: one waits for its answer, and the other for that one's turn, unless it comes too
    // late for the handle.
    std::vector<std::future<int>> loads;
    for (int n = 0; n < 2; ++n) {
        loads.push_back(InBackground([&] {
            int32_t nLen = 0;
            return ORVEX_LoadDGroupInfo(h, nLen, kMinute);
        }));
    }
    for (const char* szOperation :
         {"ReconnectToCMS", "OpenVideo", "StartPlaybackByTime", "GetStreamUrl", "StartTalk"})
        platform->WaitForRequests(szOperation);
    // Two in all: one from the background load and one from whichever blocking load has the turn.
    // The other sends nothing while it waits, so a third request would not come.
    platform->WaitForRequests("GetGroup", 2);

    // The clock starts only once the requests are out. One second is far below the minute that a
    // wait left to run out would take.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(ORVEX_Destroy(h), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    // Items() does not wait, so both callbacks must have run before the destroy returned.
    EXPECT_THAT(finished.Items(), UnorderedElementsAre(Args{h, ORVEX_CORE_ERROR_CANCELED},
                                                       Args{h, ORVEX_CORE_ERROR_CANCELED, 0}));
    for (auto& call : calls)
        EXPECT_EQ(call.get(), ORVEX_CORE_ERROR_CANCELED);
    // A load whose thread started late may find the handle gone already. At least one was waiting
    // and must be cancelled, and the other may get either code.
    const std::vector<int> loaded{loads[0].get(), loads[1].get()};
    EXPECT_THAT(loaded, testing::Contains(ORVEX_CORE_ERROR_CANCELED));
    EXPECT_THAT(loaded,
                testing::Each(testing::AnyOf(ORVEX_CORE_ERROR_CANCELED, ORVEX_CORE_ERROR_INVALID_HANDLE)));
}

// The results are read as soon as the destroy returns, so the callback's entry is there only if
// the destroy waited for the callback to finish.
TEST_F(Destroy, WaitsForARunningCallback)
{
    auto& gate = Keep<Gate>();
    auto& hook = Keep<Hook>();
    hook.body = [&] { return gate.Pass(), ORVEX_Destroy(h); };
    ASSERT_EQ(ORVEX_SetORVEXStatusCallback(h, Hook::OnStatus, &hook), 0);
    platform->DropLogin();
    gate.WaitUntilReached();

    auto seenOnReturn = InBackground([&] { return ORVEX_Destroy(h), hook.results.Items(); });
    // The gate may open only after this. Otherwise the callback's own destroy could come first and
    // be refused with another code.
    WaitUntilHandleIsGone(h);
    gate.Open();
    EXPECT_THAT(seenOnReturn.get(), ElementsAre(ORVEX_CORE_ERROR_INVALID_HANDLE));
}

// Destroying waits for running callbacks, so a callback that destroyed its own instance would wait
// for itself. It gets an error instead, and the login and the destroy afterwards show that the
// instance still works.
TEST_F(Destroy, FromAnOwnCallbackIsRefusedAndTheInstanceGoesOn)
{
    Login_Info_t login = DemoLogin();
    auto& hook = Keep<Hook>();
    hook.body = [&] { return ORVEX_Destroy(h); };
    ASSERT_EQ(ORVEX_SetORVEXStatusCallback(h, Hook::OnStatus, &hook), 0);
    ASSERT_EQ(ORVEX_AsyncLogin(h, &login, Hook::OnLogin, &hook, kPatience), 0);
    platform->DropLogin();
    EXPECT_THAT(hook.results.Wait(2), testing::Each(ORVEX_CORE_ERROR_UINIT_FAIL));
    LogIn();
    EXPECT_EQ(ORVEX_Destroy(h), 0);
}

// Both callbacks are running when each destroys the other's instance, so two waits would never
// end. One destroy is refused, its callback returns, and that lets the other finish. Which one is
// refused depends on timing.
TEST_F(Destroy, TwoInstancesCannotWaitForEachOther)
{
    Gate gates[2];
    Hook hooks[2];
    // Declared after the gates and hooks, and so destroyed before them: a callback that still runs
    // finds both alive.
    Sdk sdks[2];
    for (const int i : {0, 1}) {
        hooks[i].body = [&, i] { return gates[i].Pass(), ORVEX_Destroy(sdks[1 - i].h); };
        ASSERT_EQ(ORVEX_SetORVEXStatusCallback(sdks[i].h, Hook::OnStatus, &hooks[i]), 0);
        sdks[i].platform->DropLogin();
        gates[i].WaitUntilReached();
    }
    gates[0].Open();
    gates[1].Open();
    EXPECT_THAT((std::vector{hooks[0].results.Wait()[0], hooks[1].results.Wait()[0]}),
                UnorderedElementsAre(0, ORVEX_CORE_ERROR_UINIT_FAIL));
}

using Callback = LoggedInTest;

// The callback runs on the very runner that a new background login would need, so the start is
// refused. The two logins counted are the fixture's and the one that led to this callback.
TEST_F(Callback, TheLoginCallbackCannotRestartItsOwnRunner)
{
    Login_Info_t login = DemoLogin();
    auto& hook = Keep<Hook>();
    hook.body = [&] { return ORVEX_AsyncLogin(h, &login, nullptr, nullptr, kPatience); };
    ASSERT_EQ(ORVEX_AsyncLogin(h, &login, Hook::OnLogin, &hook, kPatience), 0);
    EXPECT_THAT(hook.results.Wait(), ElementsAre(ORVEX_CORE_ERROR_SYNCFUN_ERROR));
    EXPECT_EQ(Count("Login"), 2u);
}

TEST_F(Callback, MayReplaceItselfAndThrow)
{
    auto& hook = Keep<Hook>();
    auto& next = Keep<Calls>();
    // The return type is spelt out because the body only throws: it would be deduced as void,
    // which does not fit a function that gives int.
    hook.body = [&]() -> int {
        ORVEX_SetORVEXStatusCallback(h, Calls::Record, &next);
        throw std::runtime_error("from the application");
    };
    ASSERT_EQ(ORVEX_SetORVEXStatusCallback(h, Hook::OnStatus, &hook), 0);
    platform->DropLogin();
    // The first drop runs the hook, which installs the replacement and throws. The second must
    // still be delivered, and to the replacement.
    platform->DropLogin();
    EXPECT_EQ(next.Wait().front(), (Args{h, ORVEX_CORE_STATUS_SERVER_OFFLINE}));
}

// Each callback is still running while the other replaces it. If setting a callback waited for the
// running one to return, neither would get any further.
TEST_F(Callback, TwoCallbacksCanReplaceEachOther)
{
    Gate gates[2];
    Hook hooks[2];
    Calls replacement;
    Sdk sdks[2];
    for (const int i : {0, 1}) {
        hooks[i].body = [&, i] {
            gates[i].Pass();
            return ORVEX_SetORVEXStatusCallback(sdks[1 - i].h, Calls::Record, &replacement);
        };
        ASSERT_EQ(ORVEX_SetORVEXStatusCallback(sdks[i].h, Hook::OnStatus, &hooks[i]), 0);
        sdks[i].platform->DropLogin();
        gates[i].WaitUntilReached();
    }
    for (Gate& gate : gates)
        gate.Open();
    for (const Hook& hook : hooks)
        EXPECT_THAT(hook.results.Wait(), ElementsAre(0));
}

using Guard = LoggedInTest;

// The policy throws while the call is being made, and the exception must not leave the export. A
// bad_alloc has a code of its own; the int stands for whatever is not derived from std::exception.
TEST_F(Guard, TurnsExceptionsIntoCodes)
{
    platform->SetPolicy([](const sim::Request&) -> sim::Reaction { throw std::bad_alloc(); });
    EXPECT_EQ(ORVEX_ReconnectToCMS(h, kPatience), ORVEX_CORE_ERROR_GET_MEMORY_FAIL);
    platform->SetPolicy([](const sim::Request&) -> sim::Reaction { throw 7; });
    EXPECT_EQ(ORVEX_Logout(h, kPatience), ORVEX_CORE_ERROR_SYNCFUN_ERROR);
}

using Log = SdkTest;

TEST_F(Log, WritesTheApplicationsTextAsDataFromTheSetLevelOn)
{
    const TempDir dir;
    ASSERT_EQ(ORVEX_SetLog(h, ORVEX_LOG_LEVEL_INFO, dir.Path("log").c_str(), false, false), 0);
    // Were this text used as a format, %s and %n would take arguments that do not exist. It has to
    // reach the file unchanged.
    EXPECT_EQ(ORVEX_WriteORVEXLog(h, "100%s %n", ORVEX_LOG_INFO), 0);
    // A line that is filtered out is no error: the call gives 0 just as for one that is written.
    EXPECT_EQ(ORVEX_WriteORVEXLog(h, "too fine", ORVEX_LOG_DEBUG), 0);
    EXPECT_EQ(ORVEX_WriteORVEXLog(h, "no such type", 3), 0);
    LogIn();
    // A null path ends the log, so the file is complete when it is read below, and the next line
    // has nowhere to go.
    ASSERT_EQ(ORVEX_SetLog(h, ORVEX_LOG_LEVEL_INFO, nullptr, false, false), 0);
    EXPECT_EQ(ORVEX_WriteORVEXLog(h, "after the end", ORVEX_LOG_ERROR), 0);

    const std::string log = ReadFile(dir.Path("log"));
    EXPECT_THAT(log, HasSubstr("WriteORVEXLog 100%s %n\n"));
    EXPECT_THAT(log, HasSubstr("simulated"));
    for (const char* szAbsent : {"too fine", "no such type", "after the end"})
        EXPECT_THAT(log, Not(HasSubstr(szAbsent)));
}

class ProcessDeathTest : public testing::Test
{
protected:
    // In this style the child starts the test program afresh instead of going on from a fork,
    // which would carry over only the forking thread, and any lock that another thread held would
    // stay locked.
    ProcessDeathTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

/// The log takes a regular file only. Removed at once, this one is written on and leaves nothing behind.
void LogIntoAFileThatIsGone(int32_t h)
{
    const std::string strLog = testing::TempDir() + "orvex_exit_log_" + std::to_string(getpid());
    ORVEX_SetLog(h, ORVEX_LOG_LEVEL_DEBUG, strLog.c_str(), false, false);
    unlink(strLog.c_str());
}

void ExitWhileBusy()
{
    // Both objects are made with new and never deleted, so the exit does not destroy them under
    // the detached thread that still uses them.
    static auto* const pSdk = new Sdk;
    static tevo::DEvent* const pBusy = new tevo::DEvent;
    pSdk->LogIn();
    LogIntoAFileThatIsGone(pSdk->h);
    pSdk->platform->DropLogin();
    std::thread([] {
        // The event is set after each finished call, so the wait below ends once the thread is
        // known to be at work, and the exit then meets it somewhere in its loop.
        for (long nTime = 0;; pBusy->Set())
            ORVEX_GetCurrentPlatformTime(pSdk->h, nTime, kPatience);
    }).detach();
    pBusy->TimedWait(kPatience);
    // Unlike _exit, this runs the destructors of static objects and the exit handlers while the
    // instance and its thread are still active.
    std::exit(0);
}

TEST_F(ProcessDeathTest, ExitsCleanlyWithAnInstanceAtWork)
{
    EXPECT_EXIT(ExitWhileBusy(), testing::ExitedWithCode(0), "");
}

/// The report's file, by the test's process: the child of a death test runs the test anew.
std::string ReportPath(const char* szName, pid_t nTestProcess)
{
    return testing::TempDir() + "orvex_" + szName + "_" + std::to_string(nTestProcess);
}

// The second start changes only the file.
void CrashUnderTheMonitor(void (*previous)(int))
{
    // Set before the monitor starts, so that the monitor finds this handler in place and can pass
    // the signal on to it.
    std::signal(SIGILL, previous);
    const Sdk sdk;
    ORVEX_StartMonitor(sdk.h, ReportPath("first", getppid()).c_str());
    // The child's parent is the test process, so getppid() here gives the same name as getpid() in
    // the test.
    ORVEX_StartMonitor(sdk.h, ReportPath("report", getppid()).c_str());
    std::raise(SIGILL);
}

// Runs the crash twice. With the default action the child must die of SIGILL itself; with a
// handler of the application's it must end with 42, a code that only that handler gives.
TEST_F(ProcessDeathTest, TheCrashMonitorReportsAndPassesTheSignalOn)
{
    const std::string strReport = ReportPath("report", getpid());
    for (const bool bHandled : {false, true}) {
        // Without this the second round could pass on the report that the first one left.
        std::filesystem::remove(strReport);
        if (bHandled) {
            EXPECT_EXIT(CrashUnderTheMonitor([](int) { _exit(42); }), testing::ExitedWithCode(42), "");
        } else {
            EXPECT_EXIT(CrashUnderTheMonitor(SIG_DFL), testing::KilledBySignal(SIGILL), "");
        }
        EXPECT_THAT(ReadFile(strReport), testing::ContainsRegex("^fatal signal 4 \\(SIGILL\\)\n.*libtevo"));
        EXPECT_FALSE(std::filesystem::exists(ReportPath("first", getpid())));
    }
    std::filesystem::remove(strReport);
}

} // namespace
