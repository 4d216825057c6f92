#include "kinds/KindRows.h"

#include <Calyx/CallMessages.h>
#include <Calyx/Prison.h>
#include <Calyx/PtzRecords.h>
#include <Calyx/TvWall.h>

#include <json/json.h>

#include <atomic>
#include <memory>

// PTZ, TV walls, intercom calls and burners.

namespace {

using namespace rows;

/// What an answer of tag nTag points at: made once for each tag, it lasts as long as the process.
template <class Item>
const std::vector<Item>& ItemsOf(int nTag, void (*make)(Item&, int))
{
    static const auto* const pAll = [make] {
        auto* pItems = new std::vector<std::vector<Item>>;
        for (int nEach = 0; nEach < 10; ++nEach) {
            std::vector<Item>& items = pItems->emplace_back(CountOf(nEach));
            for (Item& item : items)
                make(item, nEach);
        }
        return pItems;
    }();
    return pAll->at(nTag);
}

/// A wall's layout with CountOf(nTag) screens.
const std::string& LayoutOf(int nTag)
{
    static const auto* const pLayouts = [] {
        auto* pAll = new std::vector<std::string>;
        for (int nEach = 0; nEach < 10; ++nEach) {
            std::string& layout = pAll->emplace_back(
                R"(<?xml version="1.0" encoding="utf-8"?>)"
                R"(<tvwall id="1" name="Wall" code="001" xmultiple="1" ymultiple="1" state="1">)");
            for (int nScreen = 1; nScreen <= CountOf(nEach); ++nScreen) {
                layout += R"(<screen id=")" + std::to_string(nScreen) +
                          R"(" type="2" name="s" left="0" top="0" width="1" height="1"/>)";
            }
            layout += "</tvwall>";
        }
        return pAll;
    }();
    return pLayouts->at(nTag);
}

/// Session ids that no other call of the process has: the tag's, times a million, plus a count.
uint32_t SessionOf(int nTag)
{
    static std::atomic<uint32_t> s_nCount{0};
    return static_cast<uint32_t>(nTag) * 1000000 + ++s_nCount % 1000000;
}

int Ignore(int, int, int, const char*, int, char*, int, void*)
{
    return 0;
}

void NameSourceSequence(Orvex::ORVEXCBMessage& answer, int nSeq)
{
    if (auto* pStart = dynamic_cast<Orvex::StartVtCallMsg*>(&answer))
        pStart->nSrcSeq = nSeq;
    else
        As<Orvex::InviteVtCallMsg>(answer).nSrcSeq = nSeq;
}

} // namespace

std::vector<AnswerKind> ControlKinds()
{
    return {
        {"Presets", "PtzStore.h m_mapPrepoint", "QueryPrePoint", Orvex::ORVEX_FUNC_PTZ,
         [](auto& answer, int nTag) {
             auto& presets = As<Orvex::PtzPointQueryMsg>(answer);
             presets.icount = static_cast<uint8_t>(CountOf(nTag));
             for (int n = 0; n < presets.icount; ++n) {
                 presets.pPoint_t[n].code = static_cast<uint8_t>(n + 1);
                 Mark(presets.pPoint_t[n].name, nTag);
             }
         },
         [](int32_t h, int nTimeout) {
             auto pList = std::make_unique<Ptz_Prepoint_Info_t>();
             CopyText(pList->szCameraId, kCamera);
             const int nRet = ORVEX_QueryPrePoint(h, pList.get(), nTimeout);
             const int nTag = pList->nCount > 0 ? TagOfField(pList->pPoints[0].szName) : -1;
             const bool bWhole = nTag >= 0 && pList->nCount == static_cast<uint32_t>(CountOf(nTag)) &&
                                 TagOfField(pList->pPoints[pList->nCount - 1].szName) == nTag;
             return Outcome(nRet, bWhole ? nTag : -1);
         }},
        {"TimedPresets", "PtzStore.h m_mapTimePrepoint", "QueryTimePrePoint", Orvex::ORVEX_FUNC_PTZ,
         [](auto& answer, int nTag) {
             auto& presets = As<Orvex::TimePtzPointQueryMsg>(answer);
             presets.icount = static_cast<uint8_t>(CountOf(nTag));
             for (int n = 0; n < presets.icount; ++n) {
                 presets.pPoint_t[n].code = static_cast<uint8_t>(n + 1);
                 Mark(presets.pPoint_t[n].name, nTag);
             }
         },
         [](int32_t h, int nTimeout) {
             auto pList = std::make_unique<Ptz_Time_Prepoint_Info_t>();
             CopyText(pList->szCameraId, kCamera);
             const int nRet = ORVEX_QueryTimePrePoint(h, pList.get(), nTimeout);
             const int nTag = pList->nCount > 0 ? TagOfField(pList->pPoints[0].szName) : -1;
             const bool bWhole = nTag >= 0 && pList->nCount == static_cast<uint32_t>(CountOf(nTag)) &&
                                 TagOfField(pList->pPoints[pList->nCount - 1].szName) == nTag;
             return Outcome(nRet, bWhole ? nTag : -1);
         }},
        {"PtzPosition", "PtzStore.h m_mapPtzSitInfo", "QueryPtzSitInfo", Orvex::ORVEX_FUNC_PTZ,
         [](auto& answer, int nTag) {
             auto& position = As<Orvex::QueryPtzSitInfoMsg>(answer);
             position.nX = position.nY = position.nZoom = nTag;
         },
         [](int32_t h, int nTimeout) {
             Ptz_Sit_Info_t position{};
             CopyText(position.szCameraId, kCamera);
             const int nRet = ORVEX_QueryPtzSitInfo(h, &position, nTimeout);
             const bool bSame = position.pointX == position.pointY && position.pointY == position.pointZ;
             return Outcome(nRet, nRet == 0 && bSame && position.pointX > 0 ? position.pointX : -1);
         }},
        {"PtzTask", "PtzStore.h m_mapPtzTask", "QueryPtzTimeTask", Orvex::ORVEX_FUNC_PTZ,
         [](auto& answer, int nTag) { Mark(As<Orvex::PtzTimeTaskQueryMsg>(answer).szBuf, nTag); },
         [](int32_t h, int nTimeout) {
             auto pTask = std::make_unique<Ptz_Time_Task_Info_t>();
             CopyText(pTask->szCameraId, kCamera);
             const int nRet = ORVEX_QueryPtzTimeTask(h, pTask.get(), nTimeout);
             return Outcome(nRet, nRet == 0 ? TagOfField(pTask->szBuf) : -1);
         }},
        {"PtzSubscription", "PtzStore.h m_mapSubPtzResult", "SubscribePtzSitAlarm", Orvex::ORVEX_FUNC_PTZ,
         [](auto& answer, int nTag) { As<Orvex::SubPtzSitInfoMsg>(answer).nResult = 100 + nTag; },
         [](int32_t h, int nTimeout) {
             char szCamera[64] = {};
             CopyText(szCamera, kCamera);
             int nResult = -1;
             const int nRet = ORVEX_SubscribePtzSitAlarm(h, szCamera, 1, nResult, nTimeout);
             return Outcome(nRet, nRet == 0 && nResult >= 100 ? nResult - 100 : -1);
         }},
        {"ChannelView", "PtzStore.h m_mapChannelViewInfo", "QueryChannelViewInfo", Orvex::ORVEX_FUNC_PTZ,
         [](auto& answer, int nTag) {
             auto& view = As<Orvex::QueryChannelViewInfoMsg>(answer);
             view.nDistance = view.nViewAngle = view.nViewAzimuth = view.nViewInclination = nTag;
         },
         [](int32_t h, int nTimeout) {
             Channel_View_Info_t view{-1, -2, -3, -4};
             const int nRet = ORVEX_QueryChannelViewInfo(h, kCamera, &view, nTimeout);
             const bool bSame = view.nDistance == view.nAngelH && view.nAngelH == view.nAzimuthH &&
                                view.nAzimuthH == view.nInclinationH;
             return Outcome(nRet, nRet == 0 && bSame ? view.nDistance : -1);
         }},
        {"TvWallCount", "TvWallStore.h m_tvWallCounts", "GetTvWallList", Orvex::ORVEX_FUNC_TVWALL,
         [](auto& answer, int nTag) {
             const auto& walls = ItemsOf<Orvex::tagTvWallListInfo>(nTag, [](auto& wall, int nEach) {
                 wall.id = static_cast<uint32_t>(nEach + 1);
                 Mark(wall.name, nEach);
             });
             auto& list = As<Orvex::GetTvWallListMsg>(answer);
             list.pList = walls.data();
             list.nCount = static_cast<int>(walls.size());
         },
         [](int32_t h, int nTimeout) {
             uint32_t nCount = 0;
             const int nRet = ORVEX_QueryTvWallList(h, nCount, nTimeout);
             return Outcome(nRet, nRet == 0 ? TagOfCount(nCount) : -1);
         }},
        {"TvWallLayout", "TvWallStore.h m_layoutAnswers", "GetTvWallInfo", Orvex::ORVEX_FUNC_TVWALL,
         [](auto& answer, int nTag) {
             auto& layout = As<Orvex::GetTvWallInfoMsg>(answer);
             layout.pLayout = LayoutOf(nTag).c_str();
             layout.nLength = static_cast<int>(LayoutOf(nTag).size() + 1);
         },
         [](int32_t h, int nTimeout) {
             uint32_t nCount = 0;
             const int nRet = ORVEX_QueryTvWallLayout(h, 1, nCount, nTimeout);
             return Outcome(nRet, nRet == 0 ? TagOfCount(nCount) : -1);
         }},
        {"TvWallTasks", "PDllTvWallTask.h m_TVWallTaskInfoListCache", "GetTvWallSchemeList",
         Orvex::ORVEX_FUNC_TVWALL,
         [](auto& answer, int nTag) {
             const auto& tasks = ItemsOf<Orvex::tagTvWallSchemeEntry>(nTag, [](auto& task, int nEach) {
                 task.id = static_cast<uint32_t>(nEach + 1);
                 Mark(task.name, nEach);
             });
             auto& list = As<Orvex::GetTvWallSchemeListMsg>(answer);
             list.pList = tasks.data();
             list.nCount = static_cast<int>(tasks.size());
         },
         [](int32_t h, int nTimeout) {
             std::vector<TVWall_Task_Info_t> tasks(16);
             TvWall_Task_Info_List_t list{static_cast<uint32_t>(tasks.size()), tasks.data()};
             const int nRet = ORVEX_GetTvWallTaskList(h, 1, &list, nTimeout);
             const int nTag = TagOfField(tasks[0].szName);
             const bool bWhole = nTag >= 0 && TagOfField(tasks[CountOf(nTag) - 1].szName) == nTag &&
                                 tasks[CountOf(nTag)].szName[0] == '\0';
             return Outcome(nRet, bWhole ? nTag : -1);
         }},
        {"TvWallTaskText", "PDllTvWallTask.h m_taskTexts", "GetTvWallSchemeInfo", Orvex::ORVEX_FUNC_TVWALL,
         [](auto& answer, int nTag) {
             As<Orvex::GetTvWallSchemeInfoMsg>(answer).pText = TextOf(nTag).c_str();
         },
         [](int32_t h, int nTimeout) {
             uint32_t nLength = 0;
             if (const int nRet = ORVEX_GetTvWallTaskInfoLen(h, 1, 1, &nLength, nTimeout))
                 return Failed(nRet);
             std::vector<char> buffer(nLength + 1, '\0');
             const int nRet = ORVEX_GetTvWallTaskInfoStr(h, buffer.data(), nLength);
             return Outcome(nRet, TagOfBytes(buffer, nLength));
         },
         true},
        {"IntercomStart", "CallStore.h m_mapStartVtCallReturnParam", "StartVtCall", Orvex::ORVEX_FUNC_CALL,
         [](auto& answer, int nTag) {
             auto& start = As<Orvex::StartVtCallMsg>(answer);
             start.talkMode = nTag;
             start.rtpServIP = TextOf(nTag).substr(0, 40);
         },
         [](int32_t h, int nTimeout) {
             uint32_t nAudio = 0;
             uint32_t nVideo = 0;
             StartVtCallParam_t started{};
             const int nRet = ORVEX_StartVtCall(h, nAudio, nVideo, &started, CALL_TYPE_VT_CALL, "8001",
                                                Ignore, nullptr, nTimeout);
             const int nTag = TagOfField(started.rtpServIP);
             return Outcome(nRet, nRet == 0 && nTag == started.talkMode ? nTag : -1);
         },
         false, NameSourceSequence},
        {"IntercomAccept", "CallStore.h m_mapInviteVtCallParam", "InviteVtCall", Orvex::ORVEX_FUNC_CALL,
         [](auto& answer, int nTag) {
             auto& accepted = As<Orvex::InviteVtCallMsg>(answer);
             accepted.audioSessionid = SessionOf(nTag);
             accepted.videoSessionId = SessionOf(nTag);
         },
         [](int32_t h, int nTimeout) {
             uint32_t nAudio = 0;
             uint32_t nVideo = 0;
             InviteVtCallParam_t call{};
             CopyText(call.szUserId, "9000");
             const int nRet =
                 ORVEX_InviteVtCall(h, nAudio, nVideo, &call, CALL_TYPE_VT_CALL, Ignore, nullptr, nTimeout);
             const int nTag = static_cast<int>(nAudio / 1000000);
             return Outcome(nRet, nRet == 0 && nTag == static_cast<int>(nVideo / 1000000) ? nTag : -1);
         },
         false, NameSourceSequence},
        {"IntercomMessage", "CallStore.h m_mapVtCallReturnJsonParam", "sendVtCallInfo",
         Orvex::ORVEX_FUNC_CALL,
         [](auto& answer, int nTag) {
             Json::Value& rdata = As<Orvex::VtCallInfoMsg>(answer).rdata;
             rdata = Json::Value(Json::objectValue);
             rdata["mark"] = TextOf(nTag);
         },
         [](int32_t h, int nTimeout) {
             std::vector<char> text(65536, '\0');
             const int nRet = ORVEX_sendVtCallInfo(h, R"({"text":"hello"})", text.data(), nTimeout);
             Json::Value copied;
             if (text[0] == '\0' || !Json::Reader().parse(text.data(), copied))
                 return Outcome(nRet, -1);
             return Outcome(nRet, TagOf(copied["mark"].asString()));
         }},
        {"BurnerState", "PrisonStore.h m_burnerStates", "GetDevBurnerCDState", Orvex::ORVEX_FUNC_PRISON,
         [](auto& answer, int nTag) {
             auto& state = As<Orvex::GetDevBurnerCDStateMsg>(answer)._cdStatInfo;
             state.m_burnerState = state.m_romType = static_cast<uint32_t>(nTag);
         },
         [](int32_t h, int nTimeout) {
             Dev_Burner_CDState_Request_t request{};
             CopyText(request.deviceId, kDevice);
             request.burnerId = 1;
             Dev_Burner_CDState_Reponse_t response{};
             response.stateInfo.m_burnerState = 99;
             const int nRet = ORVEX_GetDevBurnerCDState(h, &request, &response, nTimeout);
             const auto& state = response.stateInfo;
             return Outcome(nRet, nRet == 0 && state.m_burnerState == state.m_romType
                                      ? static_cast<int>(state.m_burnerState)
                                      : -1);
         }},
    };
}
