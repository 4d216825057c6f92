#include "BayTest.h"
#include "fixture/HeldNameService.h"

#include <Calyx/Ftp.h>
#include <tevo/DNetUtil.h>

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
TEST_F(AnnouncedServers, AreProbedInTurnWhileAnswersGoOn)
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
         [&] {
             AwaitProbes();
             return Rewritten("1/a.jpg");
         },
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
