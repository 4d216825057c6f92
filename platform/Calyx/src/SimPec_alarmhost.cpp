/*
 * Simulates alarm hosts whose zones can be armed, disarmed and bypassed. The zones are kept in the
 * platform's AlarmHosts, so a query sees what earlier commands did. Both methods reach them
 * through ZonesOf(), which creates a host's zones when it is first named.
 */
#include "SimPec.h"

#include <ctime>

namespace Orvex::sim {
namespace {

constexpr int kZonesPerHost = 4;

/// Any device is taken for a host, whose zones are its alarm inputs and start disarmed.
class AlarmHosts
{
public:
    /// szId names the host or one of its zones.
    std::vector<DefenceInfo>& ZonesOf(std::string_view id)
    {
        // Both "1000001" and "1000001$3$0$2" lead to host "1000001": without a '$', find() returns
        // npos and substr() takes the whole id.
        const std::string strDeviceId(id.substr(0, id.find('$')));
        std::vector<DefenceInfo>& zones = m_zones[strDeviceId];
        // Adds only what is missing, "$3$0$0" to "$3$0$3" on first use, so later calls keep the
        // state of the zones.
        while (zones.size() < kZonesPerHost)
            zones.push_back({strDeviceId + "$3$0$" + std::to_string(zones.size())});
        return zones;
    }

private:
    std::map<std::string, std::vector<DefenceInfo>> m_zones;
};

void Apply(DefenceInfo& zone, orvex_alarmhost_cmd_e command)
{
    if (command == ALARMHOST_CMD_ENABLE || command == ALARMHOST_CMD_DISABLE) {
        // Arming or disarming also ends a bypass, while a bypass leaves bDefend as it was. Other
        // commands change nothing.
        zone.bDefend = command == ALARMHOST_CMD_ENABLE;
        zone.bByPass = false;
    } else if (command == ALARMHOST_CMD_BYPASS) {
        zone.bByPass = true;
    }
}

} // namespace

// The host confirms each command with a report that repeats it.
int SimPec::SetAlarmHostCmd(const char* szId, orvex_alarmhost_opttype_e scope, orvex_alarmhost_cmd_e command,
                            int64_t nStart, int64_t nEnd)
{
    const auto site = [&](ORVEXCBMessage&) {
        for (DefenceInfo& zone : m_platform.State<AlarmHosts>().ZonesOf(szId)) {
            // With device scope a command reaches all four zones, even if szId names a single one.
            // With channel scope the id must match a zone exactly, so a bare host id changes none;
            // the report is sent all the same.
            if (scope == ALARMHOST_OPT_DEVICE || (scope == ALARMHOST_OPT_CHANNEL && zone.strNodeID == szId))
                Apply(zone, command);
        }
        const auto pReport = MakeNotice<AHostReportMsg>(ORVEX_CMD_PEC_AHOST_REPORT);
        tevo::CopyText(pReport->szId, szId);
        pReport->optType = scope;
        pReport->status = command;
        pReport->time = std::time(nullptr);
        // The lambda holds its own reference to the report, which keeps it alive until delivery.
        m_platform.AfterAnswer([this, pReport] { Deliver(*pReport); });
    };
    return Send<ORVEXCBMessage>(
        {"SetAlarmHostCmd", ORVEX_CMD_PEC_ALARMHOST_CONFIG, {szId, scope, command, nStart, nEnd}}, site);
}

int SimPec::QueryAHostDefenceInfo(const char* szId, orvex_alarmhost_defence_e scope)
{
    const auto site = [&](QueryDefInfoMsg& answer) {
        for (const DefenceInfo& zone : m_platform.State<AlarmHosts>().ZonesOf(szId)) {
            // Any scope but ALARMHOST_DEFENCE_ALL returns just the zone whose id equals szId, or
            // nothing.
            if (scope == ALARMHOST_DEFENCE_ALL || zone.strNodeID == szId)
                answer.defences.push_back(zone);
        }
        answer.defenceNum = static_cast<int>(answer.defences.size());
    };
    return Send<QueryDefInfoMsg>({"QueryAHostDefenceInfo", ORVEX_CMD_PEC_QUERY_AHOST_DEFENCE, {szId, scope}},
                                 site);
}

} // namespace Orvex::sim
