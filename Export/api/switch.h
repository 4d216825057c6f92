/// @file
/// The user's switch tasks, which the platform keeps as one file.
///
/// An instance works on its own copy of that file. ORVEX_QuerySwitchListEx() fetches the copy and hands the
/// list of its tasks to the calling thread for ORVEX_GetSwitchList(), the other reading functions look at the
/// copy without blocking, and an edit fetches the file, changes what it fetched and uploads all of it. For
/// the three edits:
///
/// - The fetch and the upload share one nTimeout. A failed fetch is returned, and nothing is uploaded.
/// - The edits of one instance take turns from their fetch to their upload. The wait for an earlier edit's
///   upload to be sent counts against the same nTimeout: 1010, with nothing sent, when it is not by then. The
///   reading functions, ORVEX_QuerySwitchListEx() too, wait for no edit.
/// - Only a file that is not there, or holds no element at all, counts as one without tasks. While the
///   fetched file could not be read whole, as one that does not parse or whose root is not "MonitorScheme",
///   an edit returns 1011 and uploads nothing, since the upload would lose what was not read.
/// - An edit changes the copy only once its upload is out. A refused edit changes nothing, nor does one whose
///   upload could not be sent (1011). One whose upload was sent stays in the copy whatever the platform
///   answers, 1010 included, until the next fetch, which the next edit makes.
/// - An edit keeps what other instances and clients saved before its fetch. The edits of one instance follow
///   each other; only an edit that another instance or client saves between this edit's fetch and its upload
///   is overwritten.
#pragma once

#include "../define/switch.h"

/// Adds a task of nWindowCount windows, 0 to 256. The record's windows fill them in order: further ones are
/// ignored, missing ones stay empty, and a camera without an id is passed over.
/// @param iTaskId written, in spite of its type, once the upload is out: the new task's id, also when the
/// platform then fails or does not answer
/// @return the upload's result; 1009 for a record without windows, a name that is blank or in use, and a name
/// or description that leaves no room for its terminator.
ORVEX_API int32_t ORVEX_AddSwitchEx(int32_t nPDLLHandle, const unsigned int& iTaskId, int32_t nWindowCount,
                                    const TaskInfoEx_t& struTaskInfoEx, int32_t nTimeout);

/// Replaces a task's name, description and windows. The task loses its split layout.
/// @return as ORVEX_AddSwitchEx(); 1009 also when there is no such task.
ORVEX_API int32_t ORVEX_ModifySwitchEx(int32_t nPDLLHandle, const unsigned int iTaskId, int32_t nWindowCount,
                                       const TaskInfoEx_t& struTaskInfoEx, int32_t nTimeout);

/// Deletes a task, and with it the entries that schedule it in the file's timed projects.
/// @return the upload's result; -1 when there is no such task.
ORVEX_API int32_t DelSwitch(int32_t nPDLLHandle, const unsigned int iTaskId, int32_t nTimeout);

/// Fetches the file and counts its tasks; of a damaged file, those that could be read. A failure leaves the
/// instance's copy as it was.
/// @param nSwitchTaskCount written, in spite of its type
ORVEX_API int32_t ORVEX_QuerySwitchListEx(int32_t nPDLLHandle, const int32_t& nSwitchTaskCount,
                                          int32_t nTimeout);

/// Lists by ascending id into the caller's array the tasks that the calling thread's last
/// ORVEX_QuerySwitchListEx() counted, or that its last edit left in the copy if that came later, whatever
/// other threads fetched or edited since.
/// @return 0; 1009, with nothing written, unless nCount is exactly that number of tasks, and when that call
/// failed or this thread made none.
ORVEX_API int32_t ORVEX_GetSwitchList(int32_t nPDLLHandle, Switch_Task_Info_t* pSwitchTaskInfo);

/// Reads a whole task. Without a split layout, nSplitCount is -1 and the rest of struSplitInfo is not
/// written.
/// @return 0; -1 when there is no such task, or the file gives it more windows than a task can have.
ORVEX_API int32_t QuerySwitchInfo(int32_t nPDLLHandle, const unsigned int iTaskId, TaskInfo_t* pTaskInfo);

/// Reads a task in two calls. With a null pWindowTaskInfoEx it writes only nWindowTaskInfoCount. With an
/// array of that many windows it fills the record and gives each window, also an empty one, a new array of
/// cameras, which the caller passes to ORVEX_FreeTaskChnlInfoEx().
/// @return as QuerySwitchInfo(); 1009 when nWindowTaskInfoCount is not the task's.
ORVEX_API int32_t ORVEX_QuerySwitchInfoEx(int32_t nPDLLHandle, const unsigned int iTaskId,
                                          TaskInfoEx_t* pTaskInfoEx);

/// Frees an array of cameras from ORVEX_QuerySwitchInfoEx(). Call it before the instance is destroyed.
ORVEX_API int32_t ORVEX_FreeTaskChnlInfoEx(int32_t nPDLLHandle, TaskChnlInfoEx_t* pTaskChnlInfoEx);
