/// @file
/// Types of the login session.
#pragma once

#include "base.h"

/// The protocol that the server speaks.
enum orvex_protocol_version_e : int32_t
{
    ORVEX_PROTOCOL_VERSION_I = 1,
    ORVEX_PROTOCOL_VERSION_II = 2,
};

/// What ::fORVEXStatusCallback reports.
enum orvex_status_type_e : int32_t
{
    ORVEX_CORE_STATUS_SERVER_ONLINE = 1,  ///< The library has logged in again.
    ORVEX_CORE_STATUS_SERVER_OFFLINE = 2, ///< The server closed the login.
};

/// The kind of an entry in the platform's operation log.
enum orvex_log_optType_e : int32_t
{
    OPTTYPE_UNKOWN = 0,
    OPTTYPE_LOGIN = 1,
    OPTTYPE_LOGOUT = 2,
    OPTTYPE_REAL = 3,
    OPTTYPE_PTZ = 4,
    OPTTYPE_PLAYBACK = 5,
    OPTTYPE_DOWNLOAD = 6,
    OPTTYPE_LOCALRECORD = 7,
    OPTTYPE_QUERYRECORD = 8,
    OPTTYPE_ARM = 9,
    OPTTYPE_DISARM = 10,
};

/// Where and as whom to log in. Of the 48-byte texts the platform takes the first 45 characters.
typedef struct tagLoginInfo
{
    char szIp[48]; ///< The central management server.
    uint32_t nPort;
    char szUsername[64];
    char szPassword[64];
    orvex_protocol_version_e nProtocol;
    uint32_t iType;      ///< The kind of login; passed to the platform.
    char szCheckBit[48]; ///< Passed to the platform.
    char szIMEINo[48];   ///< The client device's identity.
    char szPhonetype[48];
    char platformFlag[64];
} Login_Info_t;
static_assert(sizeof(Login_Info_t) == 396, "the record's size is part of the interface");

/// The fields of ::Login_Info_t, and those of the two-step login.
typedef struct tagLoginWithEncryptionInfo
{
    char szIp[48];
    uint32_t nPort;
    char szUsername[64];
    char szPassword[64];
    orvex_protocol_version_e nProtocol;
    uint32_t iType;
    char szCheckBit[48];
    char szIMEINo[48];
    char szPhonetype[48];
    char platformFlag[64];
    /// The application's answer to the challenge, made from szRealm, szNonce and the password in the form
    /// that the platform decides; the simulated one takes "realm:nonce:password" (see the README).
    char szEncryptedPassword[256];
    char szRealm[64]; ///< Out: the challenge.
    char szNonce[64]; ///< Out: the challenge.
} LoginWithEncryption_Info_t;
static_assert(sizeof(LoginWithEncryption_Info_t) == 780, "the record's size is part of the interface");

/// The user who is logged in.
typedef struct tagUserInfo
{
    int32_t iUserId;
    int32_t iUserLevel;
    bool iUserOperFlag;
    char szCoding[128];   ///< The user's department.
    char szCodeName[256]; ///< Its name.
} ORVEX_UserInfo_t;
static_assert(sizeof(ORVEX_UserInfo_t) == 396, "the record's size is part of the interface");

/// Reports the result of ORVEX_AsyncLogin(), once, on the instance's login thread. It may make blocking
/// calls.
typedef void (*fAsyncLoginCallback)(int32_t nPDLLHandle, int32_t nRet, void* pUserParam);

/// Reports an ::orvex_status_type_e, on the worker thread.
typedef int32_t (*fORVEXStatusCallback)(int32_t nPDLLHandle, int32_t nStatus, void* pUserParam);
