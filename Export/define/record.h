/// @file
/// Records of the search for recorded video, of its tags and of its locks. Times are seconds since 1970.
#pragma once

#include "real.h"

/// Where a recording is stored.
enum orvex_recsource_type_e : int32_t
{
    ORVEX_CORE_RECSOURCE_ALL = 1,
    ORVEX_CORE_RECSOURCE_DEVICE = 2,
    ORVEX_CORE_RECSOURCE_PLATFORM = 3,
};

/// Why a recording was made.
enum orvex_record_type_e : int32_t
{
    ORVEX_CORE_PB_RECORD_UNKNOWN = 0,
    ORVEX_CORE_PB_RECORD_MANUAL = 1,
    ORVEX_CORE_PB_RECORD_ALARM = 2,
    ORVEX_CORE_PB_RECORD_MOTION_DETECT = 3,
    ORVEX_CORE_PB_RECORD_VIDEO_LOST = 4,
    ORVEX_CORE_PB_RECORD_VIDEO_SHELTER = 5,
    ORVEX_CORE_PB_RECORD_TIMER = 6,
    ORVEX_CORE_PB_RECORD_ALLDAY = 7,
    ORVEX_CORE_PB_RECORD_CENTER_DISK_FULL = 36,
    ORVEX_CORE_PB_RECORD_CENTER_DISK_FAULT = 37,
};

enum orvex_operator_type_e : int32_t
{
    ORVEX_CORE_OP_ADD = 1,
    ORVEX_CORE_OP_MODIFY = 2,
    ORVEX_CORE_OP_DELETE = 3,
};

enum orvex_record_locktype_e : int32_t
{
    ORVEX_CORE_RECORD_CMD_LOCK = 1,
    ORVEX_CORE_RECORD_CMD_UNLOCK = 2,
};

/// The recordings to look for.
typedef struct tagQueryRecordInfo
{
    char szCameraId[64];
    orvex_check_right_e nRight;
    orvex_recsource_type_e nSource;
    orvex_record_type_e nRecordType;
    uint64_t uBeginTime;
    uint64_t uEndTime;
} Query_Record_Info_t;

/// One recording that a query found.
typedef struct tagSingleRecordInfo
{
    uint32_t nFileIndex; ///< Its place among the camera's records, by which it is played or saved.
    orvex_recsource_type_e nSource;
    orvex_record_type_e nRecordType;
    uint64_t uBeginTime;
    uint64_t uEndTime;
    uint64_t uLength;
} Single_Record_Info_t;

/// A page of the recordings that the last query for a camera found.
typedef struct tagRecordInfo
{
    char szCameraId[64];
    uint32_t nBegin;                     ///< The index of the first record wanted.
    uint32_t nCount;                     ///< How many records the array holds.
    uint32_t nRetCount;                  ///< Out: how many were written.
    Single_Record_Info_t* pSingleRecord; ///< The caller's array.
} Record_Info_t;

/// A tag on recorded video.
typedef struct tagTag_Info
{
    orvex_recsource_type_e source;
    uint32_t tagid; ///< Names the tag to modify or delete; receives the id that the platform answers.
    char cameraId[64];
    uint64_t tagtime;
    uint64_t endtime;
    char subject[128];
    char content[256];
    int32_t ownerid;
    uint64_t ownertime;
    char url[1024];
} Tag_Info_t;

/// The locks to look for.
typedef struct tagRecordLockQueryInfo
{
    char szCameraId[64];
    uint64_t uBeginTime;
    uint64_t uEndTime;
} Record_Lock_Query_Info_t;

/// A stretch of recorded video to lock against being overwritten, or to unlock.
typedef struct tagRecordLockOperationInfo
{
    char szCameraId[64];
    orvex_record_locktype_e nLockType;
    uint64_t uBeginTime;
    uint64_t uEndTime;
    int32_t nDBId;      ///< For unlocking: the lock's database id.
    char szReason[256]; ///< For locking.
} Record_Lock_Operation_Info_t;
