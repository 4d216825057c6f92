#include "Playback/PlaybackSlots.h"

#include <orvex/ORVEX_Core_Error.h>

#include <algorithm>
#include <utility>

void PlaybackSlots::AddPlaybackInfo(int nSeq, std::string strCameraId)
{
    const tevo::DMutexGuard guard(m_mtxPlaybackVec);
    PlaybackInfo_t* pFree = GetFreePlaybackInfo();
    PlaybackInfo_t& slot = pFree ? *pFree : m_vecPlaybackInfo.emplace_back();
    slot = {std::move(strCameraId), nSeq, true};
}

int PlaybackSlots::FreePlaybackInfo(int nSeq)
{
    const tevo::DMutexGuard guard(m_mtxPlaybackVec);
    if (m_vecPlaybackInfo.empty())
        return ORVEX_CORE_ERROR_SIZE_ZERO;
    const auto slot = std::find_if(m_vecPlaybackInfo.begin(), m_vecPlaybackInfo.end(),
                                   [&](const PlaybackInfo_t& info) { return info.m_nMsgSeq == nSeq; });
    if (slot == m_vecPlaybackInfo.end())
        return ORVEX_CORE_ERROR_FOUND_FAIL;
    if (m_vecPlaybackInfo.size() <= kKeptSlots)
        slot->m_bBusy = false;
    else
        m_vecPlaybackInfo.erase(slot);
    return ORVEX_RET_SUCCESS;
}

int PlaybackSlots::GetPlaybackMsqSeqsByCameraId(const std::string& strCameraId, std::vector<int>& vecSeq)
{
    const tevo::DMutexGuard guard(m_mtxPlaybackVec);
    for (const PlaybackInfo_t& slot : m_vecPlaybackInfo) {
        if (slot.m_bBusy && slot.m_strCarmId == strCameraId)
            vecSeq.push_back(slot.m_nMsgSeq);
    }
    return m_vecPlaybackInfo.empty() ? ORVEX_CORE_ERROR_SIZE_ZERO : ORVEX_RET_SUCCESS;
}

std::optional<PlaybackInfo_t> PlaybackSlots::GetPlaybackInfoBySeq(int nSeq)
{
    const tevo::DMutexGuard guard(m_mtxPlaybackVec);
    for (const PlaybackInfo_t& slot : m_vecPlaybackInfo) {
        if (slot.m_bBusy && slot.m_nMsgSeq == nSeq)
            return slot;
    }
    return std::nullopt;
}

int PlaybackSlots::ClearPlaybackInfo()
{
    const tevo::DMutexGuard guard(m_mtxPlaybackVec);
    return std::exchange(m_vecPlaybackInfo, {}).empty() ? ORVEX_CORE_ERROR_SIZE_ZERO : ORVEX_RET_SUCCESS;
}

PlaybackInfo_t* PlaybackSlots::GetFreePlaybackInfo()
{
    for (PlaybackInfo_t& slot : m_vecPlaybackInfo) {
        if (!slot.m_bBusy)
            return &slot;
    }
    return nullptr;
}
