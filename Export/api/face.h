/// @file
/// The face library and the face alarms of face-recognition devices.
///
/// `requestFlag`, `operateType` and the `len` bytes at `data` go to the device as they are; `data` may be
/// null when `len` is 0.
///
/// A block of data is fetched in two calls. The length call asks the platform, keeps the block and reports
/// its length; after an answer without data, or none in time, no block is kept and the caller's length is
/// left as it was, so set it to 0 first. The data call sends nothing and uses no argument but its buffers and
/// their length: it copies the block and forgets it, or returns -1 when none is kept or the buffer is too
/// small, in which case the block stays.
///
/// The instance keeps one block of each of the four kinds for each calling thread, whatever the camera: the
/// data call copies the block whose length its own thread was told.
#pragma once

#include "../define/base.h"

/// Changes a device's face library.
/// @return 0, or the platform's result.
ORVEX_API int32_t ORVEX_OperateFaceLib(int32_t nPDLLHandle, const char* szCameraId, long requestFlag,
                                       uint32_t operateType, const char* data, uint32_t len,
                                       int32_t nTimeout);

/// Opens a query of the face library, and gives the number of its records and its session.
/// @return 0, or the platform's result.
ORVEX_API int32_t ORVEX_QueryFaceCount(int32_t nPDLLHandle, const char* szCameraId, long requestFlag,
                                       const char* data, uint32_t len, int32_t* count, uint32_t* querySession,
                                       int32_t nTimeout);

/// The length call for `nQueryNum` records of a face query, from the one numbered `nStartIndex`.
/// @return 0, or the platform's result.
ORVEX_API int32_t ORVEX_QueryFaceDataLength(int32_t nPDLLHandle, const char* szCameraId,
                                            uint32_t nQuerySession, uint32_t nStartIndex, uint32_t nQueryNum,
                                            uint32_t* dataLength, int32_t nTimeout);

/// The data call after ORVEX_QueryFaceDataLength().
/// @param personData The caller's buffer of `dataLength` bytes, for a terminated text.
/// @param szPicServerIp The caller's buffer of 48 bytes, for the address of the server with the pictures.
/// @return 0, or -1.
ORVEX_API int32_t ORVEX_QueryFaceData(int32_t nPDLLHandle, const char* szCameraId, uint32_t nQuerySession,
                                      uint32_t nStartIndex, uint32_t nQueryNum, char* personData,
                                      uint32_t dataLength, char* szPicServerIp, int32_t nTimeout);

/// Ends a query of the face library.
/// @return 0, or the platform's result.
ORVEX_API int32_t ORVEX_StopFaceQuery(int32_t nPDLLHandle, const char* szCameraId, uint32_t nQuerySession,
                                      int32_t nTimeout);

/// Opens a query of the face alarms between two times, in seconds since 1970, and gives the number of its
/// records and its session.
/// @return 0, or the platform's result.
ORVEX_API int32_t ORVEX_QueryIvsfAlarmCount(int32_t nPDLLHandle, const char* szCameraId, long requestFlag,
                                            int64_t nStartTime, int64_t nEndTime, const char* szAddress,
                                            uint32_t nAlarmType, int* count, uint32_t* querySession,
                                            int32_t nTimeout);

/// The length call for `nQueryNum` records of a face-alarm query, from the one numbered `nStartIndex`.
/// @return 0, or the platform's result.
ORVEX_API int32_t ORVEX_QueryIvsfAlarmDataLength(int32_t nPDLLHandle, const char* szCameraId,
                                                 uint32_t nQuerySession, uint32_t nStartIndex,
                                                 uint32_t nQueryNum, uint32_t* dataLength, int32_t nTimeout);

/// The data call after ORVEX_QueryIvsfAlarmDataLength().
/// @param personData The caller's buffer of `dataLength` bytes, for a terminated text.
/// @return 0, or -1.
ORVEX_API int32_t ORVEX_QueryIvsfAlarmData(int32_t nPDLLHandle, const char* szCameraId,
                                           uint32_t nQuerySession, uint32_t nStartIndex, uint32_t nQueryNum,
                                           char* personData, uint32_t dataLength, int32_t nTimeout);

/// Ends a query of the face alarms.
/// @return 0, or the platform's result.
ORVEX_API int32_t ORVEX_StopIvsfAlarmQuery(int32_t nPDLLHandle, const char* szCameraId,
                                           uint32_t nQuerySession, int32_t nTimeout);

/// The length call for the face data that a device extracts from the `nFileLength` bytes of a picture.
/// @return 0, or the platform's result.
ORVEX_API int32_t ORVEX_ExtractFacePicDataLength(int32_t nPDLLHandle, const char* szCameraId,
                                                 long requestFlag, char* picData, uint32_t nFileLength,
                                                 uint32_t nPicWidth, uint32_t nPicHeight,
                                                 long* faceDataLength, int32_t nTimeout);

/// The data call after ORVEX_ExtractFacePicDataLength().
/// @param faceData The caller's buffer of `faceDataLength` bytes. It receives bytes, not a terminated text.
/// @return 0, or -1.
ORVEX_API int32_t ORVEX_ExtractFacePicData(int32_t nPDLLHandle, const char* szCameraId, long requestFlag,
                                           char* picData, uint32_t nFileLength, uint32_t nPicWidth,
                                           uint32_t nPicHeight, char* faceData, long faceDataLength,
                                           int32_t nTimeout);

/// The length call for the picture of the face alarm that `data` names.
/// @return 0, or the platform's result.
ORVEX_API int32_t ORVEX_GetIvsfAlarmPicLength(int32_t nPDLLHandle, const char* szCameraId, long requestFlag,
                                              const char* data, uint32_t len, long* picFullDataLength,
                                              int32_t nTimeout);

/// The data call after ORVEX_GetIvsfAlarmPicLength().
/// @param picFullData The caller's buffer of `picFullDataLength` bytes. It receives bytes, not a terminated
/// text.
/// @return 0, or -1.
ORVEX_API int32_t ORVEX_GetIvsfAlarmPic(int32_t nPDLLHandle, const char* szCameraId, long requestFlag,
                                        const char* data, uint32_t len, char* picFullData,
                                        long picFullDataLength, int32_t nTimeout);
