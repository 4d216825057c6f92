#pragma once

#include "MessageStore/ResultStores.h"

#include <orvex/define/prison.h>

#include <vector>

/// The answers about recorders' disks and burners.
class PrisonStore
{
public:
    void AddDiskInfo(int nSeq, std::string strDevId, std::vector<Single_Disk_Info_t> disks);
    /// 0 when no list came. The list leaves the answer for the lists that were counted, and its count is
    /// kept with it as the one that its caller was told.
    int GetDiskInfoCountBySeq(int nSeq);
    /// The list stays. 0; 1013 when there is none; 1009 when there are disks and no array for them; 1020,
    /// with nothing written, when the list holds more disks than its caller was told.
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
        size_t nReported = 0; // the room that the caller's array has

        friend size_t HeldBeyond(const DeviceDisks& device)
        {
            return HeldBeyond(device.strDevId) + HeldBeyond(device.disks);
        }
    };

    AnswerStore<DeviceDisks> m_mapDiskInfo;
    // The data call comes later, and perhaps never: so these are bounded, as nothing else would end them.
    KeyedStore<int, DeviceDisks> m_countedDisks;
    AnswerStore<Dev_Burner_CDState_Info_t> m_burnerStates;
};
