#pragma once

#include <tevo/DRef.h>

#include <deque>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// The alarm-enable document: which sources a client wants which alarms of, and when. These classes have no
// lock.
namespace Orvex {

/// The armed channels and alarm inputs of one device. With neither, the device as a whole is meant.
struct AlarmDevice
{
    bool GetChannel(int nChannel) const { return m_channels.count(nChannel) > 0; }
    void AddChannel(int nChannel) { m_channels.insert(nChannel); }
    bool GetInput(int nInput) const { return m_inputs.count(nInput) > 0; }
    void AddInput(int nInput) { m_inputs.insert(nInput); }

    std::set<int> m_channels;
    std::set<int> m_inputs;
};

/// Each of these alarm types is wanted from each of these devices and departments.
struct AlarmEnable : tevo::DRefObj
{
    /// Null when the entry has no such device.
    AlarmDevice* GetDevice(const std::string& strDevId);
    AlarmDevice* AddDevice(const std::string& strDevId) { return &m_devices[strDevId]; }

    int m_alarmID = 0;
    std::map<std::string, AlarmDevice> m_devices;
    std::vector<std::string> m_departments;
    std::map<int, std::string> m_alarmTypes; ///< each with a remark
};

/// A span of the day, both ends included.
struct AlarmTime
{
    int m_timeID = 0;
    int m_beginHour = 0;
    int m_beginMin = 0;
    int m_beginSec = 0;
    int m_endHour = 0;
    int m_endMin = 0;
    int m_endSec = 0;
    int m_alarmGrade = 0;
};

struct AlarmPeriod
{
    int m_alarmID = 0;
    std::vector<AlarmTime> m_times;
};

class AlarmManager
{
public:
    /// Each call appends a new, empty entry.
    tevo::DRef<AlarmEnable> AddAlarmEnable(int nAlarmId);
    AlarmPeriod& AddAlarmPeriod(int nAlarmId);

    const std::vector<tevo::DRef<AlarmEnable>>& Enables() const { return m_enables; }
    const std::deque<AlarmPeriod>& Periods() const { return m_periods; }

private:
    std::vector<tevo::DRef<AlarmEnable>> m_enables;
    std::deque<AlarmPeriod> m_periods;
};

/// Writes and reads a manager's document as XML.
class XMLAlarmParser
{
public:
    /// What ToStream() writes; the values are bits.
    enum Section : int
    {
        kDevices = 1,
        kDepartments = 2,
        kAlarmTypes = 4,
        kPeriods = 8,
        kAllSections = 15,
    };

    explicit XMLAlarmParser(AlarmManager& manager) : m_manager(manager) {}

    /// nLength receives the length of the text with its terminator. 0, or -1 with nothing written when that
    /// is more than nSize.
    int ToStream(char* pBuffer, int nSize, int& nLength, int nSections) const;
    /// Replaces the manager's content. 0, or -1 with the manager untouched for a text that is no such
    /// document.
    int FromStream(std::string_view text);

private:
    AlarmManager& m_manager;
};

} // namespace Orvex
