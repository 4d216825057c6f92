/// @file
/// The whole interface of Orvex Core. Applications include this header and no other.
///
/// The functions have C linkage, but the header takes references, so only C++ can include it. At the ABI a
/// reference is a pointer: a caller in C, or in another language through its foreign-function interface,
/// declares the functions and records that it uses itself, with a pointer to the variable for each `T&` and
/// each `const T&`, and a 32-bit integer for each enumeration. Only C++ can call QuerySwitchInfo(), whose
/// ::TaskInfo_t holds standard containers; ORVEX_QuerySwitchInfoEx() reads the same task into plain records.
///
/// These rules hold for every function, and the functions' own texts do not repeat them:
///
/// - The result is an ::orvex_retval_e, 0 on success. No exception leaves the library: 1002 stands for a
///   failed allocation and 1011 for anything else.
/// - `nPDLLHandle` names an instance from ORVEX_Create(); any other value gives 1008.
/// - A null pointer or a negative count gives 1009; only a callback's user pointer may always be null. When
///   the handle is bad too, the result is 1008, but 1009 from these queries of the local copy of the
///   organisation, which look at their pointer first: ORVEX_GetAlarmInChannelInfo(),
///   ORVEX_GetAllDeptAreaRelation(), ORVEX_GetCameraIdbyDevInfo(), ORVEX_GetChannelInfo(),
///   ORVEX_GetChannelInfoEx(), ORVEX_GetChnlType(), ORVEX_GetDGroupCount(), ORVEX_GetDGroupInfo(),
///   ORVEX_GetDGroupInfoEx(), ORVEX_GetDGroupLayeredStr(), ORVEX_GetDGroupRootInfo(), ORVEX_GetDGroupStr(),
///   ORVEX_GetDepChannelInfo(), ORVEX_GetDevStreamType(), ORVEX_GetEncChannelCount(),
///   ORVEX_GetLogicRootDepInfo(), ORVEX_GetOrgCountByType(), ORVEX_GetOrgInfoByType(),
///   ORVEX_GetPersonCountByDept(), ORVEX_GetPersonInfoByDept(), ORVEX_LoadDGroupInfoLayered() and
///   ORVEX_SetSaveGroupFilePath().
/// - These take a null pointer where their own texts say so, and do without it: ORVEX_AsyncLoadDGroupInfo(),
///   ORVEX_AsyncLoadDGroupInfoWithSeq(), ORVEX_AsyncLogin(), ORVEX_ConnectToSCSWithCallNumber(),
///   ORVEX_GetIvsRule(), ORVEX_GetRealStream(), ORVEX_GetRealStreamEx(), ORVEX_GetRealStreamPreview(),
///   ORVEX_GetTalkStream(), ORVEX_QueryRFIDAlarmInfo(), ORVEX_SetLog(), ORVEX_SetORVEXDeviceStatusCallback(),
///   ORVEX_SetORVEXNVRChnlStatusCallback(), ORVEX_SetORVEXSaveRecordFinishedCallback() and
///   ORVEX_StartBroadcast(); ORVEX_StartDeviceRecord() and ORVEX_StopDeviceRecord() give 1007 whatever they
///   get, and ORVEX_SetParam() gives -1 for a null record. A null buffer for the library to write into never
///   gives 0.
/// - A function with `nTimeout` blocks for at most that many milliseconds (below 0 counts as 0), whatever
///   else runs, and returns the platform's result: 1010 when no answer came in time, 1011 when the request
///   could not be sent. Three waits come on top: a close or stop, and a start that fails, return only once
///   the callback of what they end has returned, however long that runs; ORVEX_AsyncLogin(),
///   ORVEX_AsyncLoadDGroupInfo() and ORVEX_AsyncLoadDGroupInfoWithSeq() first wait for the run of the one
///   before them to end, which waits for its answer by its own nTimeout; and ORVEX_PhoneSubscribeAlarm() does
///   not use its nTimeout, and waits up to 10 seconds.
/// - Any thread may call any function at any time. Where one call gives a count or length and the next fills
///   an array, the second writes what the first told the same thread, or the same request where the two
///   share a sequence: make both calls of a pair on one thread. A data call on a thread that has not made its
///   length call there, or whose last length call there failed, is refused, or fills nothing, as its text
///   says.
/// - Records and buffers stay the caller's, and the library keeps no pointer to them after the call. A text
///   that does not fit its field is cut and terminated.
/// - Unless its text says otherwise, a callback runs on the instance's one worker thread, its pointers are
///   valid during the call only, and its result is ignored. While it runs the instance hands over no answer,
///   so a blocking call made from inside it that would wait for one sends its request and returns 1035 at
///   once. The opening and closing of live and recorded streams, whose answers come by other ways, work
///   there as anywhere.
/// - A callback setter replaces the previous registration. When it returns, the previous function will not be
///   called again. Nor is it still running on another thread, unless it called the setter or is waiting for
///   the callback that did. Most setters refuse a null function with 1009; those that take null to end the
///   calls say so.
#pragma once

#include "ORVEX_Core_Define.h"
#include "ORVEX_Core_Error.h"

#include "api/alarm.h"
#include "api/alarmhost.h"
#include "api/auth.h"
#include "api/bay.h"
#include "api/call.h"
#include "api/counting.h"
#include "api/cruise.h"
#include "api/device.h"
#include "api/door.h"
#include "api/extra.h"
#include "api/face.h"
#include "api/favorite.h"
#include "api/ftp.h"
#include "api/instance.h"
#include "api/json.h"
#include "api/org.h"
#include "api/person.h"
#include "api/playback.h"
#include "api/prison.h"
#include "api/ptz.h"
#include "api/real.h"
#include "api/record.h"
#include "api/session.h"
#include "api/share.h"
#include "api/switch.h"
#include "api/talk.h"
#include "api/tvwall.h"
