#pragma once

#include "MessageStore/PDLLDefine.h"

#include <orvex/define/alarm.h>

#include <string>
#include <vector>

/// Every alarm makes two of these, one for each callback, and neither shares a buffer with the other: the
/// application may write into the bytes that it is shown.
struct PDLLReportAlarmInfo : PDLLCallbackInfo
{
    using PDLLCallbackInfo::PDLLCallbackInfo;

    /// Bytes for the application, followed by a zero that their length does not count.
    class Bytes
    {
    public:
        void Assign(std::string_view bytes)
        {
            m_buffer.assign(bytes.size() + 1, '\0');
            bytes.copy(m_buffer.data(), bytes.size());
        }

        /// Null until something, if only the empty text, has been assigned.
        char* Data() { return m_buffer.empty() ? nullptr : m_buffer.data(); }
        uint32_t Length() const { return m_buffer.empty() ? 0 : static_cast<uint32_t>(m_buffer.size() - 1); }

    private:
        std::vector<char> m_buffer;
    };

    char cameraID[64] = {};
    char deviceName[256] = {};
    char channelName[256] = {};
    orvex_alarm_type_e alarmType = ORVEX_CORE_ALARM_TYPE_UNKNOWN;
    orvex_event_type_e eventType = ORVEX_CORE_EVENT_TYPE_OCCUR;
    int64_t time = 0;
    uint32_t deviceType = 0;
    char coding[64] = {};
    uint32_t level = 0;
    std::string message; // up to 4 KiB but mostly a few words, and a storm queues tens of thousands
    char alarmID[128] = {};
    Bytes alarmData;
    Bytes picData;
    char strDeviceID[256] = {};
    int nChannel = 0;
};

struct PDLLAlarmSchemeInfo : PDLLCallbackInfo
{
    using PDLLCallbackInfo::PDLLCallbackInfo;

    AlarmSchemeChg_t change{};
};

struct PDLLDataChangeInfo : PDLLCallbackInfo
{
    using PDLLCallbackInfo::PDLLCallbackInfo;

    DataChange_t change{};
};
