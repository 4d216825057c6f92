#pragma once

#include "TVWallConfig/TVWallScreen.h"

/// The values 2 and 5 to 13 are further kinds of device, which the platform knows by number only.
enum TVWALL_DEVICE_TYPE : int32_t
{
    TVWALL_TYPE_UNKNOW = 0,
    TVWALL_TYPE_NVD = 1, ///< network video decoder
    TVWALL_TYPE_MATRIX = 3,
    TVWALL_TYPE_CTRL = 4,
};

struct TVWallDeviceInfo
{
    std::string code;
    TVWALL_DEVICE_TYPE deviceType = TVWALL_TYPE_UNKNOW;
};

/// A decoder, matrix or controller, with the screens that it drives. See LayoutMap for who owns what.
class TVWallDevice
{
public:
    int setTVWallDevcieInfo(const TVWallDeviceInfo& info);
    int getTVWallDevcieInfo(TVWallDeviceInfo& info) const;
    const std::string& getCode() const { return _info.code; }

    int addTVWallBigScreen(int id, std::unique_ptr<TVWallScreen>&& pScreen);
    std::unique_ptr<TVWallScreen> getTVWallBigScreen(int id) const { return _bigScreenMap.Get(id); }
    std::unique_ptr<TVWallScreen> firstTVWallBigScreen() { return _bigScreenMap.First(); }
    std::unique_ptr<TVWallScreen> nextTVWallBigScreen() { return _bigScreenMap.Next(); }
    int getBigScreenCount() const { return static_cast<int>(_bigScreenMap.size()); }
    void clearBigScreens() { _bigScreenMap.Clear(); }
    const SCREEN_MAP& bigScreens() const { return _bigScreenMap; }

    int addTVWallScreen(int id, std::unique_ptr<TVWallScreen>&& pScreen);
    std::unique_ptr<TVWallScreen> getTVWallScreen(int id) const { return _screenMap.Get(id); }
    std::unique_ptr<TVWallScreen> firstTVWallScreen() { return _screenMap.First(); }
    std::unique_ptr<TVWallScreen> nextTVWallScreen() { return _screenMap.Next(); }
    void clearScreens() { _screenMap.Clear(); }
    const SCREEN_MAP& screens() const { return _screenMap; }

    std::unique_ptr<TVWallDevice> clone() const;

private:
    TVWallDeviceInfo _info;
    SCREEN_MAP _bigScreenMap; ///< combined screens
    SCREEN_MAP _screenMap;    ///< normal screens
};
