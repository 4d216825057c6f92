/// @file
/// Cruises.
///
/// To read a camera's cruises, call ORVEX_QueryCruise(), ORVEX_GetCruiseCount() and
/// ORVEX_GetPrePointCountList(), allocate the arrays to those counts, and call ORVEX_GetCruiseInfo(). The
/// last three read the list of the last successful query; an add or a delete shows in it after the next one.
#pragma once

#include "../define/cruise.h"

/// Fetches a camera's cruises from its device. A failure leaves what was fetched before; a request that could
/// not be sent waits out its time-out and gives 1010.
/// @param clientId passed on to the platform
ORVEX_API int32_t ORVEX_QueryCruise(int32_t nPDLLHandle, const char* cameraId, int32_t clientId,
                                    int32_t nTimeout);

/// Starts or stops a cruise. A request that could not be sent waits out its time-out and gives 1010.
/// @param cmd passed on to the platform
ORVEX_API int32_t ORVEX_PtzCruiseOperation(int32_t nPDLLHandle, const char* cameraId, int cruiseId, int cmd,
                                           int32_t nTimeout);

/// The number of cruises. For a camera that was never queried the result is 0 and the count stays as it is.
ORVEX_API int32_t ORVEX_GetCruiseCount(int32_t nPDLLHandle, const char* cameraId, int32_t& iCruiseCount);

/// The number of stops of each cruise. -1 for a camera that was never queried.
/// @param prePoint     the caller's array of iCruiseCount numbers; those left over stay as they are
/// @param iCruiseCount at least 1
ORVEX_API int32_t ORVEX_GetPrePointCountList(int32_t nPDLLHandle, const char* cameraId, int32_t* prePoint,
                                             int iCruiseCount);

/// Copies the cruises into the caller's arrays. With a null `pCruiseList` it only sets `iCount`.
///
/// `pCruiseList` and each `pPrePointList` must hold what the two count calls last reported for this camera
/// to the calling thread; no more than that is written.
/// @return -1 for a camera that was never queried; 1020, with nothing written, when there are more cruises or
/// stops than were reported
ORVEX_API int32_t ORVEX_GetCruiseInfo(int32_t nPDLLHandle, const char* cameraId, CruiseList_t& cruiseList);

/// Adds a cruise, or replaces the one with its id, and writes all of the camera's cruises to the device. They
/// are queried first, within the same time-out, so that the cruises that other clients saved stay; a failed
/// query is returned and nothing is written. That query also renews the list that ORVEX_GetCruiseInfo()
/// copies. `iNum` is not used: the stops are numbered from 1. A null `pPrePointList` stands for no stops,
/// whatever `iPrePointCount` says. The adds and deletes of one camera take turns from their query to their
/// write; waiting for an earlier one's write to be sent counts against the same time-out, and gives 1010,
/// with nothing sent, when it is not by then. Edits of other cameras and the other cruise functions wait for
/// no edit.
/// @return 1011 while the device's cruises could not be read whole, as a text that does not parse or whose
/// root is not "CruiseConfig", since writing them back would lose some; 1011 also when they would exceed the
/// device's 7,168 bytes, the query's answer was about another camera or a request could not be sent. Nothing
/// has been written in these cases. Only a device that sends no text, or one without any element, has no
/// cruises.
ORVEX_API int32_t ORVEX_AddCruise(int32_t nPDLLHandle, const char* cameraId,
                                  const CruiseInfo_t& struCruiseInfo, int nTimeout);

/// Deletes a cruise and writes the others to the device, querying them first as ORVEX_AddCruise() does, with
/// its results.
ORVEX_API int32_t ORVEX_DeleteCruise(int32_t nPDLLHandle, const char* cameraId, int32_t id, int nTimeout);
