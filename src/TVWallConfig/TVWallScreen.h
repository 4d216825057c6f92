#pragma once

#include "TVWallConfig/LayoutMap.h"

#include <cstdint>
#include <string>

/// Every value but SCREEN_TYPE_NORMAL, listed or not, makes a combined ("big") screen.
enum SCREEN_TYPE : int32_t
{
    SCREEN_TYPE_UNKNOW = 0,
    SCREEN_TYPE_COMBIN_CTRL = 1,
    SCREEN_TYPE_NORMAL = 2,
    SCREEN_TYPE_COMBIN_MATRIX = 3,
    SCREEN_TYPE_COMBIN_NVD = 4,
};

struct TVWallScreenSubTVInfo
{
    int32_t id = 0;
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

struct TVWallScreenInfo
{
    int32_t id = 0;
    std::string screenName;
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    std::string code; ///< of the device that drives the screen, or of two joined by a comma; empty for none
    int32_t unit = 0;
    int32_t seq = 0;        ///< the screen's number on its decoder unit
    int32_t type = 0;       ///< a SCREEN_TYPE
    int32_t deviceType = 0; ///< a TVWALL_DEVICE_TYPE

    // Carried from reading to writing, and not interpreted.
    int32_t screenAlarmWall = 0;
    int32_t screenSeq = 0;
    std::string sn;
    int32_t splitCapability = 0;
    bool isChildrenDecoder = false;
    std::string alarmLevel;
    std::string screenOrgcode;
    std::string businessType;
    int32_t alarmMajorTypeId = 0;
};

/// A pane of a screen.
class TVWallScreenSubTV
{
public:
    int setTVWallScreenSubTVInfo(const TVWallScreenSubTVInfo& info);
    int getTVWallScreenSubTVInfo(TVWallScreenSubTVInfo& info) const;
    const TVWallScreenSubTVInfo& info() const { return _info; }

    std::unique_ptr<TVWallScreenSubTV> clone() const { return std::make_unique<TVWallScreenSubTV>(*this); }

private:
    TVWallScreenSubTVInfo _info;
};

class TVWallScreen;
using SCREEN_MAP = LayoutMap<int, TVWallScreen>;
using SUBTV_MAP = LayoutMap<int, TVWallScreenSubTV>;

/// A screen of a wall, with the screens nested in it and its panes. See LayoutMap for who owns what.
class TVWallScreen
{
public:
    int setTVWallScreenInfo(const TVWallScreenInfo& info);
    int getTVWallScreenInfo(TVWallScreenInfo& info) const;
    const TVWallScreenInfo& info() const { return _info; }
    int getID() const { return _info.id; }

    int addTVWallScreen(int id, std::unique_ptr<TVWallScreen>&& pScreen);
    std::unique_ptr<TVWallScreen> getTVWallScreen(int id) const { return _screenMap.Get(id); }
    std::unique_ptr<TVWallScreen> firstTVWallScreen() { return _screenMap.First(); }
    std::unique_ptr<TVWallScreen> nextTVWallScreen() { return _screenMap.Next(); }
    const SCREEN_MAP& screens() const { return _screenMap; }

    int addTVWallScreenSubTV(int id, std::unique_ptr<TVWallScreenSubTV>&& pPane);
    std::unique_ptr<TVWallScreenSubTV> getTVWallScreenSubTV(int id) const { return _screenSubTVMap.Get(id); }
    std::unique_ptr<TVWallScreenSubTV> firstTVWallScreenSubTV() { return _screenSubTVMap.First(); }
    std::unique_ptr<TVWallScreenSubTV> nextTVWallScreenSubTV() { return _screenSubTVMap.Next(); }
    const SUBTV_MAP& panes() const { return _screenSubTVMap; }

    /// Drops the nested screens and the panes; the info stays.
    void clear();
    std::unique_ptr<TVWallScreen> clone() const;

private:
    TVWallScreenInfo _info;
    SCREEN_MAP _screenMap;
    SUBTV_MAP _screenSubTVMap;
};
