/// @file
/// Devices and their channels. Texts are terminated, and cut where they do not fit. A channel id is the
/// device id, the unit type, the unit number and the channel number joined by '$'.
#pragma once

#include "base.h"
#include "device_type.h"

/// Whether the platform reaches a device or channel.
enum orvex_dev_status_e : int32_t
{
    ORVEX_DEV_STATUS_UNKNOW = 0,
    ORVEX_DEV_STATUS_ONLINE = 1,
    ORVEX_DEV_STATUS_OFFLINE = 2,
};

/// A manufacturer, by the platform's own number; any value may occur.
enum orvex_device_factory_type_e : int32_t
{
    ORVEX_DEVICE_FACTORY_UNKNOWN = 0,
};

/// The kinds of unit into which a device groups its channels. PE is power and environment monitoring.
enum orvex_dev_unit_type_e : int32_t
{
    ORVEX_DEV_UNIT_UNKOWN = 0,
    ORVEX_DEV_UNIT_ENC = 1,
    ORVEX_DEV_UNIT_DEC = 2,
    ORVEX_DEV_UNIT_ALARMIN = 3,
    ORVEX_DEV_UNIT_ALARMOUT = 4,
    ORVEX_DEV_UNIT_TVWALLIN = 5,
    ORVEX_DEV_UNIT_TVWALLOUT = 6,
    ORVEX_DEV_UNIT_DOORCTRL = 7,
    ORVEX_DEV_UNIT_VOICE = 8,
    ORVEX_DEV_UNIT_PE = 10,
    ORVEX_DEV_UNIT_POS = 11,
    ORVEX_DEV_UNIT_ROADGATE = 14,
    ORVEX_DEV_UNIT_LED = 15,
    ORVEX_DEV_UNIT_PERIMETER = 16,
    ORVEX_DEV_UNIT_RFID = 32,
    ORVEX_DEV_UNIT_DISPATCHER = 33,
};

/// The camera type in the channel records; SD is a speed dome. Two types share the value 5. The organisation
/// XML numbers the types from ORVEX_CAMERA_TYPE_NORMAL_HD to ORVEX_CAMERA_TYPE_HALFSD_HD one higher.
enum orvex_camera_type_e : int32_t
{
    ORVEX_CAMERA_TYPE_NORMAL = 1,
    ORVEX_CAMERA_TYPE_SD = 2,
    ORVEX_CAMERA_TYPE_HALFSD = 3,
    ORVEX_CAMERA_TYPE_EVIDENCE = 4,
    ORVEX_CAMERA_TYPE_ZOOM_NORMAL = 5,
    ORVEX_CAMERA_TYPE_NORMAL_HD = 5,
    ORVEX_CAMERA_TYPE_SD_HD = 6,
    ORVEX_CAMERA_TYPE_NORMAL_SIMULATION_SD = 8,
    ORVEX_CAMERA_TYPE_SD_SIMULATION_SD = 9,
    ORVEX_CAMERA_TYPE_HALFSD_SIMULATION_SD = 10,
    ORVEX_CAMERA_TYPE_NORMAL_SIMULATION_HD = 11,
    ORVEX_CAMERA_TYPE_SD_SIMULATION_HD = 12,
    ORVEX_CAMERA_TYPE_HALFSD_SIMULATION_HD = 13,
    ORVEX_CAMERA_TYPE_HALFSD_HD = 14,
    ORVEX_CAMERA_TYPE_TRACK_SD = 16,
    ORVEX_CAMERA_TYPE_SOLDIER = 17,
    ORVEX_CAMERA_TYPE_VEHICLE = 18,
    ORVEX_CAMERA_TYPE_PORTABLEBOX = 19,
};

/// One device.
typedef struct tagDeviceInfoEx
{
    char szId[64];
    char szName[256];
    orvex_device_factory_type_e nFactory;
    int32_t szModel;     ///< a number, despite its name
    char szUser[64];     ///< for logging in to the device
    char szPassword[64]; ///< for logging in to the device
    char szIP[48];       ///< where the platform reaches the device, with nPort
    orvex_dev_type_e nDevType;
    int32_t nPort;
    int32_t szLoginType; ///< a number, despite its name
    char szRegID[64];    ///< registration code
    int32_t nProxyPort;
    int32_t nUnitNum;
    orvex_dev_status_e nStatus;
    char szCN[64];
    char szSN[64];    ///< serial number
    uint64_t nRight;  ///< rights mask
    char szDevIP[48]; ///< the device's own address, with nDevPort
    int32_t nDevPort;
    char dev_Maintainer[64];
    char dev_MaintainerPh[64]; ///< the maintainer's phone
    char dev_Location[256];
    char desc[256];
    int32_t nEncChannelChildCount; ///< number of cameras
    int32_t iAlarmInChannelcount;  ///< number of alarm inputs
    int32_t nSort;                 ///< sort value within the department that was asked for
    char szCallNum[48];            ///< intercom call number
} Device_Info_Ex_t;

/// One camera.
typedef struct tagEncChannelInfo
{
    orvex_camera_type_e nCameraType;
    char szId[64];
    char szName[256];
    int32_t nSort; ///< sort value within the department that was asked for; 0 in a device's list
} Enc_Channel_Info_t;

/// One camera with its attributes.
typedef struct tagEncChannelInfoEx
{
    orvex_camera_type_e nCameraType;
    char szId[64];
    char szName[256];
    uint64_t nRight; ///< rights mask
    int32_t nChnlType;
    int32_t nStatus;   ///< an orvex_dev_status_e
    char szChnlSN[64]; ///< serial number
    char szLatitude[64];
    char szLongitude[64];
    char szMulticastIp[48];
    int32_t nMulticastPort;
} Enc_Channel_Info_Ex_t;

/// One alarm input.
typedef struct tagAlarmInChannelInfo
{
    char szId[64];
    char szName[256];
    uint64_t nRight; ///< rights mask
    int32_t nChnlType;
    int32_t nStatus; ///< an orvex_dev_status_e
} AlarmIn_Channel_Info_t;

/// Asks for the cameras of a device.
typedef struct tagGetChannelInfo
{
    char szDeviceId[64];                ///< in
    uint32_t nEncChannelChildCount;     ///< in: entries allocated; out: entries filled
    Enc_Channel_Info_t* pEncChannelnfo; ///< the caller's array
} Get_Channel_Info_t;

/// Asks for the cameras of a device with their attributes.
typedef struct tagGetChannelInfoEx
{
    char szDeviceId[64];                   ///< in
    uint32_t nEncChannelChildCount;        ///< in: entries allocated; out: entries filled
    Enc_Channel_Info_Ex_t* pEncChannelnfo; ///< the caller's array
} Get_Channel_Info_Ex_t;

/// Asks for the alarm inputs of a device.
typedef struct tagGetAlarmInChannelInfo
{
    char szDeviceId[64];                        ///< in
    uint32_t nAlarmInChannelCount;              ///< in: entries allocated; out: entries filled
    AlarmIn_Channel_Info_t* pAlarmInChannelnfo; ///< the caller's array
} Get_AlarmInChannel_Info_t;

/// Asks for the multicast address of a camera.
typedef struct tagCamStream
{
    char camid[64];      ///< in: channel id
    long limit;          ///< not used
    char decosderIp[48]; ///< not used
    char channel[64];    ///< not used
    char param[64];      ///< out: "address:port"
} CamStream_Tnfo_t;

/// The argument of ORVEX_GetDevStreamType, which neither reads nor writes it.
typedef struct tagGetDevStreamTypeInfo
{
    char szDeviceId[64];
    int32_t nUnitNo;
    orvex_stream_type_e nStreamType;
} Get_Dev_StreamType_Info_t;

/// One channel id.
typedef struct tagSingleChnlIdInfo
{
    char szChnlId[64];
} Single_ChnlId_Info_t;

/// The channel ids of a site code.
typedef struct tagChnlIdBySiteCodeInfo
{
    int32_t nSiteCode;                       ///< out
    int32_t nChnlIdCount;                    ///< in: entries allocated, or 0; out: entries filled
    Single_ChnlId_Info_t* pSingleChnlIdInfo; ///< the caller's array, of the count that the query reported
} ChnlIdBySiteCode_Info_t;

/// The address of the electronic-map server.
typedef struct tagConfigEmapAddrInfo
{
    char szIP[48];
    int32_t nPort;
} Config_Emap_Addr_Info_t;

/// A device came online or went offline. Runs on the instance's worker thread.
/// @param szDeviceId valid during the call
/// @param nStatus an orvex_dev_status_e
typedef int32_t (*fORVEXDevStatusCallback)(int32_t nPDLLHandle, const char* szDeviceId, int32_t nStatus,
                                           void* pUserParam);

/// The same for one camera of a recorder.
typedef int32_t (*fORVEXNVRChnlStatusCallback)(int32_t nPDLLHandle, const char* szCameraId, int32_t nStatus,
                                               void* pUserParam);
