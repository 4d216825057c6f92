#pragma once

#include <tevo/DMutex.h>

#include <optional>
#include <string>
#include <vector>

typedef struct PlaybackInfo
{
    std::string m_strCarmId;
    int m_nMsgSeq = -1;
    bool m_bBusy = false;
} PlaybackInfo_t;

/// Which playbacks of an instance are open for which camera. Any thread may use it.
class PlaybackSlots
{
public:
    /// Up to this many slots are kept for reuse.
    static constexpr size_t kKeptSlots = 64;

    void AddPlaybackInfo(int nSeq, std::string strCameraId);
    /// 1014 without any slot, 1013 without one of this sequence.
    int FreePlaybackInfo(int nSeq);
    /// Appends in the order of the slots. 1014 without any slot.
    int GetPlaybackMsqSeqsByCameraId(const std::string& strCameraId, std::vector<int>& vecSeq);
    /// A copy of the busy slot of this sequence.
    std::optional<PlaybackInfo_t> GetPlaybackInfoBySeq(int nSeq);
    /// 1014 without any slot.
    int ClearPlaybackInfo();

private:
    PlaybackInfo_t* GetFreePlaybackInfo();

    tevo::DMutex m_mtxPlaybackVec;
    std::vector<PlaybackInfo_t> m_vecPlaybackInfo;
};
