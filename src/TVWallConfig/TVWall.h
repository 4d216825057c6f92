#pragma once

#include "TVWallConfig/TVWallDevice.h"

struct TVWallInfo
{
    int32_t id = 0;
    std::string name;
    std::string code;
    float xMultiple = 0;
    float yMultiple = 0;
    int32_t state = 0;
    std::string uuid;
};

using DEVICE_MAP = LayoutMap<std::string, TVWallDevice>;

/// One wall: its own screens, and its devices with theirs. A screen of the layout text can be in both, as
/// independent objects. See LayoutMap for who owns what.
class TVWall
{
public:
    int setTVWallInfo(const TVWallInfo& info);
    int getTVWallInfo(TVWallInfo& info) const;
    const TVWallInfo& info() const { return _info; }

    int addTVWallDevice(const std::string& code, std::unique_ptr<TVWallDevice>&& pDevice);
    std::unique_ptr<TVWallDevice> getTVWallDevice(const std::string& code) const
    {
        return _deviceMap.Get(code);
    }
    std::unique_ptr<TVWallDevice> getDeviceConfig(const std::string& code) const
    {
        return _deviceMap.Get(code);
    }
    std::unique_ptr<TVWallDevice> firstTVWallDevice() { return _deviceMap.First(); }
    std::unique_ptr<TVWallDevice> nextTVWallDevice() { return _deviceMap.Next(); }
    const DEVICE_MAP& devices() const { return _deviceMap; }

    int addTVWallScreen(int id, std::unique_ptr<TVWallScreen>&& pScreen);
    std::unique_ptr<TVWallScreen> getTVWallScreen(int id) const { return _screenMap.Get(id); }
    std::unique_ptr<TVWallScreen> firstTVWallScreen() { return _screenMap.First(); }
    std::unique_ptr<TVWallScreen> nextTVWallScreen() { return _screenMap.Next(); }
    const SCREEN_MAP& screens() const { return _screenMap; }

    /// Drops the screens and the devices; the info stays.
    void clear();
    std::unique_ptr<TVWall> clone() const;

private:
    TVWallInfo _info;
    DEVICE_MAP _deviceMap;
    SCREEN_MAP _screenMap;
};

using TVWALL_MAP = LayoutMap<int, TVWall>;
