#include "Echo.h"

#include <Calyx/Talk.h>

namespace Orvex::sim {
namespace {

constexpr int kDeviceTalk = 1; // else a channel's

class SimTalk : public EchoModule<IORVEXTalk, ORVEX_FUNC_TALK>
{
public:
    using EchoModule::EchoModule;

    int StartTalk(const char* szCameraId, int nTalkType, int nAudioType, int nBits, uint32_t nSampleRate,
                  int nTransType, fMediaDataCallback pFun, void* pUser, bool bOption1, bool bOption2) override
    {
        const Receiver receiver = Remember({pFun, pUser, ORVEX_MEDIA_TALK, szCameraId});
        return Send<StartTalkMsg>(
            {"StartTalk",
             ORVEX_CMD_START_TALK,
             {szCameraId, nTalkType, nAudioType, nBits, nSampleRate, nTransType, bOption1, bOption2}},
            [&](StartTalkMsg& answer) {
                // A talk with a device names the device, one with a channel the channel.
                const std::string_view id = szCameraId;
                if (nTalkType == kDeviceTalk) {
                    if (!FindDevice(m_platform, id)) {
                        answer.m_retVal = kUnknownDevice;
                        return;
                    }
                } else if (RefuseUnknownCamera(m_platform, id, answer)) {
                    return;
                }
                answer.talkType = nTalkType;
                answer.transMode = nTransType;
                answer.cmsaudioType = nAudioType;
                answer.cmsaudioBit = nBits;
                answer.cmssampleRate = nSampleRate;
                Open(answer.m_sequence, receiver);
            });
    }

    int StopTalk(const char* szCameraId, int nTalkType, int nTalk) override
    {
        return SendStop({"StopTalk", ORVEX_CMD_STOP_TALK, {szCameraId, nTalkType, nTalk}}, nTalk);
    }

    int StopTalk(const char* szCameraId, int nTalkType, int nTalk, int nSequence) override
    {
        return SendStop({"StopTalk", ORVEX_CMD_STOP_TALK, {szCameraId, nTalkType, nTalk}, nSequence}, nTalk);
    }

    int PauseTalk(int nTalk) override
    {
        return SendPause({"PauseTalk", ORVEX_CMD_PAUSE_TALK, {nTalk}}, nTalk, true);
    }

    int ResumeTalk(int nTalk) override
    {
        return SendPause({"ResumeTalk", ORVEX_CMD_RESUME_TALK, {nTalk}}, nTalk, false);
    }

    int StartBroadcast(const std::string& json, fMediaDataCallback pFun, void* pUser) override
    {
        const Receiver receiver = Remember({pFun, pUser, ORVEX_MEDIA_BROADCAST, {}});
        return Send<ORVEXCBMessage>({"StartBroadcast", ORVEX_CMD_START_BROADCAST, {json}},
                                    [&](ORVEXCBMessage& answer) { Open(answer.m_sequence, receiver); });
    }

    int StopBroadcast(const std::string& json, int nBroadcast) override
    {
        return SendStop({"StopBroadcast", ORVEX_CMD_STOP_BROADCAST, {json, nBroadcast}}, nBroadcast);
    }

    int GetAudioFunCallBack(fAudioDataCallback& pFun, void* pUser) override
    {
        return GiveSendFunction("GetAudioFunCallBack", pFun, pUser);
    }

private:
    int SendPause(Request request, int nTalk, bool bPaused)
    {
        return Send<ORVEXCBMessage>(std::move(request), [&](ORVEXCBMessage& answer) {
            if (!SetPaused(nTalk, bPaused))
                answer.m_retVal = kUnknownSession;
        });
    }
};

} // namespace

std::unique_ptr<ModuleCore> MakeTalk(Platform& platform)
{
    return std::make_unique<SimTalk>(platform);
}

} // namespace Orvex::sim
