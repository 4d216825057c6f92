/*
 * Handles login, logout, reconnection and password changes, along with a few small session calls.
 * The login methods all go through SendLogin(), which issues a challenge, refuses the login or
 * accepts it. What must last between calls sits in the platform's LoginState, while the platform's
 * User() tells who is logged in now. An accepted login can also schedule its own end through
 * CloseLater().
 */
#include "SimGeneral.h"

#include <tevo/DPrintLog.h>

#include <chrono>
#include <cstdlib>

namespace Orvex::sim {
namespace {

using tevo::CopyText;
using tevo::TextOf;

constexpr const char* kRealm = "simulated";
// One year is 31,536,000 seconds, which fits even where long has 32 bits.
constexpr long kLongestLifetime = 365L * 24 * 3600;

struct Account
{
    std::string user;
    std::string password;
};

// Kept by the platform, one per platform, and used inside the lambdas that answer requests and in
// the delayed close.
struct LoginState
{
    bool bAnnounced = false;
    std::string nonce;                  // of the last challenge
    std::optional<std::string> resumes; // whom ReconnectToCMS() logs in again
    // Empty until ChangeUserPassword() succeeds; from then on it takes the place of
    // ORVEX_SIM_PASSWORD.
    std::optional<std::string> changedPassword;
    unsigned int nLogins = 0; // accepted so far
};

// Only an unset variable falls back to "demo"; one that is set to nothing counts as set.
std::string Setting(const char* szName)
{
    const char* szValue = std::getenv(szName);
    return szValue ? szValue : "demo";
}

/// ORVEX_SIM_LOGIN_SECONDS: how long after accepting a login the server closes it; none when unset, or not a
/// whole number of seconds from 1 up.
std::optional<std::chrono::seconds> LoginLifetime()
{
    const char* szValue = std::getenv("ORVEX_SIM_LOGIN_SECONDS");
    if (!szValue || *szValue == '\0')
        return std::nullopt;
    char* pEnd = nullptr;
    const long nSeconds = std::strtol(szValue, &pEnd, 10);
    // strtol() stops at the first character that is no digit, so "30s" leaves pEnd at the "s" and
    // is refused. A number too large for long comes back as LONG_MAX, which the upper limit
    // catches.
    if (*pEnd != '\0' || nSeconds < 1 || nSeconds > kLongestLifetime)
        return std::nullopt;
    return std::chrono::seconds(nSeconds);
}

Account SiteAccount(const LoginState& state)
{
    // The environment is read at each call, so a changed variable counts from the next check on,
    // except for a password that has been replaced by ChangeUserPassword().
    return {Setting("ORVEX_SIM_USER"), state.changedPassword.value_or(Setting("ORVEX_SIM_PASSWORD"))};
}

// The recorded arguments of all the login methods, in this order; the overload with bSingle
// appends its flag after them.
Args FieldsOf(const Login_Info_t& login)
{
    return {login.szIp,
            login.nPort,
            login.szUsername,
            login.szPassword,
            login.nProtocol,
            login.iType,
            login.szCheckBit,
            login.szIMEINo,
            login.bPasswordPlaintext,
            login.szPhonetype,
            login.platformFlag,
            login.bAuthenticationLogin,
            login.szEncryptedPassword};
}

// Nothing leaves the process, so the answer to a challenge needs no digest: it is "realm:nonce:password".
bool Authenticates(const Login_Info_t& login, const LoginState& state)
{
    const Account account = SiteAccount(state);
    if (TextOf(login.szUsername) != account.user)
        return false;
    if (!login.bAuthenticationLogin)
        return TextOf(login.szPassword) == account.password;
    // With nonce "17" and password "demo" the expected text is "simulated:17:demo". An empty nonce
    // means that no challenge has been issued, so there is nothing to answer.
    return !state.nonce.empty() &&
           TextOf(login.szEncryptedPassword) == TextOf(kRealm) + ":" + state.nonce + ":" + account.password;
}

} // namespace

std::unique_ptr<ModuleCore> MakeGeneral(Platform& platform)
{
    return std::make_unique<SimGeneral>(platform);
}

// A login by challenge takes two calls: the first has an empty szEncryptedPassword and gets
// kUnauthorized with realm and nonce, the second brings the text built from them. A plain login
// needs one call.
int SimGeneral::SendLogin(Request request, const Login_Info_t& login)
{
    return Send<LoginMsg>(std::move(request), [&](LoginMsg& answer) {
        auto& state = m_platform.State<LoginState>();
        // std::exchange() returns the old flag while setting it, so the notice is logged at the
        // first login attempt only.
        if (!std::exchange(state.bAnnounced, true))
            TEVO_LOG_INFO("the platform is simulated: no server is contacted");

        if (login.bAuthenticationLogin && login.szEncryptedPassword[0] == '\0') {
            // Each challenge replaces the nonce, so only the latest one can be answered. The
            // request's sequence number makes it differ from one request to the next.
            state.nonce = std::to_string(answer.m_sequence);
            answer.m_retVal = kUnauthorized;
            answer.bAuthenticationLogin = true;
            CopyText(answer.m_realm, kRealm);
            CopyText(answer.m_nonce, state.nonce);
        } else if (!Authenticates(login, state)) {
            answer.m_retVal = kPasswordInvalid;
        } else {
            // The name is stored twice because ReconnectToCMS() needs it when User() no longer has
            // a value.
            m_platform.User() = state.resumes = TextOf(login.szUsername);
            // The count is raised before CloseLater() takes it, so it identifies this very login.
            ++state.nLogins;
            if (const std::optional<std::chrono::seconds> lifetime = LoginLifetime())
                CloseLater(state.nLogins, *lifetime);
            answer.userId = 1;
            answer.userlevel = 5;
            answer.bOperFlag = true;
            CopyText(answer.szCoding, "001");
            CopyText(answer.szCodeName, "Headquarters");
        }
    });
}

// A scheduled close is never cancelled; it checks on waking whether it still applies. If login 1
// is followed by login 2, the close for 1 finds nLogins at 2 and does nothing.
void SimGeneral::CloseLater(unsigned int nLogin, std::chrono::seconds lifetime)
{
    m_platform.AfterAnswer(
        [this, nLogin] {
            // This runs later, outside the request that scheduled it, so it has to take the lock
            // itself before it reads the shared state.
            const auto lock = m_platform.Lock();
            // Unless a logout or another login came meanwhile.
            if (m_platform.User() && m_platform.State<LoginState>().nLogins == nLogin)
                m_platform.DropLogin();
        },
        lifetime);
}

int SimGeneral::Login(const Login_Info_t& login)
{
    return SendLogin({"Login", ORVEX_CMD_LOGIN, FieldsOf(login)}, login);
}

// bSingle is recorded with the request but has no influence on the answer.
int SimGeneral::Login(const Login_Info_t& login, bool bSingle)
{
    Args args = FieldsOf(login);
    args.emplace_back(bSingle);
    return SendLogin({"Login", ORVEX_CMD_LOGIN, args}, login);
}

// Differs from Login() only in the recorded name and command; the fields of login decide how it is
// checked.
int SimGeneral::LoginWithEncryption(const Login_Info_t& login)
{
    return SendLogin({"LoginWithEncryption", ORVEX_CMD_LOGIN_WITH_ENCRYPTION, FieldsOf(login)}, login);
}

// Clears resumes as well as the user, so that a later ReconnectToCMS() cannot bring back someone
// who logged out.
int SimGeneral::Logout(int nSequence)
{
    return Send<ORVEXCBMessage>({"Logout", ORVEX_CMD_LOGOUT, {}, nSequence}, [&](ORVEXCBMessage&) {
        m_platform.User() = m_platform.State<LoginState>().resumes = std::nullopt;
    });
}

// Fails with kNoConnection if nobody has logged in since the start or the last logout. nLogins
// stays as it is, so a close still pending for the earlier login ends the resumed one too, and no
// new close is scheduled.
int SimGeneral::ReconnectToCMS()
{
    return Send<ORVEXCBMessage>({"ReconnectToCMS", ORVEX_CMD_RECONNECT_TO_CMS}, [&](ORVEXCBMessage& answer) {
        m_platform.User() = m_platform.State<LoginState>().resumes;
        answer.m_retVal = m_platform.User() ? 0 : kNoConnection;
    });
}

// The old password must match the one in force, otherwise nothing changes. The new one applies to
// plain and challenge logins alike; nUserId is only recorded.
int SimGeneral::ChangeUserPassword(unsigned int nUserId, const char* szOld, const char* szNew)
{
    return Send<ORVEXCBMessage>({"ChangeUserPassword", ORVEX_CMD_CHANGE_PASSWORD, {nUserId, szOld, szNew}},
                                [&](ORVEXCBMessage& answer) {
                                    auto& state = m_platform.State<LoginState>();
                                    if (szOld == SiteAccount(state).password)
                                        state.changedPassword = szNew;
                                    else
                                        answer.m_retVal = kPasswordInvalid;
                                });
}

int SimGeneral::GetUserOrgInfo()
{
    return Send<UserOrgInfoMsg>({"GetUserOrgInfo", ORVEX_CMD_GET_USERORGINFO}, [](UserOrgInfoMsg& answer) {
        answer.pOrgInfo = R"(<Organization><Department coding="001" name="Headquarters"/></Organization>)";
    });
}

int SimGeneral::QueryServerList()
{
    return Send({"QueryServerList"});
}

int SimGeneral::SaveOptLog(const char* szCameraId, uint64_t nTime, int nType, const char* szDescription)
{
    return Send({"SaveOptLog", ORVEX_CMD_UNKNOWN, {szCameraId, nTime, nType, szDescription}});
}

// Writes straight into the caller's buffer of nSize characters, without a request or an answer
// message.
int SimGeneral::GetLocalIp(char* szAddress, int nSize)
{
    CopyText(szAddress, nSize, "127.0.0.1");
    return 0;
}

int SimGeneral::MakeSequence()
{
    return m_platform.GetSequence();
}

int SimGeneral::SetSyncTimeOpen(bool bOpen)
{
    return m_platform.Record("SetSyncTimeOpen", {bOpen});
}

} // namespace Orvex::sim
