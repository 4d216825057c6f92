/// @file
/// The login session with the central management server.
///
/// When the server closes the login, the library reports it to the status callback and repeats the last
/// successful login every two seconds, until that succeeds or the application logs out. When the server
/// refuses a repeated login as a wrong password (1000424), a locked user (1000426), an unauthorized login
/// (1000443) or a locked password (1000446), the library stops repeating it and logs an error; the status
/// stays offline, and nothing is repeated, not even after a later close, until the application has logged in
/// itself. The refusal of a login of the application's own, even one whose answer came after its call had
/// given up, stops nothing. Every other failure, and silence, is tried again two seconds later. After a
/// logout, also that of a locked user, a close is still reported, but nothing is repeated until a login has
/// succeeded.
#pragma once

#include "../define/session.h"

/// Logs in. A login that the server refuses leaves the session of a user who is logged in whole: the user's
/// data, the calls that the platform serves, and the login that the automatic re-login repeats stay those of
/// that user. The same holds for every login function below.
/// @return the server's result, such as 1000424 for a wrong password and 1000426 for a locked user.
ORVEX_API int32_t ORVEX_Login(int32_t nPDLLHandle, Login_Info_t* pLoginInfo, int32_t nTimeout);

/// Like ORVEX_Login(), with the platform's single-login flag set.
ORVEX_API int32_t ORVEX_SingleLogin(int32_t nPDLLHandle, Login_Info_t* pLoginInfo, int32_t nTimeout);

/// Sends a login and reports its result to pFun, which may be null. The record's last three texts are not
/// sent. While an earlier asynchronous login is still under way, this call waits for its callback to end.
/// @return 0; 1011, with no callback to follow, when the request could not be sent or the call comes from
///         inside the login callback itself.
ORVEX_API int32_t ORVEX_AsyncLogin(int32_t nPDLLHandle, Login_Info_t* pLoginInfo, fAsyncLoginCallback pFun,
                                   void* pUserParam, int32_t nTimeout);

/// The first step of the two-step login: asks for the server's challenge and writes it to szRealm and
/// szNonce. A user who is logged in stays so, and the automatic re-login repeats that user's login until the
/// second step has succeeded.
/// @return 0 with the challenge; any other answer's result, 0 included, with the record unchanged.
ORVEX_API int32_t ORVEX_PreLoginWithEncryption(int32_t nPDLLHandle,
                                               LoginWithEncryption_Info_t* pLoginWithEncryptionInfo,
                                               int32_t nTimeout);

/// The second step: logs in with the szEncryptedPassword that the application computed from the challenge,
/// in the form that the platform decides, with the record that the first step filled.
ORVEX_API int32_t ORVEX_LoginWithEncryption(int32_t nPDLLHandle,
                                            LoginWithEncryption_Info_t* pLoginWithEncryptionInfo,
                                            int32_t nTimeout);

/// Ends the automatic re-login, forgets the results of record queries and logs out. It closes nothing else:
/// live streams, playbacks, saves, talks, calls and subscriptions stay as the library knows them, and their
/// media and notifications come for as long as the platform sends them, so close them before the logout. A
/// close of a live stream or playback while logged out cannot reach the platform: it ends the stream here
/// all the same, with its callbacks and the file of its save, and gives 1000521
/// (SERVER_RET_CMS_ERR_NO_CONNECTION). A stop of a talk forgets it whatever the platform answers.
/// @return 0, also when the server refused or did not answer.
ORVEX_API int32_t ORVEX_Logout(int32_t nPDLLHandle, int32_t nTimeout);

/// Has the platform client connect to the central server again.
ORVEX_API int32_t ORVEX_ReconnectToCMS(int32_t nPDLLHandle, int32_t nTimeout);

/// Registers the callback that hears of a lost and of a regained login.
ORVEX_API int32_t ORVEX_SetORVEXStatusCallback(int32_t nPDLLHandle, fORVEXStatusCallback fun, void* pUser);

/// Gives the user's id from the last login answer.
/// @return 0; 1018 before a login and after a logout.
ORVEX_API int32_t ORVEX_GetUserID(int32_t nPDLLHandle, uint32_t& nUserId);

/// Gives the user's level from the last login answer; before the first one, all bits are set.
ORVEX_API int32_t ORVEX_GetUserLevel(int32_t nPDLLHandle, uint32_t& nUserLevel);

/// Gives the user's record from the last login answer. It does not block, and nTimeout is not used.
/// @return 0; 1018, with the record untouched, before a login and after a logout, as ORVEX_GetUserID()
ORVEX_API int32_t ORVEX_GetUserInfo(int32_t nPDLLHandle, ORVEX_UserInfo_t& pstruUserInfo, int32_t nTimeout);

/// Changes the user's password. The automatic re-login uses the new one from then on, provided that the last
/// login was a one-step login with szOldPsw. Otherwise there is no re-login until you have logged in again.
/// @return the server's result; 1018 when no user is logged in.
ORVEX_API int32_t ORVEX_ChangeUserPassword(int32_t nPDLLHandle, const char* szOldPsw, const char* szNewPsw,
                                           int32_t nTimeout);

/// Asks for the platform's time, in seconds since 1970; 0 when the answer carries none.
ORVEX_API int32_t ORVEX_GetCurrentPlatformTime(int32_t nPDLLHandle, long& lCurTime, int32_t nTimeout);

/// Fetches the text that describes the user's organisation and gives its length, without the terminator.
ORVEX_API int32_t ORVEX_GetUserOrgInfoLen(int32_t nPDLLHandle, int32_t* pLen, int32_t nTimeout);

/// Copies the text that ORVEX_GetUserOrgInfoLen() fetched last on the calling thread. It does not block, and
/// nTimeout is not used.
/// @param nLen the buffer's size; the length plus one takes the whole text, and less cuts it
/// @return 0; 1020, with nothing written, when ORVEX_GetUserOrgInfoLen() never handed a text to this thread.
/// The text stays for this thread until its next ORVEX_GetUserOrgInfoLen(), which leaves none when it fails,
/// or its end; other threads' calls never take it away.
ORVEX_API int32_t ORVEX_GetUserOrgInfo(int32_t nPDLLHandle, char* szUserOrgInfo, int32_t nLen,
                                       int32_t nTimeout);

/// Writes this machine's address, as the platform client sees it, into a buffer of nLen bytes; 48 hold any.
ORVEX_API int32_t ORVEX_GetLocalIp(int32_t nPDLLHandle, char* nLocalIP, int32_t nLen);

/// Gives a fresh request sequence.
ORVEX_API int32_t ORVEX_MakeSequence(int32_t nPDLLHandle, int32_t& nSeq);

/// Ends the blocking call that waits for the answer to nSeq; that call returns 1035.
/// @return 0; 1017 when no call waits for it.
ORVEX_API int32_t ORVEX_CancelOperationBySeq(int32_t nPDLLHandle, int32_t nSeq);

/// Has the platform client refresh its list of servers, and gives it half a second to do so.
/// @return not a code: the request's sequence, or a negative number when it was not sent.
ORVEX_API int32_t ORVEX_QueryServerList(int32_t nPDLLHandle);

/// Switches the platform client's time synchronisation on or off.
ORVEX_API int32_t ORVEX_SetSyncTimeOpen(int32_t nPDLLHandle, bool bOpen);

/// Sends an entry to the platform's operation log, without waiting for an answer.
/// @param optTime seconds since 1970
ORVEX_API int32_t ORVEX_SaveOptLog(int32_t nPDLLHandle, const char* cameraId, uint64_t optTime,
                                   orvex_log_optType_e optType, const char* optDesc);
