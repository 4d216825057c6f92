/// @file
/// Records of the TV walls. A wall is made of screens. A bound screen is driven by a decoder; it is split
/// into equal panes or, when it is a combined screen, may hold free windows. A pane counts as a window, and
/// each window shows cameras.
#pragma once

#include "base.h"

/// A wall.
typedef struct tagTvWallInfo
{
    uint32_t nTvWallId;
    uint32_t nState; ///< as the platform gives it
    char szName[256];
} TvWall_Info_t;

/// Room for the list of walls.
typedef struct tagTvWallListInfo
{
    uint32_t nCount;            ///< in: the number of entries that the array holds
    TvWall_Info_t* pTvWallInfo; ///< the caller's array
} TvWall_List_Info_t;

/// A screen of a wall. Its rectangle is in the platform's units.
typedef struct tagTvWallScreenInfo
{
    uint32_t nScreenId;
    char szName[256];
    char szDecoderId[64]; ///< not written for an unbound screen
    float fLeft;
    float fTop;
    float fWidth;
    float fHeight;
    bool bBind;    ///< a decoder drives it
    bool bCombine; ///< it is spliced from several screens
} TvWall_Screen_Info_t;

/// Room for the screens of a wall.
typedef struct tagTvWallLayoutInfo
{
    uint32_t nTvWallId;                ///< in
    uint32_t nCount;                   ///< in: the number of entries that the array holds
    TvWall_Screen_Info_t* pScreenInfo; ///< the caller's array
} TvWall_Layout_Info_t;

/// A task stored on the platform: a named arrangement of windows and cameras.
typedef struct tagTVWallTaskInfo
{
    uint32_t nTaskId;
    char szName[64];
    char szDes[256]; ///< description
} TVWall_Task_Info_t;

/// Room for the tasks of a wall.
typedef struct tagTvWallTaskInfoList
{
    uint32_t nCount;                     ///< in: the number of entries that the array holds
    TVWall_Task_Info_t* pTvWallTaskInfo; ///< the caller's array
} TvWall_Task_Info_List_t;

/// The number of panes of a split screen.
enum tvwall_screen_split_caps : int32_t
{
    Screen_Split_1 = 1,
    Screen_Split_4 = 4,
    Screen_Split_9 = 9,
    Screen_Split_16 = 16,
};

/// Splits a screen into panes, which get the window ids from 0 on, row by row.
typedef struct tagTvWallScreenSplit
{
    uint32_t nTvWallId;
    uint32_t nScreenId;
    tvwall_screen_split_caps enSplitNum;
} TvWall_Screen_Split_t;

/// Opens a free window on a combined screen.
typedef struct tagTvWallScreenOpenWindow
{
    uint32_t nTvWallId;
    uint32_t nScreenId;
    float fLeft;
    float fTop;
    float fWidth;
    float fHeight;
    uint32_t nWindowId; ///< out
    uint32_t nZorder;   ///< out
} TvWall_Screen_Open_Window_t;

/// Gives a window a new rectangle.
typedef struct tagTvWallScreenMoveWindow
{
    uint32_t nTvWallId;
    uint32_t nScreenId;
    uint32_t nWindowId;
    float fLeft;
    float fTop;
    float fWidth;
    float fHeight;
} TvWall_Screen_Move_Window_t;

/// Raises a window above the others.
typedef struct tagTvWallScreenSetTopWindow
{
    uint32_t nTvWallId;
    uint32_t nScreenId;
    uint32_t nWindowId;
} TvWall_Screen_Set_Top_Window_t;

/// Closes a window.
typedef struct tagTvWallScreenCloseWindow
{
    uint32_t nTvWallId;
    uint32_t nScreenId;
    uint32_t nWindowId;
} TvWall_Screen_Close_Window_t;

/// Takes the cameras off a window.
typedef struct tagTvWallScreenCloseSource
{
    uint32_t nTvWallId;
    uint32_t nScreenId;
    uint32_t nWindowId; ///< 0xFFFFFFFF: every window of the screen
} TvWall_Screen_Close_Source_t;

/// Whether a window shows a picture in its picture.
enum orvex_tvwall_pip_e : int32_t
{
    ORVEX_CORE_TVWALL_GENERAL = 0,
    ORVEX_CORE_TVWALL_PIP = 1,
};

/// A picture-in-picture window. Its edges are fractions of the screen, from 0 to 1.
typedef struct tagPicInPicInfo
{
    int32_t nScreenID;
    float fLeftPercent;
    float fTopPercent;
    float fRightPercent;  ///< greater than fLeftPercent
    float fBottomPercent; ///< greater than fTopPercent
    int32_t nBigChnNum;
    int32_t nSmallChnNum;
    orvex_tvwall_pip_e enPIP;
} Pic_In_Pic_Info_t;

/// The four picture-in-picture windows of a screen.
typedef struct tagPipTvWallScreenInfo
{
    uint32_t nTvWallId;
    /// Both channel numbers of an entry lie in its own range: 0 to 15, 16 to 19, 20 to 23 and 24 to 27.
    Pic_In_Pic_Info_t picInPicInfo[4];
} Pip_TvWall_Screen_Info_t;

/// Puts a camera into a window.
typedef struct tagSetTvWallScreenWindowSource
{
    uint32_t nTvWallId;
    uint32_t nScreenId;
    uint32_t nWindowId;
    char szCameraId[64];
    orvex_stream_type_e enStreamType;
    uint64_t nStayTime; ///< dwell time, in the platform's unit
} Set_TvWall_Screen_Window_Source_t;

/// Finds the screen that an output of a decoder drives, and puts a camera there.
typedef struct tagQueryTvWallInfo
{
    char devip[64];  ///< in: the decoder's IP address
    char devid[64];  ///< not used
    long port_;      ///< in: the decoder's port
    long channel_;   ///< in: the decoder's output
    char camid[64];  ///< in: the camera
    char camgip[48]; ///< in: where the decoder reaches the camera directly; may be empty
    long camport;    ///< in: the port of that address
    long tvwallid_;  ///< out
    long screenid_;  ///< out
    long wndid_;     ///< out
    bool bgood_;     ///< out: the decoder is a device of the organisation
} QueryTvWall_Info_t;
