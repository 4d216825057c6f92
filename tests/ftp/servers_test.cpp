/*
 * These tests follow an FTP server from the list that the platform announces to the URL that a
 * caller receives. They first check the parsing of the list and the decoding of the password
 * alone, then announce servers to a logged-in handle with listeners on loopback addresses standing
 * in for real ones. The last test works on the store directly, to see which module gets which
 * folder.
 */
#include "DataMgr/FtpAddress.h"
#include "MessageStore/FtpStore.h"
#include "fixture/SdkTest.h"
#include "support/TempDir.h"

#include <Calyx/ZephPassword.h>
#include <tevo/DNetUtil.h>
#include <tevo/DPrintLog.h>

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
    // Room for three characters and the terminator. The refused texts have an odd length, a
    // character that is no hex digit, a zero byte inside, or four characters, one too many; none
    // may touch the buffer.
    char szClear[4] = "old";
    for (const char* szStored : {"616", "61zz", "6z", "-1", "6100", "61626364"})
        EXPECT_EQ(DecodeZephPassword(szStored, 64, szClear, sizeof szClear), -1) << szStored;
    EXPECT_STREQ(szClear, "old");
    // The limit of 6 stops the reading after three pairs, so the trailing 64 is ignored and the
    // result fits. Digits of both cases are accepted.
    EXPECT_EQ(DecodeZephPassword("61Ff6364", 6, szClear, sizeof szClear), 3);
    // The literal is split because a c directly after \xFF would be read as one more hex digit.
    EXPECT_STREQ(szClear, "a\xFF"
                          "c");
}

/// Listening on the ports of FTP takes privileges, so the servers are played in the process.
class FtpServers : public LoggedInTest
{
protected:
    // The default password is in the stored hexadecimal form, which has to be decoded before it is
    // handed out. Sync() comes last so that a following Info() sees the announcement.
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

    const std::string strPlain = "127.0.21.1", strSecure = "127.0.21.2";
    const std::string strDown = "ftp:///"; // without a host it is down whatever runs on this machine

private:
    // The listeners are built from the address strings, so those must stay declared above them.
    const tevo::DInProcessServer m_plain{strPlain, 21};
    const tevo::DInProcessServer m_secure{strSecure, 990};
};

TEST_F(FtpServers, TheSimulatedSiteHasOneOnceTheOrganisationIsLoaded)
{
    LoadOrganisation();
    Sync();
    EXPECT_EQ(Info(), "ftp://anonymous:@simulated.invalid");
}

TEST_F(FtpServers, TheFirstReachableOneIsHandedOutWithAPasswordThatTheLogNeverSees)
{
    const TempDir dir;
    // Logging starts before the first announcement, so that the file covers all of them.
    ORVEX_SetLog(h, ORVEX_LOG_LEVEL_DEBUG, dir.Path("log").c_str(), false, false);
    EXPECT_EQ(Info(), "1007");

    // The first entry is down and the other two are up, so the order of the list decides for the
    // secure one. The folder is not part of what the caller gets.
    Announce(strDown + "|ftps://" + strSecure + "/pictures/|ftp://" + strPlain + "/");
    EXPECT_EQ(Info(), "ftps://user:s3cret@" + strSecure);
    // A short buffer is no error here: 8 bytes hold the first seven characters and the terminator.
    EXPECT_EQ(Info(8), "ftps://");

    // Neither announcement replaces the server in use: the first has none that is up, and the
    // malformed entry spoils the second although its first server is reachable.
    Announce(strDown);
    Announce("ftp://" + strPlain + "/|no scheme");
    EXPECT_EQ(Info(), "ftps://user:s3cret@" + strSecure);

    // A password that is not in the stored form is handed out as it came.
    Announce("ftp://" + strPlain + "/ftps/", "s3cret!");
    EXPECT_EQ(Info(), "ftp://user:s3cret!@" + strPlain);

    tevo::DPrintLog::instance()->SetFile(nullptr);
    // Finding UpdateFtpInfo proves that the announcements were logged; without it an empty log
    // would pass the two checks for absence.
    EXPECT_THAT(ReadFile(dir.Path("log")),
                AllOf(HasSubstr("UpdateFtpInfo"), Not(HasSubstr("s3cret")), Not(HasSubstr("733363726574"))));
}

TEST_F(FtpServers, ARootForAlarmPicturesGivesEveryModuleItsFolder)
{
    const std::string strRoot = "ftp://" + strPlain;
    // Each expected entry is a module number followed by its path below the root. A path that is
    // empty or ends in a slash is a root that gets split into folders; /alarms without the slash
    // is a folder itself and serves module 1 alone.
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
        // A new store for each case keeps the servers of the one before out of the table.
        FtpStore store;
        store.UpdateFtpInfo(test.type, strRoot + test.szPath, "user", "password");
        std::string strTable;
        for (int nType = 0; nType <= FTPTYPE_AUDIO_FILE; ++nType) {
            // Modules without a server add nothing. The number printed is the one that the entry
            // itself carries, so an entry filed under the wrong module would show.
            if (const auto server = store.GetFtpServerInfo(static_cast<FtpServer_ModuleType>(nType)))
                strTable += std::to_string(server->_ftptype) + (server->_url + strRoot.size()) + ' ';
        }
        EXPECT_EQ(strTable, test.szTable);
    }
}

} // namespace
