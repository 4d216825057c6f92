#pragma once

#include <cstdint>
#include <memory>

/// How text is drawn over the video. The monitor scheme and the TV wall scheme each hold one.
struct OsdTxt
{
    /// -1 for null, else 0.
    int copy(const OsdTxt* src)
    {
        if (!src)
            return -1;
        *this = *src;
        return 0;
    }

    std::unique_ptr<OsdTxt> clone() const { return std::make_unique<OsdTxt>(*this); }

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
