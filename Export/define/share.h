/// @file
/// Types of remote files and video sharing.
#pragma once

#include "base.h"

/// What was done with a remote file.
enum orvex_operator_remote_file_type_e : int32_t
{
    OP_ROMOTE_FILE_TYPE_DOWN = 1,
    OP_ROMOTE_FILE_TYPE_UP = 2,
    OP_ROMOTE_FILE_TYPE_DELETE = 3,
};

/// A file to upload, and the case that it belongs to.
typedef struct tagSaveFileInfo
{
    char szCaseCode[64];
    char szCaseName[64];
    char szStartData[128];
    char szEndData[128];
    char szCaseAddr[256];
    char szCaseMemo[256];
    char szFilePath[512]; ///< Where the server keeps it.
    char szFileMemo[512];
    char szGpsX[50];
    char szGpsY[50];
    int32_t nFileType; ///< 1 for a picture, 2 for a video. Any other kind uses none of the next five fields.
    char szImageType[32];
    int32_t nImageWidth;
    int32_t nImageHeigth;
    char szVideoFlowType[32];
    char szVideoEncode[32];
    char szLocalPath[512]; ///< The file to upload.
} Save_File_Info;

/// A live or recorded video that one user shows another.
struct ShareVideoInfo
{
    char szCameraId[64];
    int32_t nType;
    int32_t nSubStream;
    int32_t nIsMobile;
    uint64_t nPlanId;
    uint64_t nPlaybacktime;
};

/// Receives the outcome of an upload, on the worker thread. opType is always ::OP_ROMOTE_FILE_TYPE_UP. The
/// texts are valid during the call.
typedef int32_t (*fORVEXOperatorRemoteFileCallback)(int32_t nPDLLHandle, char* szLocalPath, char* szUrl,
                                                    orvex_operator_remote_file_type_e opType, int32_t nResult,
                                                    void* pUserParam);

/// Another user shares videos with this one. On the worker thread; the array, which is null when nVideoCount
/// is 0, and the texts are valid during the call.
typedef int32_t (*fORVEXShareVideoCallback)(int32_t nPDLLHandle, ShareVideoInfo* pVideoInfo,
                                            int32_t nVideoCount, const char* szMsg, int32_t nSrcUserId,
                                            const char* szSrcUserName, void* pUserParam);
