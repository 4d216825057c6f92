#pragma once

#include "MessageStore/ResultStores.h"
#include "MessageStore/TvWallRecords.h"

#include <tevo/DMutex.h>

#include <functional>
#include <optional>
#include <string_view>

namespace Orvex {
struct tagTvWallListInfo;
}
class TVWallMonitorScheme;

/// The instance's copy of the TV walls: their list and, for each wall whose layout was fetched, its screens
/// with their windows and video sources.
///
/// The platform's thread fills it and application threads read and change it. A layout answer may replace a
/// wall at any time, so screens leave only as copies. The one nesting of locks is layout, then window map.
/// Screen ids need not be unique; the first match counts. Results are orvex_retval_e values,
/// ORVEX_CORE_ERROR_FOUND_FAIL for a wall that is not stored.
class TvWallStore
{
public:
    using ScreenChange = std::function<void(tagTvWallTaskScreenInfo&)>;

    // The list

    int SetTvWallListInfo(int nSeq, const Orvex::tagTvWallListInfo* pRecords, int nCount);
    /// The number of walls that the answer to this request brought.
    uint32_t TakeTvWallCount(int nSeq) { return m_tvWallCounts.Take(nSeq).value_or(0); }
    int GetTvWallCount(uint32_t& nCount) const;
    int GetTvWallListInfo(TvWall_List_Info_t& list) const;

    // Layouts

    /// Rebuilds the wall of the text that has the smallest id. ORVEX_RET_SERIALIZE_XML_FAILED, and no change,
    /// for a text that does not parse or holds no wall.
    int SetTvWallLayoutInfo(int nSeq, const char* szText);
    /// The number of screens that the answer to this request brought for the wall.
    /// ORVEX_RET_SERIALIZE_XML_FAILED when the answer was no layout, ORVEX_CORE_ERROR_FOUND_FAIL when it was
    /// another wall's.
    int TakeTvWallLayoutScreenCount(int nSeq, uint32_t nWallId, uint32_t& nCount);
    int GetTvWallLayoutScreenCount(uint32_t nWallId, uint32_t& nCount) const;
    int GetTvWallLayoutInfo(TvWall_Layout_Info_t& layout) const;
    /// Finds the screen on the query's channel_ of this decoder, in the walls of the list.
    int GetTvWallLayoutInfo(tagQueryTvWallInfo& query, std::string_view devId) const;
    std::optional<tagTvWallTaskScreenInfo> GetTVWallScreenInfoByScreenNo(uint32_t nWallId,
                                                                         uint32_t nScreenId) const;
    TvWallTaskMap GetTvWallTaskBindInfo() const;
    /// Adds a nameless task with the wall's bound screens, and none of their windows.
    int MakeTvWallTask(uint32_t nWallId, TVWallMonitorScheme& scheme) const;

    // Changes to bound screens. A screen that the wall does not have is no failure.

    /// The change runs under the layout mutex.
    int ChangeTvWallScreen(uint32_t nWallId, uint32_t nScreenId, const ScreenChange& change);
    /// A camera that the window shows already takes the new settings. Fails for a window that is not there.
    int AddTvWallTaskChannel(const Set_TvWall_Screen_Window_Source_t& source);
    /// The same on a copy of the screen; false for a window that is not there.
    static bool AddChannel(tagTvWallTaskScreenInfo& screen, const Set_TvWall_Screen_Window_Source_t& source);
    int DelTvWallTaskChannel(const Set_TvWall_Screen_Window_Source_t& source);
    /// The size, in percent of the screen, of the one empty window that a clear leaves on each screen: none
    /// for the whole wall, the whole screen for one decoder.
    static constexpr float kWallClearWindow = 0, kDecoderClearWindow = 100;
    /// Leave each screen, or each of one decoder's screens, with one empty window.
    int ClearTvWallTaskChannel(uint32_t nWallId);
    int ClearTvWallTaskChannelByDecodeId(uint32_t nWallId, std::string_view decodeId,
                                         float fPercent = kDecoderClearWindow);
    /// Leaves the screen without windows.
    int ClearSingleScreenTaskChannel(uint32_t nWallId, uint32_t nScreenId);
    /// The same three on a copy of a wall's bound screens, from which a clear builds its task before it
    /// changes anything here.
    static void ClearScreens(TvWallScreens& screens);
    static void ClearDecoderScreens(TvWallScreens& screens, std::string_view decodeId,
                                    float fPercent = kDecoderClearWindow);
    static void ClearScreen(TvWallScreens& screens, uint32_t nScreenId);
    /// Leave each screen without windows, in the mode that it has; 0 for any wall.
    int ClearWindows(uint32_t nWallId);
    int ClearWindowsByDecodeId(uint32_t nWallId, std::string_view decodeId);

    // The window map, which is shared by all walls and outlasts their screens

    /// -1 when the screen has no record.
    int GetWindDecoderInfo(uint32_t nScreenId, WndDecoder_Info_t& decoder) const;
    int ClearWindowInfo();

private:
    struct LayoutAnswer
    {
        uint32_t nWallId;
        uint32_t nScreens;
    };

    int ChangeTvWallScreens(uint32_t nWallId, const std::function<void(TvWallScreens&)>& change);

    mutable tevo::DMutex m_mtxTvWallInfo;
    TvWallVec m_vecTvWallInfo;

    mutable tevo::DMutex m_mtxTvWallTaskInfo; // the layout mutex; the two maps have the same keys
    TvWallTaskMap m_mapTvWallTaskBindInfo;
    TvWallTaskMap m_mapTvWallTaskUnBindInfo;

    mutable tevo::DMutex m_mtxWindowInfo;
    mapWindowInfo m_mapWindowInfo;

    AnswerStore<uint32_t> m_tvWallCounts;
    AnswerStore<LayoutAnswer> m_layoutAnswers;
};
