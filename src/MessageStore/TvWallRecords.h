#pragma once

#include "TVWallConfig/TVWallScreen.h"
#include "TVWallScheme/TVWallScreenTV.h"

#include <orvex/define/tvwall.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

/// The first screen or window of a list that has this id, or null.
template <class List>
auto* FindById(List& items, uint32_t nId)
{
    const auto it =
        std::find_if(items.begin(), items.end(), [&](const auto& item) { return item.nId == nId; });
    return it != items.end() ? &*it : nullptr;
}

/// Copies fLeft, fTop, fWidth and fHeight between any two records that have them.
template <class Target, class Source>
void CopyRectangle(Target& target, const Source& source)
{
    target.fLeft = source.fLeft;
    target.fTop = source.fTop;
    target.fWidth = source.fWidth;
    target.fHeight = source.fHeight;
}

/// A video source of a window.
typedef struct tagTvWallTaskChannelInfo
{
    char szCameraId[64] = {};
    orvex_stream_type_e enStreamType = ORVEX_CORE_STREAMTYPE_UNKNOWN;
    uint64_t nTimeSpan = 0;
} TvWall_Task_Channel_Info_t;

/// A window. Its rectangle is in percent of the screen for a pane, on the scale 0 to 8192 for a
/// picture-in-picture window, and as the application gave it for a free one.
typedef struct tagTvWallTaskSubTvInfo
{
    uint32_t nId = 0;
    char szName[256] = {};
    float fLeft = 0;
    float fTop = 0;
    float fWidth = 0;
    float fHeight = 0;
    int32_t nZOrder = 0;
    std::vector<tagTvWallTaskChannelInfo> vecChannel;
    int32_t nAlarm = 0;
} TvWall_Task_SubTv_Info_t;

/// A screen of the instance's copy of a wall.
typedef struct tagTvWallTaskScreenInfo
{
    /// How its decoder knows the screen: a combined one by its id, a normal one by its output.
    int32_t TvIndex() const { return bCombine ? static_cast<int32_t>(nId) : nChnlNo; }

    /// Whether the id, read as signed, lies beyond both the number of windows and the largest id among them.
    bool IsBeyondWindows(uint32_t nWindowId) const;

    uint32_t nId = 0;
    char szName[256] = {};
    char szDecoderId[64] = {};
    int32_t nChnlNo = -1; ///< the decoder's output; -1 for a combined or unbound screen
    float fLeft = 0;
    float fTop = 0;
    float fWidth = 0;
    float fHeight = 0;
    bool bCombine = false;
    SCREEN_MODE nMode = SPLIT_MODE;
    std::vector<tagTvWallTaskSubTvInfo> vecSubTv;
} TvWall_Task_Screen_Info_t;

using TVWallCombinedScreen_t = TVWallCombinedScreen;

/// What the layout says about the decoder behind a screen.
typedef struct WndDecoder_Info
{
    bool bRight = false;
    bool bStatus = false;
    int32_t nDeviceType = 0;
    std::string strDecoderId;
    std::string strDecoderName;
    int32_t nDecoderType = 0;
    int32_t nScreenId = 0;
    std::string strScreenName;
    float nLeft = 0;
    float nTop = 0;
    float nWidth = 0;
    float nHeight = 0;
    int32_t nChannelNum = 0;
    int32_t nUnitNum = 0;
    int32_t nSplitCapacity = 0;
    int32_t nOpenWndCapacity = 0;
    int32_t nBigScreenOut = 0;
    int32_t nCurVideoNum = 0;
    int32_t nType = -1; ///< a SCREEN_TYPE
    std::vector<TVWallCombinedScreen_t> vecCombinedScreen;
} WndDecoder_Info_t;

using TvWallVec = std::vector<tagTvWallInfo>;
using TvWallScreens = std::vector<tagTvWallTaskScreenInfo>;
using TvWallTaskMap = std::map<uint32_t, TvWallScreens>;   ///< by wall id
using mapWindowInfo = std::map<uint32_t, WndDecoder_Info>; ///< by screen id

/// A screen without windows, and its decoder's record, from a screen of a layout. nChannel is the decoder's
/// output, or -1.
tagTvWallTaskScreenInfo ScreenRecordOf(const TVWallScreenInfo& info, int32_t nChannel, bool bCombine);
WndDecoder_Info DecoderRecordOf(const TVWallScreenInfo& info, int32_t nChannel);

/// The settings under which a screen stands in a task.
TVWallScreenTVInfo TaskSettingsOf(const tagTvWallTaskScreenInfo& screen, int nVisitorMode);
