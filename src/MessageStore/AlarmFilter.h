#pragma once

#include <orvex/define/alarm_type.h>

#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

/// The alarm types that the application does not want, by camera id. Nothing is called under its mutex.
class AlarmFilter
{
public:
    /// The ids are separated by ','; empty ones are skipped.
    void FilterAlarm(std::string_view cameraIdList, const std::vector<orvex_alarm_type_e>& types);
    void NoFilterAlarm(std::string_view cameraIdList, const std::vector<orvex_alarm_type_e>& types);

    bool HasAlarmFilter() const;
    bool IsAlarmFiltered(const std::string& strCameraId, orvex_alarm_type_e type) const;

private:
    mutable std::mutex m_pMtxMapFilterAlarm;
    std::unordered_map<std::string, std::set<orvex_alarm_type_e>> m_mapFilterAlarm; // no set is empty
};
