#pragma once

#include <Calyx/FuncBase.h>

#include <cstdint>
#include <string>

namespace Orvex {

struct StartTalkMsg : ORVEXCBMessage
{
    int talkType = 0;
    int transMode = 0;
    int cmsaudioType = 0; ///< this and the next two: the format that the central server expects
    int cmsaudioBit = 0;
    uint32_t cmssampleRate = 0;
};

struct BroadCastReportMsg : ORVEXCBMessage
{
    char szCameraId[64] = {};
    int rType = 0;
    int status = 0;
    int64_t time = 0;
};

/// Talk and broadcast. A session is named by the sequence of the request that started it.
class IORVEXTalk : public IORVEXFuncBase
{
public:
    /// With both options false it is a plain two-way talk.
    virtual int StartTalk(const char* szCameraId, int nTalkType, int nAudioType, int nBits,
                          uint32_t nSampleRate, int nTransType, fMediaDataCallback pFun, void* pUser,
                          bool bOption1, bool bOption2) = 0;
    virtual int StopTalk(const char* szCameraId, int nTalkType, int nTalk) = 0;
    /// The same under a sequence from the entity's GetSequence().
    virtual int StopTalk(const char* szCameraId, int nTalkType, int nTalk, int nSequence) = 0;
    virtual int PauseTalk(int nTalk) = 0;
    virtual int ResumeTalk(int nTalk) = 0;

    virtual int StartBroadcast(const std::string& json, fMediaDataCallback pFun, void* pUser) = 0;
    virtual int StopBroadcast(const std::string& json, int nBroadcast) = 0;

    /// Sends nothing. Gives the function that takes the application's audio when it is called with pUser.
    /// That points at one pointer, which is the module's to use until the entity's UnInit().
    virtual int GetAudioFunCallBack(fAudioDataCallback& pFun, void* pUser) = 0;
};

} // namespace Orvex
