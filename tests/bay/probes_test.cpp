#include "BayTest.h"
#include "fixture/HeldNameService.h"
#include "support/TempDir.h"

#include <Calyx/Ftp.h>
#include <tevo/DNetUtil.h>
#include <tevo/DPrintLog.h>

namespace {

using namespace Orvex;

constexpr int kProbeBoundMs = 3000;

/// Servers that the picture service announces, and FTP servers that the platform announces, are probed
/// before they are used.
class AnnouncedServers : public BayTest
{
protected:
    AnnouncedServers() { EXPECT_EQ(SubscribeCars(h, 1), 0); }

    void AnnounceFtp(const std::string& strList)
    {
        const auto pMsg = sim::MakeNotice<FtpServerInfoMsg>(ORVEX_CMD_GET_RELATIVE_FPT_PATH);
        pMsg->ftpType = FTPSERVER_MODULETYPE_ALARM_IMAGE;
        pMsg->url = strList;
        pMsg->user = "user";
        pMsg->pwd = "pwd";
        platform->Notify(ORVEX_FUNC_GENERAL, pMsg);
    }

    std::string FtpInfo()
    {
        char szInfo[256] = {};
        EXPECT_EQ(ORVEX_GetFTPInfo(h, szInfo, sizeof szInfo), 0);
        return szInfo;
    }

    std::string Rewritten(const std::string& path)
    {
        pernix::SendCarPass(PassAt("A", path));
        return cars.Items().back().szImg0Path;
    }

    Records<Bay_Car_Info_t>& cars = Listen<Bay_Car_Info_t>(ORVEX_SetORVEXGetBayCarInfoCallback);
};

// The first announcement of each kind is probed until the test lets the lookup of its server's name end. An
// answer meanwhile reaches its call, and what the probes decide follows the order of the announcements.
TEST_F(AnnouncedServers, OfOneServerAreProbedInTurnWhileAnswersGoOn)
{
    const LoopbackPort early, late;
    const tevo::DInProcessServer plain("127.0.21.1", 21), secure("127.0.21.2", 990);
    const struct
    {
        const char* szKind;
        std::function<void()> announceFirst;
        std::function<void()> announceSecond;
        std::function<std::string()> decided;
        std::string expected;
    } kinds[] = {
        {"picture servers",
         [&] {
             pernix::AnnounceServers(EAS_PTS_ADDED, {{"held.invalid", 1, "", 0, early.Port(), 0, 0}});
         },
         [&] { pernix::AnnounceServers(EAS_PTS_ADDED, {ServerOn(1, late, late)}); },
         [&] { return AwaitRewriting([&] { return Rewritten("1/a.jpg"); }, OriginOf(late) + "/a.jpg"); },
         OriginOf(late) + "/a.jpg"},
        {"FTP servers", [&] { AnnounceFtp("ftp://held.invalid/|ftp://127.0.21.1/"); },
         [&] { AnnounceFtp("ftps://127.0.21.2/"); }, [&] { return FtpInfo(); }, "ftps://user:pwd@127.0.21.2"},
    };
    for (const auto& kind : kinds) {
        HeldNameService names;
        kind.announceFirst();
        names.WaitForLookups(1);

        int32_t nLength = 0;
        EXPECT_NE(ORVEX_GetUserOrgInfoLen(h, &nLength, kProbeBoundMs / 3), ORVEX_CORE_ERROR_TIMEOUT)
            << kind.szKind;
        kind.announceSecond();
        Sync();
        names.Open();
        EXPECT_EQ(kind.decided(), kind.expected) << kind.szKind;
    }
}

/// Servers whose names are being looked up keep every prober busy until the lookups are let go.
std::vector<PtsInfo> HeldServers(int nFirstId)
{
    std::vector<PtsInfo> servers;
    for (int i = 0; i < 32; ++i)
        servers.push_back({"held.invalid", nFirstId + i, "", 0, 1, 0, 0});
    return servers;
}

// However often a server is announced while its probe waits, it is probed once; the line of waiting probes is
// bounded, and says what it drops; and the FTP servers that calls wait for are chosen ahead of all of them.
TEST_F(AnnouncedServers, WaitOneProbeForEachServerInABoundedLineBehindTheFtpServers)
{
    const TempDir dir;
    ORVEX_SetLog(h, ORVEX_LOG_LEVEL_INFO, dir.Path("log").c_str(), false, false);
    Inbox<int> probes; // the server may count its connection after the probe has chosen it
    const LoopbackServer counted([&](const LoopbackPeer&) { probes.Push(1); });
    const std::string strCounted = "http://127.0.0.1:" + std::to_string(counted.Port());
    const tevo::DInProcessServer secure("127.0.21.2", 990);
    {
        HeldNameService names;
        pernix::AnnounceServers(EAS_PTS_ADDED, HeldServers(1000));
        names.WaitForLookups(1);
        for (int i = 0; i < 100; ++i)
            pernix::AnnounceServers(EAS_PTS_ADDED, {{"127.0.0.1", 1, "", 0, counted.Port(), 0, 0}});

        std::vector<PtsInfo> storm;
        for (int i = 0; i < 5000; ++i)
            storm.push_back({"127.0.0.1", 10000 + i, "", 0, 0, 0, 0});
        pernix::AnnounceServers(EAS_PTS_ADDED, storm);
        AnnounceFtp("ftps://127.0.21.2/");
        Sync();
        EXPECT_EQ(FtpInfo(), "ftps://user:pwd@127.0.21.2");
    }
    EXPECT_EQ(AwaitRewriting([&] { return Rewritten("1/a.jpg"); }, strCounted + "/a.jpg"),
              strCounted + "/a.jpg");
    EXPECT_EQ(probes.Wait(1).size(), 1U);
    EXPECT_EQ(ORVEX_Destroy(h), 0);
    tevo::DPrintLog::instance()->SetFile(nullptr);
    EXPECT_THAT(ReadFile(dir.Path("log")), testing::HasSubstr("drops the probe of picture server"));
}

// A call that waits for the choice among announced FTP servers waits no longer than its own time-out.
TEST_F(AnnouncedServers, AreWaitedForByACallNoLongerThanItsTimeOut)
{
    constexpr int kTimeout = 200;
    HeldNameService names;
    AnnounceFtp("ftp://held.invalid/");
    names.WaitForLookups(1);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(ORVEX_QueryIvsbAlarmPicture(h, OP_FTP_TYPE_DOWN, kBarrier, "a.jpg", "a.jpg", kTimeout),
              ORVEX_CORE_ERROR_TIMEOUT);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(kTimeout + 1500));
}

// The instance's probes end with it, and so do the calls that wait for their choice.
class DestroyDuringAProbe : public AnnouncedServers, public testing::WithParamInterface<bool>
{};

TEST_P(DestroyDuringAProbe, EndsTheProbeAndTheWaitsForIt)
{
    const LoopbackPort port;
    HeldNameService names;
    if (GetParam())
        AnnounceFtp("ftp://held.invalid/");
    else
        pernix::AnnounceServers(EAS_PTS_ADDED, {{"held.invalid", 1, "", 0, port.Port(), 0, 0}});
    names.WaitForLookups(1);
    auto waiting = InBackground([&] {
        char szInfo[256] = {};
        return ORVEX_GetFTPInfo(h, szInfo, sizeof szInfo);
    });

    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(ORVEX_Destroy(h), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    waiting.get();
}

INSTANTIATE_TEST_SUITE_P(OfEachKind, DestroyDuringAProbe, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& param) {
                             return param.param ? "FtpServers" : "PictureServers";
                         });

} // namespace
