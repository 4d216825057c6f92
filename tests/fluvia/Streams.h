#pragma once

#include "support/TempDir.h"

#include <Clip.h>
#include <Fluvia/Fluvia.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using Orvex::sim::ClipReader;
using Blocks = std::vector<std::string>;

Blocks Read(ClipReader& reader, int nCount);
Blocks CameraBlocks(int nCount, ClipReader::Tracks tracks = ClipReader::Tracks::Both);
std::string Joined(const Blocks& blocks);

FX_RESULT Feed(FXHANDLE hConverter, const std::string& bytes);
FX_RESULT OpenFile(int nType, const std::string& strPath, FXHANDLE* pHandle);

/// A packets callback whose user pointer is a Blocks.
void Collect(unsigned char* pData, int nLen, void* pBlocks);

/// What a converter's callback gets for this input, and what a converter writes into a file for it.
Blocks Streamed(int nType, const Blocks& input);
std::string Saved(int nType, const Blocks& input);

/// What ffprobe finds when it decodes a stream.
struct Probe
{
    explicit Probe(const std::string& bytes);

    std::string strFormat;
    std::string strBrand;
    int nVideoFrames = 0;
    int nAudioFrames = 0;
    std::vector<double> videoTimes; ///< of the packets, in seconds
    std::vector<double> audioTimes;
    std::string strComplaints;
};
