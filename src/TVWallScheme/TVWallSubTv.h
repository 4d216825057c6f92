#pragma once

#include "TVWallScheme/TVWallSubWindow.h"

/// The settings of a pane.
struct TVWallSubTVInfo
{
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    int zorder = 0;
    float parLeft = 0; ///< this and the next three: the parent's rectangle
    float parTop = 0;
    float parWidth = 0;
    float parHeight = 0;
    char name[128] = {};
    int isAlarm = 0;
    int isHighLight = -1;
    int isOpenAudio = -1;
    int subWinNum = 0;
};

/// A pane of a screen: it has video sources of its own, and may hold windows that have theirs.
class TVWallSubTV : public TVWallChannelList
{
public:
    explicit TVWallSubTV(int id = 0) : _id(id) {}

    void setSubTVID(int id) { _id = id; }
    int getSubTVID() const { return _id; }

    const TVWallSubTVInfo& info() const { return _info; }
    int getSubTVInfo(TVWallSubTVInfo& info) const;
    int setSubTVInfo(const TVWallSubTVInfo& info);

    /// Appends windows with the ids 0 to count - 1 to those already there.
    int createSubWin(int count);
    /// By position, despite the name.
    TVWallSubWindow* getSubWinById(int idx) { return _subWins.At(idx); }
    /// By id; -1 when no window has it.
    int delSubWin(int subWinIdx);
    void clearSubWins() { _subWins.Clear(); }

    const OwnedList<TVWallSubWindow>& subWins() const { return _subWins; }
    TVWallSubWindow* firstSubWin() { return _subWins.First(); }
    TVWallSubWindow* nextSubWin() { return _subWins.Next(); }

    /// Takes the source's settings and channels, then makes subWinNum windows, numbered anew, with the
    /// channels of the source's. The pane keeps its id. -1 for null, and, with the windows left as they were,
    /// for a source that has more windows than its subWinNum.
    int copy(const TVWallSubTV* srcSubTV);
    /// Null when copy() fails.
    std::unique_ptr<TVWallSubTV> clone() const;

private:
    int _id;
    TVWallSubTVInfo _info;
    OwnedList<TVWallSubWindow> _subWins;
};
