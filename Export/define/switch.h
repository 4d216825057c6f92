/// @file
/// Records of the switch tasks. A task is a set of windows, each of which shows its cameras in turn.
///
/// The records whose names end in "Ex" are plain data. The others hold standard containers, so an application
/// that uses them must be built with the library's C++ standard library.
#pragma once

#include "base.h"

#include <list>
#include <string>
#include <vector>

/// One camera of a window.
typedef struct TaskChnlInfo
{
    std::string strCameraName;
    std::string strCameraId;
    int iStreamType = 0;
    int iTimeSpan = 15; ///< How long the window stays on this camera.
    int iPresetPos = 0;
    int iRotateDegree = 0;
} TaskChnlInfo_t;

/// One window of a task.
typedef struct WindowTaskInfo
{
    /// Makes the record as new.
    void RecycleInfo()
    {
        chnllist.clear();
        iIndex = -1;
    }

    std::list<TaskChnlInfo> chnllist;
    int iIndex = -1; ///< The window's position, from 0.
} WindowTaskInfo_t;

/// One cell of a split layout.
typedef struct tagCustomWnd
{
    bool bEnable;
    int nCombine;
    int x1;
    int y1;
    int x2;
    int y2;
} SmartWnd_CustomWnd_t;

/// A task's cut of the display into rows and columns.
typedef struct tagSplitInfo
{
    int nRow;
    int nCol;
    int nSplitCount;          ///< Below 1: no layout, and the other fields mean nothing.
    tagCustomWnd stuWnds[64]; ///< The layout's first cells, in order.
} SmartWnd_SplitInfo_t;

/// A whole task, with its split layout.
typedef struct TaskInfo
{
    int iTaskId = -1;
    std::string strTaskName;
    std::string strTaskDesc;
    tagSplitInfo struSplitInfo = {};
    std::vector<WindowTaskInfo> windowList;
} TaskInfo_t;

/// One camera of a window.
typedef struct TaskChnlInfoEx
{
    char szCameraName[256];
    char szCameraId[64];
    int iStreamType;
    int iTimeSpan; ///< How long the window stays on this camera.
    int iPresetPos;
    int iRotateDegree;
} TaskChnlInfoEx_t;

/// One window of a task.
typedef struct WindowTaskInfoEx
{
    int nInfoCount;
    /// nInfoCount entries. An array from ORVEX_QuerySwitchInfoEx() goes back to ORVEX_FreeTaskChnlInfoEx().
    TaskChnlInfoEx* pTaskChnlInfoEx;
} WindowTaskInfoEx_t;

/// A task without its split layout.
typedef struct TaskInfoEx
{
    int iTaskId;
    char szTaskName[64];
    char szTaskDesc[256];
    int nWindowTaskInfoCount;
    WindowTaskInfoEx* pWindowTaskInfoEx; ///< The caller's array of nWindowTaskInfoCount entries.
} TaskInfoEx_t;

/// One entry of the task list.
typedef struct tagSingleSwitchTaskInfo
{
    int nTaskId;
    char szTaskName[64];
} Single_Switch_Task_Info_t;

/// The task list.
typedef struct tagSwitchTaskInfo
{
    int32_t nCount;
    Single_Switch_Task_Info_t* pSingleTaskInfo; ///< The caller's array of nCount entries.
} Switch_Task_Info_t;
