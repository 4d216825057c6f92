/*
 * Stores the info of screens and panes by value and moves nested screens and panes into two maps,
 * which refuse a null object or a taken id.
 */
#include "TVWallConfig/TVWallScreen.h"

int TVWallScreenSubTV::setTVWallScreenSubTVInfo(const TVWallScreenSubTVInfo& info)
{
    _info = info;
    return 0;
}

int TVWallScreenSubTV::getTVWallScreenSubTVInfo(TVWallScreenSubTVInfo& info) const
{
    info = _info;
    return 0;
}

int TVWallScreen::setTVWallScreenInfo(const TVWallScreenInfo& info)
{
    _info = info;
    return 0;
}

int TVWallScreen::getTVWallScreenInfo(TVWallScreenInfo& info) const
{
    info = _info;
    return 0;
}

int TVWallScreen::addTVWallScreen(int id, std::unique_ptr<TVWallScreen>&& pScreen)
{
    return _screenMap.Add(id, std::move(pScreen));
}

int TVWallScreen::addTVWallScreenSubTV(int id, std::unique_ptr<TVWallScreenSubTV>&& pPane)
{
    return _screenSubTVMap.Add(id, std::move(pPane));
}

void TVWallScreen::clear()
{
    _screenMap.Clear();
    _screenSubTVMap.Clear();
}

std::unique_ptr<TVWallScreen> TVWallScreen::clone() const
{
    // LayoutMap's copy constructor calls clone() on each nested screen, which leads back here, so
    // the whole tree below is copied.
    return std::make_unique<TVWallScreen>(*this);
}
