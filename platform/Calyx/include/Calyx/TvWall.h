#pragma once

#include <Calyx/FuncBase.h>

#include <cstdint>

namespace Orvex {

enum orvex_tvwall_control_e : int
{
    TVWALL_PLAN_TASK = 0,       ///< put a task on a decoder
    TVWALL_ONESCREEN_SHOW = 1,  ///< show a source in one window
    TVWALL_ONESCREEN_CLOSE = 2, ///< take the sources off a window
    TVWALL_SCREEN_SPLIT = 3,
    TVWALL_WINDOW_OPEN = 4,
    TVWALL_WINDOW_CLOSE = 5,
    TVWALL_WINDOW_MOVING = 6,
    TVWALL_WINDOW_ZCONTROL = 7,
    TVWALL_ONESCREEN_CLEAR = 12,
};

struct screenPos
{
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

/// An order to one decoder.
struct tagTvWallControl
{
    orvex_tvwall_control_e controlType = TVWALL_PLAN_TASK;
    char matrixId[32] = {};  ///< the decoder
    uint32_t tvIndex = 0;    ///< a combined screen's id, or the decoder's output for a normal screen
    uint32_t subTvIndex = 0; ///< the window
    uint32_t tvType = 0;     ///< 1 for a combined screen, 0 for a normal one
    uint32_t splitNum = 0;
    char* taskData = nullptr; ///< the caller's; it may hold device logins
    uint32_t taskLen = 0;     ///< counts the terminator
    screenPos scrPos;
    uint32_t tvWallDBId = 0;
    uint32_t tvWallVersion = 0;
    uint32_t screenId = 0;
    int32_t zoder = 0;
    int32_t subWindNo = 0;
};

enum orvex_tvwall_pip_e : int
{
    TVWALL_GENERAL = 0,
    TVWALL_PIP = 1,
};

/// The edges are on a scale of 0 to 8192.
struct PicInPicInfo
{
    int32_t nScreenID = 0;
    int32_t nLeft = 0;
    int32_t nTop = 0;
    int32_t nRight = 0;
    int32_t nBottom = 0;
    int32_t nBigChnNum = 0;
    int32_t nSmallChnNum = 0;
    orvex_tvwall_pip_e enPIP = TVWALL_GENERAL;
};

struct tagPIPTvWallControl
{
    char matrixId[32] = {};
    PicInPicInfo picInPicInfo[4];
};

struct tagTvWallListInfo
{
    uint32_t id = 0;
    char name[256] = {};
    char coding[64] = {};
    uint32_t state = 0;
    uint32_t right = 0;
    uint32_t version = 0;
};

struct GetTvWallListMsg : ORVEXCBMessage
{
    int nCount = 0;
    const tagTvWallListInfo* pList = nullptr;
};

struct GetTvWallInfoMsg : ORVEXCBMessage
{
    const char* pLayout = nullptr; ///< XML
    int nLength = 0;               ///< counts the terminator
};

struct tagTvWallSchemeEntry
{
    uint32_t id = 0;
    char name[64] = {};
    char description[256] = {};
};

struct GetTvWallSchemeListMsg : ORVEXCBMessage
{
    int nCount = 0;
    const tagTvWallSchemeEntry* pList = nullptr;
};

/// The kind of information about a stored task that is its XML text.
constexpr uint32_t TVWALL_SCHEME_TEXT = 1;

struct GetTvWallSchemeInfoMsg : ORVEXCBMessage
{
    uint32_t nKind = 0; ///< as requested
    const char* pText = nullptr;
};

/// TV walls. A control is read during the call only, and its answer is a bare acknowledgement.
class IORVEXTvWall : public IORVEXFuncBase
{
public:
    virtual int GetTvWallList() = 0;
    virtual int GetTvWallInfo(uint32_t nWallId, uint32_t nVersion) = 0;
    virtual int GetTvWallSchemeList(uint32_t nWallId) = 0;
    virtual int GetTvWallSchemeInfo(uint32_t nWallId, uint32_t nKind, char* pBuffer, uint32_t nTaskId) = 0;
    virtual int MapToTvWall(const tagTvWallControl& control) = 0;
    virtual int PipMapToTvWall(const tagPIPTvWallControl& control) = 0;
};

} // namespace Orvex
