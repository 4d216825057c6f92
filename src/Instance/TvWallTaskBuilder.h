#pragma once

#include "MessageStore/TvWallRecords.h"

class CGroupData;
class TVWallMonitorScheme;

// Turns the instance's copy of a wall into the tasks that its decoders take. For a decoder that fetches its
// streams from the devices itself, the scheme also receives those devices' logins: never log its text. Each
// holds the organisation while it builds, so that a reload cannot give a camera another tree's device.

/// Adds a task with every screen, window and video source. A camera that the organisation lacks is left out.
void MakeWholeWallTask(const CGroupData& org, uint32_t nWallId, const TvWallScreens& screens,
                       TVWallMonitorScheme& scheme);

/// Adds a task with one screen, on which only the source's window is described and has a camera. Only binding
/// has a query. Gives 0; -1 for a window or camera that is not there; ORVEX_CORE_ERROR_INVALID_PARAM for a
/// decoder outside the organisation that is not told where the camera is.
int MakeSignalWindowTask(const CGroupData& org, const tagTvWallTaskScreenInfo& screen,
                         const Set_TvWall_Screen_Window_Source_t& source, TVWallMonitorScheme& scheme,
                         const tagQueryTvWallInfo* pQuery);
