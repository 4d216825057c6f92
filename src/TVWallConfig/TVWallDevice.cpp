/*
 * Keeps a device's info by value and files each screen under the given id, as combined or normal;
 * the caller makes that choice, and it is not compared with the screen's own type.
 */
#include "TVWallConfig/TVWallDevice.h"

int TVWallDevice::setTVWallDevcieInfo(const TVWallDeviceInfo& info)
{
    _info = info;
    return 0;
}

int TVWallDevice::getTVWallDevcieInfo(TVWallDeviceInfo& info) const
{
    info = _info;
    return 0;
}

int TVWallDevice::addTVWallBigScreen(int id, std::unique_ptr<TVWallScreen>&& pScreen)
{
    return _bigScreenMap.Add(id, std::move(pScreen));
}

int TVWallDevice::addTVWallScreen(int id, std::unique_ptr<TVWallScreen>&& pScreen)
{
    return _screenMap.Add(id, std::move(pScreen));
}

std::unique_ptr<TVWallDevice> TVWallDevice::clone() const
{
    return std::make_unique<TVWallDevice>(*this);
}
