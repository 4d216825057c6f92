#pragma once

#include <Calyx/Playback.h>

#include <optional>
#include <string_view>

/// The site's recordings: every camera has the last 24 hours, in a file for each hour of the clock.
namespace Orvex::sim::recordings {

/// Seconds since 1970; the end does not belong to it.
struct Span
{
    uint64_t uBegin;
    uint64_t uEnd;
};

/// The part of `asked` that is recorded, if any.
std::optional<Span> Within(Span asked);

/// The files that hold some of `asked`, oldest first. A file's name is also its id.
std::vector<tagRecordFileEntry> Files(std::string_view cameraId, int nSource, int nRecordType, Span asked);

/// The days with recordings in the month (UTC) of that time, as in "25,26".
std::string DaysOfMonth(uint64_t uTime);

/// Leaves all but the id empty when there is no such file.
void DescribeFile(std::string_view fileId, QueryRecordByFileIdMsg& answer);

} // namespace Orvex::sim::recordings
