#pragma once

#include <cstdint>
#include <memory>

/// One stop of a cruise.
struct XMLPrePoint
{
    explicit XMLPrePoint(uint32_t id = 0) : _id(id) {}

    std::unique_ptr<XMLPrePoint> clone() const { return std::make_unique<XMLPrePoint>(*this); }

    uint32_t _id;       ///< within the cruise
    uint32_t _code = 0; ///< the preset's number
    uint32_t _stay = 0;
};
