/*
 * Keeps a screen's settings and its panes, which are set apart from each other: whoever sets a new
 * splitNum also has to create the panes, as the reader does, while copy() does both.
 */
#include "TVWallScheme/TVWallScreenTV.h"

#include "Common/Text.h"

int TVWallScreenTV::getTVWallScreenTVInfo(TVWallScreenTVInfo& info) const
{
    info = _info;
    return 0;
}

int TVWallScreenTV::setTVWallScreenTVInfo(const TVWallScreenTVInfo& info)
{
    _info = info;
    // The caller's arrays may lack a terminator.
    CopyText(_info.decodeId, info.decodeId);
    CopyText(_info.name, info.name);
    return 0;
}

void TVWallScreenTV::setDecodeId(const char* decodeId)
{
    if (decodeId)
        CopyText(_info.decodeId, decodeId);
}

int TVWallScreenTV::addCombinedScreenInfo(const TVWallCombinedScreen& combined)
{
    _info.combinedScreenVec.push_back(combined);
    return 0;
}

int TVWallScreenTV::createSubTv(int count)
{
    _subtvs.AddNumbered(count);
    return 0;
}

int TVWallScreenTV::delSubTv(int subTvIdx)
{
    const auto hasId = [subTvIdx](const TVWallSubTV& pane) { return pane.getSubTVID() == subTvIdx; };
    return _subtvs.Erase(_subtvs.Find(hasId));
}

TVWallSubTV* TVWallScreenTV::cycleNextSubTv(int subTvIdx)
{
    // The tour has a cursor of its own, so firstSubTv and nextSubTv do not move it.
    return subTvIdx < 1 ? _cycle_subtv_entry.First(_subtvs.items())
                        : _cycle_subtv_entry.CycleNext(_subtvs.items());
}

int TVWallScreenTV::copy(const TVWallScreenTV* srcScreen)
{
    if (!srcScreen)
        return -1;
    // The settings are replaced before the panes are tried, so they stay changed when that fails.
    // The screen number is not copied.
    _info = srcScreen->_info;
    return _subtvs.CopyIntoNumbered(_info.splitNum, srcScreen->_subtvs);
}

std::unique_ptr<TVWallScreenTV> TVWallScreenTV::clone() const
{
    auto pClone = std::make_unique<TVWallScreenTV>(_screenNo);
    // The move is required, because the conditional builds a new unique_ptr and pClone cannot be
    // copied.
    return pClone->copy(this) == 0 ? std::move(pClone) : nullptr;
}
