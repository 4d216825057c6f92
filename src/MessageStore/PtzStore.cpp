#include "MessageStore/PtzStore.h"

#include "Common/Text.h"

#include <orvex/ORVEX_Core_Error.h>

namespace {

template <class List, class Info>
int CopyPresets(const std::optional<List>& answer, Info& info)
{
    if (!answer || answer->strCameraId != ViewOf(info.szCameraId))
        return ORVEX_CORE_ERROR_FOUND_FAIL;
    info.nCount = static_cast<uint32_t>(CountIn(info.pPoints, answer->points.size()));
    std::copy_n(answer->points.begin(), info.nCount, info.pPoints);
    return ORVEX_RET_SUCCESS;
}

} // namespace

int PtzStore::GetPrepointInfoByCameraId(int nSeq, Ptz_Prepoint_Info_t& info)
{
    return CopyPresets(m_mapPrepoint.Take(nSeq), info);
}

int PtzStore::GetTimePrepointInfoByCameraId(int nSeq, Ptz_Time_Prepoint_Info_t& info)
{
    return CopyPresets(m_mapTimePrepoint.Take(nSeq), info);
}

Ptz_Sit_Info_t PtzStore::GetPtzSitInfo(int nSeq, std::string_view cameraId)
{
    const auto position = m_mapPtzSitInfo.Take(nSeq);
    return position && ViewOf(position->szCameraId) == cameraId ? *position : Ptz_Sit_Info_t{};
}

int PtzStore::GetPtzTask(int nSeq, Ptz_Time_Task_Info_t& task)
{
    const auto text = m_mapPtzTask.Take(nSeq);
    if (!text)
        return ORVEX_CORE_ERROR_FOUND_FAIL;
    CopyText(task.szBuf, *text);
    return ORVEX_RET_SUCCESS;
}

int PtzStore::GetChannelViewInfo(int nSeq, Channel_View_Info_t& view)
{
    const auto answer = m_mapChannelViewInfo.Take(nSeq);
    if (!answer)
        return ORVEX_CORE_ERROR_INVALID_PARAM;
    view = *answer;
    return ORVEX_RET_SUCCESS;
}
