#include "boundary/Table.h"
#include "support/Loopback.h"

namespace {

void InstanceRows(const Caller& call)
{
    call(ORVEX_SetLog, ORVEX_LOG_LEVEL_DEBUG, Optional(call.site.LogPath().c_str()), false, false);
    call(ORVEX_WriteORVEXLog, "a line", ORVEX_LOG_INFO);
    call(ORVEX_StartMonitor, call.site.Path("crash").c_str());
    ORVEXParam_t param{};
    call(ORVEX_SetParam, NullGives(ORVEX_RET_SYNC_FAIL, &param));
    call(ORVEX_Destroy);

    // It takes neither a handle nor a pointer, and has made the site.
    call.site.called.insert(NameOf(ORVEX_Create));
}

void LoginRows(const Caller& call)
{
    Login_Info_t login = SecretAccount::Login();
    call(ORVEX_SetORVEXStatusCallback, kIgnore, nullptr);
    call(ORVEX_Logout, kPatience);
    call(ORVEX_Login, &login, kPatience);
    call(ORVEX_SingleLogin, &login, kPatience);

    auto twoStep = With(&LoginWithEncryption_Info_t::szPassword, kSecret);
    CopyText(twoStep.szUsername, login.szUsername);
    call(ORVEX_PreLoginWithEncryption, &twoStep, kPatience);
    CopyText(twoStep.szEncryptedPassword,
             tevo::Format("%s:%s:%s", twoStep.szRealm, twoStep.szNonce, kSecret));
    call(ORVEX_LoginWithEncryption, &twoStep, kPatience);

    call(ORVEX_ReconnectToCMS, kPatience);
    call(ORVEX_ChangeUserPassword, kSecret, "new S3CRET", kPatience);
    call(ORVEX_AsyncLogin, &login, Optional(kIgnore), nullptr, kPatience);
}

void UserRows(const Caller& call)
{
    uint32_t nValue = 0;
    ORVEX_UserInfo_t user{};
    long lTime = 0;
    int32_t nLength = 0;
    char szText[kRoom];
    call(ORVEX_GetUserID, nValue);
    call(ORVEX_GetUserLevel, nValue);
    call(ORVEX_GetUserInfo, user, kPatience);
    call(ORVEX_GetCurrentPlatformTime, lTime, kPatience);
    call(ORVEX_GetUserOrgInfoLen, &nLength, kPatience);
    call(ORVEX_GetUserOrgInfo, szText, nLength + 1, kPatience);
    call(ORVEX_GetLocalIp, szText, kRoom);
    call.GivingASequence()(ORVEX_QueryServerList);
    call(ORVEX_SetSyncTimeOpen, true);
    call(ORVEX_SaveOptLog, kCamera, HoursAgo(0), OPTTYPE_REAL, "watched");

    int32_t nSeq = 0;
    call(ORVEX_MakeSequence, nSeq);
    call.Giving(ORVEX_CORE_ERROR_INVALID_SEQ)(ORVEX_CancelOperationBySeq, nSeq); // nobody waits for it
}

void AuthRows(const Caller& call)
{
    // The service repeats the token, as one that explains its verdict might.
    const LoopbackServer service([](const LoopbackPeer& peer) {
        const std::string body = R"({"success":true,"errMsg":"S3CRET is valid"})";
        peer.Read();
        peer.Write(tevo::Format("HTTP/1.1 200 OK\r\nContent-Length: %zu\r\n\r\n", body.size()) + body);
        peer.ReadUntilClosed();
    });
    bool bSuccess = false;
    char szError[256];
    call(ORVEX_CheckRealPlayAuth, "127.0.0.1", service.Port(), "dvr", kSecret, bSuccess, szError, kPatience);
    call(ORVEX_CheckPlaybackAuth, "127.0.0.1", service.Port(), "file", kSecret, bSuccess, szError, kPatience);
}

void JsonRows(const Caller& call)
{
    char szAnswer[kRoom];
    call(ORVEX_SetGeneralJsonTransportCallback, kIgnore, nullptr);
    call(ORVEX_SetGeneralJsonTransportCallbackEx, kIgnore, nullptr);
    call(ORVEX_GeneralJsonTransport, kJsonWithSecret, ORVEX_MDL_CMS, GENERALJSON_TRAN_REQUEST, kPatience);
    call(ORVEX_SendCammandToCMSByJson, kJsonWithSecret, szAnswer, kPatience);
    call(ORVEX_SendCammandToDMSByJson, kJsonWithSecret, kRecorder, szAnswer, kPatience);
}

void FavoriteRows(const Caller& call)
{
    char szText[kRoom] = "<Favorites/>";
    int nLength = 0;
    call(ORVEX_SaveFavorite, szText, kPatience);
    call(ORVEX_GetFavoriteLen, nLength, kPatience);
    call(ORVEX_GetFavorite, szText, nLength, kPatience);
}

void SwitchRows(const Caller& call)
{
    auto camera = ForCamera<TaskChnlInfoEx_t>();
    WindowTaskInfoEx_t window{1, &camera};
    TaskInfoEx_t task{0, "Round", "", 1, &window};
    unsigned int nId = 0;
    TaskInfoEx_t renamed = task;
    CopyText(renamed.szTaskName, "Round again");
    call.Using(task.pWindowTaskInfoEx)
        .Using(window.pTaskChnlInfoEx)(ORVEX_AddSwitchEx, nId, 1, task, kPatience);
    call.Using(renamed.pWindowTaskInfoEx)
        .Using(window.pTaskChnlInfoEx)(ORVEX_ModifySwitchEx, nId, 1, renamed, kPatience);

    Single_Switch_Task_Info_t entries[kEntries];
    Switch_Task_Info_t list{0, entries};
    TaskInfo_t whole;
    call(ORVEX_QuerySwitchListEx, list.nCount, kPatience);
    call.Using(list.pSingleTaskInfo)(ORVEX_GetSwitchList, &list);
    call(QuerySwitchInfo, nId, &whole);

    window = {};
    call(ORVEX_QuerySwitchInfoEx, nId, &task);
    call(ORVEX_FreeTaskChnlInfoEx, window.pTaskChnlInfoEx);
    call(DelSwitch, nId, kPatience);
}

} // namespace

Sections SessionSections()
{
    return {{"instance", InstanceRows}, {"login", LoginRows},       {"user", UserRows},    {"auth", AuthRows},
            {"json", JsonRows},         {"favorite", FavoriteRows}, {"switch", SwitchRows}};
}
