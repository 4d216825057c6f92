#include "Common/Text.h"
#include "DataMgr/GroupData.h"
#include "DataMgr/PublicRecords.h"
#include "Intake/CommandTable.h"

#include <Calyx/DeviceMessages.h>

namespace intake {
namespace {

void OnDeviceInfo(Context& context, const Orvex::GetAllDeviceInfoMsg& msg)
{
    Device_Info_Ex_t record{};
    if (const auto& devices = msg.m_struDeviceInfo.vecGetDeviceInfo; !devices.empty()) {
        context.groupData.AddDeviceInfo(devices.front());
        FillRecord(record, devices.front());
    }
    context.store.SetDeviceInfo(msg.m_sequence, record);
    PlainAck(context, msg);
}

void OnSiteChannels(Context& context, const Orvex::GetChnlIdBySiteCodeMsg& msg)
{
    // An empty list says something about the site only when the request succeeded.
    if (msg.m_retVal == ORVEX_RET_SUCCESS || !msg.vecChnlId.empty())
        context.store.AddChnlIdBySiteCodeInfo(msg.m_sequence, msg.vecChnlId);
    Push(context, WithHeader(PDLL_MSG_CHNL_ID_BY_SITE_CODE, msg));
}

// The map server's address is the only configuration that the library asks for.
void OnConfigInfo(Context& context, const Orvex::GetConfigInfoMsg& msg)
{
    if (msg.m_retVal == ORVEX_RET_SUCCESS) {
        Config_Emap_Addr_Info_t address{};
        CopyText(address.szIP, msg.szMsg);
        address.nPort = static_cast<int32_t>(msg.nParam);
        context.store.SetEmapAddrInfo(msg.m_sequence, address);
    }
    PlainAck(context, msg);
}

orvex_dev_status_e PublicStatus(int nStatus, int nOnline, int nOffline)
{
    if (nStatus == nOnline)
        return ORVEX_DEV_STATUS_ONLINE;
    return nStatus == nOffline ? ORVEX_DEV_STATUS_OFFLINE : ORVEX_DEV_STATUS_UNKNOW;
}

void PushDeviceStatus(Context& context, std::string_view deviceId, int nStatus)
{
    const auto pStatus = tevo::MakeRef<PDLLDeviceStatusInfo>(PDLL_MSG_DEVICE_STATUS);
    pStatus->nStatus = PublicStatus(nStatus, Orvex::DEV_STATUS_ONLINE, Orvex::DEV_STATUS_OFFLINE);
    CopyText(pStatus->szDevId, deviceId);
    Push(context, pStatus);
}

/// The cameras of these devices come and go independently of the device itself.
bool IsRecorder(const CGroupData& groupData, std::string_view deviceId)
{
    Orvex::tagDeviceInfo device;
    if (groupData.GetDevInfo(deviceId, &device) != 0)
        return false;
    return device.nType == Orvex::DEV_TYPE_NVR || device.nType == Orvex::DEV_TYPE_EVS ||
           device.nType == Orvex::DEV_TYPE_SMART_NVR || device.nType == Orvex::DEV_TYPE_MATRIX_MODEL_302;
}

void OnDeviceStatus(Context& context, const Orvex::DevStatusNotifyMsg& msg)
{
    const std::string deviceId = TextOf(msg.deviceId);
    if (msg._status == Orvex::DEV_STATUS_ONLINE && IsRecorder(context.groupData, deviceId))
        context.requests.QueryNVRChnlStatus(deviceId.c_str());
    PushDeviceStatus(context, deviceId, msg._status);
}

void OnDoorControllerStatus(Context& context, const Orvex::PecDevStatusNotifyMsg& msg)
{
    PushDeviceStatus(context, ViewOf(msg.szDevId), msg.status);
}

void OnChannelStatus(Context& context, const Orvex::ChnlStatusNotifyMsg& msg)
{
    for (const Orvex::ChnlStatus& channel : msg.vecChnlStatus) {
        const auto pStatus = tevo::MakeRef<PDLLNVRChnStatusInfo>(PDLL_MSG_NVR_CHNL_STATUS);
        pStatus->nStatus =
            PublicStatus(channel._status, Orvex::CHNL_STATUS_ONLINE, Orvex::CHNL_STATUS_OFFLINE);
        CopyText(pStatus->szChnId, channel.chnlId);
        Push(context, pStatus);
    }
}

} // namespace

void AddDeviceCommands(CommandTable& table)
{
    using namespace Orvex;
    table.Add({ORVEX_CMD_MESSAGE_GET_DEVICE_INFO}, OnDeviceInfo);
    table.Add({ORVEX_CMD_GET_CHNLID_BY_SITE_CODE}, OnSiteChannels);
    table.Add({ORVEX_CMD_GET_CONFIGINFO}, OnConfigInfo);
    table.Add({ORVEX_CMD_DEVICE_STATUS_NOTIFY}, OnDeviceStatus);
    table.Add({ORVEX_CMD_PEC_DEVICE_STATUS}, OnDoorControllerStatus);
    table.Add({ORVEX_CMD_CHNL_STATUS_NOTIFY}, OnChannelStatus);
}

} // namespace intake
