#pragma once

#include "TVWallScheme/TVWallSubTv.h"

#include <vector>

enum SCREEN_MODE : int
{
    MODE_UNKNOW = 0,
    SPLIT_MODE = 1,   ///< equal panes
    OPENWND_MODE = 2, ///< free windows
};

/// One of the screens that a combined screen is spliced from.
struct TVWallCombinedScreen
{
    int tvIdx = 0;
    int screenId = 0;
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    int screenAlarmWall = 0;
    int screenSeq = 0;
};

/// The settings of a screen.
struct TVWallScreenTVInfo
{
    char decodeId[128] = {}; ///< device id of the decoder that drives the screen
    int tvIdx = 0;           ///< output of that decoder; for a combined screen, its id
    bool isCombined = false;
    SCREEN_MODE screenMode = MODE_UNKNOW;
    int splitNum = 1;    ///< number of panes
    int visitorMode = 0; ///< 1: the decoder fetches streams from the devices itself
    int screenId = 0;    ///< id in the wall's layout
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    int screenAlarmWall = 0;
    int screenSeq = 0;
    char name[128] = {};
    std::vector<TVWallCombinedScreen> combinedScreenVec;
};

/// A screen of a task: one output of a decoder, with its panes.
class TVWallScreenTV
{
public:
    explicit TVWallScreenTV(int screenNo = 0) : _screenNo(screenNo) {}

    int getScreenNo() const { return _screenNo; }

    const TVWallScreenTVInfo& info() const { return _info; }
    int getTVWallScreenTVInfo(TVWallScreenTVInfo& info) const;
    int setTVWallScreenTVInfo(const TVWallScreenTVInfo& info);
    /// Null changes nothing.
    void setDecodeId(const char* decodeId);
    int addCombinedScreenInfo(const TVWallCombinedScreen& combined);

    /// Appends panes with the ids 0 to count - 1 to those already there.
    int createSubTv(int count);
    /// By position.
    TVWallSubTV* getSubTv(int idx) { return _subtvs.At(idx); }
    /// By id; -1 when no pane has it.
    int delSubTv(int subTvIdx);
    void clearSubTvs() { _subtvs.Clear(); }

    const OwnedList<TVWallSubTV>& subTvs() const { return _subtvs; }
    TVWallSubTV* firstSubTv() { return _subtvs.First(); }
    TVWallSubTV* nextSubTv() { return _subtvs.Next(); }
    /// The next pane of the tour. A subTvIdx below 1 restarts the tour; its value does not matter otherwise.
    TVWallSubTV* cycleNextSubTv(int subTvIdx);

    /// Takes the source's settings, then makes splitNum panes, numbered anew, with the content of the
    /// source's. -1 for null, and, with the panes left as they were, for a source that has more panes than
    /// its splitNum.
    int copy(const TVWallScreenTV* srcScreen);
    /// Null when copy() fails.
    std::unique_ptr<TVWallScreenTV> clone() const;

private:
    int _screenNo;
    TVWallScreenTVInfo _info;
    OwnedList<TVWallSubTV> _subtvs;
    Cursor<> _cycle_subtv_entry;
};
