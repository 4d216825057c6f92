#pragma once

#include "Frame.h"

namespace fluvia {

constexpr int kSamplesPerAudioFrame = 1024;
constexpr int kBitsPerSample = 16; ///< once decoded

struct AdtsFrame
{
    Bytes whole;
    Bytes body; ///< without the header
    AudioFormat format;
};

/// The AAC frame that the bytes start with; nothing when they do not start with a whole one.
std::optional<AdtsFrame> ReadAdtsFrame(Bytes bytes);

} // namespace fluvia
