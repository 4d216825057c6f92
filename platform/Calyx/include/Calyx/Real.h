#pragma once

#include <Calyx/FuncBase.h>

#include <cstdint>

namespace Orvex {

/// How the platform is to transcode a stream.
struct tagVCSParma
{
    char szCodec[16];
    char szResolution[16];
    int nFps;
    int nBps;
    int bUsed;
};

struct tagExternalStreamUrlInfo
{
    char szCameraId[64];
    int nStreamType;
    int nMediaType;
    int nTransType;
    int nTrackId;
    bool bUsedVCS;
    int nVcsVideocodec;
    int nVcsResolution;
    uint32_t nVcsfps;
    uint32_t nVcsbps;
};

struct OpenVideoMsg : ORVEXCBMessage
{
    uint32_t sessionId = 0;
};

struct GetStreamUrlMsg : ORVEXCBMessage
{
    char szUrl[1024] = {};
    int token = 0;
    int nTrackId = 0;
};

struct GetExternalStreamUrlMsg : ORVEXCBMessage
{
    char szUrl[1024] = {};
};

struct VideoRtspDisconnectMsg : ORVEXCBMessage
{
    int nSessionId = 0; ///< the sequence of the request that opened the stream
    int nMediaType = 0; ///< an orvex_media_func_e
};

/// Live video. A stream is named by the sequence of the request that opened it.
class IORVEXReal : public IORVEXFuncBase
{
public:
    virtual int OpenVideo(const char* szCameraId, int nStreamType, int nMediaType, int nTransType,
                          fMediaDataCallback pFun, void* pUser, const char* szTrackId,
                          const tagVCSParma& transcoding) = 0;
    virtual int OpenVideoPreview(const char* szCameraId, int nStreamType, int nMediaType, int nTransType,
                                 int nStartChannelIndex, fMediaDataCallback pFun, void* pUser) = 0;
    /// May be called from a media callback. None of this stream begins once the request has been sent.
    virtual int CloseVideo(int nStream) = 0;

    virtual int GetStreamUrl(const char* szCameraId, int nStreamType, int nMediaType, int nTransType) = 0;
    virtual int GetExternalStreamUrl(const tagExternalStreamUrlInfo& request) = 0;
    virtual int LockVideo(const char* szCameraId, int nLockType) = 0;
};

} // namespace Orvex
