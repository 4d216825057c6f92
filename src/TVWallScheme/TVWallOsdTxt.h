#pragma once

#include <cstdint>
#include <memory>

/// OSD text settings. They are not part of the XML.
struct TVWallOsdTxt
{
    /// -1 for null.
    int copy(const TVWallOsdTxt* src)
    {
        if (!src)
            return -1;
        *this = *src;
        return 0;
    }

    std::unique_ptr<TVWallOsdTxt> clone() const { return std::make_unique<TVWallOsdTxt>(*this); }

    int _enable = 0;
    uint16_t _posX = 0;
    uint16_t _posY = 0;
    uint32_t _color = 0;
    int _fontSize = 0;
    int _fontType = 0;
    int _isBold = 0;
    int _isTransparent = 0;
    uint32_t _bkColor = 0;
};
