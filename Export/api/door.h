/// @file
/// Door control, and the document of the resources that are linked to doors.
#pragma once

#include "../define/door.h"

/// Sends a command to a door.
/// @return 0, or the platform's result.
ORVEX_API int32_t ORVEX_SetDoorCmd(int32_t nPDLLHandle, SetDoorCmd_Request_t* pRequest, int32_t nTimeout);

/// Registers the function that hears of doors opening, closing and losing their connection.
/// @return 0; ORVEX_CORE_ERROR_INVALID_PARAM for a null function.
ORVEX_API int32_t ORVEX_SetPecDoorStatusCallback(int32_t nPDLLHandle, fORVEXPecDoorStarusCallBack pFun,
                                                 void* pUser);

/// Fetches the XML document of the linked resources and keeps it for ORVEX_GetLinkResource() on the calling
/// thread. The instance keeps one document for each thread: the thread's next query replaces it, and leaves
/// none when it fails.
/// @param nLen Receives the size of the buffer that the document needs.
/// @return 0; -1 when the answer held no document; or the platform's result.
ORVEX_API int32_t ORVEX_QueryLinkResource(int32_t nPDLLHandle, uint32_t* nLen, int32_t nTimeout);

/// Copies the kept document, terminated, into the caller's buffer, and forgets it.
/// @return 0; -1 when none is kept, or when the buffer is too small, in which case the document stays;
/// ORVEX_CORE_ERROR_INVALID_PARAM for a size of 0.
ORVEX_API int32_t ORVEX_GetLinkResource(int32_t nPDLLHandle, GetLinkResource_Responce_t* pResponce);
