#include "DataMgr/FtpAddress.h"
#include "MessageStore/FtpStore.h"
#include "fixture/SdkTest.h"
#include "support/Loopback.h"
#include "support/TempDir.h"

#include <Calyx/ZephPassword.h>
#include <tevo/DPrintLog.h>

#include <unistd.h>

using namespace Orvex;
using testing::HasSubstr;
using testing::Not;

namespace {

TEST(FtpCandidates, AreProbedOnThePortOfTheirOwnScheme)
{
    const std::pair<const char*, const char*> cases[] = {
        {"ftps://a/x/|ftp://b/", "a:990 b:21 "},
        {"ftp://ftpserver/ftps://", "ftpserver:21 "},
        {"ftp://a|ftp://b/", "a:21 b:21 "},
        {"ftp://a/|ftp://b|ftp://c/", "a:21 "},
        {"ftp://a/|ftp://b/|ftp://c/|ftp://d/|ftp://e/|f", "a:21 b:21 c:21 d:21 "},
        {"ftp://a/|http://b/|ftp://c/", ""},
        {"", ""},
    };
    for (const auto& [szList, szExpected] : cases) {
        std::string strFound;
        for (const FtpAddress& candidate : ParseFtpCandidates(szList))
            strFound += candidate.strHost + ':' + std::to_string(candidate.Port()) + ' ';
        EXPECT_EQ(strFound, szExpected) << szList;
    }
}

TEST(StoredPassword, IsDecodedOnlyWhenWellFormedAndFitting)
{
    char szClear[4] = "old";
    for (const char* szStored : {"616", "61zz", "6z", "-1", "6100", "61626364"})
        EXPECT_EQ(DecodeZephPassword(szStored, 64, szClear, sizeof szClear), -1) << szStored;
    EXPECT_STREQ(szClear, "old");
    EXPECT_EQ(DecodeZephPassword("61Ff6364", 6, szClear, sizeof szClear), 3);
    EXPECT_STREQ(szClear, "a\xFF"
                          "c");
}

/// Servers on loopback addresses of this process's own, since the ports are fixed.
class FtpServers : public LoggedInTest
{
protected:
    void SetUp() override
    {
        if (!m_plain.IsBound() || !m_secure.IsBound())
            GTEST_SKIP() << "listening on the ports 21 and 990 needs privileges";
    }

    static std::string Host(int nNumber)
    {
        return tevo::Format("127.%d.%d.%d", 1 + getpid() / 256 % 255, getpid() % 256, nNumber);
    }

    void Announce(const std::string& strList, const char* szPassword = "733363726574")
    {
        const auto pMsg = sim::MakeNotice<FtpServerInfoMsg>(ORVEX_CMD_GET_RELATIVE_FPT_PATH);
        pMsg->ftpType = FTPSERVER_MODULETYPE_ALARM_IMAGE;
        pMsg->url = strList;
        pMsg->user = "user";
        pMsg->pwd = szPassword;
        platform->Notify(ORVEX_FUNC_GENERAL, pMsg);
        Sync();
    }

    std::string Info(int nSize = 256)
    {
        std::vector<char> buffer(nSize);
        const int nRet = ORVEX_GetFTPInfo(h, buffer.data(), nSize);
        return nRet == 0 ? buffer.data() : std::to_string(nRet);
    }

    const std::string strPlain = Host(1), strSecure = Host(2), strDown = Host(3);

private:
    const LoopbackPort m_plain{LoopbackPort::Listening, strPlain, 21};
    const LoopbackPort m_secure{LoopbackPort::Listening, strSecure, 990};
};

TEST_F(FtpServers, TheFirstReachableOneIsHandedOutWithAPasswordThatTheLogNeverSees)
{
    const TempDir dir;
    ORVEX_SetLog(h, ORVEX_LOG_LEVEL_DEBUG, dir.Path("log").c_str(), false, false);
    EXPECT_EQ(Info(), "1007");

    Announce("ftp://" + strDown + "/|ftps://" + strSecure + "/pictures/|ftp://" + strPlain + "/");
    EXPECT_EQ(Info(), "ftps://user:s3cret@" + strSecure);
    EXPECT_EQ(Info(8), "ftps://");

    Announce("ftps://" + strPlain + "/|ftp://" + strSecure + "/");
    Announce("ftp://" + strPlain + "/|no scheme");
    EXPECT_EQ(Info(), "ftps://user:s3cret@" + strSecure);

    Announce("ftp://" + strPlain + "/ftps/", "s3cret!");
    EXPECT_EQ(Info(), "ftp://user:s3cret!@" + strPlain);

    tevo::DPrintLog::instance()->SetFile(nullptr);
    EXPECT_THAT(ReadFile(dir.Path("log")),
                AllOf(HasSubstr("UpdateFtpInfo"), Not(HasSubstr("s3cret")), Not(HasSubstr("733363726574"))));
}

TEST_F(FtpServers, ARootForAlarmPicturesGivesEveryModuleItsFolder)
{
    const std::string strRoot = "ftp://" + strPlain;
    const struct
    {
        FtpServer_ModuleType type;
        const char* szPath;
        const char* szTable;
    } cases[] = {
        {FTPSERVER_MODULETYPE_ALARM_IMAGE, "/a/", "1/a/alarm/ 2/a/tag/ 3/a/finance/ 6/a/mediaRecord/ "},
        {FTPSERVER_MODULETYPE_ALARM_IMAGE, "", "1/alarm/ 2/tag/ 3/finance/ 6/mediaRecord/ "},
        {FTPSERVER_MODULETYPE_ALARM_IMAGE, "/alarms", "1/alarms "},
        {FTPSERVER_MODULETYPE_FTP_SX, "/a/", "7/a/ "},
    };
    for (const auto& test : cases) {
        FtpStore store;
        store.UpdateFtpInfo(test.type, strRoot + test.szPath, "user", "password");
        std::string strTable;
        for (int nType = 0; nType <= FTPTYPE_AUDIO_FILE; ++nType) {
            if (const auto server = store.GetFtpServerInfo(static_cast<FtpServer_ModuleType>(nType)))
                strTable += std::to_string(server->_ftptype) + (server->_url + strRoot.size()) + ' ';
        }
        EXPECT_EQ(strTable, test.szTable);
    }
}

} // namespace
