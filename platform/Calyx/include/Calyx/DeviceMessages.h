#pragma once

#include <Calyx/Message.h>
#include <Calyx/OrgRecords.h>

/// The arguments, answers and notifications about single devices and channels.
namespace Orvex {

/// ORVEX_CMD_MESSAGE_GET_DEVICE_INFO
struct GetAllDeviceInfoMsg : ORVEXCBMessage
{
    struct
    {
        std::vector<tagAllDeviceInfo> vecGetDeviceInfo;
    } m_struDeviceInfo;
};

/// ORVEX_CMD_GET_CHNLID_BY_SITE_CODE
struct GetChnlIdBySiteCodeMsg : ORVEXCBMessage
{
    int nSiteCode = 0;
    std::vector<std::string> vecChnlId;
};

enum orvex_getconfig_e : int
{
    GEN_GETCONFIG_EMAPADDR = 0,
};

/// ORVEX_CMD_GET_CONFIGINFO: for the map server, its address and port.
struct GetConfigInfoMsg : ORVEXCBMessage
{
    char szMsg[4096] = {};
    unsigned int nParam = 0;
};

enum dev_status_e : int
{
    DEV_STATUS_ONLINE = 1,
    DEV_STATUS_OFFLINE = 2,
};

/// ORVEX_CMD_DEVICE_STATUS_NOTIFY
struct DevStatusNotifyMsg : ORVEXCBMessage
{
    char deviceId[64] = {};
    int _status = 0; ///< a dev_status_e
};

/// ORVEX_CMD_PEC_DEVICE_STATUS: the same for door controllers.
struct PecDevStatusNotifyMsg : ORVEXCBMessage
{
    char szDevId[64] = {};
    int status = 0; ///< a dev_status_e
};

/// Channels number their statuses differently from devices.
enum chnl_status_e : int
{
    CHNL_STATUS_OFFLINE = 0,
    CHNL_STATUS_ONLINE = 1,
};

struct ChnlStatus
{
    char chnlId[64] = {};
    int _status = 0; ///< a chnl_status_e
};

/// ORVEX_CMD_CHNL_STATUS_NOTIFY
struct ChnlStatusNotifyMsg : ORVEXCBMessage
{
    std::vector<ChnlStatus> vecChnlStatus;
};

} // namespace Orvex
