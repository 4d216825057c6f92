// Saving an hour of a camera's stream as MP4, against `ffmpeg -c copy` on the same stream. Both read it from
// a file; the time that ffmpeg needs to start is taken off its figure.

#include "support/Report.h"

#include <Clip.h>
#include <Fluvia/Fluvia.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using Orvex::sim::ClipReader;

constexpr int kVideoFrames = 25 * 3600;
constexpr int kAllFrames = kVideoFrames + kVideoFrames * 5 / 4;

/// What libavformat keeps for each frame of an MP4, in an array that it grows in small steps.
constexpr double kIndexEntryBytes = 64;

void WriteStream(const fs::path& path, int nBlocks)
{
    std::ofstream file(path, std::ios::binary);
    ClipReader reader(ClipReader::Tracks::Both);
    while (nBlocks-- > 0)
        file << reader.Next();
}

/// Gives the heap that the converter holds at the end of the stream.
size_t Save(const fs::path& from, const std::string& strTo, int nType)
{
    std::ifstream file(from, std::ios::binary);
    const size_t nHeapBefore = bench::HeapInUse();
    FXHANDLE hConverter = nullptr;
    bench::Require(FX_OpenFile(nType, strTo.c_str(), static_cast<int>(strTo.size()), &hConverter) == FX_OK,
                   "open");
    for (char block[600]; file.read(block, sizeof block), file.gcount() > 0;) // about a block of the camera's
        FX_InputData(hConverter, reinterpret_cast<unsigned char*>(block), static_cast<int>(file.gcount()));
    const size_t nHeap = bench::HeapInUse() - nHeapBefore;
    bench::Require(FX_EndInput(hConverter) == FX_OK && FX_Close(hConverter) == FX_OK, "conversion");
    return nHeap;
}

bench::Body Ffmpeg(const fs::path& from, const fs::path& to)
{
    const std::string strCommand =
        "ffmpeg -nostdin -v error -y -i '" + from.string() + "' -c copy '" + to.string() + "'";
    return [strCommand](benchmark::State& state) {
        for ([[maybe_unused]] auto round : state)
            bench::Require(std::system(strCommand.c_str()) == 0, "ffmpeg");
    };
}

} // namespace

int main()
{
    const fs::path dir = fs::temp_directory_path() / ("orvex-bench-" + std::to_string(getpid()));
    fs::create_directory(dir);
    WriteStream(dir / "hour.ts", kVideoFrames);
    WriteStream(dir / "second.ts", 25);

    const auto save = [&](benchmark::State& state) {
        for ([[maybe_unused]] auto round : state)
            Save(dir / "hour.ts", dir / "ours.mp4", FX_MP4_FILE);
    };
    const bench::Pair time = bench::Measure(save, Ffmpeg(dir / "hour.ts", dir / "theirs.mp4"));
    const bench::Body start = Ffmpeg(dir / "second.ts", dir / "second.mp4");
    const double startTime = bench::Measure(start, start).floor;
    bench::Require(fs::file_size(dir / "ours.mp4") > fs::file_size(dir / "theirs.mp4") * 9 / 10,
                   "frames were lost");
    bench::ReportAtMost("Saving an hour as MP4, against ffmpeg -c copy",
                        {time.measured / 1e6, (time.floor - startTime) / 1e6}, "ms", 1.2);

    const auto growth = [&](int nType) {
        const double heap = Save(dir / "hour.ts", dir / "ours", nType);
        return bench::Pair{heap, static_cast<double>(Save(dir / "second.ts", dir / "ours", nType))};
    };
    const bench::Pair mp4 = growth(FX_MP4_FILE);
    bench::ReportAtMost("Heap per frame of an MP4, against an index entry",
                        {(mp4.measured - mp4.floor) / kAllFrames, kIndexEntryBytes}, "B", 1.2);
    bench::ReportAtMost("Heap after an hour of TS (no index), against a second", growth(FX_TS), "B", 1.2);
    fs::remove_all(dir);
}
