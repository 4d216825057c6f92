#include "MessageStore/TvWallStore.h"

#include "Common/Text.h"
#include "DataMgr/DataDefine.h"
#include "TVWallConfig/TVWallConfig.h"
#include "TVWallScheme/TVWallMonitorScheme.h"

#include <Calyx/TvWall.h>
#include <orvex/ORVEX_Core_Error.h>

namespace {

constexpr int32_t kNoChannel = -1;

/// What the store keeps of a wall's layout.
struct SortedScreens
{
    explicit SortedScreens(const TVWall& wall)
    {
        for (const auto& [id, pScreen] : wall.screens()) {
            const TVWallScreenInfo& info = pScreen->info();
            if (!info.code.empty())
                continue;
            unbound.push_back(ScreenRecordOf(info, kNoChannel, false));
            decoders[id] = DecoderRecordOf(info, info.seq);
        }
        for (const auto& [code, pDevice] : wall.devices()) {
            for (const auto& [id, pScreen] : pDevice->bigScreens())
                Bind(pScreen->info(), kNoChannel, true);
            for (const auto& [id, pScreen] : pDevice->screens())
                Bind(pScreen->info(), pScreen->info().seq, false);
        }
    }

    void Bind(const TVWallScreenInfo& info, int32_t nChannel, bool bCombine)
    {
        bound.push_back(ScreenRecordOf(info, nChannel, bCombine));
        decoders[info.id] = DecoderRecordOf(info, nChannel);
    }

    TvWallScreens bound;
    TvWallScreens unbound;
    mapWindowInfo decoders;
};

void CopyScreen(TvWall_Screen_Info_t& entry, const tagTvWallTaskScreenInfo& screen, bool bBind)
{
    entry.nScreenId = screen.nId;
    CopyText(entry.szName, screen.szName);
    if (bBind)
        CopyText(entry.szDecoderId, screen.szDecoderId);
    CopyRectangle(entry, screen);
    entry.bBind = bBind;
    entry.bCombine = screen.bCombine;
}

/// The request's source as the store keeps it, with the id cut the same way for adding and for finding.
tagTvWallTaskChannelInfo ChannelOf(const Set_TvWall_Screen_Window_Source_t& source)
{
    tagTvWallTaskChannelInfo channel;
    CopyText(channel.szCameraId, source.szCameraId);
    channel.enStreamType = source.enStreamType;
    channel.nTimeSpan = source.nStayTime;
    return channel;
}

auto FindCamera(std::vector<tagTvWallTaskChannelInfo>& channels, const tagTvWallTaskChannelInfo& wanted)
{
    return std::find_if(channels.begin(), channels.end(), [&](const tagTvWallTaskChannelInfo& channel) {
        return ViewOf(channel.szCameraId) == ViewOf(wanted.szCameraId);
    });
}

/// Without its panes, a combined screen is back to free windows.
void ResetScreen(tagTvWallTaskScreenInfo& screen)
{
    if (screen.bCombine)
        screen.nMode = OPENWND_MODE;
    screen.vecSubTv.clear();
}

void ResetToOneWindow(tagTvWallTaskScreenInfo& screen, float fPercent)
{
    ResetScreen(screen);
    tagTvWallTaskSubTvInfo& window = screen.vecSubTv.emplace_back();
    window.fWidth = window.fHeight = fPercent;
}

} // namespace

int TvWallStore::SetTvWallListInfo(int nSeq, const Orvex::tagTvWallListInfo* pRecords, int nCount)
{
    TvWallVec walls(pRecords ? std::max(nCount, 0) : 0);
    for (size_t i = 0; i < walls.size(); ++i) {
        walls[i].nTvWallId = pRecords[i].id;
        walls[i].nState = pRecords[i].state;
        CopyText(walls[i].szName, pRecords[i].name);
    }
    m_tvWallCounts.Put(nSeq, walls.size());
    const tevo::DMutexGuard guard(m_mtxTvWallInfo);
    m_vecTvWallInfo = std::move(walls);
    return ORVEX_RET_SUCCESS;
}

int TvWallStore::GetTvWallCount(uint32_t& nCount) const
{
    const tevo::DMutexGuard guard(m_mtxTvWallInfo);
    nCount = m_vecTvWallInfo.size();
    return ORVEX_RET_SUCCESS;
}

int TvWallStore::GetTvWallListInfo(TvWall_List_Info_t& list) const
{
    if (!list.pTvWallInfo)
        return ORVEX_CORE_ERROR_INVALID_PARAM;
    const tevo::DMutexGuard guard(m_mtxTvWallInfo);
    std::copy_n(m_vecTvWallInfo.begin(), std::min<size_t>(list.nCount, m_vecTvWallInfo.size()),
                list.pTvWallInfo);
    return ORVEX_RET_SUCCESS;
}

int TvWallStore::SetTvWallLayoutInfo(int nSeq, const char* szText)
{
    TVWallConfig config;
    const std::unique_ptr<TVWall> pWall =
        config.fromStream(szText) == XML_RESULT_OK ? config.firstTVWall() : nullptr;
    if (!pWall)
        return ORVEX_RET_SERIALIZE_XML_FAILED;
    const uint32_t nWallId = pWall->info().id;
    SortedScreens screens(*pWall);
    m_layoutAnswers.Put(nSeq,
                        {nWallId, static_cast<uint32_t>(screens.bound.size() + screens.unbound.size())});

    const tevo::DMutexGuard layoutGuard(m_mtxTvWallTaskInfo);
    // The bound map comes last: a wall that is in it is in both, even when memory ran out on the way.
    m_mapTvWallTaskUnBindInfo[nWallId] = std::move(screens.unbound);
    m_mapTvWallTaskBindInfo[nWallId] = std::move(screens.bound);
    const tevo::DMutexGuard windowGuard(m_mtxWindowInfo);
    for (auto& [nScreenId, decoder] : screens.decoders)
        m_mapWindowInfo[nScreenId] = std::move(decoder);
    return ORVEX_RET_SUCCESS;
}

int TvWallStore::TakeTvWallLayoutScreenCount(int nSeq, uint32_t nWallId, uint32_t& nCount)
{
    const std::optional<LayoutAnswer> answer = m_layoutAnswers.Take(nSeq);
    if (!answer)
        return ORVEX_RET_SERIALIZE_XML_FAILED;
    if (answer->nWallId != nWallId)
        return ORVEX_CORE_ERROR_FOUND_FAIL;
    nCount = answer->nScreens;
    return ORVEX_RET_SUCCESS;
}

int TvWallStore::GetTvWallLayoutScreenCount(uint32_t nWallId, uint32_t& nCount) const
{
    const tevo::DMutexGuard guard(m_mtxTvWallTaskInfo);
    const auto itWall = m_mapTvWallTaskBindInfo.find(nWallId);
    if (itWall == m_mapTvWallTaskBindInfo.end())
        return ORVEX_CORE_ERROR_FOUND_FAIL;
    nCount = itWall->second.size() + m_mapTvWallTaskUnBindInfo.at(nWallId).size();
    return ORVEX_RET_SUCCESS;
}

int TvWallStore::GetTvWallLayoutInfo(TvWall_Layout_Info_t& layout) const
{
    const tevo::DMutexGuard guard(m_mtxTvWallTaskInfo);
    const auto itWall = m_mapTvWallTaskBindInfo.find(layout.nTvWallId);
    if (itWall == m_mapTvWallTaskBindInfo.end())
        return ORVEX_CORE_ERROR_FOUND_FAIL;
    const TvWallScreens& bound = itWall->second;
    const TvWallScreens& unbound = m_mapTvWallTaskUnBindInfo.at(layout.nTvWallId);
    const size_t nCount = std::min<size_t>(layout.nCount, bound.size() + unbound.size());
    if (nCount > 0 && !layout.pScreenInfo)
        return ORVEX_CORE_ERROR_INVALID_PARAM;
    for (size_t i = 0; i < nCount; ++i) {
        const bool bBind = i < bound.size();
        CopyScreen(layout.pScreenInfo[i], bBind ? bound[i] : unbound[i - bound.size()], bBind);
    }
    return ORVEX_RET_SUCCESS;
}

int TvWallStore::GetTvWallLayoutInfo(tagQueryTvWallInfo& query, std::string_view devId) const
{
    if (devId.empty())
        return ORVEX_CORE_ERROR_FOUND_FAIL;
    TvWallVec walls;
    {
        const tevo::DMutexGuard guard(m_mtxTvWallInfo);
        walls = m_vecTvWallInfo;
    }
    const tevo::DMutexGuard guard(m_mtxTvWallTaskInfo);
    for (const tagTvWallInfo& wall : walls) {
        const auto itWall = m_mapTvWallTaskBindInfo.find(wall.nTvWallId);
        if (itWall == m_mapTvWallTaskBindInfo.end())
            continue;
        for (const tagTvWallTaskScreenInfo& screen : itWall->second) {
            if (ViewOf(screen.szDecoderId) != devId || screen.nChnlNo != query.channel_)
                continue;
            query.tvwallid_ = wall.nTvWallId;
            query.screenid_ = screen.nId;
            query.wndid_ = 0;
            return ORVEX_RET_SUCCESS;
        }
    }
    return ORVEX_CORE_ERROR_FOUND_FAIL;
}

std::optional<tagTvWallTaskScreenInfo> TvWallStore::GetTVWallScreenInfoByScreenNo(uint32_t nWallId,
                                                                                  uint32_t nScreenId) const
{
    const tevo::DMutexGuard guard(m_mtxTvWallTaskInfo);
    const auto itWall = m_mapTvWallTaskBindInfo.find(nWallId);
    const tagTvWallTaskScreenInfo* pScreen =
        itWall != m_mapTvWallTaskBindInfo.end() ? FindById(itWall->second, nScreenId) : nullptr;
    return pScreen ? std::optional(*pScreen) : std::nullopt;
}

TvWallTaskMap TvWallStore::GetTvWallTaskBindInfo() const
{
    const tevo::DMutexGuard guard(m_mtxTvWallTaskInfo);
    return m_mapTvWallTaskBindInfo;
}

int TvWallStore::MakeTvWallTask(uint32_t nWallId, TVWallMonitorScheme& scheme) const
{
    const tevo::DMutexGuard guard(m_mtxTvWallTaskInfo);
    const auto itWall = m_mapTvWallTaskBindInfo.find(nWallId);
    if (itWall == m_mapTvWallTaskBindInfo.end())
        return ORVEX_CORE_ERROR_FOUND_FAIL;
    TVWallTask* pTask = scheme.addTask("", static_cast<int>(itWall->second.size()), nWallId, 0, 0);
    int nSlot = 0;
    for (const tagTvWallTaskScreenInfo& screen : itWall->second) {
        TVWallScreenTVInfo settings = TaskSettingsOf(screen, DGP_CORE::DECODE_MODE_PASSIVE);
        settings.tvIdx = settings.screenId;
        settings.splitNum = static_cast<int>(screen.vecSubTv.size());
        pTask->getScreenTV(nSlot++)->setTVWallScreenTVInfo(settings);
    }
    return ORVEX_RET_SUCCESS;
}

int TvWallStore::ChangeTvWallScreen(uint32_t nWallId, uint32_t nScreenId, const ScreenChange& change)
{
    const tevo::DMutexGuard guard(m_mtxTvWallTaskInfo);
    const auto itWall = m_mapTvWallTaskBindInfo.find(nWallId);
    if (itWall == m_mapTvWallTaskBindInfo.end())
        return ORVEX_CORE_ERROR_FOUND_FAIL;
    if (tagTvWallTaskScreenInfo* pScreen = FindById(itWall->second, nScreenId))
        change(*pScreen);
    return ORVEX_RET_SUCCESS;
}

int TvWallStore::ChangeTvWallScreens(uint32_t nWallId, const std::function<void(TvWallScreens&)>& change)
{
    const tevo::DMutexGuard guard(m_mtxTvWallTaskInfo);
    const auto itWall = m_mapTvWallTaskBindInfo.find(nWallId);
    if (itWall == m_mapTvWallTaskBindInfo.end())
        return ORVEX_CORE_ERROR_FOUND_FAIL;
    change(itWall->second);
    return ORVEX_RET_SUCCESS;
}

bool TvWallStore::AddChannel(tagTvWallTaskScreenInfo& screen, const Set_TvWall_Screen_Window_Source_t& source)
{
    tagTvWallTaskSubTvInfo* pWindow = FindById(screen.vecSubTv, source.nWindowId);
    if (!pWindow)
        return false;
    const tagTvWallTaskChannelInfo channel = ChannelOf(source);
    if (const auto it = FindCamera(pWindow->vecChannel, channel); it != pWindow->vecChannel.end())
        *it = channel;
    else
        pWindow->vecChannel.push_back(channel);
    return true;
}

int TvWallStore::AddTvWallTaskChannel(const Set_TvWall_Screen_Window_Source_t& source)
{
    bool bNoWindow = false;
    const int nRet = ChangeTvWallScreen(source.nTvWallId, source.nScreenId,
                                        [&](auto& screen) { bNoWindow = !AddChannel(screen, source); });
    return bNoWindow ? ORVEX_CORE_ERROR_FOUND_FAIL : nRet;
}

int TvWallStore::DelTvWallTaskChannel(const Set_TvWall_Screen_Window_Source_t& source)
{
    return ChangeTvWallScreen(source.nTvWallId, source.nScreenId, [&](auto& screen) {
        tagTvWallTaskSubTvInfo* pWindow = FindById(screen.vecSubTv, source.nWindowId);
        if (!pWindow)
            return;
        if (const auto it = FindCamera(pWindow->vecChannel, ChannelOf(source));
            it != pWindow->vecChannel.end())
            pWindow->vecChannel.erase(it);
    });
}

void TvWallStore::ClearScreens(TvWallScreens& screens)
{
    for (tagTvWallTaskScreenInfo& screen : screens)
        ResetToOneWindow(screen, kWallClearWindow);
}

void TvWallStore::ClearDecoderScreens(TvWallScreens& screens, std::string_view decodeId, float fPercent)
{
    for (tagTvWallTaskScreenInfo& screen : screens) {
        if (ViewOf(screen.szDecoderId) == decodeId)
            ResetToOneWindow(screen, fPercent);
    }
}

void TvWallStore::ClearScreen(TvWallScreens& screens, uint32_t nScreenId)
{
    if (tagTvWallTaskScreenInfo* pScreen = FindById(screens, nScreenId))
        ResetScreen(*pScreen);
}

int TvWallStore::ClearTvWallTaskChannel(uint32_t nWallId)
{
    return ChangeTvWallScreens(nWallId, ClearScreens);
}

int TvWallStore::ClearTvWallTaskChannelByDecodeId(uint32_t nWallId, std::string_view decodeId, float fPercent)
{
    return ChangeTvWallScreens(
        nWallId, [&](TvWallScreens& screens) { ClearDecoderScreens(screens, decodeId, fPercent); });
}

int TvWallStore::ClearSingleScreenTaskChannel(uint32_t nWallId, uint32_t nScreenId)
{
    return ChangeTvWallScreens(nWallId, [&](TvWallScreens& screens) { ClearScreen(screens, nScreenId); });
}

int TvWallStore::ClearWindows(uint32_t nWallId)
{
    ChangeTvWallScreens(nWallId, [](TvWallScreens& screens) {
        for (tagTvWallTaskScreenInfo& screen : screens)
            screen.vecSubTv.clear();
    });
    return ORVEX_RET_SUCCESS;
}

int TvWallStore::ClearWindowsByDecodeId(uint32_t nWallId, std::string_view decodeId)
{
    ChangeTvWallScreens(nWallId, [&](TvWallScreens& screens) {
        for (tagTvWallTaskScreenInfo& screen : screens) {
            if (ViewOf(screen.szDecoderId) == decodeId)
                screen.vecSubTv.clear();
        }
    });
    return ORVEX_RET_SUCCESS;
}

int TvWallStore::GetWindDecoderInfo(uint32_t nScreenId, WndDecoder_Info_t& decoder) const
{
    const tevo::DMutexGuard guard(m_mtxWindowInfo);
    const auto it = m_mapWindowInfo.find(nScreenId);
    if (it == m_mapWindowInfo.end())
        return -1;
    decoder = it->second;
    return ORVEX_RET_SUCCESS;
}

int TvWallStore::ClearWindowInfo()
{
    const tevo::DMutexGuard guard(m_mtxWindowInfo);
    m_mapWindowInfo.clear();
    return ORVEX_RET_SUCCESS;
}
