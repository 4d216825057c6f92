#pragma once

#include <Calyx/Message.h>

#include <cstdint>

namespace Orvex {

typedef struct tagLoginInfo
{
    char szIp[46];
    uint32_t nPort;
    char szUsername[64];
    char szPassword[64];
    int nProtocol;
    uint32_t iType;
    char szCheckBit[46];
    char szIMEINo[46];
    bool bPasswordPlaintext;
    char szPhonetype[46];
    char platformFlag[64];
    bool bAuthenticationLogin; ///< the two-step login
    char szEncryptedPassword[256];
} Login_Info_t;

struct LoginMsg : ORVEXCBMessage
{
    uint32_t userId = 0;
    int userlevel = 0;
    bool bOperFlag = false;
    char szCoding[128] = {};
    char szCodeName[256] = {};
    bool bAuthenticationLogin = false; ///< realm and nonce are set
    char m_realm[64] = {};
    char m_nonce[64] = {};
};

struct UserOrgInfoMsg : ORVEXCBMessage
{
    const char* pOrgInfo = nullptr; ///< may be null
};

} // namespace Orvex
