#include "MessageStore/AlarmFilter.h"

#include "Common/Text.h"

void AlarmFilter::FilterAlarm(std::string_view cameraIdList, const std::vector<orvex_alarm_type_e>& types)
{
    if (types.empty())
        return;
    const std::vector<std::string> cameraIds = Split(cameraIdList, ',');
    const std::lock_guard lock(m_pMtxMapFilterAlarm);
    for (const std::string& strCameraId : cameraIds) {
        if (!strCameraId.empty())
            m_mapFilterAlarm[strCameraId].insert(types.begin(), types.end());
    }
}

void AlarmFilter::NoFilterAlarm(std::string_view cameraIdList, const std::vector<orvex_alarm_type_e>& types)
{
    const std::vector<std::string> cameraIds = Split(cameraIdList, ',');
    const std::lock_guard lock(m_pMtxMapFilterAlarm);
    for (const std::string& strCameraId : cameraIds) {
        const auto found = m_mapFilterAlarm.find(strCameraId);
        if (found == m_mapFilterAlarm.end())
            continue;
        for (const orvex_alarm_type_e type : types)
            found->second.erase(type);
        if (found->second.empty())
            m_mapFilterAlarm.erase(found);
    }
}

bool AlarmFilter::HasAlarmFilter() const
{
    const std::lock_guard lock(m_pMtxMapFilterAlarm);
    return !m_mapFilterAlarm.empty();
}

bool AlarmFilter::IsAlarmFiltered(const std::string& strCameraId, orvex_alarm_type_e type) const
{
    const std::lock_guard lock(m_pMtxMapFilterAlarm);
    const auto found = m_mapFilterAlarm.find(strCameraId);
    return found != m_mapFilterAlarm.end() && found->second.count(type) > 0;
}
