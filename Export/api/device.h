/// @file
/// Single devices and channels. Unless a function takes a time-out, it answers from the loaded organisation
/// tree. A channel id reads `device$unit type$unit$channel number`. An id handed out needs a buffer of 64
/// bytes, which like every array here is the caller's. A null pointer gives 1009 unless a function says
/// otherwise.
#pragma once

#include "../define/device.h"

/// @name The channels of a device
/// The count is, on entry, the number of entries that the array holds and, on return, the number filled: 0
/// for an unknown device. A null array gives 1009 when there is an entry to write.
/// @{

/// Counts a device's cameras.
/// @param nEncChannelCount written, in spite of its type
/// @return 0; 1031 unknown device
ORVEX_API int32_t ORVEX_GetEncChannelCount(int32_t nPDLLHandle, const char* szDeviceId,
                                           const int32_t& nEncChannelCount);

/// Fills in a device's cameras, as far as the array reaches.
/// @return 0
ORVEX_API int32_t ORVEX_GetChannelInfo(int32_t nPDLLHandle, Get_Channel_Info_t* pGetInfo);

/// Fills in a device's cameras with all their attributes.
/// @return 0; 1020 the array is too short: it is filled, and the count left as it was
ORVEX_API int32_t ORVEX_GetChannelInfoEx(int32_t nPDLLHandle, Get_Channel_Info_Ex_t* pGetInfo);

/// As ORVEX_GetChannelInfoEx, for the alarm inputs.
ORVEX_API int32_t ORVEX_GetAlarmInChannelInfo(int32_t nPDLLHandle, Get_AlarmInChannel_Info_t* pstruUserInfo);

/// @}
/// @name One channel
/// @{

/// Describes a camera.
/// @return 0; 1009 not a camera's id; -1 unknown camera
ORVEX_API int32_t ORVEX_GetChannelInfoById(int32_t nPDLLHandle, const char* szCameraId,
                                           Enc_Channel_Info_Ex_t* pChannelInfo);

/// The status at the time of the load: the camera's own on a network recorder, else its device's.
/// @param nStatus written, in spite of its type
/// @return 0; 1009 not a channel id; -1 unknown device; 9 unknown camera of a recorder
ORVEX_API int32_t ORVEX_GetChannelStatus(int32_t nPDLLHandle, const char* szCameraId,
                                         const orvex_dev_status_e& nStatus);

/// Reads the unit type out of a channel id; -1 when it has none.
/// @return 0
ORVEX_API int32_t ORVEX_GetChnlType(int32_t nPDLLHandle, char* szCameraId, orvex_dev_unit_type_e* pUnitType);

/// Reads the device id out of a channel id; a text that is no channel id comes back whole. `szDevId` holds
/// 64 bytes, and a longer id is cut.
/// @return 0
ORVEX_API int32_t ORVEX_GetDevIdByChnId(int32_t nPDLLHandle, char* szChanId, char* szDevId);

/// Finds a channel by its serial number. `szChnlId` holds 64 bytes.
/// @return 0; 1013 none
ORVEX_API int32_t ORVEX_GetChnlIdBySn(int32_t nPDLLHandle, const char* szChnlSn, char* szChnlId);

/// Finds the first camera of that name; remote and checkpoint cameras are not searched. `szChnlID` holds 64
/// bytes.
/// @return 0; 1013 none
ORVEX_API int32_t ORVEX_GetChnlIDByChnlName(int32_t nPDLLHandle, const char* szChnlName, char* szChnlID);

/// Finds a camera (unit type 1) or alarm input (3) by its number and its device's own address and port.
/// `szCameraId` holds 64 bytes.
/// @return 0, with nothing written for any other unit type; 1013 no such device or channel
ORVEX_API int32_t ORVEX_GetCameraIdbyDevInfo(int32_t nPDLLHandle, const char* szDevIp, const int nPort,
                                             const int nChnlNum, char* szCameraId,
                                             orvex_dev_unit_type_e nUnitType);

/// Writes the multicast address of the camera `camid` into `param`, as `address:port`.
/// @return 0; 9 unknown channel
ORVEX_API int32_t ORVEX_GetCamStreamInfo(int32_t nPDLLHandle, CamStream_Tnfo_t* lpinfo);

/// @}
/// @name One device
/// @{

/// The manufacturer of the device that a channel belongs to.
/// @param nDeviceFactoryType written, in spite of its type: an orvex_device_factory_type_e; 0 for an unknown
/// device
/// @return 0; 1009 empty id; -1 not a channel id, or unknown device
ORVEX_API int32_t ORVEX_GetDeviceInfoById(int32_t nPDLLHandle, const char* szCameraId,
                                          const int32_t& nDeviceFactoryType);

/// Describes a device; nSort is left as it was.
/// @return 0; -1 unknown device
ORVEX_API int32_t ORVEX_GetDeviceInfoExById(int32_t nPDLLHandle, const char* szDevId,
                                            Device_Info_Ex_t* pDeviceInfoEx);

/// @param nDeviceType written, in spite of its type
/// @return 0; 1009 unknown device
ORVEX_API int32_t ORVEX_GetDeviceTypeByDevId(int32_t nPDLLHandle, const char* szDevId,
                                             const orvex_dev_type_e& nDeviceType);

/// Checks its arguments and writes nothing.
/// @return 0
ORVEX_API int32_t ORVEX_GetDevStreamType(int32_t nPDLLHandle, Get_Dev_StreamType_Info_t* pGetInfo);

/// @}
/// @name Asking the platform
/// These return 0; 1010 no answer in time; 1011 not sent; or the platform's result.
/// @{

/// Fetches a device's record, and adds the device to the library's copy of the tree when it is new there. The
/// record is all zero when the platform does not know the device. It is written only with the answer to this
/// call, never with another caller's: 1013, with the record left as it was, when a successful answer carried
/// none; after a failure it is to be ignored.
ORVEX_API int32_t ORVEX_GetDeviceInfoFromService(int32_t nPDLLHandle, const char* szDeviceId,
                                                 Device_Info_Ex_t* pDeviceInfoEx, int32_t nTimeout);

/// Fetches the channel ids of a site and keeps them for the calling thread's ORVEX_GetChnlIdBySiteCode.
/// @param nSiteCode a negative one gives 1009
/// @param nChnlIdCount written, in spite of its type, once the request is sent, whatever the answer: the
/// number of ids kept for the site on the calling thread. Each thread keeps the ids that answered its own
/// query, so threads that query the same site at once each get their answer; a query that fails keeps none.
ORVEX_API int32_t ORVEX_QueryChnlIdBySiteCode(int32_t nPDLLHandle, int32_t nSiteCode,
                                              const int32_t& nChnlIdCount, int32_t nTimeout);

/// Hands out the ids kept for a site, once. The array must hold as many entries as the calling thread's last
/// ORVEX_QueryChnlIdBySiteCode of that site reported; no more are written.
/// @return 0; 1009 negative code or null array; 1013 none kept
ORVEX_API int32_t ORVEX_GetChnlIdBySiteCode(int32_t nPDLLHandle, int32_t nSiteCode,
                                            ChnlIdBySiteCode_Info_t* pChnlIdInfo);

/// Fetches the address of the map server.
/// @param mapAddrInfo written, in spite of its type, on success
ORVEX_API int32_t ORVEX_GetMapAddrInfo(int32_t nPDLLHandle, const Config_Emap_Addr_Info_t& mapAddrInfo,
                                       int32_t nTimeout);

/// @}
/// @name Status notices
/// @{

/// Asks a recorder for the status of its cameras and returns at once; the statuses reach the channel-status
/// callback. The library does this by itself when a recorder comes online.
/// @param nTimeout not used
/// @return 0; 1011 not sent
ORVEX_API int32_t ORVEX_QueryNVRChnlStatus(int32_t nPDLLHandle, const char* deviceId, int32_t nTimeout);

/// Registers the callback for devices that come and go, replacing the last; null ends the delivery.
/// @return 0
ORVEX_API int32_t ORVEX_SetORVEXDeviceStatusCallback(int32_t nPDLLHandle, fORVEXDevStatusCallback pFun,
                                                     void* pUser);

/// The same for the cameras of recorders.
ORVEX_API int32_t ORVEX_SetORVEXNVRChnlStatusCallback(int32_t nPDLLHandle, fORVEXNVRChnlStatusCallback pFun,
                                                      void* pUser);

/// @}
