#pragma once

#include <Calyx/Message.h>

namespace Orvex {

enum orvex_func_mdl_e : int
{
    ORVEX_FUNC_GENERAL = 1,
    ORVEX_FUNC_REAL = 2,
    ORVEX_FUNC_PTZ = 3,
    ORVEX_FUNC_PLAYBACK = 4,
    ORVEX_FUNC_TALK = 5,
    ORVEX_FUNC_INTELLIGENT = 6,
    ORVEX_FUNC_ALARM = 7,
    ORVEX_FUNC_BAY = 8,
    ORVEX_FUNC_TVWALL = 9,
    ORVEX_FUNC_EXTRA_M = 10,
    ORVEX_FUNC_PEC = 11,
    ORVEX_FUNC_GBT28181 = 12,
    ORVEX_FUNC_PRISON = 15,
    ORVEX_FUNC_ALARM_BUSINESS = 17,
    ORVEX_FUNC_CALL = 50,
};

enum orvex_media_func_e : int
{
    ORVEX_MEDIA_INVALID = 0,
    ORVEX_MEDIA_REAL = 1,
    ORVEX_MEDIA_PLAYBACK = 2,
    ORVEX_MEDIA_TALK = 3,
    ORVEX_MEDIA_BAY = 4,
    ORVEX_MEDIA_CALL = 5,
    ORVEX_MEDIA_BROADCAST = 6,
};

using fORVEXCallback = int (*)(int nReserved, ORVEXCBMessage* pMsg, void* pUser);

/// nSequence is that of the request that opened the stream. The data is valid during the call only.
using fMediaDataCallback = int (*)(int nSequence, orvex_media_func_e kind, const char* szNodeId, int nParam,
                                   char* pData, int nLength, void* pUser);

using fAudioDataCallback = void (*)(char* pData, int nLength, void* pUser);

/// What every function module offers.
///
/// A module's request operations return the request's sequence at once, or a negative number when nothing was
/// sent. The answer carries that sequence and comes on a thread of the platform client, possibly before the
/// operation has returned. Every registered callback receives every message of the module.
class IORVEXFuncBase
{
public:
    virtual ~IORVEXFuncBase() = default;

    virtual orvex_func_mdl_e GetFuncType() = 0;
    virtual int AddCallbackInfo(fORVEXCallback pFun, void* pUser) = 0;
    /// When this returns, the pair is not being called on another thread and will not be called again.
    virtual int DelCallbackInfo(fORVEXCallback pFun, void* pUser) = 0;
};

} // namespace Orvex
