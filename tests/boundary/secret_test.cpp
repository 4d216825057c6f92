#include "boundary/Table.h"
#include "support/Loopback.h"

#include <Calyx/Ftp.h>
#include <Calyx/SimOrganisation.h>
#include <tevo/DPrintLog.h>

#include <sstream>

namespace {

/// kSecret as the platform stores an FTP password.
constexpr const char* kStoredSecret = "533343524554";

/// A site whose devices and FTP server have passwords. When it ends, its log must hold none.
class SiteWithSecrets : public Site
{
public:
    SiteWithSecrets()
    {
        Orvex::tagLoadOrgGroupInfo tree = sim::BuiltInOrganisation();
        for (auto& [strId, device] : tree.mapDevIdToDevInfo)
            device.struDeviceInfo.szPassword = kSecret + strId;
        sim::SetOrganisation(*platform, tree);
        platform->Script("GetFtpRelativePath", sim::AnswerWith<Orvex::FtpServerInfoMsg>([](auto& servers) {
                             servers.pwd = kStoredSecret;
                         }),
                         sim::Control::kAlways);
        LoadOrganisation();
    }

    ~SiteWithSecrets() override
    {
        ORVEX_Destroy(h);
        // The log's file is written on a thread of its own.
        EXPECT_TRUE(tevo::DPrintLog::instance()->Flush(std::chrono::milliseconds(kPatience)));
        std::istringstream log(ReadFile(LogPath()));
        EXPECT_THAT(log.str(), testing::HasSubstr("ORVEXCallback(...) m_cmd[")) << "the log is not verbose";
        for (std::string line; std::getline(log, line);) {
            if (line.find(kSecret) != std::string::npos || line.find(kStoredSecret) != std::string::npos)
                ADD_FAILURE() << "a secret was logged: " << line;
        }
    }
};

TEST(VerboseLog, HoldsNoSecretAfterEveryExportHasRun)
{
    for (const Section& section : WholeTable()) {
        SiteWithSecrets site;
        section.rows(Caller(site));
    }
}

TEST(VerboseLog, HoldsNoSecretAfterALostLoginIsRepeated)
{
    SiteWithSecrets site;
    auto& statuses = site.Keep<Calls>();
    ORVEX_SetORVEXStatusCallback(site.h, Calls::Record, &statuses);
    site.platform->DropLogin();
    EXPECT_EQ(statuses.Wait(2).back(), (Args{site.h, ORVEX_CORE_STATUS_SERVER_ONLINE}));
}

TEST(VerboseLog, HoldsNoSecretAfterRequestsFail)
{
    for (const sim::Reaction& failure :
         {sim::Fail(SERVER_RET_CMS_ERR_NO_CONNECTION), sim::Refuse(), sim::StaySilent()}) {
        SiteWithSecrets site;
        const int32_t h = site.h;
        uint32_t nScreens = 0;
        ASSERT_EQ(ORVEX_GetTvWallLayoutCount(h, 1, &nScreens, kPatience), 0);
        site.platform->Script("MapToTvWall", failure);
        EXPECT_NE(ORVEX_MapTaskToTvWall(h, 1, 1, kBrief), 0);

        site.platform->SetPolicy([failure](const sim::Request&) { return failure; });
        Login_Info_t login = SecretAccount::Login();
        auto twoStep = With(&LoginWithEncryption_Info_t::szEncryptedPassword, kSecret);
        CopyText(twoStep.szPassword, kSecret);
        char szAnswer[kRoom];
        const std::vector<int> results{
            ORVEX_ChangeUserPassword(h, kSecret, kSecret, kBrief),
            ORVEX_OperatorFtpFile(h, "file", "ftp://u:S3CRET@host/file", "u", kSecret, OP_FTP_TYPE_UP,
                                  kBrief),
            ORVEX_QueryIvsbAlarmPicture(h, OP_FTP_TYPE_UP, kCamera, "picture", "file", kBrief),
            ORVEX_SendCammandToCMSByJson(h, kJsonWithSecret, szAnswer, kBrief),
            ORVEX_GeneralJsonTransport(h, "{S3CRET", ORVEX_MDL_CMS, GENERALJSON_TRAN_REQUEST, kBrief),
            ORVEX_sendVtCallInfo(h, "{S3CRET", szAnswer, kBrief),
            ORVEX_Login(h, &login, kBrief),
            ORVEX_SingleLogin(h, &login, kBrief),
            ORVEX_PreLoginWithEncryption(h, &twoStep, kBrief),
            ORVEX_LoginWithEncryption(h, &twoStep, kBrief),
        };
        EXPECT_THAT(results, testing::Each(testing::Ne(0)));
        ORVEX_AsyncLogin(h, &login, nullptr, nullptr, kBrief);
    }
}

TEST(VerboseLog, HoldsNoTokenThatTheAuthorizationServiceSendsBack)
{
    SiteWithSecrets site;
    for (const char* szAnswer : {"S3CRET\r\n\r\n", "HTTP/1.1 403 S3CRET\r\nContent-Length: 6\r\n\r\nS3CRET",
                                 "HTTP/1.1 200 OK\r\nContent-Length: 6\r\n\r\nS3CRET"}) {
        const LoopbackServer service([&](const LoopbackPeer& peer) {
            peer.Read();
            peer.Write(szAnswer);
            peer.ReadUntilClosed();
        });
        bool bSuccess = false;
        char szError[256];
        EXPECT_GT(ORVEX_CheckRealPlayAuth(site.h, "127.0.0.1", service.Port(), "dvr", kSecret, bSuccess,
                                          szError, kPatience),
                  SERVER_RET_ALARM_ERR_BEGIN)
            << szAnswer;
    }
}

} // namespace
