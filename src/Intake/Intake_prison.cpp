#include "Common/Text.h"
#include "Intake/CommandTable.h"

#include <Calyx/Prison.h>

namespace intake {
namespace {

Dev_Burner_CDState_Info_t PublicBurnerState(const Orvex::BurnerCDState& source)
{
    Dev_Burner_CDState_Info_t state{};
    state.m_burnerId = source.m_burnerId;
    state.m_burnerState = source.m_burnerState;
    state.m_romType = source.m_romType;
    state.m_operateType = source.m_operateType;
    state.m_processState = source.m_processState;
    state.m_startTime = source.m_startTime;
    state.m_elapseTime = source.m_elapseTime;
    state.m_totalSpace = source.m_totalSpace;
    state.m_remainSpace = source.m_remainSpace;
    state.m_burned = source.m_burned;
    state.m_channelMask = source.m_channelMask;
    state.m_emMode = source.m_emMode;
    state.m_emPack = source.m_emPack;
    return state;
}

void OnBurnerState(Context& context, const Orvex::GetDevBurnerCDStateMsg& msg)
{
    if (msg.m_retVal == ORVEX_RET_SUCCESS)
        context.store.SetBurnerCDStateInfo(msg.m_sequence, PublicBurnerState(msg._cdStatInfo));
    PlainAck(context, msg);
}

void OnDisks(Context& context, const Orvex::GetDeviceDiskInfoMsg& msg)
{
    if (msg.m_retVal == ORVEX_RET_SUCCESS) {
        std::vector<Single_Disk_Info_t> disks;
        disks.reserve(msg.m_deqDiskInfo.size());
        for (const Orvex::tagDiskInfo& disk : msg.m_deqDiskInfo) {
            disks.push_back({disk.nDiskId, disk.uVolume, disk.uFreeSpace, disk.diskState, disk.diskNum,
                             disk.subareaNum, disk.signal});
        }
        context.store.AddDiskInfo(msg.m_sequence, TextOf(msg.m_szDevId), std::move(disks));
    }
    PlainAck(context, msg);
}

} // namespace

void AddPrisonCommands(CommandTable& table)
{
    using namespace Orvex;
    table.Add({ORVEX_CMD_PRISON_SETDEVBURNERHEADER, ORVEX_CMD_PRISON_CONTROLDEVBURNER}, PlainAck);
    table.Add({ORVEX_CMD_PRISON_GETBURNERCDSTATE}, OnBurnerState);
    table.Add({ORVEX_CMD_PRISON_GETDISKINFO}, OnDisks);
}

} // namespace intake
