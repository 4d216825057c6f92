/// @file
/// The disks and disc burners of interrogation-room recorders.
#pragma once

#include "../define/prison.h"

/// Fetches the list of a recorder's disks and keeps it for ORVEX_GetDeviceDiskInfo().
/// @param nInfoCount written, in spite of its type: the number of disks.
/// @param nSequence written, in spite of its type, as soon as the request has been made: the key of the list;
/// a negative one when that was refused.
/// @return 0, or the platform's result.
ORVEX_API int32_t ORVEX_GetDeviceDiskInfoCount(int32_t nPDLLHandle, const char* szDevId,
                                               const int32_t& nInfoCount, const int32_t& nSequence,
                                               int nTimeout);

/// Copies a list of disks. That can be repeated: the instance keeps its latest 2,048 lists, and no more than
/// 16 MiB of them.
/// @param pDiskInfo Its `pDiskInfoList` must hold the `nInfoCount` entries that were reported with
/// `nSequence`, and may be null when those are 0.
/// @return 0, or ORVEX_CORE_ERROR_FOUND_FAIL when no list is kept under `nSequence`;
/// ORVEX_CORE_ERROR_ERROR_LEN, with nothing written, when the list has more entries than were reported.
ORVEX_API int32_t ORVEX_GetDeviceDiskInfo(int32_t nPDLLHandle, int32_t nSequence,
                                          Device_Disk_Info_t* pDiskInfo);

/// Gives a recorder the case data and the form's captions for the discs that it burns.
/// @return 0, or the platform's result.
ORVEX_API int32_t ORVEX_SetDevBurnerHeader(int32_t nPDLLHandle, DevBurnerInfoHeader_t* pInfoHeader,
                                           TrialFormAttrName_t* pAttrName, int nTimeout);

/// Starts, pauses, continues or stops the burning, or has the disc changed.
/// @return 0, or the platform's result.
ORVEX_API int32_t ORVEX_ControlDevBurner(int32_t nPDLLHandle,
                                         Control_Dev_Burner_Request_t* pControlDevBurnerRequest,
                                         int32_t nTimeout);

/// Asks for the state of one burner. The caller's response record is filled on success only.
/// @return 0, or the platform's result.
ORVEX_API int32_t ORVEX_GetDevBurnerCDState(int32_t nPDLLHandle,
                                            Dev_Burner_CDState_Request_t* pDevBurnerCDStateRequest,
                                            Dev_Burner_CDState_Reponse_t* pDevBurnerCDStateResponse,
                                            int32_t nTimeout);
