/// @file
/// People counting: open a query, read it page by page, stop it.
#pragma once

#include "../define/counting.h"

/// Opens a query for a camera's counts between two times, in seconds since 1970.
/// @param nQuerySeq written, in spite of its type: the query's session.
/// @param totalCount written, in spite of its type: the number of records.
/// @param nGranularity The period of one record, as a code of the camera's.
/// @return 0, or the platform's result.
ORVEX_API int32_t ORVEX_QueryPersonCount(int32_t nPDLLHandle, const char* szCameraId,
                                         const uint32_t& nQuerySeq, const uint32_t& totalCount,
                                         uint32_t nStartTime, uint32_t nEndTime, int nGranularity,
                                         int32_t nTimeout);

/// Reads up to `nCount` records of a query, from the one numbered `nIndex`.
/// @param nPersonInfo The caller's array of `nCount` records. A longer page is cut; after a shorter one the
/// remaining records are left as they were.
/// @return 0, or the platform's result.
ORVEX_API int32_t ORVEX_QueryPersonCountBypage(int32_t nPDLLHandle, const char* szCameraId,
                                               uint32_t nQuerySeq, uint32_t nIndex, uint32_t nCount,
                                               Person_Count_Info_t* nPersonInfo, int32_t nTimeout);

/// Ends a query.
/// @return 0, or the platform's result.
ORVEX_API int32_t ORVEX_StopQueryPersonCount(int32_t nPDLLHandle, const char* szCameraId, uint32_t nQuerySeq,
                                             int32_t nTimeout);

/// Sends nothing and fills nothing. Use ORVEX_QueryPersonCount().
/// @return 0.
ORVEX_API int32_t ORVEX_GetPeopleCount(int32_t nPDLLHandle, Get_People_Count_t* pGetPCount, int32_t nTimeout);
