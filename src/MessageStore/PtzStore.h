#pragma once

#include "MessageStore/ResultStores.h"

#include <orvex/define/ptz.h>

#include <vector>

constexpr bool IsPresetNumber(uint32_t nCode)
{
    return nCode >= 1 && nCode <= 300;
}

/// The answers of the camera queries. Each lies under its request's sequence until its caller gets it.
class PtzStore
{
public:
    template <class Point>
    struct PresetList
    {
        std::string strCameraId;
        std::vector<Point> points;

        friend size_t HeldBeyond(const PresetList& list)
        {
            return HeldBeyond(list.strCameraId) + HeldBeyond(list.points);
        }
    };
    using Presets = PresetList<Ptz_Single_Prepoint_Info_t>;
    using TimePresets = PresetList<Ptz_Single_Time_Prepoint_Info_t>;

    void SetPrepointInfo(int nSeq, Presets presets) { m_mapPrepoint.Put(nSeq, std::move(presets)); }
    /// 0, or 1013 when the answer is not about the camera that `info` names.
    int GetPrepointInfoByCameraId(int nSeq, Ptz_Prepoint_Info_t& info);

    void SetTimePrepointInfo(int nSeq, TimePresets presets)
    {
        m_mapTimePrepoint.Put(nSeq, std::move(presets));
    }
    int GetTimePrepointInfoByCameraId(int nSeq, Ptz_Time_Prepoint_Info_t& info);

    void SetPtzSitInfo(int nSeq, const Ptz_Sit_Info_t& position) { m_mapPtzSitInfo.Put(nSeq, position); }
    /// All zeros when the answer is not about this camera.
    Ptz_Sit_Info_t GetPtzSitInfo(int nSeq, std::string_view cameraId);

    void SetPtzTask(int nSeq, std::string strTask) { m_mapPtzTask.Put(nSeq, std::move(strTask)); }
    /// 0, or 1013 when there is no answer.
    int GetPtzTask(int nSeq, Ptz_Time_Task_Info_t& task);

    void SubPtzInfo(int nSeq, int nResult) { m_mapSubPtzResult.Put(nSeq, nResult); }
    int GetPtzResult(int nSeq) { return m_mapSubPtzResult.Take(nSeq).value_or(0); }

    void SetChannelViewInfo(int nSeq, const Channel_View_Info_t& view)
    {
        m_mapChannelViewInfo.Put(nSeq, view);
    }
    /// 0, or 1009 when there is no answer.
    int GetChannelViewInfo(int nSeq, Channel_View_Info_t& view);

private:
    /// A task text may take 1 MiB, so fewer abandoned ones are kept than of other answers.
    static constexpr size_t kMaxTasks = 256;

    AnswerStore<Presets> m_mapPrepoint;
    AnswerStore<TimePresets> m_mapTimePrepoint;
    AnswerStore<Ptz_Sit_Info_t> m_mapPtzSitInfo;
    AnswerStore<std::string> m_mapPtzTask{kMaxTasks};
    AnswerStore<int> m_mapSubPtzResult;
    AnswerStore<Channel_View_Info_t> m_mapChannelViewInfo;
};
