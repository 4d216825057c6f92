#pragma once

#include "Frame.h"

namespace fluvia {

/// What the units ahead of an access unit's first slice tell about it.
struct Picture
{
    bool bKey = false;
    std::optional<VideoFormat> format; ///< when it carries sound parameter sets
};

/// Nothing when the bytes are not an access unit with a slice. libavcodec's parser would tell the same, but
/// reports damaged input on the process's stderr.
std::optional<Picture> ReadPicture(Bytes accessUnit);

} // namespace fluvia
