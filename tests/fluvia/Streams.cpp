#include "Streams.h"

#include <map>
#include <sstream>

Blocks Read(ClipReader& reader, int nCount)
{
    Blocks blocks;
    while (nCount-- > 0)
        blocks.push_back(reader.Next());
    return blocks;
}

Blocks CameraBlocks(int nCount, ClipReader::Tracks tracks)
{
    ClipReader reader(tracks);
    return Read(reader, nCount);
}

std::string Joined(const Blocks& blocks)
{
    std::string bytes;
    for (const std::string& block : blocks)
        bytes += block;
    return bytes;
}

FX_RESULT Feed(FXHANDLE hConverter, const std::string& bytes)
{
    return FX_InputData(hConverter, reinterpret_cast<const unsigned char*>(bytes.data()),
                        static_cast<int>(bytes.size()));
}

FX_RESULT OpenFile(int nType, const std::string& strPath, FXHANDLE* pHandle)
{
    return FX_OpenFile(nType, strPath.c_str(), static_cast<int>(strPath.size()), pHandle);
}

void Collect(unsigned char* pData, int nLen, void* pBlocks)
{
    static_cast<Blocks*>(pBlocks)->emplace_back(pData, pData + nLen);
}

static void Convert(FXHANDLE hConverter, const Blocks& input)
{
    testing::internal::CaptureStderr();
    for (const std::string& block : input)
        EXPECT_EQ(Feed(hConverter, block), FX_OK);
    EXPECT_EQ(FX_EndInput(hConverter), FX_OK);
    EXPECT_EQ(FX_Close(hConverter), FX_OK);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

Blocks Streamed(int nType, const Blocks& input)
{
    Blocks output;
    FXHANDLE hConverter = nullptr;
    EXPECT_EQ(FX_Open(nType, Collect, &output, &hConverter), FX_OK);
    Convert(hConverter, input);
    return output;
}

std::string Saved(int nType, const Blocks& input)
{
    const TempDir dir;
    FXHANDLE hConverter = nullptr;
    EXPECT_EQ(OpenFile(nType, dir.Path("saved"), &hConverter), FX_OK);
    Convert(hConverter, input);
    return ReadFile(dir.Path("saved"));
}

Probe::Probe(const std::string& bytes)
{
    const TempDir dir;
    WriteFile(dir.Path("media"), bytes);
    std::istringstream lines(RunTool("ffprobe -v error -count_frames -of compact -show_entries "
                                     "format=format_name:format_tags=major_brand:packet=codec_type,dts_time:"
                                     "stream=codec_name,nb_read_frames " +
                                     dir.Path("media") + " 2>" + dir.Path("complaints")));
    strComplaints = ReadFile(dir.Path("complaints"));

    for (std::string strLine; std::getline(lines, strLine);) {
        std::map<std::string, std::string> fields;
        std::istringstream cells(strLine);
        for (std::string strCell; std::getline(cells, strCell, '|');)
            fields[strCell.substr(0, strCell.find('='))] = strCell.substr(strCell.find('=') + 1);

        if (fields.count("packet")) {
            (fields["codec_type"] == "video" ? videoTimes : audioTimes)
                .push_back(std::atof(fields["dts_time"].c_str()));
        } else if (fields.count("format")) {
            strFormat = fields["format_name"];
            strBrand = fields["tag:major_brand"];
        } else if (fields["codec_name"] == "h264") {
            nVideoFrames = std::atoi(fields["nb_read_frames"].c_str());
        } else if (fields["codec_name"] == "aac") {
            nAudioFrames = std::atoi(fields["nb_read_frames"].c_str());
        }
    }
}
