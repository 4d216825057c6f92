#pragma once

#include <cstdint>
#include <ctime>

namespace tevo {

/// The calendar fields of a moment, in the local time of the process.
class DTime
{
public:
    explicit DTime(int64_t nMillisecondsSince1970)
    {
        const time_t nSeconds = nMillisecondsSince1970 / 1000;
        localtime_r(&nSeconds, &m_fields);
    }

    int Year() const { return m_fields.tm_year + 1900; }
    int Month() const { return m_fields.tm_mon + 1; }
    int Day() const { return m_fields.tm_mday; }
    int Hour() const { return m_fields.tm_hour; }
    int Minute() const { return m_fields.tm_min; }
    int Second() const { return m_fields.tm_sec; }

private:
    std::tm m_fields{};
};

} // namespace tevo
