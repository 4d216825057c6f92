/*
 * Accepts uploads, information about uploaded files and shared videos. The answers repeat the
 * given paths or just confirm the call; only ShareVideo() checks its input, by looking up the
 * cameras.
 */
#include "SimGeneral.h"

namespace Orvex::sim {

// The site keeps no files, and does not open the local one.
int SimGeneral::UploadRemoteFile(const char* szRemotePath, const char* szLocalPath)
{
    return Send<OperatorRemoteFileMsg>(
        {"UploadRemoteFile", ORVEX_CMD_OPERATE_REMOTE_FILE, {szRemotePath, szLocalPath}},
        [&](OperatorRemoteFileMsg& answer) {
            tevo::CopyText(answer.url, szRemotePath);
            tevo::CopyText(answer.path, szLocalPath);
        });
}

int SimGeneral::SaveUploadFileInfo(const char* pJson, int nLength)
{
    // The view is bounded by nLength, so the text needs no terminating zero.
    return Send({"SaveUploadFileInfo", ORVEX_CMD_SAVE_UPLOADFILE_INFO, {std::string_view(pJson, nLength)}});
}

int SimGeneral::ShareVideo(const tagShareVideoInfo* pVideos, int nVideoCount, const int* pUserIds,
                           int nUserCount, const char* szMsg)
{
    Args args;
    std::for_each_n(pVideos, nVideoCount, [&](const tagShareVideoInfo& video) {
        // The arguments are flattened to six values for each video, then the user ids, then the
        // message: two videos shared with three users give 12 + 3 + 1 = 16.
        args.insert(args.end(), {video.szCameraId, video.nType, video.nSubStream, video.nIsMobile,
                                 video.nPlanId, video.nPlaybacktime});
    });
    args.insert(args.end(), pUserIds, pUserIds + nUserCount);
    args.emplace_back(szMsg);
    return Send<ORVEXCBMessage>({"ShareVideo", ORVEX_CMD_SHAREVIDEO, args}, [&](ORVEXCBMessage& answer) {
        std::for_each_n(pVideos, nVideoCount, [&](const tagShareVideoInfo& video) {
            // Once the answer holds an error the remaining cameras are not looked up, so the first
            // unknown camera decides the result.
            if (answer.m_retVal == 0)
                RefuseUnknownCamera(m_platform, tevo::ViewOf(video.szCameraId), answer);
        });
    });
}

} // namespace Orvex::sim
