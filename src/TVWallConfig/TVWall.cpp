/*
 * Holds one wall's info by value and passes its screens and devices on to two separate maps, so
 * ids and device codes are checked for duplicates within their own map.
 */
#include "TVWallConfig/TVWall.h"

int TVWall::setTVWallInfo(const TVWallInfo& info)
{
    _info = info;
    return 0;
}

int TVWall::getTVWallInfo(TVWallInfo& info) const
{
    info = _info;
    return 0;
}

int TVWall::addTVWallDevice(const std::string& code, std::unique_ptr<TVWallDevice>&& pDevice)
{
    return _deviceMap.Add(code, std::move(pDevice));
}

int TVWall::addTVWallScreen(int id, std::unique_ptr<TVWallScreen>&& pScreen)
{
    return _screenMap.Add(id, std::move(pScreen));
}

void TVWall::clear()
{
    _screenMap.Clear();
    _deviceMap.Clear();
}

std::unique_ptr<TVWall> TVWall::clone() const
{
    // The copy constructor clones both maps deeply, so the two walls share no object.
    return std::make_unique<TVWall>(*this);
}
