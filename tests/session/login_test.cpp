#include "fixture/SdkTest.h"

#include <Calyx/Json.h>
#include <Calyx/Session.h>

#include <json/reader.h>

namespace {

using testing::ElementsAre;

template <class Login>
Login DistinctLogin()
{
    Login login{};
    std::memset(login.szIp, 'i', sizeof login.szIp); // no terminator
    login.nPort = 9001;
    CopyText(login.szUsername, "demo");
    CopyText(login.szPassword, "demo");
    login.nProtocol = ORVEX_PROTOCOL_VERSION_I;
    login.iType = 7;
    CopyText(login.szCheckBit, "check");
    CopyText(login.szIMEINo, "imei");
    CopyText(login.szPhonetype, "phone");
    CopyText(login.platformFlag, "flag");
    return login;
}

const std::string kCutIp(45, 'i');

using Login = SdkTest;

TEST_F(Login, EachOneStepVariantSendsItsFields)
{
    auto login = DistinctLogin<Login_Info_t>();
    ASSERT_EQ(ORVEX_Login(h, &login, kPatience), 0);
    EXPECT_EQ(LastArgs("Login"), (Args{kCutIp, 9001, "demo", "demo", 1, 7, "check", "imei", false, "phone",
                                       "flag", false, "", false}));
    EXPECT_EQ(LastArgs("SetConfig"), (Args{0, 0, 1}));

    login.nProtocol = ORVEX_PROTOCOL_VERSION_II;
    ASSERT_EQ(ORVEX_SingleLogin(h, &login, kPatience), 0);
    EXPECT_EQ(LastArgs("Login").back(), true);
    EXPECT_EQ(LastArgs("SetConfig"), (Args{1, 0, 1}));

    auto& calls = Keep<Calls>();
    ASSERT_EQ(ORVEX_AsyncLogin(h, &login, Calls::Record, &calls, kPatience), 0);
    EXPECT_THAT(calls.Wait(), ElementsAre(Args{h, 0}));
    EXPECT_EQ(LastArgs("Login"),
              (Args{kCutIp, 9001, "demo", "demo", 2, 7, "check", "", false, "", "", false, ""}));
}

TEST_F(Login, TwoStepsAnswerTheChallenge)
{
    auto login = DistinctLogin<LoginWithEncryption_Info_t>();
    CopyText(login.szEncryptedPassword, "stale");
    ASSERT_EQ(ORVEX_PreLoginWithEncryption(h, &login, kPatience), 0);
    EXPECT_EQ(LastArgs("Login"),
              (Args{kCutIp, 9001, "demo", "demo", 1, 7, "check", "imei", false, "phone", "flag", true, ""}));
    EXPECT_EQ(ORVEX_LoginWithEncryption(h, &login, kPatience), SERVER_RET_CMS_ERR_PASSWORD_INVALID);

    // The form that the README gives for the simulation: realm, nonce and password, joined by colons.
    CopyText(login.szEncryptedPassword, tevo::Format("%s:%s:demo", login.szRealm, login.szNonce));
    EXPECT_EQ(ORVEX_LoginWithEncryption(h, &login, kPatience), 0);

    CopyText(login.szRealm, "mine");
    platform->Script("Login", sim::Fail(0));
    EXPECT_EQ(ORVEX_PreLoginWithEncryption(h, &login, kPatience), 0);
    EXPECT_STREQ(login.szRealm, "mine");
}

TEST_F(Login, TheUserIsKnownFromLoginToLogout)
{
    uint32_t nId = 99;
    uint32_t nLevel = 0;
    long nTime = -1;
    EXPECT_EQ(ORVEX_GetUserID(h, nId), ORVEX_CORE_ERROR_WITHOUT_LOGIN);
    EXPECT_EQ(ORVEX_GetUserLevel(h, nLevel), 0);
    EXPECT_EQ(nLevel, UINT32_MAX);
    EXPECT_EQ(ORVEX_ChangeUserPassword(h, "demo", "new", kPatience), ORVEX_CORE_ERROR_WITHOUT_LOGIN);
    EXPECT_EQ(ORVEX_GetCurrentPlatformTime(h, nTime, kPatience), SERVER_RET_CMS_ERR_NO_CONNECTION);
    EXPECT_EQ(nTime, -1);

    Login_Info_t wrong = DemoLogin();
    CopyText(wrong.szPassword, "guess");
    EXPECT_EQ(ORVEX_Login(h, &wrong, kPatience), SERVER_RET_CMS_ERR_PASSWORD_INVALID);

    LogIn();
    ORVEX_UserInfo_t user{};
    EXPECT_EQ(ORVEX_GetUserID(h, nId) + ORVEX_GetUserLevel(h, nLevel) + ORVEX_GetUserInfo(h, user, 0), 0);
    EXPECT_EQ((Args{nId, nLevel, user.iUserId, user.iUserLevel, user.iUserOperFlag, user.szCoding,
                    user.szCodeName}),
              (Args{1, 5, 1, 5, true, "001", "Headquarters"}));
    EXPECT_EQ(ORVEX_ChangeUserPassword(h, "demo", "new", kPatience), 0);
    EXPECT_EQ(LastArgs("ChangeUserPassword"), (Args{1, "demo", "new"}));

    EXPECT_EQ(ORVEX_Logout(h, kPatience), 0);
    EXPECT_EQ(ORVEX_GetUserID(h, nId), ORVEX_CORE_ERROR_WITHOUT_LOGIN);
    platform->Script("Logout", sim::StaySilent());
    EXPECT_EQ(ORVEX_Logout(h, kBrief), 0);
}

// The platform keeps the session of the user who is logged in when another login is refused, and so does the
// library: both kinds of call go on for that user.
TEST_F(Login, ARefusedLoginLeavesTheSessionOfTheLoggedInUserWhole)
{
    LogIn();
    Login_Info_t wrong = DemoLogin();
    CopyText(wrong.szPassword, "guess");
    ASSERT_EQ(ORVEX_Login(h, &wrong, kPatience), SERVER_RET_CMS_ERR_PASSWORD_INVALID);

    uint32_t nId = 0;
    uint32_t nLevel = 0;
    ORVEX_UserInfo_t user{};
    EXPECT_EQ(ORVEX_GetUserID(h, nId), 0);
    EXPECT_EQ(ORVEX_GetUserLevel(h, nLevel), 0);
    EXPECT_EQ(ORVEX_GetUserInfo(h, user, 0), 0);
    EXPECT_EQ((Args{nId, nLevel, user.iUserId, user.szCodeName}), (Args{1, 5, 1, "Headquarters"}));
    int32_t nLength = 0;
    EXPECT_EQ(ORVEX_GetUserOrgInfoLen(h, &nLength, kPatience), 0);
    EXPECT_EQ(ORVEX_ChangeUserPassword(h, "demo", "new", kPatience), 0);
}

TEST_F(Login, AnAsynchronousLoginReportsOnceAndARefusedOneNever)
{
    Login_Info_t login = DemoLogin();
    auto& calls = Keep<Calls>();
    platform->Script("Login", sim::Refuse());
    platform->Script("Login", sim::StaySilent());
    EXPECT_EQ(ORVEX_AsyncLogin(h, &login, Calls::Record, &calls, kPatience), ORVEX_CORE_ERROR_SYNCFUN_ERROR);
    EXPECT_EQ(ORVEX_AsyncLogin(h, &login, Calls::Record, &calls, kBrief), 0);
    EXPECT_EQ(ORVEX_AsyncLogin(h, &login, nullptr, nullptr, kPatience), 0);
    EXPECT_EQ(ORVEX_AsyncLogin(h, &login, Calls::Record, &calls, kPatience), 0);
    calls.Wait(2);
    EXPECT_EQ(ORVEX_Destroy(h), 0);
    EXPECT_THAT(calls.Items(), ElementsAre(Args{h, ORVEX_CORE_ERROR_TIMEOUT}, Args{h, 0}));
}

TEST_F(Login, ADroppedLoginIsRepeatedUntilItSucceeds)
{
    auto& status = Keep<Calls>();
    auto& logins = Keep<Calls>();
    ASSERT_EQ(ORVEX_SetORVEXStatusCallback(h, Calls::Record, &status), 0);
    EXPECT_EQ(ORVEX_SetORVEXStatusCallback(h, nullptr, nullptr), ORVEX_CORE_ERROR_INVALID_PARAM);

    Login_Info_t login = DemoLogin();
    ASSERT_EQ(ORVEX_AsyncLogin(h, &login, Calls::Record, &logins, kPatience), 0);
    logins.Wait();
    const Args kept = LastArgs("Login");
    CopyText(login.szPassword, "guess");
    ASSERT_NE(ORVEX_Login(h, &login, kPatience), 0);

    platform->Script("Login", sim::Fail(SERVER_RET_CMS_ERR_NO_CONNECTION));
    platform->DropLogin();
    EXPECT_THAT(status.Wait(2), ElementsAre(Args{h, ORVEX_CORE_STATUS_SERVER_OFFLINE},
                                            Args{h, ORVEX_CORE_STATUS_SERVER_ONLINE}));
    EXPECT_EQ(Count("Login"), 4u);
    EXPECT_EQ(LastArgs("Login"), kept);
    platform->WaitForRequests("QueryServerList");
}

using Session = LoggedInTest;

TEST_F(Session, SmallServicesReachThePlatform)
{
    ORVEXParam_t param{"flag"};
    char szAddress[48];
    int32_t nSeq = 0;
    EXPECT_EQ(ORVEX_SetParam(h, &param), 0);
    EXPECT_EQ(ORVEX_SetParam(h, nullptr), -1);
    EXPECT_EQ(ORVEX_SetSyncTimeOpen(h, true), 0);
    EXPECT_EQ(ORVEX_SaveOptLog(h, "camera", 1700000000, OPTTYPE_PTZ, "turned"), 0);
    EXPECT_EQ(ORVEX_GetLocalIp(h, szAddress, -1), ORVEX_CORE_ERROR_INVALID_PARAM);
    EXPECT_EQ(ORVEX_GetLocalIp(h, szAddress, sizeof szAddress), 0);
    EXPECT_EQ(ORVEX_MakeSequence(h, nSeq), 0);
    EXPECT_GT(ORVEX_QueryServerList(h), nSeq);

    EXPECT_EQ(LastArgs("SetORVEXParam"), Args{"flag"});
    EXPECT_EQ(LastArgs("SetSyncTimeOpen"), Args{true});
    EXPECT_EQ(LastArgs("SaveOptLog"), (Args{"camera", 1700000000, 4, "turned"}));
    EXPECT_STREQ(szAddress, "127.0.0.1");
}

TEST_F(Session, TheOrganisationTextIsCutToTheBuffer)
{
    for (const char* szText : {"abcd", static_cast<const char*>(nullptr)})
        platform->Script("GetUserOrgInfo", sim::AnswerWith<Orvex::UserOrgInfoMsg>(
                                               [=](auto& answer) { answer.pOrgInfo = szText; }));
    int32_t nLength = -1;
    char szText[8];
    ASSERT_EQ(ORVEX_GetUserOrgInfoLen(h, &nLength, kPatience), 0);
    ASSERT_EQ(nLength, 4);
    EXPECT_EQ(ORVEX_GetUserOrgInfo(h, szText, nLength + 1, 0), 0);
    EXPECT_STREQ(szText, "abcd");
    EXPECT_EQ(ORVEX_GetUserOrgInfo(h, szText, nLength, 0), 0);
    EXPECT_STREQ(szText, "abc");
    EXPECT_EQ(ORVEX_GetUserOrgInfo(h, szText, -1, 0), ORVEX_CORE_ERROR_INVALID_PARAM);

    ASSERT_EQ(ORVEX_GetUserOrgInfoLen(h, &nLength, kPatience), 0);
    EXPECT_EQ(nLength, 0);
}

TEST_F(Session, EachThreadCopiesTheOrganisationTextThatItFetched)
{
    for (const char* szText : {"mine", "the other thread's"})
        platform->Script("GetUserOrgInfo", sim::AnswerWith<Orvex::UserOrgInfoMsg>(
                                               [=](auto& answer) { answer.pOrgInfo = szText; }));
    int32_t nLength = -1;
    ASSERT_EQ(ORVEX_GetUserOrgInfoLen(h, &nLength, kPatience), 0);
    InBackground([this] {
        int32_t nOther = -1;
        EXPECT_EQ(ORVEX_GetUserOrgInfoLen(h, &nOther, kPatience), 0);
    }).get();

    char szText[32] = "";
    EXPECT_EQ(ORVEX_GetUserOrgInfo(h, szText, sizeof szText, 0), 0);
    EXPECT_STREQ(szText, "mine");
}

sim::Reaction JsonAnswer(const std::string& text)
{
    return sim::AnswerWith<Orvex::GeneralJsonTransportMsg>([=](auto& answer) {
        std::istringstream(text) >> answer.rdata;
        answer.sdata["params"]["GroupID"] = "g7";
    });
}

TEST_F(Session, ThePlatformTimeSurvivesAnyShapeOfAnswer)
{
    const std::pair<const char*, long> cases[] = {
        {R"({"method":"User.getCurrentTime","params":{"timeStr":5000000000}})", 5000000000},
        {R"({"method":"User.getCurrentTime","params":{"timeStr":"1700000000"}})", 1700000000},
        {R"({"method":"User.getCurrentTime","params":{"timeStr":[1]}})", 0},
        {R"({"method":"User.getCurrentTime","params":{"timeStr":1e300}})", 0},
        {R"({"method":"User.getCurrentTime","params":7})", 0},
        {R"({"method":{}})", 0},
        {R"([1])", 0},
    };
    for (const auto& [szAnswer, nExpected] : cases) {
        platform->Script("GeneralJsonTransport", JsonAnswer(szAnswer));
        long nTime = -1;
        EXPECT_EQ(ORVEX_GetCurrentPlatformTime(h, nTime, kPatience), 0) << szAnswer;
        EXPECT_EQ(nTime, nExpected) << szAnswer;
    }
    EXPECT_EQ(LastArgs("GeneralJsonTransport"),
              (Args{R"({"method":"User.getCurrentTime","params":{}})", 1, 0}));
}

TEST_F(Session, BothJsonCallbacksGetSuccessfulAnswersWithTheLastUserPointer)
{
    auto& first = Keep<Calls>();
    auto& last = Keep<Calls>();
    ASSERT_EQ(ORVEX_SetGeneralJsonTransportCallback(h, Calls::Record, &first), 0);
    ASSERT_EQ(ORVEX_SetGeneralJsonTransportCallbackEx(h, Calls::Record, &last), 0);
    platform->Script("GeneralJsonTransport", sim::Fail(ORVEX_RET_CMS_RET_ERROR));
    platform->Script("GeneralJsonTransport", JsonAnswer("{}"));
    long nTime = 0;
    EXPECT_EQ(ORVEX_GetCurrentPlatformTime(h, nTime, kPatience), ORVEX_RET_CMS_RET_ERROR);
    EXPECT_EQ(ORVEX_GetCurrentPlatformTime(h, nTime, kPatience), 0);
    Sync();

    Json::Value expected;
    expected["params"]["GroupID"] = "g7";
    const std::string text = expected.toStyledString();
    EXPECT_THAT(last.Items(), ElementsAre(Args{h, text}, Args{h, text, text.size()}));
    EXPECT_THAT(first.Items(), testing::IsEmpty());
}

} // namespace
