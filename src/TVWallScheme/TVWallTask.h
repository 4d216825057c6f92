#pragma once

#include "Common/XmlDocument.h"
#include "TVWallScheme/TVWallScreenTV.h"

/// The most that the readers take from one text. A count costs the text a few bytes and us an object for each
/// unit, and a task or a channel takes 1 KB however short its element is, so a text that asks for more is
/// refused.
constexpr int kMaxTVWallTasks = 100'000;
constexpr int kMaxTVWallAreas = 100'000; ///< screens, panes and windows together
constexpr int kMaxTVWallChannels = 100'000;

/// The settings of a task.
struct TVWallTaskInfo
{
    char name[64] = {};
    int screenNum = 0;
    uint32_t tvWallCfgId = 0; ///< the wall that the task belongs to
    char desc[256] = {};
    bool isOnlineSend = false;
    int isAlarmTime = 0;
    int prefTime = 0;
    int recordType = 0;
    int taskType = 0;
    bool bIsDevAutoCycle = false;
    int planType = 0;
};

/// What every screen of a wall shows: task > screens > panes > windows, with channels on the last two. Each
/// level owns the one below. Nothing in the tree locks.
class TVWallTask
{
public:
    explicit TVWallTask(int idx = 0) : _id(idx) {}

    int getId() const { return _id; }

    const TVWallTaskInfo& info() const { return _info; }
    int getTVWallTaskInfo(TVWallTaskInfo& info) const;
    int setTVWallTaskInfo(const TVWallTaskInfo& info);
    /// Copies at most len bytes: a name that fills them is left without a terminator.
    void getName(char* name, int len) const;
    /// Both copy at most len - 1 characters and terminate them.
    void getDes(char* out, int len) const;
    void setDes(const char* des, int len);

    /// Replaces the screens by new ones, numbered from 0.
    int createScreenTVs(int screenTVCount);
    /// Appends a clone and returns its slot, which stays empty when the screen cannot be cloned; -1 for null.
    int addScreenTVToTask(const TVWallScreenTV* pScreen);
    /// Null also for an empty slot.
    TVWallScreenTV* getScreenTV(int idx) { return _screenTV.At(idx); }
    int getScreenTVCount() const { return _screenTV.Count(); }
    void clearScreenTVs() { _screenTV.Clear(); }
    /// A slot may be empty.
    const OwnedList<TVWallScreenTV>& screenSlots() const { return _screenTV; }

    /// Takes the source's settings and clones of its screens, and keeps its own id; -1 for null.
    int copy(const TVWallTask* src);
    std::unique_ptr<TVWallTask> clone() const;

    /// Prints the task alone, with "Task" as the root. len is the length of the whole text: from buflen on,
    /// the buffer holds only its beginning. Returns an xml_result_e.
    int toStream(char* buf, int buflen, int& len);
    /// Reads such a text; the task keeps its id. Returns an xml_result_e; after a failed parse, and when the
    /// root is another element, the task has its old settings and no screens.
    int fromStream(const char* data);
    const char* getErrorMsg() const { return _errorMsg.c_str(); }

private:
    int _id;
    TVWallTaskInfo _info;
    OwnedList<TVWallScreenTV> _screenTV;
    XmlErrorText _errorMsg;
};
