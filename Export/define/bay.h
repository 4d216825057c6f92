/// @file
/// Traffic checkpoints: car passes, traffic flow, area speed, violations and picture monitors.
///
/// Plate types, colours, makes and directions are the platform's numbers, passed on unchanged. A picture path
/// is an "http://" address when the instance knows the picture's server, and otherwise "<server id>/<path>".
#pragma once

#include "base.h"
#include "device.h"

/// What a picture monitor watches for.
enum orvex_bay_monitor_e : int32_t
{
    BAY_MONITOR_CAR = 1,
    BAY_MONITOR_FACE = 2,
};

/// What a call of ::fPicDataCallback carries.
enum orvex_picdata_notify_e : int32_t
{
    ORVEX_CORE_PICINFO_RECIVE = 0, ///< The description of a picture.
    ORVEX_CORE_PICDATA_RECIVE = 1, ///< Its bytes.
    ORVEX_CORE_PICDATA_OVER = 2,   ///< The picture is complete.
};

/// The request of ORVEX_SubscribeBayCarInfo().
typedef struct tagSubscribeBayCarInfo
{
    int32_t nChnlCount;                 ///< 0 stands for all channels.
    Enc_Channel_Info_t* pEncChannelnfo; ///< The caller's `nChnlCount` channels; only `szId` is read.
    int32_t nSubscribeFlag;             ///< 0 unsubscribes, any other value subscribes.
} Subscribe_Bay_Car_Info_t;

/// The request of ORVEX_SubscribeTrafficFlow().
typedef struct tagSubscribeTrafficFlowInfo
{
    int32_t nChnlCount;
    int32_t nInterval;                  ///< Seconds between reports, a multiple of 15; 0 for no reports.
    Enc_Channel_Info_t* pEncChannelnfo; ///< The caller's `nChnlCount` channels; only `szId` is read.
    int32_t nSubscribeFlag;             ///< 0 unsubscribes, 1 subscribes.
} Subscribe_Traffic_Flow_Info_t;

/// The vehicles that one channel has counted. Direction, interval and time stay those of its first sample.
typedef struct tagTrafficFlowInfo
{
    char szChannelId[64];
    char szDirect[4];
    uint16_t nInterval;
    uint16_t nTrafficFlow; ///< Vehicles since the previous report; the sum wraps at 65536.
    uint64_t nTime;
} TrafficFlow_Info_t;

/// What a device has measured on one lane.
typedef struct tagTrafficFlowLaneState
{
    uint64_t nDateTime;
    uint32_t nDetectorID;
    uint32_t nVolume;
    uint32_t nFlowRate;
    float nAverageSpeed;
    float fTimeOccupancy;
    float nTimeHeadway;
    float nLength;
    float nBackOfQueue;
    float nTravelTime;
    float nDelay;
    uint32_t nMotoVehicles;
    uint32_t nSmallVehicles;
    uint32_t nMediumVehicles;
    uint32_t nLargeVehicles;
    uint32_t nLongVehicles;
    uint32_t nState;
    uint32_t nFlow;
    uint32_t nPeriod;
    uint32_t nDrivingDir;
    int32_t nDirection;
    int32_t nPeriodBySeconds;
} TrafficFlow_Lane_State;

/// A device's own traffic-flow report for one channel.
typedef struct tagDevTrafficFlowInfo
{
    char szChannelId[64];
    char szDirect[4];
    uint16_t nTrafficLaneNum; ///< The lanes in use, 0 to 8.
    TrafficFlow_Lane_State LaneState[8];
} DevTrafficFlow_Info_t;

/// A traffic violation as the platform keeps it.
typedef struct tagTrafficViolationInfo
{
    char szRecordId[128];
    char szDeviceId[64];
    int32_t nChannel;
    char szChannelId[64];
    int32_t ntype;
    char szDeviceName[256];
    char szDeviceChnName[256];
    char szCarNum[32];
    int32_t nCarNumType;
    int32_t nCarNumColor;
    int32_t nCarColor;
    int32_t nCarType;
    int32_t nCarLogo;
    int32_t nWay;
    int32_t nCarSpeed;
    int32_t nCarLen;
    int32_t nCardirect;
    int32_t nMaxSpeed;
    int32_t nMinSpeed;
    char szCapturedate[128];
    char szOptNote[256]; ///< The platform keeps 254 characters.
    int32_t nPicNum;     ///< The names in use, 0 to 6.
    char szPicName[6][256];
    int32_t nRtPlate[4]; ///< Where the number plate is in the picture.
    int32_t nDataSource;
} Traffic_Violation_Info_t;

/// A vehicle that has passed a checkpoint.
typedef struct tagBayCarInfo
{
    char szDeviceId[64];
    int32_t nDevChnId;
    char szChannelId[64];
    char szDeviceName[256];
    char szDeviceChnName[256];
    char szCarNum[32];
    int32_t nCarNumType;
    int32_t nCarNumColor;
    int32_t nCarSpeed;
    int32_t nCarType;
    int32_t nCarColor;
    int32_t nCarLen;
    int32_t nCarDirect;
    int32_t nWayId;
    uint64_t lCaptureTime;
    unsigned long lPicGroupStoreID;
    int32_t nIsNeedStore;
    int32_t nIsStoraged;
    char szCaptureOrg[256];
    char szOptOrg[256];
    char szOptUser[256];
    char szOptNote[256];
    char szImg0Path[256];
    char szImg1Path[256];
    char szImg2Path[256];
    char szImg3Path[256];
    char szImg4Path[256];
    char szImg5Path[256];
    char szImgPlatePath[256];
    int icarLog;
    int iPlateLeft;
    int iPlateRight;
    int iPlateTop;
    int iPlateBottom;
} Bay_Car_Info_t;

/// A vehicle's speed between a start and an end checkpoint.
typedef struct tagAreaDetectInfo
{
    char szAreaId[50];
    char szAreaName[256];
    char szStartDevId[64];
    uint32_t nStartChnNum;
    char szStartChnId[64];
    char szStartDevName[256];
    char szStartDevChnName[256];
    uint64_t nStartCapTime;
    uint32_t nStartCarSpeed;
    char szStartPosId[50];
    char szStartPosName[256];
    char szEndDevId[64];
    uint32_t nEndChnNum;
    char szEndChnId[64];
    char szEndDevName[256];
    char szEndDevChnName[256];
    uint64_t nEndCapTime;
    uint32_t nEndCarSpeed;
    char szEndPosId[50];
    char szEndPosName[256];
    uint32_t nAreaRange;
    uint32_t nMinSpeed;
    uint32_t nMaxSpeed;
    char szCarNum[32];
    uint32_t nCarNumType;
    uint32_t nCarNumColor;
    uint32_t nCarColor;
    uint32_t nCarType;
    uint32_t nCarLogo;
    uint32_t nCarAvgSpeed;
    uint32_t nIsIllegalSpeed;
    uint32_t nPicNum; ///< The names in use, 0 to 6.
    char szPicName[6][256];
    uint32_t nRtPlate[4]; ///< Where the number plate is in the picture.
    char szCarPlatePicURL[256];
} Area_Detect_Info_t;

/// Receives a car pass, on the picture service's thread. That thread serves the whole process, and a blocking
/// call made from it gets its answer. The record is valid during the call.
typedef int32_t (*fORVEXGetBayCarInfoCallback)(int32_t nPDLLHandle, Bay_Car_Info_t* pRetInfo,
                                               void* pUserParam);

/// Receives the fields of ::Bay_Car_Info_t one by one, after ::fORVEXGetBayCarInfoCallback and on its thread.
/// Each text is valid during the call, and is followed by its length without the terminator.
typedef int32_t (*fORVEXGetBayCarInfoCallbackEx)(
    int32_t nPDLLHandle, const char* szDeviceId, int32_t nDeviceIdLen, int32_t nDevChnId,
    const char* szChannelId, int32_t nChannelIdLen, const char* szDeviceName, int32_t nDeviceNameLen,
    const char* szDeviceChnName, int32_t nDeviceChnNameLen, const char* szCarNum, int32_t nCarNumLen,
    int32_t nCarNumType, int32_t nCarNumColor, int32_t nCarSpeed, int32_t nCarType, int32_t nCarColor,
    int32_t nCarLen, int32_t nCarDirect, int32_t nWayId, uint64_t lCaptureTime,
    unsigned long lPicGroupStoreID, int32_t nIsNeedStore, int32_t nIsStoraged, const char* szCaptureOrg,
    int32_t nCaptureOrgLen, const char* szOptOrg, int32_t nOptOrgLen, const char* szOptUser,
    int32_t nOptUserLen, const char* szOptNote, int32_t nOptNoteLen, const char* szImg0Path,
    int32_t nImg0PathLen, const char* szImg1Path, int32_t nImg1PathLen, const char* szImg2Path,
    int32_t nImg2PathLen, const char* szImg3Path, int32_t nImg3PathLen, const char* szImg4Path,
    int32_t nImg4PathLen, const char* szImg5Path, int32_t nImg5PathLen, const char* szImgPlatePath,
    int32_t nImgPlatePathLen, int32_t icarLog, int32_t iPlateLeft, int32_t iPlateRight, int32_t iPlateTop,
    int32_t iPlateBottom, void* pUserParam);

/// Receives one channel's count, on the instance's timer thread; it may subscribe and unsubscribe. The record
/// is valid during the call.
typedef int32_t (*fORVEXGetTrafficFlowCallback)(int32_t nPDLLHandle, TrafficFlow_Info_t* pRetInfo,
                                                void* pUserParam);

/// Receives the lanes of a subscribed channel, on the worker thread. The record is valid during the call.
typedef int32_t (*fORVEXGetDevTrafficFlowCallback)(int32_t nPDLLHandle, DevTrafficFlow_Info_t* pRetInfo,
                                                   void* pUserParam);

/// Receives a speed measurement, on the worker thread. The record is valid during the call.
typedef int32_t (*fORVEXGetAreaSpeedDetectCallback)(int32_t nPDLLHandle, Area_Detect_Info_t* pRetInfo,
                                                    void* pUserParam);

/// Receives the pictures of a monitor, on a thread of the platform client, where a blocking call of the
/// instance may run into its time-out. The text and the `nDataLen` bytes are valid during the call.
/// @param nSessionId What ORVEX_StopPicMonitor() takes.
typedef int (*fPicDataCallback)(int nSessionId, const char* szCameraId, char* pData, int nDataLen,
                                void* pUserParam, orvex_picdata_notify_e eNotify);
