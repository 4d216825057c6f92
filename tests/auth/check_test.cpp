#include "fixture/HeldNameService.h"
#include "fixture/SdkTest.h"
#include "support/Loopback.h"
#include "support/TempDir.h"

#include <tevo/DNetUtil.h>
#include <tevo/DPrintLog.h>

#include <filesystem>

using testing::AnyOf;
using testing::HasSubstr;
using testing::Not;

namespace {

constexpr int kBadAnswer = SERVER_RET_ALARM_ERR_RES;
constexpr int kNoAnswer = ORVEX_CORE_ERROR_TIMEOUT;
constexpr size_t kMiB = 1024 * 1024;

const std::string kOk = "HTTP/1.1 200 OK\r\n";
const std::string kChunked = kOk + "Transfer-Encoding: chunked\r\n\r\n";
const std::string kGranted = R"({"success":true})";

std::string Answer(const std::string& strBody, const std::string& strStatusLine = kOk)
{
    return strStatusLine + "Content-Length: " + std::to_string(strBody.size()) + "\r\n\r\n" + strBody;
}

std::string ReadRequest(const LoopbackPeer& peer)
{
    std::string request;
    for (std::string block; (request.empty() || request.back() != '}') && !(block = peer.Read()).empty();)
        request += block;
    return request;
}

/// What a check leaves in the caller's variables. These values stand for "not written".
struct Outcome
{
    int nRet = 0;
    bool bSuccess = true;
    std::string strErrMsg = "untouched";

    auto Tie() const { return std::tie(nRet, bSuccess, strErrMsg); }
};

size_t CountEntries(const char* szFolder)
{
    return std::distance(std::filesystem::directory_iterator(szFolder), {});
}

/// Every test also shows that its checks leave no thread and no descriptor behind.
class PlayAuth : public SdkTest
{
protected:
    void TearDown() override
    {
        EXPECT_EQ(CountEntries("/proc/self/fd"), m_nDescriptors);
        const tevo::Deadline deadline(kPatience); // a joined thread stays listed for a moment
        while (CountEntries("/proc/self/task") > m_nThreads && deadline.RemainingMs() > 0)
            std::this_thread::yield();
        EXPECT_LE(CountEntries("/proc/self/task"), m_nThreads);
    }

    Outcome Check(int nPort, const std::string& strToken = "token", int nTimeout = kPatience,
                  const char* szHost = "127.0.0.1")
    {
        Outcome outcome;
        char szErrMsg[256];
        CopyText(szErrMsg, outcome.strErrMsg);
        outcome.nRet = ORVEX_CheckRealPlayAuth(h, szHost, nPort, "dvr", strToken.c_str(), outcome.bSuccess,
                                               szErrMsg, nTimeout);
        outcome.strErrMsg = szErrMsg;
        return outcome;
    }

private:
    const size_t m_nDescriptors = CountEntries("/proc/self/fd");
    const size_t m_nThreads = CountEntries("/proc/self/task");
};

TEST_F(PlayAuth, SendsEachKindOfRequestAndKeepsTheTokenOutOfTheLog)
{
    const TempDir dir;
    ORVEX_SetLog(h, ORVEX_LOG_LEVEL_DEBUG, dir.Path("log").c_str(), false, false);
    Inbox<std::string> requests;
    const LoopbackServer server([&](const LoopbackPeer& peer) {
        requests.Push(ReadRequest(peer));
        peer.Write(Answer(kGranted));
    });

    bool bSuccess = false;
    char szErrMsg[256];
    EXPECT_EQ(Check(server.Port(), "s3cret").nRet, 0);
    EXPECT_EQ(ORVEX_CheckPlaybackAuth(h, "127.0.0.1", server.Port(), "a\"b\\\xB6\xCF", "s3cret\r\n", bSuccess,
                                      szErrMsg, kPatience),
              0);
    EXPECT_TRUE(bSuccess);

    const std::string strAuthority = "127.0.0.1:" + std::to_string(server.Port());
    const std::string strPost = "POST http://" + strAuthority;
    const std::string strHost = " HTTP/1.1\r\nHost: " + strAuthority + "\r\n";
    const std::string strType = "\r\nContent-Type: application/json\r\n\r\n";
    EXPECT_THAT(requests.Items(),
                testing::ElementsAre(strPost + "/dvr/play/checkauth" + strHost + "Content-Length: 34" +
                                         strType + R"({"dvrCode":"dvr","token":"s3cret"})",
                                     strPost + "/dvr/history/play/authcheck" + strHost +
                                         "Content-Length: 42" + strType +
                                         R"({"fileId":"a\"b\\)"
                                         "\xB6\xCF"
                                         R"(","token":"s3cret\r\n"})"));

    tevo::DPrintLog::instance()->SetFile(nullptr);
    EXPECT_THAT(ReadFile(dir.Path("log")), AllOf(HasSubstr("ConnectServer"), Not(HasSubstr("s3cret"))));
}

TEST_F(PlayAuth, ReadsAnAnswerHoweverItIsCutUp)
{
    enum Ending
    {
        KeepsOpen,
        Closes
    };
    const struct
    {
        std::string strAnswer;
        Ending ending;
        Outcome expected;
    } cases[] = {
        {Answer(kGranted), KeepsOpen, {0, true, ""}},
        {Answer(R"({"success":false,"errMsg":"expired"})"), KeepsOpen, {0, false, "expired"}},
        {Answer(R"({"errMsg":")" + std::string(300, 'e') + "\"}"),
         KeepsOpen,
         {0, false, std::string(255, 'e')}},
        {Answer(R"({"success":true,"errMsg":[1]})"), KeepsOpen, {0, true, ""}},
        {kChunked + "5\r\n{\"suc\r\nb\r\ncess\":true}\r\n0\r\n\r\n", KeepsOpen, {0, true, ""}},
        {"HTTP/1.0 200 OK\r\n\r\n" + kGranted, Closes, {0, true, ""}},
        {"HTTP/1.1 100 Continue\r\n\r\n" + Answer(kGranted), KeepsOpen, {0, true, ""}},

        {Answer(kGranted, "HTTP/1.1 403 Forbidden\r\n"), KeepsOpen, {1010403}},
        {"HTTP/1.1 500\r\nContent-Length: 99999999\r\n\r\n", KeepsOpen, {1010500}},
        {"HTTP/1.1 404 Not Found\r\n", Closes, {1010404}},

        {Answer(kGranted + " \r\n\t"), KeepsOpen, {0, true, ""}},
        {Answer(kGranted + R"( {"success":false})"), KeepsOpen, {kBadAnswer}},
        {Answer(kGranted + std::string("\0{}", 3)), KeepsOpen, {kBadAnswer}},
        {Answer(kGranted + "x"), KeepsOpen, {kBadAnswer}},
        {Answer(kGranted + " // granted"), KeepsOpen, {kBadAnswer}},
        {Answer(R"({"success":true,"errMsg":"a)" + std::string("\0", 1) + "b\"}"), KeepsOpen, {kBadAnswer}},
        {Answer("granted"), KeepsOpen, {kBadAnswer}},
        {Answer("true"), KeepsOpen, {kBadAnswer}},
        {Answer("[" + kGranted + "]"), KeepsOpen, {kBadAnswer}},
        {Answer(R"({"success":1})"), KeepsOpen, {kBadAnswer}},
        {Answer(R"({"success":"true"})"), KeepsOpen, {kBadAnswer}},
        {Answer(R"({"success":null})"), KeepsOpen, {kBadAnswer}},
        {Answer(R"({"success":false,"success":true})"), KeepsOpen, {kBadAnswer}},
        {Answer(R"({"success":true,"errMsg":"a","errMsg":"b"})"), KeepsOpen, {kBadAnswer}},
        {Answer(std::string(2000, '[')), KeepsOpen, {kBadAnswer}},
        {Answer(kGranted, "HXXP/1.1 200 OK\r\n"), KeepsOpen, {kBadAnswer}},
        {Answer(kGranted, "HTTP/1.1 OK\r\n"), KeepsOpen, {kBadAnswer}},
        {Answer(kGranted, "HTTP/1.1 20 OK\r\n"), KeepsOpen, {kBadAnswer}},
        {Answer(kGranted, "HTTP/1.1 2000 OK\r\n"), KeepsOpen, {kBadAnswer}},
        {std::string("\0\xFF\x01", 3), KeepsOpen, {kBadAnswer}},
        {kOk + "Content-Length: 2000000\r\n\r\n", KeepsOpen, {kBadAnswer}},
    };
    for (const auto& test : cases) {
        for (const size_t nBlock : {test.strAnswer.size(), size_t{1}}) {
            const LoopbackServer server([&](const LoopbackPeer& peer) {
                ReadRequest(peer);
                for (size_t nAt = 0; nAt < test.strAnswer.size(); nAt += nBlock) {
                    peer.Write(test.strAnswer.substr(nAt, nBlock));
                    std::this_thread::sleep_for(std::chrono::microseconds(50)); // or the blocks merge
                }
                if (test.ending == KeepsOpen)
                    peer.ReadUntilClosed();
            });
            EXPECT_EQ(Check(server.Port()).Tie(), test.expected.Tie()) << nBlock << ": " << test.strAnswer;
        }
    }
}

TEST_F(PlayAuth, TakesAnAnswerUpToOneMiB)
{
    for (const size_t nSize : {kMiB, kMiB + 1}) {
        std::string strAnswer = kOk + "\r\n" + kGranted;
        strAnswer.resize(nSize, ' ');
        const LoopbackServer server([&](const LoopbackPeer& peer) {
            ReadRequest(peer);
            peer.Write(strAnswer);
        });
        EXPECT_EQ(Check(server.Port()).nRet, nSize == kMiB ? 0 : kBadAnswer);
    }
}

TEST_F(PlayAuth, TimesOutWithoutAnAnswerOrWithoutItsBody)
{
    for (const std::string& strAnswer : {std::string(), Answer("")}) {
        const LoopbackServer staysOpen([&](const LoopbackPeer& peer) {
            ReadRequest(peer);
            peer.Write(strAnswer);
            peer.ReadUntilClosed();
        });
        EXPECT_EQ(Check(staysOpen.Port(), "token", 100).Tie(), Outcome{kNoAnswer}.Tie()) << strAnswer;
    }
    EXPECT_EQ(Check(LoopbackPort().Port(), "token", kBrief).nRet, kNoAnswer);
}

// Whatever the service has said when it hangs up is all there is, so the check ends there.
TEST_F(PlayAuth, AHangUpEndsTheCheckAtOnce)
{
    const struct
    {
        const char* szPoint;
        bool bReadsRequest;
        std::string strAnswer;
        int nExpected;
    } cases[] = {
        {"before the request", false, "", ORVEX_RET_NET_CONNECT_FAILED},
        {"before any byte", true, "", ORVEX_RET_NET_CONNECT_FAILED},
        {"within the status line", true, "HTTP/1.1 2", ORVEX_RET_NET_CONNECT_FAILED},
        {"within the headers", true, kOk + "Content-Le", ORVEX_RET_NET_CONNECT_FAILED},
        {"within a body of stated length", true, kOk + "Content-Length: 99\r\n\r\n" + kGranted,
         ORVEX_RET_NET_CONNECT_FAILED},
        {"within a chunked body", true, kChunked + "5\r\n{\"suc", ORVEX_RET_NET_CONNECT_FAILED},
        {"after a head without a body", true, kOk + "\r\n", kNoAnswer},
        {"after an empty body", true, Answer(""), kNoAnswer},
    };
    const tevo::Deadline deadline(kPatience);
    for (const auto& test : cases) {
        const LoopbackServer hangsUp([&](const LoopbackPeer& peer) {
            if (test.bReadsRequest)
                ReadRequest(peer);
            peer.Write(test.strAnswer);
        });
        EXPECT_EQ(Check(hangsUp.Port(), "token", 2 * kPatience).Tie(), Outcome{test.nExpected}.Tie())
            << test.szPoint;
    }
    EXPECT_GT(deadline.RemainingMs(), 0);
}

TEST_F(PlayAuth, ReachesAServiceAtAnIpv6Address)
{
    const struct
    {
        const char* szHost;
        LoopbackPort::Family family;
        const char* szAuthority;
    } cases[] = {
        {"127.0.0.1", LoopbackPort::Ipv4, "127.0.0.1"},
        {"::1", LoopbackPort::Ipv6, "[::1]"},
    };
    for (const auto& test : cases) {
        Inbox<std::string> heads;
        const LoopbackServer server(
            [&](const LoopbackPeer& peer) {
                const std::string request = ReadRequest(peer);
                heads.Push(request.substr(0, request.find("Content-Length")));
                peer.Write(Answer(kGranted));
            },
            test.family);
        const std::string strAuthority = test.szAuthority + (':' + std::to_string(server.Port()));
        EXPECT_EQ(Check(server.Port(), "token", kPatience, test.szHost).Tie(), (Outcome{0, true, ""}).Tie());
        EXPECT_THAT(heads.Items(),
                    testing::ElementsAre("POST http://" + strAuthority +
                                         "/dvr/play/checkauth HTTP/1.1\r\nHost: " + strAuthority + "\r\n"));
    }
}

// Each phase waits for the service, and none of them may hold up a destroy: the lookup of the service's
// name, the connect, the send and the wait for the answer.
TEST_F(PlayAuth, DestroyEndsEveryPhaseOfACheckAtOnce)
{
    enum Phase
    {
        LookingUp,
        Connecting,
        Sending,
        Receiving,
    };
    for (const Phase phase : {LookingUp, Connecting, Sending, Receiving}) {
        Sdk sdk;
        Gate reached;
        const LoopbackPort unanswering(LoopbackPort::Unanswering);
        const LoopbackServer silent([&](const LoopbackPeer& peer) {
            if (phase == Sending)
                peer.Read(); // and no more, so that the rest of the request stays in the client
            else
                ReadRequest(peer);
            reached.Pass();
        });
        HeldNameService names;
        if (phase == Connecting) {
            names.Open(); // the connect begins when the lookup has ended
        }
        const bool bByName = phase == LookingUp || phase == Connecting;
        const int nPort = phase == Connecting ? unanswering.Port() : silent.Port();
        const std::string strToken(phase == Sending ? 16 * kMiB : 1, 't');
        auto check = InBackground([&] {
            bool bSuccess = false;
            char szErrMsg[256];
            return ORVEX_CheckRealPlayAuth(sdk.h, bByName ? "auth.invalid" : "127.0.0.1", nPort, "dvr",
                                           strToken.c_str(), bSuccess, szErrMsg, 2 * kPatience);
        });
        if (bByName)
            names.WaitForLookups(1);
        else
            reached.WaitUntilReached();

        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(ORVEX_Destroy(sdk.h), 0);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << phase;
        EXPECT_EQ(check.get(), ORVEX_CORE_ERROR_CANCELED) << phase;
        reached.Open();
    }
}

// The lookup of the service's name, the connect and the sending of the request count against nTimeout, as
// the wait for the answer does.
TEST_F(PlayAuth, EndsByItsTimeOutInEveryPhase)
{
    enum Phase
    {
        LookingUp,
        Connecting,
        Sending,
        Receiving,
    };
    constexpr int kTimeout = 200;
    constexpr auto kMargin = std::chrono::milliseconds(1500);
    for (const Phase phase : {LookingUp, Connecting, Sending, Receiving}) {
        Gate held;
        const LoopbackPort unanswering(LoopbackPort::Unanswering);
        const LoopbackServer silent([&](const LoopbackPeer& peer) {
            if (phase == Sending)
                peer.Read(); // and no more, so that the rest of the request stays in the client
            else
                ReadRequest(peer);
            held.Pass();
        });
        HeldNameService names;
        if (phase != LookingUp)
            names.Open();

        const std::string strToken(phase == Sending ? 16 * kMiB : 1, 't');
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(Check(phase == Connecting ? unanswering.Port() : silent.Port(), strToken, kTimeout,
                        "auth.invalid")
                      .Tie(),
                  Outcome{kNoAnswer}.Tie())
            << phase;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(kTimeout) + kMargin)
            << phase;
        held.Open();
    }
}

// A name service that does not answer keeps a lookup thread busy, one for each name however many checks ask
// for it. Only a few are, and the lookups of checks that have ended are not made.
TEST_F(PlayAuth, LooksUpAFewNamesAtOnceEachOnceAndNoneForAnEndedCheck)
{
    std::vector<std::future<Outcome>> checks;
    {
        HeldNameService names;
        for (int i = 0; i < 2 * (tevo::kMaxNameLookups + 4); ++i) {
            const std::string strHost = "auth" + std::to_string(i / 2) + ".invalid";
            checks.push_back(
                InBackground([&, strHost] { return Check(1, "token", 2 * kPatience, strHost.c_str()); }));
        }
        names.WaitForLookups(tevo::kMaxNameLookups);
        EXPECT_EQ(ORVEX_Destroy(h), 0);
        for (auto& check : checks)
            EXPECT_THAT(check.get().nRet, AnyOf(ORVEX_CORE_ERROR_CANCELED, ORVEX_CORE_ERROR_INVALID_HANDLE));
        names.Open();
        EXPECT_EQ(names.MostAtOnce(), tevo::kMaxNameLookups);
        EXPECT_EQ(names.Begun(), tevo::kMaxNameLookups);
    }
}

// Names whose service does not answer, each asked for by several checks, hold up no check of another name.
TEST_F(PlayAuth, SlowNamesHoldUpNoCheckOfAnotherName)
{
    constexpr int kSlowNames = 8;
    const LoopbackServer service([&](const LoopbackPeer& peer) {
        ReadRequest(peer);
        peer.Write(Answer(kGranted));
    });
    HeldNameService names;
    names.LetThrough("auth.example");
    std::vector<std::future<Outcome>> slow;
    for (int i = 0; i < 4 * kSlowNames; ++i) {
        const std::string strHost = "slow" + std::to_string(i % kSlowNames) + ".invalid";
        slow.push_back(
            InBackground([&, strHost] { return Check(1, "token", 2 * kPatience, strHost.c_str()); }));
    }
    names.WaitForLookups(std::min(kSlowNames, tevo::kMaxNameLookups));

    EXPECT_EQ(Check(service.Port(), "token", kPatience, "auth.example").Tie(), (Outcome{0, true, ""}).Tie());
    EXPECT_EQ(ORVEX_Destroy(h), 0);
    for (auto& check : slow)
        check.get();
    names.Open();
    EXPECT_EQ(names.Begun(), kSlowNames);
}

// A lookup that no thread can serve fails at once, as a name that is not known does.
TEST_F(PlayAuth, ALookupWithoutAThreadFailsAtOnce)
{
    constexpr int kConnectLimitMs = 5000;
    tevo::RefuseLookupThreads(true);
    const tevo::Deadline deadline(kConnectLimitMs - 1000);
    EXPECT_EQ(Check(1, "token", kPatience, "auth.invalid").Tie(),
              Outcome{ORVEX_RET_NET_CONNECT_FAILED}.Tie());
    EXPECT_GT(deadline.RemainingMs(), 0);
    tevo::RefuseLookupThreads(false);
}

TEST_F(PlayAuth, AnUnreachableServiceDoesNotWaitForTheTimeOut)
{
    const tevo::Deadline deadline(kPatience);
    EXPECT_EQ(Check(LoopbackPort(LoopbackPort::Refusing).Port()).Tie(),
              Outcome{ORVEX_RET_NET_CONNECT_FAILED}.Tie());
    EXPECT_EQ(Check(LoopbackPort(LoopbackPort::Unanswering).Port()).nRet, ORVEX_RET_NET_CONNECT_FAILED);
    EXPECT_EQ(Check(65536 + LoopbackPort().Port()).nRet, ORVEX_RET_NET_CONNECT_FAILED);
    EXPECT_GT(deadline.RemainingMs(), 0);
}

TEST_F(PlayAuth, ALongTokenIsSentWholeOrTheCheckFails)
{
    const std::string strToken(3 * kMiB, 't');
    const LoopbackServer server([&](const LoopbackPeer& peer) {
        const bool bWhole = ReadRequest(peer).find('"' + strToken + "\"}") != std::string::npos;
        peer.Write(Answer(bWhole ? kGranted : "{}"));
    });
    EXPECT_EQ(Check(server.Port(), strToken).Tie(), (Outcome{0, true, ""}).Tie());

    const LoopbackServer hangsUp([](const LoopbackPeer& peer) { peer.Read(); });
    EXPECT_EQ(Check(hangsUp.Port(), std::string(16 * kMiB, 't')).nRet, ORVEX_RET_SENDDATA_FAILED);
}

TEST_F(PlayAuth, SimultaneousChecksGetTheirOwnVerdicts)
{
    const LoopbackServer echo([](const LoopbackPeer& peer) {
        const std::string request = ReadRequest(peer);
        peer.Write(Answer(R"({"errMsg")" + request.substr(request.rfind(':'))));
    });
    std::vector<std::future<Outcome>> checks;
    for (int i = 0; i < 16; ++i)
        checks.push_back(InBackground([&, i] { return Check(echo.Port(), std::to_string(i)); }));
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(checks[i].get().strErrMsg, std::to_string(i));
}

TEST_F(PlayAuth, RefusesBadArguments)
{
    bool bSuccess = false;
    char szErrMsg[256];
    for (const auto check : {ORVEX_CheckRealPlayAuth, ORVEX_CheckPlaybackAuth}) {
        EXPECT_THAT((std::vector{check(h, nullptr, 1, "id", "token", bSuccess, szErrMsg, 0),
                                 check(h, "127.0.0.1", -1, "id", "token", bSuccess, szErrMsg, 0),
                                 check(h, "127.0.0.1", 1, nullptr, "token", bSuccess, szErrMsg, 0),
                                 check(h, "127.0.0.1", 1, "id", nullptr, bSuccess, szErrMsg, 0),
                                 check(h, "127.0.0.1", 1, "id", "token", bSuccess, nullptr, 0)}),
                    testing::Each(ORVEX_CORE_ERROR_INVALID_PARAM));
    }
}

} // namespace
