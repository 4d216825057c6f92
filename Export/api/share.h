/// @file
/// Remote files and video sharing.
#pragma once

#include "../define/share.h"

/// Starts the upload of a file and saves its description on the platform. The result is that of the
/// description alone, which is sent even if the upload fails; the upload's goes to the remote-file callback.
ORVEX_API int32_t ORVEX_SaveRemoteFile(int32_t nPDLLHandle, Save_File_Info stuFileInfo, int32_t nTimeout);

/// Registers the callback for the outcome of uploads.
ORVEX_API int32_t ORVEX_SetOperatorRemoteFileCallback(int32_t nPDLLHandle,
                                                      fORVEXOperatorRemoteFileCallback fun, void* pUser);

/// Shares nVideoCount videos, with a message, with the nUserCount users of pUserId.
ORVEX_API int32_t ORVEX_ShareVideo(int32_t nPDLLHandle, ShareVideoInfo* pVideoInfo, int32_t nVideoCount,
                                   int32_t* pUserId, int32_t nUserCount, const char* szMsg, int32_t nTimeout);

/// Registers the callback for videos that other users share.
ORVEX_API int32_t ORVEX_SetShareVideoCallback(int32_t nPDLLHandle, fORVEXShareVideoCallback fun, void* pUser);
