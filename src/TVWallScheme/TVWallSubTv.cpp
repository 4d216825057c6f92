/*
 * Keeps a pane's settings and windows, and relies on the channel list it inherits for the pane's
 * own video sources.
 */
#include "TVWallScheme/TVWallSubTv.h"

#include "Common/Text.h"

int TVWallSubTV::getSubTVInfo(TVWallSubTVInfo& info) const
{
    info = _info;
    return 0;
}

int TVWallSubTV::setSubTVInfo(const TVWallSubTVInfo& info)
{
    _info = info;
    CopyText(_info.name, info.name); // the caller's array may lack a terminator
    return 0;
}

int TVWallSubTV::createSubWin(int count)
{
    _subWins.AddNumbered(count);
    return 0;
}

int TVWallSubTV::delSubWin(int subWinIdx)
{
    const auto hasId = [subWinIdx](const TVWallSubWindow& window) {
        return window.getSubWinID() == subWinIdx;
    };
    return _subWins.Erase(_subWins.Find(hasId));
}

int TVWallSubTV::copy(const TVWallSubTV* srcSubTV)
{
    if (!srcSubTV)
        return -1;
    _info = srcSubTV->_info;
    // Settings and channels are taken over before the windows are tried, so both remain the
    // source's when the last step returns -1.
    copyChannels(*srcSubTV);
    return _subWins.CopyIntoNumbered(_info.subWinNum, srcSubTV->_subWins);
}

std::unique_ptr<TVWallSubTV> TVWallSubTV::clone() const
{
    auto pClone = std::make_unique<TVWallSubTV>(_id);
    // A partly filled clone is destroyed here, never handed out.
    return pClone->copy(this) == 0 ? std::move(pClone) : nullptr;
}
