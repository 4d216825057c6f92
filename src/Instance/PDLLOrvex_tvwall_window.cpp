// TV walls: the panes and windows of a screen. Each operation reads a copy of the screen, holds no lock while
// it waits, and changes the stored screen once the decoder has agreed.

#include "DataMgr/GroupData.h"
#include "Instance/PDLLOrvex.h"
#include "Instance/TvWallControl.h"

namespace {

// Checked by TvWallScreenOpenWindow before it sends anything: with 64 windows stored, the next one
// is refused.
constexpr size_t kMaxWindows = 64;
// As a window id, makes CloseTvWallScreenWindowSource empty all windows of the stored screen
// instead of one.
constexpr uint32_t kEveryWindow = 0xFFFFFFFF;
constexpr float kPipScale = 8192;

/// A free window is addressed by its screen's id, whatever kind of screen that is.
Orvex::tagTvWallControl WindowControl(Orvex::orvex_tvwall_control_e type, uint32_t nWallId,
                                      const tagTvWallTaskScreenInfo& screen, uint32_t nWindowId)
{
    Orvex::tagTvWallControl control = ScreenControl(type, nWallId, screen);
    // Replaces the tvIndex that ScreenControl left, so it has to come after that call.
    control.tvIndex = screen.nId;
    control.subTvIndex = nWindowId;
    return control;
}

template <class Request>
Orvex::screenPos PositionOf(const Request& request)
{
    // Filled by position, so the order left, top, width, height matters.
    return {request.fLeft, request.fTop, request.fWidth, request.fHeight};
}

// A device that cannot be looked up counts as no network decoder, so SetTvWallScreenSplit then
// refuses a combined screen.
bool IsNetworkDecoder(const CGroupData& org, std::string_view devId)
{
    Orvex::tagDeviceInfo device;
    return org.GetDevInfo(devId, &device) == 0 && device.nType == Orvex::DEV_TYPE_NVD;
}

// The split names the number of panes and the result is its root: Screen_Split_9 gives 3. Other
// values give 0, with which the loops in SplitIntoPanes do not run and nothing is divided by it.
int PanesPerSide(tvwall_screen_split_caps split)
{
    switch (split) {
    case Screen_Split_1:
        return 1;
    case Screen_Split_4:
        return 2;
    case Screen_Split_9:
        return 3;
    case Screen_Split_16:
        return 4;
    }
    return 0;
}

// Drops the old panes together with their channels. Ids run row by row from 0, and rectangles are
// in percent of the screen: with 2 per side each pane is 50 by 50, and pane 3 (row 1, column 1)
// starts at left 50, top 50.
void SplitIntoPanes(tagTvWallTaskScreenInfo& screen, int nPerSide)
{
    screen.nMode = SPLIT_MODE;
    screen.vecSubTv.clear();
    for (int nRow = 0; nRow < nPerSide; ++nRow) {
        for (int nColumn = 0; nColumn < nPerSide; ++nColumn) {
            tagTvWallTaskSubTvInfo& pane = screen.vecSubTv.emplace_back();
            pane.nId = nRow * nPerSide + nColumn;
            pane.fWidth = pane.fHeight = static_cast<float>(100.0 / nPerSide);
            pane.fLeft = static_cast<float>(nColumn) * pane.fWidth;
            pane.fTop = static_cast<float>(nRow) * pane.fHeight;
        }
    }
}

/// Whether the edges are in order and, once scaled, fit the platform's integers. Not-a-number fails.
bool IsSpan(float fFrom, float fTo)
{
    // 2^31 / 8192 = 262144. The lower limit itself is allowed because -2^31 fits an int32_t; the
    // upper one is not, because 2^31 does not fit.
    constexpr float kLimit = 0x1p31F / kPipScale;
    return -kLimit <= fFrom && fFrom < fTo && fTo < kLimit;
}

bool IsValidPip(const Pip_TvWall_Screen_Info_t& pip)
{
    // Both channels of an entry must lie between its own number and the one before the next: entry
    // 0 takes 0 to 15, entry 1 takes 16 to 19, entry 3 takes 24 to 27.
    constexpr int32_t kFirstChannel[] = {0, 16, 20, 24, 28}; // of each entry, and beyond the last
    for (size_t i = 0; i < std::size(pip.picInPicInfo); ++i) {
        const Pic_In_Pic_Info_t& entry = pip.picInPicInfo[i];
        // Testing the smaller against the lower bound and the larger against the upper one covers
        // both channels, whichever of them is the greater.
        const auto [nLow, nHigh] = std::minmax(entry.nBigChnNum, entry.nSmallChnNum);
        if (!IsSpan(entry.fLeftPercent, entry.fRightPercent) ||
            !IsSpan(entry.fTopPercent, entry.fBottomPercent) || nLow < kFirstChannel[i] ||
            nHigh >= kFirstChannel[i + 1])
            return false;
    }
    return true;
}

Orvex::PicInPicInfo ToPlatform(const Pic_In_Pic_Info_t& entry)
{
    // The cast cuts off the fraction: 0.3 gives 2457.6 and is sent as 2457. It is undefined for a
    // value outside int32_t, so IsValidPip has to accept the entry first.
    const auto scaled = [](float fFraction) { return static_cast<int32_t>(fFraction * kPipScale); };
    Orvex::PicInPicInfo info;
    info.nScreenID = entry.nScreenID;
    info.nLeft = scaled(entry.fLeftPercent);
    info.nTop = scaled(entry.fTopPercent);
    info.nRight = scaled(entry.fRightPercent);
    info.nBottom = scaled(entry.fBottomPercent);
    info.nBigChnNum = entry.nBigChnNum;
    info.nSmallChnNum = entry.nSmallChnNum;
    info.enPIP = static_cast<Orvex::orvex_tvwall_pip_e>(entry.enPIP);
    return info;
}

// Turns edges into a corner and a size, kept as floats on the 8192 scale, not in percent as split
// panes are: left 0.25 and right 0.75 give fLeft 2048 and fWidth 4096.
void AppendPipWindows(tagTvWallTaskScreenInfo& screen, const Pip_TvWall_Screen_Info_t& pip)
{
    uint32_t nId = 0;
    for (const Pic_In_Pic_Info_t& entry : pip.picInPicInfo) {
        tagTvWallTaskSubTvInfo& window = screen.vecSubTv.emplace_back();
        window.nId = nId++;
        window.fLeft = entry.fLeftPercent * kPipScale;
        window.fTop = entry.fTopPercent * kPipScale;
        window.fWidth = (entry.fRightPercent - entry.fLeftPercent) * kPipScale;
        window.fHeight = (entry.fBottomPercent - entry.fTopPercent) * kPipScale;
    }
}

} // namespace

// Looks the stored screen up again by the wall and screen ids in the control, so a caller's copy
// is not written back. The change therefore has to cope with a screen that another call altered
// during the wait.
int CPDLLOrvex::ControlScreen(const Orvex::tagTvWallControl& control, int nTimeout,
                              const TvWallStore::ScreenChange& change)
{
    return Await(m_pSDKTvWall->MapToTvWall(control), nTimeout, [&](int) {
        m_pMessageQueue->ChangeTvWallScreen(control.tvWallDBId, control.screenId, change);
    });
}

int CPDLLOrvex::SetTvWallScreenSplit(const TvWall_Screen_Split_t& split, int nTimeout)
{
    TEVO_LOG_INFO("nTvWallId:%d,nScreenId:%d,splitNum:%d", split.nTvWallId, split.nScreenId,
                  split.enSplitNum);
    const auto screen = m_pMessageQueue->GetTVWallScreenInfoByScreenNo(split.nTvWallId, split.nScreenId);
    if (!screen) {
        TEVO_LOG_ERROR("etTVWallScreenInfoByScreenNo():NULL == pScreenInfo");
        return ORVEX_CORE_ERROR_INVALID_PARAM;
    }
    // Only a combined screen depends on the kind of its decoder; for others the device is not even
    // looked up.
    if (screen->bCombine && !IsNetworkDecoder(*m_pGroupData, ViewOf(screen->szDecoderId))) {
        TEVO_LOG_ERROR("SetTvWallScreenSplit():IsCanOpenWindow(pScreenInfo) != 0");
        return ORVEX_CORE_ERROR_INVALID_PARAM;
    }
    Orvex::tagTvWallControl control = ScreenControl(Orvex::TVWALL_SCREEN_SPLIT, split.nTvWallId, *screen);
    control.splitNum = split.enSplitNum;
    return ControlScreen(control, nTimeout,
                         [&](auto& stored) { SplitIntoPanes(stored, PanesPerSide(split.enSplitNum)); });
}

int CPDLLOrvex::TvWallScreenOpenWindow(TvWall_Screen_Open_Window_t& open, int nTimeout)
{
    auto screen = m_pMessageQueue->GetTVWallScreenInfoByScreenNo(open.nTvWallId, open.nScreenId);
    if (!screen)
        return ORVEX_CORE_ERROR_OPENWINDOW_FAIL;
    if (!screen->bCombine)
        return ORVEX_CORE_ERROR_OPENWINDOW_NOT_BIGSCREEN;
    // A split screen loses its panes to the first window as soon as its request is out, whatever the decoder
    // answers; a request that is not sent leaves them.
    const bool bSplit = screen->nMode == SPLIT_MODE;
    // Empties the local copy only, so that the panes count neither towards the window limit nor
    // towards the new window's id.
    if (bSplit)
        screen->vecSubTv.clear();
    if (screen->vecSubTv.size() >= kMaxWindows)
        return ORVEX_CORE_ERROR_OPENWINDOW_FAIL;

    tagTvWallTaskSubTvInfo window;
    CopyRectangle(window, open);
    // One above the last window in the list, not the lowest free id: with 0, 1 and 2 open, closing
    // 1 still yields 3, while closing 2 yields 2 again. With an empty list the window keeps its
    // initial id and order.
    if (!screen->vecSubTv.empty()) {
        window.nId = screen->vecSubTv.back().nId + 1;
        window.nZOrder = screen->vecSubTv.back().nZOrder + 1;
    }
    Orvex::tagTvWallControl control =
        WindowControl(Orvex::TVWALL_WINDOW_OPEN, open.nTvWallId, *screen, window.nId);
    control.scrPos = PositionOf(open);
    // ControlScreen does not fit here: the panes go once the request is out, the window is added
    // only after the wait, and the sequence number is needed in between.
    const int nSeq = m_pSDKTvWall->MapToTvWall(control);
    if (bSplit && nSeq >= 0)
        m_pMessageQueue->ChangeTvWallScreen(open.nTvWallId, open.nScreenId,
                                            [](auto& stored) { stored.vecSubTv.clear(); });
    const int nRet = Await(nSeq, nTimeout, [&](int) {
        m_pMessageQueue->ChangeTvWallScreen(open.nTvWallId, open.nScreenId, [&](auto& stored) {
            stored.vecSubTv.push_back(window);
            stored.nMode = OPENWND_MODE;
        });
    });
    // On failure the id and order in the caller's request stay as they were passed in.
    if (nRet == ORVEX_RET_SUCCESS) {
        open.nWindowId = window.nId;
        open.nZorder = window.nZOrder;
    }
    return nRet;
}

int CPDLLOrvex::TvWallScreenMoveWindow(const TvWall_Screen_Move_Window_t& move, int nTimeout)
{
    const auto screen = m_pMessageQueue->GetTVWallScreenInfoByScreenNo(move.nTvWallId, move.nScreenId);
    if (!screen)
        return ORVEX_CORE_ERROR_INVALID_PARAM;
    // The window id is not checked against the copy, so a request for an unknown window is still
    // sent.
    Orvex::tagTvWallControl control =
        WindowControl(Orvex::TVWALL_WINDOW_MOVING, move.nTvWallId, *screen, move.nWindowId);
    control.scrPos = PositionOf(move);
    return ControlScreen(control, nTimeout, [&](auto& stored) {
        // The window may have been closed during the wait; then nothing is stored.
        if (tagTvWallTaskSubTvInfo* pWindow = FindById(stored.vecSubTv, move.nWindowId))
            CopyRectangle(*pWindow, move);
    });
}

int CPDLLOrvex::TvWallScreenSetTopWindow(const TvWall_Screen_Set_Top_Window_t& raise, int nTimeout)
{
    const auto screen = m_pMessageQueue->GetTVWallScreenInfoByScreenNo(raise.nTvWallId, raise.nScreenId);
    if (!screen)
        return ORVEX_CORE_ERROR_INVALID_PARAM;
    const auto control =
        WindowControl(Orvex::TVWALL_WINDOW_ZCONTROL, raise.nTvWallId, *screen, raise.nWindowId);
    return Await(m_pSDKTvWall->MapToTvWall(control), nTimeout);
}

int CPDLLOrvex::TvWallScreenCloseWindow(const TvWall_Screen_Close_Window_t& close, int nTimeout)
{
    const auto screen = m_pMessageQueue->GetTVWallScreenInfoByScreenNo(close.nTvWallId, close.nScreenId);
    if (!screen)
        return ORVEX_CORE_ERROR_INVALID_PARAM;
    const auto control = WindowControl(Orvex::TVWALL_WINDOW_CLOSE, close.nTvWallId, *screen, close.nWindowId);
    return ControlScreen(control, nTimeout, [&](auto& stored) {
        auto& windows = stored.vecSubTv;
        // FindById returns a pointer into the vector but erase takes an iterator, hence the
        // distance from data(). The mode stays as it is even when the last window goes.
        if (const tagTvWallTaskSubTvInfo* pWindow = FindById(windows, close.nWindowId))
            windows.erase(windows.begin() + (pWindow - windows.data()));
    });
}

int CPDLLOrvex::CloseTvWallScreenWindowSource(const TvWall_Screen_Close_Source_t& close, int nTimeout)
{
    const auto screen = m_pMessageQueue->GetTVWallScreenInfoByScreenNo(close.nTvWallId, close.nScreenId);
    if (!screen)
        return ORVEX_CORE_ERROR_INVALID_PARAM;
    // Refused before anything is sent, with a plain -1 and not one of the ORVEX codes.
    if (screen->IsBeyondWindows(close.nWindowId))
        return -1;
    Orvex::tagTvWallControl control = ScreenControl(Orvex::TVWALL_ONESCREEN_CLOSE, close.nTvWallId, *screen);
    control.subTvIndex = close.nWindowId;
    return ControlScreen(control, nTimeout, [&](auto& stored) {
        // Only the channels go; the windows keep their ids and rectangles.
        if (close.nWindowId == kEveryWindow) {
            for (tagTvWallTaskSubTvInfo& window : stored.vecSubTv)
                window.vecChannel.clear();
        } else if (tagTvWallTaskSubTvInfo* pWindow = FindById(stored.vecSubTv, close.nWindowId)) {
            pWindow->vecChannel.clear();
        }
    });
}

int CPDLLOrvex::SetPipTvWallScreen(const Pip_TvWall_Screen_Info_t& pip, uint32_t nScreenId, int nTimeout)
{
    const auto screen = m_pMessageQueue->GetTVWallScreenInfoByScreenNo(pip.nTvWallId, nScreenId);
    if (!IsValidPip(pip) || !screen)
        return ORVEX_CORE_ERROR_INVALID_PARAM;
    // The control names the decoder; nScreenId only selects the stored screen that supplies the
    // decoder's id and receives the windows. The platform gets the nScreenID of each entry.
    Orvex::tagPIPTvWallControl control;
    CopyText(control.matrixId, screen->szDecoderId);
    std::transform(std::begin(pip.picInPicInfo), std::end(pip.picInPicInfo), control.picInPicInfo,
                   ToPlatform);
    // This control is of another type than ControlScreen takes, so the wait and the stored change
    // are written out here.
    return Await(m_pSDKTvWall->PipMapToTvWall(control), nTimeout, [&](int) {
        m_pMessageQueue->ChangeTvWallScreen(pip.nTvWallId, nScreenId,
                                            [&](auto& stored) { AppendPipWindows(stored, pip); });
    });
}
