/// @file
/// Records of live video, and what it shares with playback: tracks and stream conversion.
#pragma once

#include "base.h"

/// Kept in the records for compatibility; the platform always checks the user's rights.
enum orvex_check_right_e : int32_t
{
    ORVEX_CORE_CHECK_RIGHT = 0,
    ORVEX_CORE_NOT_CHECK_RIGHT = 1,
};

/// What a stream carries.
enum orvex_media_type_e : int32_t
{
    ORVEX_CORE_MEDIATYPE_VIDEO = 1,
    ORVEX_CORE_MEDIATYPE_AUDIO = 2,
    ORVEX_CORE_MEDIATYPE_ALL = 3,
};

/// The form in which the platform is asked to send a stream. Any other number leaves the choice to it.
enum orvex_trackid_type_e : int32_t
{
    ORVEX_CORE_TRACKIDTYPE_RTP = 101,
    ORVEX_CORE_TRACKIDTYPE_PS = 501,
    ORVEX_CORE_TRACKIDTYPE_ORIG = 601,
    ORVEX_CORE_TRACKIDTYPE_KX = 701,
    ORVEX_CORE_TRACKIDTYPE_KXSTD = 801,
    ORVEX_CORE_TRACKIDTYPE_TS = 901,
};

enum orvex_videocodec_type_e : int32_t
{
    ORVEX_CORE_VIDEOCODEC_H264 = 1,
    ORVEX_CORE_VIDEOCODEC_MPEG4 = 2,
    ORVEX_CORE_VIDEOCODEC_JPEG = 3,
};

enum orvex_resolution_type_e : int32_t
{
    ORVEX_CORE_RESOLUTION_1080P = 1,
    ORVEX_CORE_RESOLUTION_130M = 2,
    ORVEX_CORE_RESOLUTION_720P = 3,
    ORVEX_CORE_RESOLUTION_D1 = 4,
    ORVEX_CORE_RESOLUTION_CIF = 5,
    ORVEX_CORE_RESOLUTION_QCIF = 6,
    ORVEX_CORE_RESOLUTION_VGA = 7,
    ORVEX_CORE_RESOLUTION_QVGA = 8,
};

enum orvex_video_locktype_e : int32_t
{
    ORVEX_CORE_VIDEO_CMD_LOCK = 1,
    ORVEX_CORE_VIDEO_CMD_UNLOCK_ONE = 2,
};

/// The container that a stream is put into; picture and sound themselves are never transcoded. Every type can
/// go to a callback or into a file. MP4 and MOV are fragmented when they go to a callback.
enum orvex_stream_convertor_type_e : int32_t
{
    ORVEX_CORE_FX_NONE = -1, ///< The platform's stream, unchanged.
    ORVEX_CORE_FX_TS = 0,
    ORVEX_CORE_FX_PS = 1,
    ORVEX_CORE_FX_RTP = 2,
    ORVEX_CORE_FX_MP4_FILE = 3,
    ORVEX_CORE_FX_PS_FORM2 = 4,
    ORVEX_CORE_FX_PS_FORM3 = 5,
    ORVEX_CORE_FX_FLV_FILE = 6,
    ORVEX_CORE_FX_ASF_FILE = 7,
    ORVEX_CORE_FX_ASF_STREAM = 8,
    ORVEX_CORE_FX_FLV_STREAM = 9,
    ORVEX_CORE_FX_MP4_NOSEEK = 10, ///< Fragmented MP4.
    ORVEX_CORE_FX_VXF_FILE = 11,   ///< The platform's stream, unchanged.
    ORVEX_CORE_FX_VXF_STREAM = 12, ///< The platform's stream, unchanged.
    ORVEX_CORE_FX_AVI_FILE = 13,
    ORVEX_CORE_FX_AVI_STREAM = 14,
    ORVEX_CORE_FX_TS_NEW = 15,
    ORVEX_CORE_FX_PS_NEW = 16,
    ORVEX_CORE_FX_MOV = 17,
    ORVEX_CORE_FX_MP464 = 18,
    ORVEX_CORE_FX_MOV64 = 19,
    ORVEX_CORE_FX_WAV_FILE = 20, ///< The sound alone.
    ORVEX_CORE_FX_KXPS = 21,
    ORVEX_CORE_FX_KXPS_STREAM = 22,
    ORVEX_CORE_FX_PS_FORM4 = 23,
    ORVEX_CORE_FX_TS_FORM2 = 24,
    ORVEX_CORE_FX_RAW = 25, ///< Bare frames, one per callback.
};

/// A stream converter.
typedef struct FX_CONVERTER* FXHANDLE;

/// The state of one converted or saved stream. The library keeps it; no function takes or returns one.
typedef struct tagFluviaInfo
{
    void* pDLLOrvex;         ///< The owner.
    fMediaDataCallback pFun; ///< Null while saving into a file.
    FXHANDLE hFXHandle;
    int32_t nSeq;
    int32_t nMediaType; ///< This and the next two: of the block that was fed last.
    char szNodeId[64];
    int32_t paramVal;
} Stream_Convertor_Info_t;

/// The live stream to open.
typedef struct tagGetRealStreamInfo
{
    char szCameraId[64];
    orvex_check_right_e nRight;
    orvex_stream_type_e nStreamType;
    orvex_media_type_e nMediaType;
    orvex_trans_type_e nTransType;
    int32_t nTrackID; ///< An orvex_trackid_type_e, or 0.
} Get_RealStream_Info_t;
static_assert(sizeof(Get_RealStream_Info_t) == 84, "the record's size is part of the interface");

/// The address of a live stream, for a player of the application's own.
typedef struct tagGetRealStreamUrlInfo
{
    char szCameraId[64];
    orvex_stream_type_e nStreamType;
    orvex_media_type_e nMediaType;
    orvex_trans_type_e nTransType;
    char szUrl[1024]; ///< Out.
    int32_t nToken;   ///< Out.
    int32_t nTrackId; ///< Out.
} Get_RealStreamUrl_Info_t;

/// The address of a live stream for a player outside the platform, which may transcode it on the way.
typedef struct tagGetExternalRealStreamUrlInfo
{
    char szCameraId[64];
    orvex_stream_type_e nStreamType;
    orvex_media_type_e nMediaType;
    orvex_trans_type_e nTransType;
    orvex_trackid_type_e nTrackId;
    bool bUsedVCS;                          ///< Whether the platform transcodes, as the next four say.
    orvex_videocodec_type_e nVcsVideocodec; ///< Not used: H.264 is always asked for.
    orvex_resolution_type_e nVcsResolution;
    uint32_t nVcsfps;
    uint32_t nVcsbps;
    char szUrl[1024]; ///< Out.
} Get_ExternalRealStreamUrl_Info_t;

/// The platform lost the stream `nSeq`; `nPlayMode` is 1 for live video and 2 for playback. The application
/// still closes the stream, and may do so here. Runs on the instance's worker thread.
typedef int32_t (*fVideoRTSPDisConnectCallback)(int32_t nPDLLHandle, int nSeq, int nPlayMode,
                                                void* pUserParam);
