// Every function with an nTimeout returns by it, whatever else runs. Each row's call is tried under each
// condition where it makes sense, with its nTimeout replaced, and then made as the row gives it, so that the
// rows that follow find what they need.

#include "boundary/Table.h"
#include "fixture/HeldNameService.h"

#include <Calyx/ExtraMessages.h>
#include <Calyx/Ftp.h>
#include <Calyx/Session.h>

#include <Calyx/SimEcho.h>
#include <filesystem>
#include <regex>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

/// The nTimeout of a trial.
constexpr int kGiven = 200;
/// That of a trial inside a callback on the worker, where no call waits for an answer.
constexpr int kInWorker = 1000;
/// What a call may take beyond: enough for a call that TSan slows down on a loaded machine, and far less than
/// the waits of the faults that this table is for, which last seconds.
constexpr milliseconds kMargin{400};
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
/// What the instrumented builds add to a call that waits out its time-out while the whole suite runs at once.
/// A wait for another call's answer, which is held for seconds, still shows.
constexpr milliseconds kInstrumented{600};
#else
constexpr milliseconds kInstrumented{0};
#endif

enum class Condition
{
    SameCallUnderWay,     ///< another close or stop of the same stream on another thread, its answers held
    TalkCallbackRunning,  ///< the media callback of a talk on another camera
    ProbeUnderWay,        ///< of an announced FTP server, whose name lookup is held
    LoginJustRegained,    ///< a re-login has just been answered, which nobody waited for
    InsideWorkerCallback, ///< the call is made there
    SilentPlatform,       ///< no request is answered
};

std::ostream& operator<<(std::ostream& out, Condition condition)
{
    constexpr const char* kNames[] = {"SameCallUnderWay",  "TalkCallbackRunning",  "ProbeUnderWay",
                                      "LoginJustRegained", "InsideWorkerCallback", "SilentPlatform"};
    return out << kNames[static_cast<int>(condition)];
}

/// The members of the first condition: those that close, stop or end something, by their names. Other calls
/// write the caller's records, which the two calls of one row would share.
bool EndsSomething(const std::string& strName)
{
    return strName.find("Close") != std::string::npos || strName.find("Stop") != std::string::npos ||
           strName.find("Bye") != std::string::npos;
}

/// The functions that the opening of the header names as taking longer than their nTimeout.
const std::set<std::string>& NamedAsTakingLonger()
{
    static const std::set<std::string> names = [] {
        const std::string text =
            ReadFile(std::filesystem::path(ORVEX_API_HEADERS).parent_path() / "ORVEX_Core.h");
        const size_t nBegin = text.find("A function with `nTimeout`");
        const std::string rule = text.substr(nBegin, text.find("\n/// - ", nBegin) - nBegin);
        std::set<std::string> found;
        const std::regex name(R"((ORVEX_\w+)\(\))");
        for (auto at = std::sregex_iterator(rule.begin(), rule.end(), name); at != std::sregex_iterator();
             ++at)
            found.insert((*at)[1]);
        return found;
    }();
    return names;
}

/// Runs jobs inside a callback on the instance's worker.
class Errand
{
public:
    explicit Errand(Site& site) : m_site(site) {}

    /// False when the instance has gone, and the job did not run.
    bool RunOnWorker(const std::function<void()>& job)
    {
        m_job = job;
        if (ORVEX_SetBusScheduleChangeCallback(m_site.h, Run, this) != 0)
            return false;
        const size_t nDone = m_done.Items().size();
        m_site.platform->Notify(Orvex::ORVEX_FUNC_EXTRA_M,
                                sim::MakeNotice<Orvex::NotifyScheduleChangeMsg>(
                                    Orvex::ORVEX_CMD_EXTRA_M_NOTITY_SCHEDULE_CHENGED));
        m_done.Wait(nDone + 1);
        return true;
    }

private:
    static int Run(int32_t, int, void* pErrand)
    {
        auto& errand = *static_cast<Errand*>(pErrand);
        errand.m_job();
        errand.m_done.Push(0);
        return 0;
    }

    Site& m_site;
    std::function<void()> m_job;
    Inbox<int> m_done;
};

/// A talk whose media callback runs, on a thread of its own, while this lives.
class HeldTalk
{
public:
    explicit HeldTalk(Site& site) : m_site(site)
    {
        Get_TalkStream_Info_t talk = TalkStream();
        CopyText(talk.szCameraId, "1000002$1$0$0");
        if (ORVEX_GetTalkStream(site.h, m_nSeq, &talk, Hold, &m_gate, kPatience) != 0) {
            m_nSeq = -1;
            return;
        }
        m_delivering = InBackground(
            [this] { sim::DeliverVoice(*m_site.platform, Orvex::ORVEX_FUNC_TALK, m_nSeq, "held"); });
        m_gate.WaitUntilReached();
    }

    ~HeldTalk()
    {
        m_gate.Open();
        if (m_delivering.valid())
            m_delivering.get();
        if (m_nSeq >= 0)
            ORVEX_CloseTalkStreamBySeq(m_site.h, m_nSeq, kPatience);
    }

    HeldTalk(const HeldTalk&) = delete;
    HeldTalk& operator=(const HeldTalk&) = delete;

private:
    static int32_t Hold(int32_t, int32_t, int32_t, const char*, int32_t, char*, int32_t, void* pGate)
    {
        static_cast<Gate*>(pGate)->Pass();
        return 0;
    }

    Site& m_site;
    Gate m_gate;
    int32_t m_nSeq = -1;
    std::future<void> m_delivering;
};

class Trials
{
public:
    Trials(Site& site, Condition condition) : m_site(site), m_condition(condition)
    {
        if (condition == Condition::ProbeUnderWay) {
            m_pNames = std::make_unique<HeldNameService>();
            const auto pMsg =
                sim::MakeNotice<Orvex::FtpServerInfoMsg>(Orvex::ORVEX_CMD_GET_RELATIVE_FPT_PATH);
            pMsg->ftpType = Orvex::FTPSERVER_MODULETYPE_ALARM_IMAGE;
            pMsg->url = "ftp://held.invalid/";
            site.platform->Notify(Orvex::ORVEX_FUNC_GENERAL, pMsg);
            m_pNames->WaitForLookups(1);
        }
    }

    /// Tries the call, if it has an nTimeout that it keeps to, and then makes it.
    void Run(const std::string& strName, const Caller::GoodCall& call)
    {
        if (!TimeoutPosition(strName) || NamedAsTakingLonger().count(strName) > 0 ||
            (m_condition == Condition::SameCallUnderWay && !EndsSomething(strName))) {
            call(std::nullopt);
            return;
        }
        SCOPED_TRACE(strName);
        switch (m_condition) {
        case Condition::SameCallUnderWay:
            return TryBesideItself(call);
        case Condition::TalkCallbackRunning: {
            const HeldTalk talk(m_site);
            Try(call, kGiven);
            break;
        }
        case Condition::ProbeUnderWay:
            Try(call, kGiven);
            break;
        case Condition::LoginJustRegained:
            return TryAfterTheWayBack(call);
        case Condition::InsideWorkerCallback:
            return TryOnWorker(call);
        case Condition::SilentPlatform:
            m_site.platform->SetPolicy([](const sim::Request&) { return sim::StaySilent(); });
            Try(call, kGiven);
            m_site.platform->SetPolicy(nullptr);
            break;
        }
        call(std::nullopt);
    }

private:
    /// Gives the call's result.
    static int Try(const Caller::GoodCall& call, int nTimeout,
                   milliseconds limit = milliseconds(kGiven) + kMargin + kInstrumented)
    {
        const Clock::time_point begin = Clock::now();
        const int nRet = call(nTimeout);
        const auto took = std::chrono::duration_cast<milliseconds>(Clock::now() - begin);
        EXPECT_LE(took.count(), limit.count()) << "given " << nTimeout << " ms, it gave " << nRet;
        return nRet;
    }

    // The first call's answer is held until the second has returned, and the first then completes.
    void TryBesideItself(const Caller::GoodCall& call)
    {
        m_site.platform->SetPolicy([](const sim::Request&) { return sim::Hold(); });
        const size_t nRequests = m_site.Count("");
        auto first = InBackground([&] { return call(3000); });
        while (m_site.Count("") == nRequests &&
               first.wait_for(milliseconds(1)) == std::future_status::timeout) {
        }
        Try(call, kGiven);
        m_site.platform->SetPolicy(nullptr);
        m_site.platform->ReleaseHeld();
        first.get();
    }

    // The platform answers at once, though it has lost the login meanwhile.
    void TryAfterTheWayBack(const Caller::GoodCall& call)
    {
        m_site.platform->DropLogin();
        m_site.Sync();
        m_site.platform->Notify(Orvex::ORVEX_FUNC_GENERAL,
                                sim::MakeNotice<Orvex::LoginMsg>(Orvex::ORVEX_CMD_LOGIN));
        EXPECT_NE(Try(call, kGiven), ORVEX_CORE_ERROR_TIMEOUT);
        Login_Info_t login = SecretAccount::Login();
        ORVEX_Login(m_site.h, &login, kPatience);
        call(std::nullopt);
    }

    void TryOnWorker(const Caller::GoodCall& call)
    {
        int nRet = 0;
        if (m_errand.RunOnWorker([&] { nRet = Try(call, kInWorker, kMargin); })) {
            EXPECT_NE(nRet, ORVEX_CORE_ERROR_TIMEOUT);
        }
        call(std::nullopt);
    }

    Site& m_site;
    const Condition m_condition;
    Errand m_errand{m_site};
    std::unique_ptr<HeldNameService> m_pNames;
};

class TimeOuts : public testing::TestWithParam<std::tuple<Section, Condition>>
{};

TEST_P(TimeOuts, HoldForEveryCallThatHasOne)
{
    const auto& [section, condition] = GetParam();
    Site site;
    Trials trials(site, condition);
    section.rows(Caller(site).Visiting(
        [&](const std::string& strName, const Caller::GoodCall& call) { trials.Run(strName, call); }));
}

std::string NameOf(const testing::TestParamInfo<std::tuple<Section, Condition>>& info)
{
    return testing::PrintToString(std::get<0>(info.param)) + "_" +
           testing::PrintToString(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(
    Table, TimeOuts,
    testing::Combine(testing::ValuesIn(WholeTable()),
                     testing::Values(Condition::LoginJustRegained, Condition::InsideWorkerCallback,
                                     Condition::SilentPlatform, Condition::SameCallUnderWay,
                                     Condition::TalkCallbackRunning, Condition::ProbeUnderWay)),
    NameOf);

} // namespace
