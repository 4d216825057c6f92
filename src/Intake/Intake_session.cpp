#include "Common/Text.h"
#include "Intake/CommandTable.h"

#include <Calyx/Session.h>

namespace intake {
namespace {

void KeepUser(Context& context, const Orvex::LoginMsg& msg)
{
    ORVEX_UserInfo_t user{};
    user.iUserId = static_cast<int32_t>(msg.userId);
    user.iUserLevel = msg.userlevel;
    user.iUserOperFlag = msg.bOperFlag;
    CopyText(user.szCoding, msg.szCoding);
    CopyText(user.szCodeName, msg.szCodeName);

    context.store.SetUserID(msg.userId);
    context.store.SetUserLevel(static_cast<uint32_t>(msg.userlevel));
    context.store.SetUserInfoFromZeph(user);
}

void OnLogin(Context& context, const Orvex::LoginMsg& msg)
{
    if (msg.bAuthenticationLogin)
        context.store.SetChallenge(msg.m_sequence, {TextOf(msg.m_realm), TextOf(msg.m_nonce)});

    // The platform goes on serving a user who is logged in when another login fails, so a refused login, or a
    // challenge, leaves that user's data as it was.
    if (msg.m_retVal == ORVEX_RET_SUCCESS)
        KeepUser(context, msg);
    PlainAck(context, msg);
}

void OnLogout(Context& context, const Orvex::ORVEXCBMessage& msg)
{
    context.store.SetUserID(0);
    PlainAck(context, msg);
}

void OnUserOrgInfo(Context& context, const Orvex::UserOrgInfoMsg& msg)
{
    context.store.SetUserOrgInfo(msg.m_sequence, ViewOf(msg.pOrgInfo));
    PlainAck(context, msg);
}

} // namespace

void AddSessionCommands(CommandTable& table)
{
    using namespace Orvex;
    table.Add({ORVEX_CMD_PRELOGIN, ORVEX_CMD_LOGIN, ORVEX_CMD_LOGIN_WITH_ENCRYPTION}, OnLogin);
    table.Add({ORVEX_CMD_LOGOUT}, OnLogout);
    table.Add({ORVEX_CMD_GET_USERORGINFO}, OnUserOrgInfo);
    table.Add({ORVEX_CMD_CMS_CLOSE, ORVEX_CMD_RECONNECT_TO_CMS}, GenericAck);
    table.Add({ORVEX_CMD_CHANGE_PASSWORD}, PlainAck);
}

} // namespace intake
