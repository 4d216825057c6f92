/// @file
/// Records of the playback and download of recorded video. Times are seconds since 1970.
#pragma once

#include "record.h"

enum orvex_pb_mode_e : int32_t
{
    ORVEX_CORE_PB_MODE_NORMAL = 1,   ///< At the speed of play.
    ORVEX_CORE_PB_MODE_DOWNLOAD = 2, ///< As fast as the platform can send.
};

/// A playback speed in eighths of normal speed, but for ::ORVEX_CORE_PB_SLOW16, which is one sixteenth.
enum orvex_playback_speed_e : int32_t
{
    ORVEX_CORE_PB_SLOW16 = 0,
    ORVEX_CORE_PB_SLOW8 = 1,
    ORVEX_CORE_PB_SLOW4 = 2,
    ORVEX_CORE_PB_SLOW2 = 4,
    ORVEX_CORE_PB_NORMAL = 8,
    ORVEX_CORE_PB_FAST2 = 16,
    ORVEX_CORE_PB_FAST4 = 32,
    ORVEX_CORE_PB_FAST8 = 64,
    ORVEX_CORE_PB_FAST16 = 128,
};

/// A stretch of time to play or save.
typedef struct tagGetRecordStreamTimeInfo
{
    char szCameraId[64];
    orvex_check_right_e nRight;
    orvex_pb_mode_e nMode;
    orvex_recsource_type_e nSource;
    uint64_t uBeginTime;
    uint64_t uEndTime;
    int32_t nTrackID; ///< An orvex_trackid_type_e, or 0.
} Get_RecordStream_Time_Info_t;

/// A recording that the last query for the camera found, and the stretch of it to play or save.
typedef struct tagGetRecordStreamFileInfo
{
    char szCameraId[64];
    orvex_check_right_e nRight;
    orvex_pb_mode_e nMode;
    uint32_t nFileIndex; ///< As ORVEX_GetRecordInfo() gave it.
    uint64_t uBeginTime;
    uint64_t uEndTime;
} Get_RecordStream_File_Info_t;

/// The address of a stretch of recorded video, for a player of the application's own.
typedef struct tagGetRecordStreamUrlTimeInfo
{
    char szCameraId[64];
    orvex_recsource_type_e nSource;
    uint64_t uBeginTime;
    uint64_t uEndTime;
    char szUrl[1024];    ///< Out.
    uint32_t nSessionId; ///< Out.
    int32_t nToken;      ///< Out.
} Get_RecordStreamUrl_Time_Info_t;

/// A save has reached its end and the file is complete. The application still closes the playback, and may do
/// so here. Runs on a thread of the platform client, possibly before the save call has returned; when the
/// whole recording came before the platform accepted the save, it runs on the thread of the save call, just
/// before that returns. The callbacks of different saves may run at the same time.
typedef int32_t (*fSaveRecordFinishedCallback)(int32_t nPDLLHandle, int32_t nPlaybackSeq, void* pUserParam);
