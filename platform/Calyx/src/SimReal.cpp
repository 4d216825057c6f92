#include "MediaStreams.h"
#include "Organisation.h"

#include <Calyx/Real.h>

namespace Orvex::sim {
namespace {

constexpr int kTransportStreamTrack = 901;

ClipReader::Tracks TracksOf(int nMediaType)
{
    const auto tracks = static_cast<ClipReader::Tracks>(nMediaType);
    const bool bSingle = tracks == ClipReader::Tracks::Video || tracks == ClipReader::Tracks::Audio;
    return bSingle ? tracks : ClipReader::Tracks::Both;
}

std::string LiveUrl(std::string_view cameraId, int nStreamType)
{
    return "rtsp://simulated.invalid/live/" + std::string(cameraId) +
           "?stream=" + std::to_string(nStreamType);
}

class SimReal : public MediaModule<IORVEXReal, ORVEX_FUNC_REAL>
{
public:
    using MediaModule::MediaModule;

    int OpenVideo(const char* szCameraId, int nStreamType, int nMediaType, int nTransType,
                  fMediaDataCallback pFun, void* pUser, const char* szTrackId,
                  const tagVCSParma& vcs) override
    {
        return Open({"OpenVideo",
                     ORVEX_CMD_OPEN_VIDEO,
                     {szCameraId, nStreamType, nMediaType, nTransType, szTrackId, vcs.szCodec,
                      vcs.szResolution, vcs.nFps, vcs.nBps, vcs.bUsed}},
                    szCameraId, nMediaType, pFun, pUser);
    }

    int OpenVideoPreview(const char* szCameraId, int nStreamType, int nMediaType, int nTransType,
                         int nStartChannelIndex, fMediaDataCallback pFun, void* pUser) override
    {
        return Open({"OpenVideoPreview",
                     ORVEX_CMD_OPEN_VIDEO,
                     {szCameraId, nStreamType, nMediaType, nTransType, nStartChannelIndex}},
                    szCameraId, nMediaType, pFun, pUser);
    }

    int CloseVideo(int nStream) override
    {
        return SendClose({"CloseVideo", ORVEX_CMD_CLOSE_VIDEO, {nStream}}, nStream);
    }

    int GetStreamUrl(const char* szCameraId, int nStreamType, int nMediaType, int nTransType) override
    {
        return Send<GetStreamUrlMsg>(
            {"GetStreamUrl", ORVEX_CMD_GET_STREAM_URL, {szCameraId, nStreamType, nMediaType, nTransType}},
            [&](GetStreamUrlMsg& answer) {
                if (RefuseUnknownCamera(m_platform, szCameraId, answer))
                    return;
                tevo::CopyText(answer.szUrl, LiveUrl(szCameraId, nStreamType));
                answer.token = answer.m_sequence;
                answer.nTrackId = kTransportStreamTrack;
            });
    }

    int GetExternalStreamUrl(const tagExternalStreamUrlInfo& info) override
    {
        return Send<GetExternalStreamUrlMsg>(
            {"GetExternalStreamUrl",
             ORVEX_CMD_GET_EXTERNAL_STREAM_URL,
             {info.szCameraId, info.nStreamType, info.nMediaType, info.nTransType, info.nTrackId,
              info.bUsedVCS, info.nVcsVideocodec, info.nVcsResolution, info.nVcsfps, info.nVcsbps}},
            [&](GetExternalStreamUrlMsg& answer) {
                if (RefuseUnknownCamera(m_platform, tevo::ViewOf(info.szCameraId), answer))
                    return;
                tevo::CopyText(answer.szUrl, LiveUrl(tevo::ViewOf(info.szCameraId), info.nStreamType));
            });
    }

    int LockVideo(const char* szCameraId, int nLockType) override
    {
        return SendFor(szCameraId, {"LockVideo", ORVEX_CMD_UNKNOWN, {szCameraId, nLockType}});
    }

private:
    int Open(Request request, const char* szCameraId, int nMediaType, fMediaDataCallback pFun, void* pUser)
    {
        return Send<OpenVideoMsg>(std::move(request), [&](OpenVideoMsg& answer) {
            if (RefuseUnknownCamera(m_platform, szCameraId, answer))
                return;
            answer.sessionId = answer.m_sequence;
            m_streams.Open(m_platform, {pFun, pUser, answer.m_sequence, ORVEX_MEDIA_REAL, szCameraId},
                           {TracksOf(nMediaType)});
        });
    }
};

} // namespace

std::unique_ptr<ModuleCore> MakeReal(Platform& platform)
{
    return std::make_unique<SimReal>(platform);
}

} // namespace Orvex::sim
