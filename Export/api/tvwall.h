/// @file
/// TV walls: their layouts, the windows on their screens, the cameras in those, and stored tasks.
///
/// The instance keeps a copy of each wall whose layout was fetched, and addresses decoders by it: fetch the
/// layout before changing a wall. Fetching it again forgets the windows and cameras set since. Cameras and
/// decoders are looked up in the organisation tree, which must be loaded first.
///
/// Where a function sends several requests, nTimeout holds for each of them, unless its text says that they
/// share it, as those of ORVEX_MapTaskToTvWall() and ORVEX_ClearTvWallScreen() do.
#pragma once

#include "../define/tvwall.h"

/// Fetches the list of walls and gives their number.
ORVEX_API int32_t ORVEX_GetTvWallListCount(int32_t nPDLLHandle, uint32_t* nCount, int32_t nTimeout);

/// The same as ORVEX_GetTvWallListCount.
/// @param nCount written, in spite of its type, so it must be a variable that is not const
ORVEX_API int32_t ORVEX_QueryTvWallList(int32_t nPDLLHandle, const uint32_t& nCount, int32_t nTimeout);

/// Copies the walls last fetched, as many as the record's nCount allows. nCount is not changed.
ORVEX_API int32_t ORVEX_GetTvWallList(int32_t nPDLLHandle, TvWall_List_Info_t* pTvWallListInfo);

/// Fetches the layout of a wall and gives the number of its screens.
/// @return ORVEX_RET_SERIALIZE_XML_FAILED when the answer is no layout, ORVEX_CORE_ERROR_FOUND_FAIL when it
/// is not that of this wall.
ORVEX_API int32_t ORVEX_GetTvWallLayoutCount(int32_t nPDLLHandle, int32_t nTvWallId, uint32_t* nCount,
                                             int32_t nTimeout);

/// The same as ORVEX_GetTvWallLayoutCount.
/// @param nCount written, in spite of its type, so it must be a variable that is not const
ORVEX_API int32_t ORVEX_QueryTvWallLayout(int32_t nPDLLHandle, int32_t nTvWallId, const uint32_t& nCount,
                                          int32_t nTimeout);

/// Copies the screens of a wall, the bound ones first, as many as the record's nCount allows. nCount is not
/// changed. A screen that two decoders drive comes twice.
/// @return ORVEX_CORE_ERROR_FOUND_FAIL when the wall's layout has not been fetched.
ORVEX_API int32_t ORVEX_GetTvWallLayout(int32_t nPDLLHandle, TvWall_Layout_Info_t* pTvWallLayoutInfo);

/// Asks for the number of tasks stored for a wall.
ORVEX_API int32_t ORVEX_GetTvWallTaskListCount(int32_t nPDLLHandle, uint32_t nTVWallId, uint32_t* nCount,
                                               int32_t nTimeout);

/// Asks for the tasks of a wall anew and copies as many as the record's nCount allows. nCount is not changed.
ORVEX_API int32_t ORVEX_GetTvWallTaskList(int32_t nPDLLHandle, uint32_t nTVWallId,
                                          TvWall_Task_Info_List_t* pTVWallTaskInfoList, int32_t nTimeout);

/// Fetches the XML text of a stored task and gives its length, without a terminator. The instance keeps one
/// such text for each calling thread, until ORVEX_GetTvWallTaskInfoStr on that thread takes it or this
/// function is called there again, which keeps none when it fails.
/// @return ORVEX_CORE_ERROR_FOUND_FAIL when the answer brought no text.
ORVEX_API int32_t ORVEX_GetTvWallTaskInfoLen(int32_t nPDLLHandle, uint32_t nTVWallId, uint32_t nTaskId,
                                             uint32_t* pTaskInfoLen, int32_t nTimeout);

/// Takes the kept task text, which may hold device logins: writes nTaskInfoLen bytes and no terminator.
/// @return ORVEX_CORE_ERROR_FOUND_FAIL when none is kept; ORVEX_CORE_ERROR_INVALID_PARAM, and the text stays,
/// when nTaskInfoLen is not exactly its length.
ORVEX_API int32_t ORVEX_GetTvWallTaskInfoStr(int32_t nPDLLHandle, char* szTaskInfoBuf, uint32_t nTaskInfoLen);

/// Splits a screen into empty panes, in place of its windows.
/// @return ORVEX_CORE_ERROR_INVALID_PARAM for a screen that is unknown or unbound, and for a combined screen
/// whose decoder is not a device of type ORVEX_DEV_TYPE_NVD.
ORVEX_API int32_t ORVEX_SetTvWallScreenSplit(int32_t nPDLLHandle, TvWall_Screen_Split_t* pSplitInfo,
                                             int32_t nTimeout);

/// Opens a window on a combined screen and gives its id and z-order. The panes of a split are forgotten once
/// the request is sent, also when the platform then refuses.
/// @return ORVEX_CORE_ERROR_OPENWINDOW_FAIL for a screen that is unknown, unbound or has 64 windows;
/// ORVEX_CORE_ERROR_OPENWINDOW_NOT_BIGSCREEN for one that is not combined.
ORVEX_API int32_t ORVEX_TvWallScreenOpenWindow(int32_t nPDLLHandle,
                                               TvWall_Screen_Open_Window_t* pOpenWindowInfo,
                                               int32_t nTimeout);

/// Moves and resizes a window.
/// @return ORVEX_CORE_ERROR_INVALID_PARAM for a screen that is unknown or unbound.
ORVEX_API int32_t ORVEX_TvWallScreenMoveWindow(int32_t nPDLLHandle,
                                               TvWall_Screen_Move_Window_t* pMoveWindowInfo,
                                               int32_t nTimeout);

/// Raises a window above the others.
/// @return ORVEX_CORE_ERROR_INVALID_PARAM for a screen that is unknown or unbound.
ORVEX_API int32_t ORVEX_TvWallScreenSetTopWindow(int32_t nPDLLHandle,
                                                 TvWall_Screen_Set_Top_Window_t* pTopWindowInfo,
                                                 int32_t nTimeout);

/// Closes a window.
/// @return ORVEX_CORE_ERROR_INVALID_PARAM for a screen that is unknown or unbound.
ORVEX_API int32_t ORVEX_TvWallScreenColseWindow(int32_t nPDLLHandle,
                                                TvWall_Screen_Close_Window_t* pCloseWindowInfo,
                                                int32_t nTimeout);

/// Takes the cameras off one window of a screen, or off all.
/// @return ORVEX_CORE_ERROR_INVALID_PARAM for a screen that is unknown or unbound; -1 for a window id beyond
/// the screen's windows.
ORVEX_API int32_t ORVEX_CloseTvWallScreenWindowSource(int32_t nPDLLHandle,
                                                      TvWall_Screen_Close_Source_t* pCloseSourceInfo,
                                                      int32_t nTimeout);

/// Adds four picture-in-picture windows, with the ids 0 to 3, to a screen. The windows that it had stay in
/// the instance's copy, those of an earlier call too, until the screen is split or cleared.
/// @return ORVEX_CORE_ERROR_INVALID_PARAM for an invalid entry and for a screen that is unknown or unbound.
ORVEX_API int32_t ORVEX_SetPipTvWallScreen(int32_t nPDLLHandle, Pip_TvWall_Screen_Info_t* pPipTvWallInfo,
                                           int32_t nScreenId, int32_t nTimeout);

/// Puts a camera into a window that a split or an open has made. When the platform refuses or does not
/// answer, the instance's copy of the window no longer has this camera, even if it had before; a call that
/// fails before its request is sent leaves the copy as it was.
/// @return ORVEX_CORE_ERROR_FOUND_FAIL for an unknown wall or window, ORVEX_CORE_ERROR_INVALID_PARAM for an
/// unknown screen, ORVEX_CORE_ERROR_SERIES for an unknown camera.
ORVEX_API int32_t ORVEX_SetTvWallScreenWindowSource(int32_t nPDLLHandle,
                                                    Set_TvWall_Screen_Window_Source_t* pWindowSourceInfo,
                                                    int32_t nTimeout);

/// Finds the screen that an output of a decoder drives, among the listed walls whose layout was fetched, and
/// puts the camera's main stream into its window 0, which may take 10 seconds. Only the search is reported.
/// @return 0, also for a decoder that the organisation does not have (bgood_ is false then);
/// ORVEX_CORE_ERROR_FOUND_FAIL when it drives no such screen.
ORVEX_API int32_t BindTvWallInfo(int32_t nPDLLHandle, tagQueryTvWallInfo* pQueryInfo);

/// Fetches a stored task and sends each of its decoders its part, in the order of their ids, until one fails;
/// the fetch and the decoders' answers share the one nTimeout.
/// @return ORVEX_RET_SERIALIZE_XML_FAILED for a task that cannot be read or names no decoder;
/// ORVEX_CORE_ERROR_FOUND_FAIL when the answer brought no text.
ORVEX_API int32_t ORVEX_MapTaskToTvWall(int32_t nPDLLHandle, uint32_t nTVWallId, uint32_t nTaskId,
                                        int32_t nTimeout);

/// Clears every screen of a wall, decoder by decoder until one fails, all within the one nTimeout. Once a
/// decoder's request is sent, the instance forgets the windows and cameras of that decoder's screens,
/// whatever the answer; the decoders that were sent nothing, because the call failed first, keep theirs.
/// Once all have succeeded, the instance forgets those of every screen of the wall. Each decoder gets its
/// screens, however long its id.
/// @return ORVEX_CORE_ERROR_SERIES when the wall's layout has not been fetched.
ORVEX_API int32_t ORVEX_ClearTvWallScreen(int32_t nPDLLHandle, int32_t nTvWallId, int32_t nTimeout);

/// The same for the screens of one decoder.
/// @return ORVEX_CORE_ERROR_FOUND_FAIL when no screen of the wall has this decoder.
ORVEX_API int32_t ORVEX_ClearTvWallScreenByDecodeId(int32_t nPDLLHandle, int32_t nTvWallId,
                                                    const char* szDecodeId, int32_t nTimeout);

/// The same for one screen.
/// @return ORVEX_CORE_ERROR_INVALID_PARAM for an unknown screen; ORVEX_RET_SERIALIZE_PDU_FAILED when the
/// request could not be sent, which leaves the instance's copy of the screen as it was.
ORVEX_API int32_t ORVEX_ClearSingleScreen(int32_t nPDLLHandle, uint32_t nTvWallId, uint32_t nScreenId,
                                          int32_t nTimeout);
