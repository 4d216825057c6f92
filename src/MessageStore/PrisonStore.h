#pragma once

#include "MessageStore/ResultStores.h"

#include <orvex/define/prison.h>

#include <vector>

/// The answers about recorders' disks and burners.
class PrisonStore
{
public:
    void AddDiskInfo(int nSeq, std::string strDevId, std::vector<Single_Disk_Info_t> disks);
    /// 0 when no list is kept.
    int GetDiskInfoCountBySeq(int nSeq) const;
    /// The list stays. 0; 1013 when there is none; 1009 when there are disks and no array for them.
    int GetDiskInfoBySeq(int nSeq, Device_Disk_Info_t& info) const;

    void SetBurnerCDStateInfo(int nSeq, const Dev_Burner_CDState_Info_t& state)
    {
        m_burnerStates.Put(nSeq, state);
    }
    Dev_Burner_CDState_Info_t GetBurnerCDStateInfo(int nSeq)
    {
        return m_burnerStates.Take(nSeq).value_or(Dev_Burner_CDState_Info_t());
    }

private:
    struct DeviceDisks
    {
        std::string strDevId;
        std::vector<Single_Disk_Info_t> disks;
    };

    AnswerStore<DeviceDisks> m_mapDiskInfo;
    AnswerStore<Dev_Burner_CDState_Info_t> m_burnerStates;
};
