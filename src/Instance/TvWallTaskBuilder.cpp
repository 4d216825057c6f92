#include "Instance/TvWallTaskBuilder.h"

#include "DataMgr/GroupData.h"
#include "TVWallScheme/TVWallMonitorScheme.h"

#include <orvex/ORVEX_Core_Error.h>
#include <tevo/DPrintLog.h>

namespace {

/// The visitor mode of a decoder that fetches its streams from the devices itself.
constexpr int kFetchesDirectly = DGP_CORE::DECODE_MODE_ACTIVE;
constexpr int kDirectConnection = 2;
constexpr int kDefaultTrackId = 701;
constexpr auto kNoPreset = static_cast<uint32_t>(-1);

/// A camera as the organisation has it.
struct Camera
{
    int Manufacturer() const { return tevo::ToInt(device.szManfac); }
    int TrackId() const { return channel.iTrackID != 0 ? channel.iTrackID : kDefaultTrackId; }

    Orvex::tagEncChannelInfo channel;
    Orvex::tagDeviceInfo device;
};

int VisitorModeOf(const CGroupData& org, const tagTvWallTaskScreenInfo& screen)
{
    DGP_CORE::decode_mode_e mode = DGP_CORE::DECODE_MODE_UNDEFINE;
    org.GetDevDecMode(ViewOf(screen.szDecoderId), 0, &mode, Orvex::DEV_UNIT_DEC);
    return mode;
}

/// A pane that has the place and the name of a window, or of a whole screen.
template <class Area>
TVWallSubTVInfo PaneSettingsOf(const Area& area, int nZOrder, int nAlarm)
{
    TVWallSubTVInfo settings;
    settings.left = area.fLeft;
    settings.top = area.fTop;
    settings.width = area.fWidth;
    settings.height = area.fHeight;
    settings.zorder = nZOrder;
    CopyText(settings.name, area.szName);
    settings.isAlarm = nAlarm;
    return settings;
}

TVWallChannel& AddChannel(TVWallSubTV& pane, const Camera& camera, orvex_stream_type_e stream,
                          uint64_t nTimeSpan)
{
    TVWallAddChannelInfo info;
    info.strId = camera.channel.sChnlID;
    info.strDevId = camera.channel.m_strDevID;
    info.nChanlNo = camera.channel.m_nChnlNum;
    info.nSubStream = stream;
    info.nTimeSpan = static_cast<uint32_t>(nTimeSpan);
    info.nPresetPos = kNoPreset;
    info.nManufacturerType = camera.Manufacturer();
    info.nTrackID = camera.TrackId();
    return *pane.addChannel(info);
}

TVWallChnlInfo& AddExternalChannel(TVWallMonitorScheme& scheme, const CGroupData& org, const Camera& camera)
{
    const auto& [channel, device] = camera;
    const int nChannels = org.GetChnlNum(channel.m_strDevID, Orvex::DEV_UNIT_ENC, channel.m_nUnitNo);
    return *scheme.addChnlInfo(channel.sChnlID.c_str(), device.szIP.c_str(), device.nPort,
                               device.szUser.c_str(), device.szPassword.c_str(), channel.m_nChnlNum, 0,
                               nChannels, nullptr);
}

void FillScreen(TVWallScreenTV& target, TVWallMonitorScheme& scheme, const CGroupData& org,
                const tagTvWallTaskScreenInfo& screen)
{
    const int nVisitorMode = VisitorModeOf(org, screen);
    target.setTVWallScreenTVInfo(TaskSettingsOf(screen, nVisitorMode));
    target.createSubTv(static_cast<int>(screen.vecSubTv.size()));
    int nPane = 0;
    for (const tagTvWallTaskSubTvInfo& window : screen.vecSubTv) {
        TVWallSubTV& pane = *target.getSubTv(nPane++);
        pane.setSubTVInfo(PaneSettingsOf(window, window.nZOrder, window.nAlarm));
        for (const tagTvWallTaskChannelInfo& source : window.vecChannel) {
            Camera camera;
            if (org.GetChnlInfo(ViewOf(source.szCameraId), &camera.channel) != 0 ||
                org.GetDevInfo(camera.channel.m_strDevID, &camera.device) != 0)
                continue;
            AddChannel(pane, camera, source.enStreamType, source.nTimeSpan);
            if (nVisitorMode == kFetchesDirectly)
                AddExternalChannel(scheme, org, camera);
        }
    }
}

/// Whether the query names this screen's decoder by its address, because the organisation does not have it.
bool IsDirectDecoder(const tagQueryTvWallInfo& query, const tagTvWallTaskScreenInfo& screen)
{
    return !query.bgood_ && query.screenid_ == screen.nId && query.wndid_ == 0 &&
           !ViewOf(query.devip).empty();
}

/// Makes the screen's panes and gives the one of this window, or null. The panes before it take their
/// windows' ids; a screen without windows is one pane.
TVWallSubTV* MakeSignalPane(TVWallScreenTV& target, const tagTvWallTaskScreenInfo& screen, uint32_t nWindowId)
{
    if (screen.vecSubTv.empty()) {
        target.createSubTv(1);
        target.getSubTv(0)->setSubTVInfo(PaneSettingsOf(screen, 0, 0));
        return target.getSubTv(0);
    }
    target.createSubTv(static_cast<int>(screen.vecSubTv.size()));
    int nPane = 0;
    for (const tagTvWallTaskSubTvInfo& window : screen.vecSubTv) {
        TVWallSubTV* pPane = target.getSubTv(nPane++);
        pPane->setSubTVID(static_cast<int>(window.nId));
        if (window.nId == nWindowId) {
            pPane->setSubTVInfo(PaneSettingsOf(window, window.nZOrder, 0));
            return pPane;
        }
    }
    return nullptr;
}

/// A screen without windows is sent all the same, without the camera.
int OnUnknownCamera(const std::string& strCameraId, int nWindows)
{
    if (nWindows == 0) {
        TEVO_LOG_ERROR("[ORVEX_CORE]m_pGroupData->GetChnlInfo( %s , (char *)&chnlInfo ) Failed",
                       strCameraId.c_str());
        return ORVEX_RET_SUCCESS;
    }
    TEVO_LOG_ERROR("[ORVEX_CORE]MakeSignalWindowTask():GetChnlInfo( %s , (char *)&chnlInfo ) Failed",
                   strCameraId.c_str());
    return -1;
}

} // namespace

void MakeWholeWallTask(const CGroupData& org, uint32_t nWallId, const TvWallScreens& screens,
                       TVWallMonitorScheme& scheme)
{
    const auto oneTree = org.Hold(); // cameras and their devices, as one tree has them
    TVWallTask& task = *scheme.addTask("Task", static_cast<int>(screens.size()), nWallId, 0, 0);
    int nSlot = 0;
    for (const tagTvWallTaskScreenInfo& screen : screens)
        FillScreen(*task.getScreenTV(nSlot++), scheme, org, screen);
}

int MakeSignalWindowTask(const CGroupData& org, const tagTvWallTaskScreenInfo& screen,
                         const Set_TvWall_Screen_Window_Source_t& source, TVWallMonitorScheme& scheme,
                         const tagQueryTvWallInfo* pQuery)
{
    const auto oneTree = org.Hold();
    TVWallScreenTV& target = *scheme.addTask("signal", 1, source.nTvWallId, 0, 0)->getScreenTV(0);
    const bool bCameraAddressGiven = pQuery && !ViewOf(pQuery->camgip).empty();
    TVWallScreenTVInfo settings = TaskSettingsOf(screen, VisitorModeOf(org, screen));
    if (pQuery && IsDirectDecoder(*pQuery, screen)) {
        if (!bCameraAddressGiven) {
            TEVO_LOG_ERROR("setwindowsource:MakeSignalWindowTask():strlen(lpinfo->camgip) <= 0");
            return ORVEX_CORE_ERROR_INVALID_PARAM;
        }
        CopyText(settings.decodeId, pQuery->devip);
        if (!screen.bCombine)
            settings.tvIdx = static_cast<int>(pQuery->channel_);
        settings.visitorMode = kFetchesDirectly;
    }
    target.setTVWallScreenTVInfo(settings);

    const auto nWindows = static_cast<int>(screen.vecSubTv.size());
    TVWallSubTV* pPane =
        screen.IsBeyondWindows(source.nWindowId) ? nullptr : MakeSignalPane(target, screen, source.nWindowId);
    if (!pPane) {
        TEVO_LOG_ERROR("MakeSignalWindowTask():(pWindowSourceInfo->nWindowId) >= nSubTvCount:nWindowId = %d, "
                       "nSubTvCount = %d",
                       source.nWindowId, nWindows);
        return -1;
    }

    Camera camera;
    if (org.GetChnlInfo(ViewOf(source.szCameraId), &camera.channel) != 0)
        return OnUnknownCamera(TextOf(source.szCameraId), nWindows);
    if (org.GetDevInfo(camera.channel.m_strDevID, &camera.device) != 0)
        return ORVEX_RET_SUCCESS;
    TEVO_LOG_INFO("[ORVEX_CORE]MakeSignalWindowTask():nSubTvCount = %d, nManfac = %d, nTrakId = %d", nWindows,
                  camera.Manufacturer(), camera.TrackId());
    TVWallChannel& channel = AddChannel(*pPane, camera, source.enStreamType, source.nStayTime);
    if (settings.visitorMode == kFetchesDirectly) {
        TVWallChnlInfo& external = AddExternalChannel(scheme, org, camera);
        if (bCameraAddressGiven) {
            channel._connType = kDirectConnection;
            external._ip = ViewOf(pQuery->camgip);
            external._port = static_cast<int>(pQuery->camport);
        }
    }
    return ORVEX_RET_SUCCESS;
}
