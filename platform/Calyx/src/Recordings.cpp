/*
 * Invents recordings for a camera without storing any: they cover about the last day up to now,
 * cut into files of one UTC hour. Each query works them out again from the clock, so a file's
 * name, made of camera and hour, is enough to find it later.
 */
#include "Recordings.h"

#include <tevo/Text.h>

#include <ctime>

namespace Orvex::sim::recordings {
namespace {

constexpr uint64_t kHour = 3600;
constexpr uint64_t kDay = 24 * kHour;
constexpr uint32_t kKilobytesPerSecond = 16;
constexpr int kSourceDevice = 2;
constexpr int kSourcePlatform = 3;
constexpr int kRecordedAllDay = 7;
constexpr Span kAllTime{0, UINT64_MAX};

Span Recorded()
{
    const auto uNow = static_cast<uint64_t>(std::time(nullptr));
    // Rounds the start down to a full hour: at 100000 the day before begins at 13600, which
    // becomes 10800.
    return {(uNow - kDay) / kHour * kHour, uNow};
}

std::tm CalendarOf(uint64_t uTime)
{
    const auto time = static_cast<std::time_t>(uTime);
    std::tm calendar{};
    gmtime_r(&time, &calendar);
    return calendar;
}

} // namespace

std::optional<Span> Within(Span asked)
{
    const Span recorded = Recorded();
    const Span both{std::max(asked.uBegin, recorded.uBegin), std::min(asked.uEnd, recorded.uEnd)};
    return both.uBegin < both.uEnd ? std::optional(both) : std::nullopt;
}

std::vector<tagRecordFileEntry> Files(std::string_view cameraId, int nSource, int nRecordType, Span asked)
{
    std::vector<tagRecordFileEntry> files;
    const Span span = Within(asked).value_or(Span{});
    // A file covers its whole hour, even if the span asked for begins inside it: 11000 lies in
    // hour 3, whose file begins at 10800.
    for (uint64_t uHour = span.uBegin / kHour; uHour * kHour < span.uEnd; ++uHour) {
        tagRecordFileEntry& file = files.emplace_back();
        file.source = nSource == kSourceDevice ? kSourceDevice : kSourcePlatform;
        file.recordType = nRecordType != 0 ? nRecordType : kRecordedAllDay;
        file.begTime = uHour * kHour;
        // The running hour ends now: at 100000, hour 27 would last until 100800 and is cut to
        // 100000.
        file.endTime = std::min((uHour + 1) * kHour, Recorded().uEnd);
        tevo::CopyText(file.name, std::string(cameraId) + '@' + std::to_string(uHour));
        file.length = (file.endTime - file.begTime) * kKilobytesPerSecond;
        file.ssId = 1;
        tevo::CopyText(file.diskId, "disk1");
        file.fileHandle = uHour;
        tevo::CopyText(file.devId, cameraId.substr(0, cameraId.find('$')));
    }
    return files;
}

std::string DaysOfMonth(uint64_t uTime)
{
    const std::tm month = CalendarOf(uTime);
    const Span recorded = Recorded();
    std::string days;
    for (uint64_t uDay = recorded.uBegin / kDay * kDay; uDay < recorded.uEnd; uDay += kDay) {
        const std::tm day = CalendarOf(uDay);
        // The recording can reach across a month's end, so days of the other month are left out.
        if (day.tm_year == month.tm_year && day.tm_mon == month.tm_mon)
            days += (days.empty() ? "" : ",") + std::to_string(day.tm_mday);
    }
    return days;
}

void DescribeFile(std::string_view fileId, QueryRecordByFileIdMsg& answer)
{
    tevo::CopyText(answer.fileId, fileId);
    const std::string_view cameraId = fileId.substr(0, fileId.find('@'));
    // A file older than the recorded day is not made again, and the answer then gets only the file
    // id.
    for (const tagRecordFileEntry& file : Files(cameraId, kSourcePlatform, 0, kAllTime)) {
        if (tevo::ViewOf(file.name) != fileId)
            continue;
        tevo::CopyText(answer.cameraId, cameraId);
        answer.begTime = file.begTime;
        answer.endTime = file.endTime;
        tevo::CopyText(answer.filePath, tevo::Format("/%s/%s.ts", file.diskId, file.name));
    }
}

} // namespace Orvex::sim::recordings
