#include "fixture/SdkTest.h"
#include "support/TempDir.h"

#include <Calyx/OrgMessages.h>
#include <Calyx/Session.h>

namespace {

using testing::ElementsAre;

class ReLogin : public LoggedInTest
{
protected:
    ReLogin() { ORVEX_SetORVEXStatusCallback(h, Calls::Record, &status); }

    /// Only while the re-login runs is a login answer that nobody waits for reported as the way back, which
    /// then queries the server list again.
    bool IsRunning()
    {
        Sync();
        const size_t nReports = OnlineReports();
        const size_t nQueries = Count("QueryServerList");
        const auto pAnswer = sim::MakeNotice<Orvex::LoginMsg>(Orvex::ORVEX_CMD_LOGIN);
        platform->Notify(Orvex::ORVEX_FUNC_GENERAL, pAnswer);
        Sync();
        if (OnlineReports() == nReports)
            return false;
        platform->WaitForRequests("QueryServerList", nQueries + 1);
        return true;
    }

    size_t OnlineReports() const
    {
        const std::vector<Args> reports = status.Items();
        return std::count(reports.begin(), reports.end(), Args{h, ORVEX_CORE_STATUS_SERVER_ONLINE});
    }

    bool FollowsAClose()
    {
        platform->DropLogin();
        return IsRunning();
    }

    /// So that no tick ends the re-login before the test has looked.
    void LoseLogins() { platform->Script("Login", sim::StaySilent(), sim::Control::kAlways); }

    Calls& status = Keep<Calls>();
    Login_Info_t login = DemoLogin();
};

TEST_F(ReLogin, EndsWithALogoutFromTheOfflineCallback)
{
    const auto logOut = [](int32_t nHandle, int32_t nStatus, void* pStatus) {
        Calls::Record<int32_t>(nHandle, nStatus, pStatus);
        return ORVEX_Logout(nHandle, 0);
    };
    ASSERT_EQ(ORVEX_SetORVEXStatusCallback(h, logOut, &status), 0);
    EXPECT_FALSE(FollowsAClose());
}

TEST_F(ReLogin, StaysOffFromALogoutUntilALoginSucceeds)
{
    ASSERT_EQ(ORVEX_Logout(h, kPatience), 0);
    EXPECT_FALSE(FollowsAClose());
    EXPECT_THAT(status.Items(), ElementsAre(Args{h, ORVEX_CORE_STATUS_SERVER_OFFLINE}));

    CopyText(login.szUsername, "another");
    ASSERT_NE(ORVEX_Login(h, &login, kPatience), 0);
    EXPECT_FALSE(FollowsAClose());

    platform->DropLogin();
    LogIn();
    EXPECT_FALSE(IsRunning()) << "the close was that of the earlier login";
    LoseLogins();
    EXPECT_TRUE(FollowsAClose());
}

TEST_F(ReLogin, StaysOffForALockedUser)
{
    const auto pNotice = sim::MakeNotice<Orvex::OrgChangeMsg>(Orvex::ORVEX_CMD_GROUP_CHANGE);
    pNotice->nChangeCode = Orvex::GROUP_CHANGE_LOCK_USER;
    platform->Notify(Orvex::ORVEX_FUNC_GENERAL, pNotice);
    EXPECT_FALSE(FollowsAClose());
}

TEST_F(ReLogin, StaysOffWhenALogoutOvertakesTheAnswerToALogin)
{
    auto& logins = Keep<Calls>();
    platform->Script("Login", sim::Hold());
    ASSERT_EQ(ORVEX_AsyncLogin(h, &login, Calls::Record, &logins, kPatience), 0);
    ASSERT_EQ(ORVEX_Logout(h, kPatience), 0);
    platform->ReleaseHeld();
    ASSERT_THAT(logins.Wait(), ElementsAre(Args{h, 0}));
    EXPECT_FALSE(FollowsAClose());
}

TEST_F(ReLogin, FollowsACloseThatIsHandledBeforeTheLoginsCallerWakes)
{
    auto& gate = Keep<Gate>();
    auto& logins = Keep<Calls>();
    const auto holdRunner = [](int32_t, int32_t, void* pGate) { static_cast<Gate*>(pGate)->Pass(); };
    ASSERT_EQ(ORVEX_AsyncLogin(h, &login, holdRunner, &gate, kPatience), 0);
    gate.WaitUntilReached();
    ASSERT_EQ(ORVEX_Logout(h, kPatience), 0);

    const auto next = InBackground([&] { ORVEX_AsyncLogin(h, &login, Calls::Record, &logins, kPatience); });
    platform->WaitForRequests("Login", 3);
    LoseLogins();
    platform->DropLogin();
    status.Wait();
    gate.Open();
    logins.Wait();
    EXPECT_TRUE(IsRunning());
}

TEST_F(ReLogin, EndsWhenTheServerRefusesTheKeptLoginAndGoesOnAfterAnyOtherFailure)
{
    const struct
    {
        const char* szCase;
        sim::Reaction reaction;
        bool bGoesOn;
    } cases[] = {
        {"wrong password", sim::Fail(SERVER_RET_CMS_ERR_PASSWORD_INVALID), false},
        {"locked user", sim::Fail(SERVER_RET_CMS_ERR_USER_LOCKED), false},
        {"unauthorized", sim::Fail(SERVER_RET_CMS_ERR_UNAUTHORIZED), false},
        {"other failure", sim::Fail(ORVEX_RET_CMS_RET_ERROR), true},
        {"not sent", sim::Refuse(), true},
        {"silence", sim::StaySilent(), true},
    };
    const TempDir dir;
    ASSERT_EQ(ORVEX_SetLog(h, ORVEX_LOG_LEVEL_ERROR, dir.Path("log").c_str(), false, false), 0);
    for (const auto& [szCase, reaction, bGoesOn] : cases) {
        SCOPED_TRACE(szCase);
        const size_t nReports = status.Items().size();
        const size_t nLogins = Count("Login");
        platform->Script("Login", reaction, sim::Control::kAlways);
        platform->DropLogin();
        platform->WaitForRequests("Login", nLogins + 1);
        platform->Flush();
        Sync();
        const std::vector<Args> reports = status.Items();
        EXPECT_THAT(std::vector(reports.begin() + nReports, reports.end()),
                    ElementsAre(Args{h, ORVEX_CORE_STATUS_SERVER_OFFLINE}));
        EXPECT_EQ(IsRunning(), bGoesOn);

        platform->ClearScripts();
        LogIn();
    }
    ASSERT_EQ(ORVEX_SetLog(h, ORVEX_LOG_LEVEL_ERROR, nullptr, false, false), 0);
    const std::string log = ReadFile(dir.Path("log"));
    for (const int nRefusal : {SERVER_RET_CMS_ERR_PASSWORD_INVALID, SERVER_RET_CMS_ERR_USER_LOCKED,
                               SERVER_RET_CMS_ERR_UNAUTHORIZED})
        EXPECT_THAT(log, testing::HasSubstr("refused the re-login with " + std::to_string(nRefusal)));
}

// Repeating a refused login can only get the user locked out: after any refusal of the kept login, neither
// the running re-login nor a later close sends it again, until the application has logged in itself.
TEST_F(ReLogin, StaysOffAfterARefusalUntilTheApplicationLogsInItself)
{
    for (const int nRefusal : {SERVER_RET_CMS_ERR_PASSWORD_INVALID, SERVER_RET_CMS_ERR_USER_LOCKED,
                               SERVER_RET_CMS_ERR_UNAUTHORIZED, SERVER_RET_CMS_ERR_PASSWORD_LOCKED}) {
        SCOPED_TRACE(nRefusal);
        LoseLogins();
        const size_t nLogins = Count("Login");
        platform->DropLogin();
        // The answer to the re-login that the first tick sent, for which nobody waits.
        const int nReLogin = platform->WaitForRequests("Login", nLogins + 1).back().sequence;
        const auto pRefusal = sim::MakeNotice<Orvex::LoginMsg>(Orvex::ORVEX_CMD_LOGIN);
        pRefusal->m_sequence = nReLogin;
        pRefusal->m_retVal = nRefusal;
        platform->Notify(Orvex::ORVEX_FUNC_GENERAL, pRefusal);
        EXPECT_FALSE(IsRunning()) << "the re-login that was refused";
        for (const int nClose : {1, 2, 3})
            EXPECT_FALSE(FollowsAClose()) << "close " << nClose << " after the refusal";

        platform->ClearScripts();
        LogIn();
        LoseLogins();
        EXPECT_TRUE(FollowsAClose()) << "after the application's own login";
        platform->ClearScripts();
        LogIn();
    }
}

// The refusal of a login of the application's own, whose answer nobody waits for because it came too late (or
// before its wait began), concerns that login, not the kept one: the re-login still follows a close.
TEST_F(ReLogin, StaysOnAfterTheRefusalOfALoginThatTheApplicationGaveUp)
{
    for (const int nRefusal : {SERVER_RET_CMS_ERR_PASSWORD_INVALID, SERVER_RET_CMS_ERR_USER_LOCKED,
                               SERVER_RET_CMS_ERR_UNAUTHORIZED, SERVER_RET_CMS_ERR_PASSWORD_LOCKED}) {
        SCOPED_TRACE(nRefusal);
        Login_Info_t guess = login;
        CopyText(guess.szPassword, "guess");
        sim::Reaction refusal = sim::Hold();
        refusal.result = nRefusal;
        platform->Script("Login", refusal);
        ASSERT_EQ(ORVEX_Login(h, &guess, 0), ORVEX_CORE_ERROR_TIMEOUT);
        platform->ReleaseHeld();
        platform->Flush();
        LoseLogins();
        EXPECT_TRUE(FollowsAClose());
        platform->ClearScripts();
        LogIn();
    }
}

TEST_F(ReLogin, UsesAChangedPassword)
{
    constexpr size_t kPassword = 3;
    ASSERT_EQ(ORVEX_ChangeUserPassword(h, "demo", "new", kPatience), 0);
    platform->Script("ChangeUserPassword", sim::Fail(ORVEX_RET_CMS_RET_ERROR));
    ASSERT_NE(ORVEX_ChangeUserPassword(h, "new", "refused", kPatience), 0);
    EXPECT_EQ(ORVEX_Login(h, &login, kPatience), SERVER_RET_CMS_ERR_PASSWORD_INVALID);

    platform->DropLogin();
    EXPECT_EQ(status.Wait(2).back(), (Args{h, ORVEX_CORE_STATUS_SERVER_ONLINE}));
    EXPECT_EQ(LastArgs("Login")[kPassword], "new");
}

// A second step that the server refuses leaves the login kept for the re-login as it was, and so does a
// challenge that is never answered.
TEST_F(ReLogin, RepeatsTheLastSuccessfulLoginAfterARefusedOrUnfinishedTwoStepLogin)
{
    Args kept = LastArgs("Login");
    kept.pop_back(); // the re-login sends no single-login flag
    LoginWithEncryption_Info_t twoStep{};
    CopyText(twoStep.szUsername, "demo");
    CopyText(twoStep.szPassword, "demo");
    for (const char* szAnswer : {"simulated:0:guess", ""}) {
        SCOPED_TRACE(szAnswer);
        ASSERT_EQ(ORVEX_PreLoginWithEncryption(h, &twoStep, kPatience), 0);
        CopyText(twoStep.szEncryptedPassword, szAnswer);
        if (*szAnswer != '\0') {
            ASSERT_EQ(ORVEX_LoginWithEncryption(h, &twoStep, kPatience), SERVER_RET_CMS_ERR_PASSWORD_INVALID);
        }

        const size_t nLogins = Count("Login");
        const size_t nReports = status.Items().size();
        platform->DropLogin();
        EXPECT_EQ(platform->WaitForRequests("Login", nLogins + 1).back().args, kept);
        EXPECT_EQ(status.Wait(nReports + 2).back(), (Args{h, ORVEX_CORE_STATUS_SERVER_ONLINE}));
    }
}

TEST_F(ReLogin, DoesNotRepeatAChallengesAnswerAfterThePasswordHasChanged)
{
    LoginWithEncryption_Info_t twoStep{};
    CopyText(twoStep.szUsername, "demo");
    CopyText(twoStep.szPassword, "demo");
    ASSERT_EQ(ORVEX_PreLoginWithEncryption(h, &twoStep, kPatience), 0);
    CopyText(twoStep.szEncryptedPassword, tevo::Format("%s:%s:demo", twoStep.szRealm, twoStep.szNonce));
    ASSERT_EQ(ORVEX_LoginWithEncryption(h, &twoStep, kPatience), 0);
    ASSERT_EQ(ORVEX_ChangeUserPassword(h, "demo", "new", kPatience), 0);
    EXPECT_FALSE(FollowsAClose());
}

// The README's way to rehearse a lost login: the simulated server closes each login after the seconds of
// ORVEX_SIM_LOGIN_SECONDS, and the library reports it and logs in again by itself.
TEST(SimulatedServer, ClosesEachLoginAfterTheSecondsOfItsSetting)
{
    ASSERT_EQ(setenv("ORVEX_SIM_LOGIN_SECONDS", "1", 1), 0);
    const std::shared_ptr<void> unset(nullptr, [](void*) { unsetenv("ORVEX_SIM_LOGIN_SECONDS"); });
    Sdk sdk;
    auto& status = sdk.Keep<Calls>();
    ASSERT_EQ(ORVEX_SetORVEXStatusCallback(sdk.h, Calls::Record, &status), 0);
    sdk.LogIn();
    const std::vector<Args> reports = status.Wait(2);
    EXPECT_THAT(std::vector(reports.begin(), reports.begin() + 2),
                ElementsAre(Args{sdk.h, ORVEX_CORE_STATUS_SERVER_OFFLINE},
                            Args{sdk.h, ORVEX_CORE_STATUS_SERVER_ONLINE}));
    EXPECT_GE(sdk.Count("Login"), 2U);
}

} // namespace

namespace {

// The way back queries the server list again, but no answer waits for that: the platform answers at once.
TEST_F(ReLogin, HoldsUpNoAnswerWhileItQueriesTheServerListAgain)
{
    const size_t nQueries = Count("QueryServerList");
    platform->DropLogin();
    EXPECT_EQ(status.Wait(2).back(), (Args{h, ORVEX_CORE_STATUS_SERVER_ONLINE}));

    int32_t nLength = 0;
    EXPECT_EQ(ORVEX_GetUserOrgInfoLen(h, &nLength, 200), 0);
    platform->WaitForRequests("QueryServerList", nQueries + 1);
}

} // namespace
