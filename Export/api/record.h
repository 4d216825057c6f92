/// @file
/// Finding, tagging and locking recorded video.
///
/// Besides the codes named, each function returns 0, 1008 for an unknown handle, 1009 for a null pointer,
/// 1010 when no answer comes in `nTimeout` milliseconds, 1011 when the request cannot be sent, or the
/// platform's result.
#pragma once

#include "../define/record.h"

/// Finds a camera's recordings and keeps up to 5,000 of them in the instance, for ORVEX_GetRecordInfo() and
/// for playing by file, until the next query for that camera or the logout. `nTimeout` covers all the pages
/// of the platform's answer. A failed query keeps nothing.
ORVEX_API int32_t ORVEX_QueryRecord(int32_t nPDLLHandle, Query_Record_Info_t* pQueryInfo,
                                    int32_t& nRecordCount, int32_t nTimeout);

/// Like ORVEX_QueryRecord(), for the recordings of one stream: 1 the main one, 2 the sub stream, 0 all.
ORVEX_API int32_t ORVEX_QueryRecordByStreamType(int32_t nPDLLHandle, Query_Record_Info_t* pQueryInfo,
                                                orvex_stream_type_e nStreamType, int32_t& nRecordCount,
                                                int32_t nTimeout);

/// Finds the recordings of an alarm. They are kept with the alarm id in place of a camera id.
ORVEX_API int32_t ORVEX_QueryAlarmRecord(int32_t nPDLLHandle, const char* szAlarmId, int32_t& nRecordCount,
                                         int32_t nTimeout);

/// Asks which days of the month around the time `Date` have recordings. The platform's text goes into the
/// caller's `days`, which holds 128 bytes, and its length without the terminator into `*LengthofDays`.
ORVEX_API int32_t ORVEX_QueryRecordDaysofTheMonth(int32_t nPDLLHandle, const char* cameraId,
                                                  orvex_recsource_type_e source,
                                                  orvex_record_type_e recordType, uint64_t Date, char* days,
                                                  int32_t* LengthofDays, int32_t nTimeout);

/// Copies a page of the kept recordings into the caller's array. Sends nothing. 1013 when nothing is kept for
/// the camera.
ORVEX_API int32_t ORVEX_GetRecordInfo(int32_t nPDLLHandle, Record_Info_t* pRecords);

/// Looks one recording up by its file id. The caller's `szCameraId` holds 64 bytes and `szFilePath` 1024.
/// 1013 when the platform has no such file.
ORVEX_API int32_t ORVEX_QueryRecordByFileId(int32_t nPDLLHandle, const char* szFileId, char* szCameraId,
                                            uint64_t& begTime, uint64_t& endTime, char* szFilePath,
                                            int32_t nTimeout);

/// Adds, modifies or deletes a tag. On success `tagid` receives the id that the platform answered.
ORVEX_API int32_t ORVEX_OperatorTagInfo(int32_t nPDLLHandle, Tag_Info_t* pTagInfo,
                                        orvex_operator_type_e operation, int32_t nTimeout);

/// Asks for the locks on a camera's recordings, keeps the JSON answer for the calling thread and writes its
/// length, without the terminator, to `*pInfoLen`. A query that fails keeps none.
ORVEX_API int32_t ORVEX_QueryRecordLock(int32_t nPDLLHandle, Record_Lock_Query_Info_t* pQueryInfo,
                                        int32_t* pInfoLen, int32_t nTimeout);

/// Copies the answer of the calling thread's last ORVEX_QueryRecordLock() into the caller's buffer, which
/// holds `nInfoLen` + 1 bytes. 1009 for a negative length; 1020 when `nInfoLen` is not that answer's length,
/// or when that query failed or this thread made none.
ORVEX_API int32_t ORVEX_GetRecordLockInfo(int32_t nPDLLHandle, char* pRecordLockInfo, int32_t nInfoLen);

/// Locks or unlocks recorded video. 1009 for an unknown lock type; 1009002 when the server declines.
ORVEX_API int32_t ORVEX_RecordLockOperation(int32_t nPDLLHandle, Record_Lock_Operation_Info_t* pOperationInfo,
                                            int32_t nTimeout);
