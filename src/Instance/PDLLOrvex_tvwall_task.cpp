// TV walls: the operations that send a decoder a task text.

#include "DataMgr/GroupData.h"
#include "Instance/PDLLOrvex.h"
#include "Instance/TvWallControl.h"
#include "Instance/TvWallTaskBuilder.h"
#include "TVWallScheme/TVWallMonitorScheme.h"

#include <tevo/Deadline.h>

namespace {

constexpr char kDeclarationLine[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";

/// A control and the full id of the decoder that it addresses, which the control holds cut.
struct DecoderTarget
{
    Orvex::tagTvWallControl control;
    std::string decoderId;
};

/// The window map knows a screen by its id alone, which another wall may use too. So it is asked only about
/// a screen that is not among this wall's bound ones.
std::optional<DecoderTarget> ClearTarget(const TvWallStore& store, uint32_t nWallId,
                                         const TvWallScreens& screens, uint32_t nScreenId)
{
    if (const tagTvWallTaskScreenInfo* pScreen = FindById(screens, nScreenId))
        return DecoderTarget{ScreenControl(Orvex::TVWALL_ONESCREEN_CLEAR, nWallId, *pScreen),
                             TextOf(pScreen->szDecoderId)};

    WndDecoder_Info_t decoder;
    if (store.GetWindDecoderInfo(nScreenId, decoder) != ORVEX_RET_SUCCESS)
        return std::nullopt;
    auto control = DecoderControl(Orvex::TVWALL_ONESCREEN_CLEAR, nWallId, decoder.strDecoderId);
    const bool bNormal = decoder.nType == SCREEN_TYPE_NORMAL;
    control.screenId = nScreenId;
    control.tvType = bNormal ? 0 : 1;
    control.tvIndex = bNormal ? decoder.nChannelNum : nScreenId;
    return DecoderTarget{control, decoder.strDecoderId};
}

} // namespace

// Every printed text ends with a line break. Decoders get the terminator in its place, counted in the length.
int CPDLLOrvex::SendWallTask(Orvex::tagTvWallControl control, std::string text)
{
    text.back() = '\0';
    control.taskData = text.data();
    control.taskLen = text.size();
    return m_pSDKTvWall->MapToTvWall(control);
}

int CPDLLOrvex::MapTaskToTvWall(uint32_t nWallId, uint32_t nTaskId, int nTimeout)
{
    const tevo::Deadline deadline(nTimeout); // the fetch and every decoder's push share it
    const int nSeq = m_pSDKTvWall->GetTvWallSchemeInfo(nWallId, Orvex::TVWALL_SCHEME_TEXT, nullptr, nTaskId);
    if (const int nRet = Await(nSeq, deadline.RemainingMs()))
        return nRet;
    const std::optional<std::string> text = m_pTVMatrixTask->TakeTvWallTaskInfo(nSeq);
    if (!text)
        return ORVEX_CORE_ERROR_FOUND_FAIL;
    if (text->empty())
        return ORVEX_RET_SUCCESS;

    const std::set<std::string> decoders = PDllTvWallTask::DecodersOf(*text);
    if (decoders.empty())
        return ORVEX_RET_SERIALIZE_XML_FAILED;
    for (const std::string& decoder : decoders) {
        const std::string part = PDllTvWallTask::GetTvWallTaskXml(*text, decoder);
        if (part.empty())
            return ORVEX_RET_SERIALIZE_XML_FAILED;
        const auto control = DecoderControl(Orvex::TVWALL_PLAN_TASK, nWallId, decoder);
        if (const int nRet = Await(SendWallTask(control, kDeclarationLine + part), deadline.RemainingMs()))
            return nRet;
    }
    return ORVEX_RET_SUCCESS;
}

std::optional<TvWallScreens> CPDLLOrvex::MakeTvWallTask(uint32_t nWallId, const ScreensChange& clear,
                                                        TVWallMonitorScheme& scheme)
{
    TvWallTaskMap walls = m_pMessageQueue->GetTvWallTaskBindInfo();
    const auto itWall = walls.find(nWallId);
    if (itWall == walls.end())
        return std::nullopt;
    clear(itWall->second);
    MakeWholeWallTask(*m_pGroupData, nWallId, itWall->second, scheme);
    return std::move(itWall->second);
}

// A screen is cleared by a task in which it is empty. So each clear builds the task from a cleared copy of
// the wall's screens, and resets a decoder's screens in the instance's copy once that decoder's task is out;
// it does not undo that when the decoder refuses. A decoder that was sent nothing keeps its screens as they
// were.

int CPDLLOrvex::ClearDecoder(uint32_t nWallId, const std::string& decoderId,
                             const TVWallMonitorScheme& scheme, const std::function<void()>& sent,
                             int nTimeout)
{
    const auto control = DecoderControl(Orvex::TVWALL_PLAN_TASK, nWallId, decoderId);
    const int nSeq = SendWallTask(control, scheme.toString(decoderId.c_str()));
    if (nSeq >= 0)
        sent();
    return Await(nSeq, nTimeout);
}

int CPDLLOrvex::ClearTvWallScreen(uint32_t nWallId, int nTimeout)
{
    const tevo::Deadline deadline(nTimeout); // the decoders share it
    TVWallMonitorScheme scheme;
    if (!MakeTvWallTask(nWallId, TvWallStore::ClearScreens, scheme))
        return ORVEX_CORE_ERROR_SERIES;
    for (const char* szId = scheme.firstDecodeId(); szId; szId = scheme.nextDecodeId()) {
        const auto cleared = [&] {
            m_pMessageQueue->ClearTvWallTaskChannelByDecodeId(nWallId, szId, TvWallStore::kWallClearWindow);
        };
        if (const int nRet = ClearDecoder(nWallId, szId, scheme, cleared, deadline.RemainingMs()))
            return nRet;
    }
    return m_pMessageQueue->ClearWindows(nWallId);
}

int CPDLLOrvex::ClearTvWallScreenByDecodeId(uint32_t nWallId, const char* szDecodeId, int nTimeout)
{
    TVWallMonitorScheme scheme;
    const auto clear = [&](TvWallScreens& screens) { TvWallStore::ClearDecoderScreens(screens, szDecodeId); };
    if (!MakeTvWallTask(nWallId, clear, scheme))
        return ORVEX_CORE_ERROR_SERIES;
    for (const char* szId = scheme.firstDecodeId(); szId; szId = scheme.nextDecodeId()) {
        if (ViewOf(szId) != szDecodeId)
            continue;
        const int nRet = ClearDecoder(
            nWallId, szId, scheme,
            [&] { m_pMessageQueue->ClearTvWallTaskChannelByDecodeId(nWallId, szDecodeId); }, nTimeout);
        return nRet != ORVEX_RET_SUCCESS ? nRet
                                         : m_pMessageQueue->ClearWindowsByDecodeId(nWallId, szDecodeId);
    }
    return ORVEX_CORE_ERROR_FOUND_FAIL;
}

int CPDLLOrvex::ClearSingleScreen(uint32_t nWallId, uint32_t nScreenId, int nTimeout)
{
    TVWallMonitorScheme scheme;
    const auto screens = MakeTvWallTask(
        nWallId, [&](TvWallScreens& cleared) { TvWallStore::ClearScreen(cleared, nScreenId); }, scheme);
    if (!screens)
        return ORVEX_CORE_ERROR_SERIES;
    const auto target = ClearTarget(*m_pMessageQueue, nWallId, *screens, nScreenId);
    if (!target)
        return ORVEX_CORE_ERROR_INVALID_PARAM;
    const int nSeq = SendWallTask(target->control, scheme.toString(target->decoderId.c_str()));
    if (nSeq < 0)
        return ORVEX_RET_SERIALIZE_PDU_FAILED;
    m_pMessageQueue->ClearSingleScreenTaskChannel(nWallId, nScreenId);
    return Await(nSeq, nTimeout);
}

int CPDLLOrvex::SetTvWallScreenWindowSource(const Set_TvWall_Screen_Window_Source_t& source, int nTimeout,
                                            const tagQueryTvWallInfo* pQuery)
{
    TEVO_LOG_INFO("SetTvWallScreenWindowSource():nTvWallId:%d,nScreenId:%d,nWindowId:%d,szCameraId:%s,"
                  "enStreamType:%d,nStayTime:%d",
                  source.nTvWallId, source.nScreenId, source.nWindowId, TextOf(source.szCameraId).c_str(),
                  source.enStreamType, static_cast<int>(source.nStayTime));
    // The task is built from a copy that has the source; the instance's copy takes it once the task is out.
    uint32_t nScreens = 0;
    if (const int nRet = m_pMessageQueue->GetTvWallLayoutScreenCount(source.nTvWallId, nScreens))
        return nRet;
    auto screen = m_pMessageQueue->GetTVWallScreenInfoByScreenNo(source.nTvWallId, source.nScreenId);
    if (!screen)
        return ORVEX_CORE_ERROR_INVALID_PARAM;
    if (!TvWallStore::AddChannel(*screen, source))
        return ORVEX_CORE_ERROR_FOUND_FAIL;
    bool bSent = false;
    const int nRet = ShowSource(*screen, source, nTimeout, pQuery, [&] {
        bSent = true;
        m_pMessageQueue->AddTvWallTaskChannel(source);
    });
    if (nRet != ORVEX_RET_SUCCESS && bSent)
        m_pMessageQueue->DelTvWallTaskChannel(source);
    return nRet;
}

int CPDLLOrvex::ShowSource(const tagTvWallTaskScreenInfo& screen,
                           const Set_TvWall_Screen_Window_Source_t& source, int nTimeout,
                           const tagQueryTvWallInfo* pQuery, const std::function<void()>& sent)
{
    TVWallMonitorScheme scheme;
    if (MakeSignalWindowTask(*m_pGroupData, screen, source, scheme, pQuery) != ORVEX_RET_SUCCESS)
        return ORVEX_CORE_ERROR_SERIES;
    Orvex::tagTvWallControl control = ScreenControl(Orvex::TVWALL_ONESCREEN_SHOW, source.nTvWallId, screen);
    control.subTvIndex = source.nWindowId;
    const int nSeq = SendWallTask(control, scheme.toString(TextOf(screen.szDecoderId).c_str()));
    if (nSeq >= 0)
        sent();
    return Await(nSeq, nTimeout);
}

int CPDLLOrvex::BindTvWallInfo(tagQueryTvWallInfo& query)
{
    std::string devId;
    query.bgood_ =
        m_pGroupData->GetDevIdbyIpandPort(ViewOf(query.devip), static_cast<int>(query.port_), devId) == 0;
    if (query.bgood_)
        return m_pMessageQueue->GetTvWallLayoutInfo(query, devId);
    query.tvwallid_ = query.screenid_ = query.wndid_ = 0;
    return ORVEX_RET_SUCCESS;
}
