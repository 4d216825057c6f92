#pragma once

#include "Common/Text.h"

#include <vector>

/// Turns the public records of shared videos into the platform's, or back: the two have the same fields.
template <class Target, class Source>
std::vector<Target> ConvertSharedVideos(const Source* pSources, int nCount)
{
    std::vector<Target> videos(pSources && nCount > 0 ? nCount : 0);
    for (size_t i = 0; i < videos.size(); ++i) {
        CopyText(videos[i].szCameraId, pSources[i].szCameraId);
        videos[i].nType = pSources[i].nType;
        videos[i].nSubStream = pSources[i].nSubStream;
        videos[i].nIsMobile = pSources[i].nIsMobile;
        videos[i].nPlanId = pSources[i].nPlanId;
        videos[i].nPlaybacktime = pSources[i].nPlaybacktime;
    }
    return videos;
}
