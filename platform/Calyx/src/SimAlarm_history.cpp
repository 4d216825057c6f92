/*
 * Keeps the site's past alarms and answers the queries on them. Raised alarms and those sent by a
 * client enter through AddToHistory, which drops the oldest one beyond a fixed length. The queries
 * share one path: refuse an unknown source, select with Matches and, for RFID alarms, the labels,
 * then cut out a page and convert it to the answer's form. The history is platform state, so it is
 * used only inside site functions or under the site's lock.
 */
#include "SimAlarm.h"

#include <ctime>

namespace Orvex::sim {
namespace {

using tevo::CopyText;
using tevo::ViewOf;

// QueryAlarmCount also uses this as its page size, so a count is never cut short.
constexpr size_t kHistoryLength = 256;
// The history does not record any handling of alarms, so each one is reported with this state.
constexpr int kUnprocessed = 16;

// An aggregate: the defaults of the labels allow it to be built from the first five values alone.
struct PastAlarm
{
    // The part before the first '$': "1000001$1$0$0" gives "1000001". An id without '$' is a
    // device id already and is returned whole.
    std::string DeviceId() const { return strCameraId.substr(0, strCameraId.find('$')); }
    int Channel() const
    {
        // The number after the last '$': "1000001$3$0$2" gives 2. A bare device id has no channel
        // and gives -1.
        const size_t nDollar = strCameraId.rfind('$');
        return nDollar == std::string::npos ? -1 : tevo::ToInt(strCameraId.substr(nDollar + 1));
    }

    std::string strCameraId;
    int nType;
    int nEvent;
    uint64_t uTime;
    std::string strMessage;
    std::string strSwLabel = {}; ///< only an RFID alarm has labels
    std::string strElecLabel = {};
};

/// Oldest first. It starts with a few alarms of the last hour.
struct History : std::deque<PastAlarm>
{
    History()
    {
        // The times are relative to the moment of construction: 30, 29 and 10 minutes before it.
        // Only the last alarm has labels, so it is the one that an RFID query can find at first.
        const auto uNow = static_cast<uint64_t>(std::time(nullptr));
        push_back({"1000001$1$0$0", 100, 1, uNow - 1800, "Movement at the entrance"});
        push_back({"1000001$1$0$0", 100, 2, uNow - 1740, "The movement has ended"});
        push_back({"1000001$1$0$0", 101, 1, uNow - 600, "A tagged item has left", "SW-1", "EL-1"});
    }
};

// The query may name a channel, a whole device, or nothing for the whole site.
bool Matches(const PastAlarm& alarm, const AlarmQueryInfo& query)
{
    // Type 0 selects all types, and both ends of the time range belong to it. An end time of 0 is
    // not an open end: only an alarm with time 0 would pass.
    const std::string_view id = ViewOf(query.cameraID);
    return (id.empty() || id == alarm.strCameraId || id == alarm.DeviceId()) &&
           (query.alarmType == 0 || query.alarmType == alarm.nType) && alarm.uTime >= query.startTime &&
           alarm.uTime <= query.endTime;
}

/// From a site function: refuses a query that names a camera or device that the tree lacks. An empty id
/// selects the alarms of all.
bool RefuseUnknownSource(Platform& platform, const AlarmQueryInfo& query, ORVEXCBMessage& answer)
{
    // An empty id has to be let through before the lookup, as it names nothing that the tree could
    // hold.
    const std::string_view id = ViewOf(query.cameraID);
    return !id.empty() && RefuseUnknownCameraOrDevice(platform, id, answer);
}

// Copies up to nCount matching alarms, starting with match number nFirst, counted from zero.
template <class Predicate>
std::vector<PastAlarm> Page(const History& history, int nFirst, int nCount, Predicate matches)
{
    std::vector<PastAlarm> page;
    int nPosition = 0;
    for (const PastAlarm& alarm : history) {
        // The order of the tests matters: only matches advance the position. Among the three
        // initial alarms, type 100 with nFirst 1 skips the first match, takes the second and never
        // counts the third.
        if (matches(alarm) && nPosition++ >= nFirst && static_cast<int>(page.size()) < nCount)
            page.push_back(alarm);
    }
    return page;
}

// Puts the fields common to all alarm queries first and the arguments of the particular query
// behind them, in the order given.
Request QueryRequest(const char* szOperation, orvex_cmd_e command, const AlarmQueryInfo& query, Args further)
{
    Request request{szOperation,
                    command,
                    {query.cameraID, query.startTime, query.endTime, query.alarmType, query.bLinkInfo,
                     query.bPositionInfo}};
    request.args.insert(request.args.end(), further.begin(), further.end());
    return request;
}

Json::Value AsJson(const PastAlarm& alarm)
{
    Json::Value value;
    value["AlarmType"] = alarm.nType;
    value["Status"] = alarm.nEvent;
    value["DevId"] = alarm.DeviceId();
    value["ChannelNo"] = alarm.Channel();
    // The cast picks one of the overloads of Json::Value; uint64_t may be a different type of the
    // same size, which would make the call ambiguous.
    value["Time"] = static_cast<Json::UInt64>(alarm.uTime);
    value["HandleStat"] = kUnprocessed;
    value["Message"] = alarm.strMessage;
    value["SwLabel"] = alarm.strSwLabel;
    value["ElecLabel"] = alarm.strElecLabel;
    return value;
}

} // namespace

void SimAlarm::AddToHistory(const std::string& strCameraId, int nType, int nEvent, uint64_t uTime,
                            const std::string& strMessage)
{
    // Appends in order of arrival, even if the given time is older. One alarm is added per call,
    // so removing one is enough to keep the limit. The labels stay empty, which hides these alarms
    // from RFID queries.
    auto& history = m_platform.State<History>();
    history.push_back({strCameraId, nType, nEvent, uTime, strMessage});
    if (history.size() > kHistoryLength)
        history.pop_front();
}

int SimAlarm::SendAlarmToServer(const char* szCameraId, int nAlarmType, int nStatus, uint64_t uAlarmTime,
                                const char* szMsg)
{
    // The site keeps no alarm of a camera or device that its tree lacks.
    return Send<ORVEXCBMessage>(
        {"SendAlarmToServer", ORVEX_CMD_UNKNOWN, {szCameraId, nAlarmType, nStatus, uAlarmTime, szMsg}},
        [&](ORVEXCBMessage& answer) {
            // A refused alarm leaves the history as it was; the error goes back in the answer.
            if (!RefuseUnknownCameraOrDevice(m_platform, ViewOf(szCameraId), answer))
                AddToHistory(szCameraId, nAlarmType, nStatus, uAlarmTime, szMsg);
        });
}

int SimAlarm::QueryAlarm(const AlarmQueryInfo& query, int nFirst, int nCount, const char* szDepartment)
{
    const auto matches = [&](const PastAlarm& alarm) { return Matches(alarm, query); };
    const auto site = [&](QueryAlarmMsg& answer) {
        // Copied before the check, so that a refused answer also names the camera it is about.
        CopyText(answer.cameraID, query.cameraID);
        if (RefuseUnknownSource(m_platform, query, answer))
            return;
        for (const PastAlarm& alarm : Page(m_platform.State<History>(), nFirst, nCount, matches)) {
            ADSAlarmInfo& info = answer.alarms.emplace_back();
            info.nAlarmType = alarm.nType;
            info.nEventType = alarm.nEvent;
            CopyText(info.szDevId, alarm.DeviceId());
            info.uChannel = alarm.Channel();
            info.uAlarmTime = alarm.uTime;
            info.nDealWith = kUnprocessed;
            CopyText(info.szMessage, alarm.strMessage);
        }
    };
    return Send<QueryAlarmMsg>(
        QueryRequest("QueryAlarm", ORVEX_CMD_QUERY_ALARM, query, {nFirst, nCount, szDepartment}), site);
}

int SimAlarm::QueryRFIDAlarm(const AlarmQueryInfo& query, int nFirst, int nCount, const char* szSwLabel,
                             const char* szElecLabel)
{
    // An alarm without the label never matches. An empty wanted text accepts any label: for the
    // initial alarm with "SW-1" and "EL-1", the pair "" and "EL-1" finds it, while "SW-2" does
    // not.
    const auto hasLabel = [](const std::string& strLabel, const char* szWanted) {
        return !strLabel.empty() && (ViewOf(szWanted).empty() || strLabel == szWanted);
    };
    const auto matches = [&](const PastAlarm& alarm) {
        return Matches(alarm, query) && hasLabel(alarm.strSwLabel, szSwLabel) &&
               hasLabel(alarm.strElecLabel, szElecLabel);
    };
    const auto site = [&](QueryRFIDAlarmMsg& answer) {
        CopyText(answer.cameraID, query.cameraID);
        if (RefuseUnknownSource(m_platform, query, answer))
            return;
        answer.rdata["result"] = "true";
        // Made an array at once, so that a query without matches returns an empty list and not
        // null.
        Json::Value& params = answer.rdata["params"] = Json::arrayValue;
        for (const PastAlarm& alarm : Page(m_platform.State<History>(), nFirst, nCount, matches))
            params.append(AsJson(alarm));
    };
    return Send<QueryRFIDAlarmMsg>(QueryRequest("QueryRFIDAlarm", ORVEX_CMD_QUERY_RFID_ALARM, query,
                                                {nFirst, nCount, szSwLabel, szElecLabel}),
                                   site);
}

int SimAlarm::QueryAlarmCount(const AlarmQueryInfo& query, int nFirst, const char* szDepartment)
{
    const auto matches = [&](const PastAlarm& alarm) { return Matches(alarm, query); };
    const auto site = [&](QueryAlarmCountMsg& answer) {
        CopyText(answer.cameraID, query.cameraID);
        if (RefuseUnknownSource(m_platform, query, answer))
            return;
        // Counts by building the page, so matches before nFirst are left out: with 3 matches and
        // nFirst 1 the result is 2.
        answer.nCount =
            static_cast<int>(Page(m_platform.State<History>(), nFirst, kHistoryLength, matches).size());
    };
    return Send<QueryAlarmCountMsg>(
        QueryRequest("QueryAlarmCount", ORVEX_CMD_QUERY_ALARMCOUNT, query, {nFirst, szDepartment}), site);
}

// The site's alarms have no pictures: nothing is transferred.
int SimAlarm::QueryIvsbAlarmPic(int nOperation, const char* szCameraId, const char* szUrl,
                                const char* szSavePath, const char* szUser, const char* szPassword)
{
    return SendFor(szCameraId, {"QueryIvsbAlarmPic",
                                ORVEX_CMD_QUERY_IVSB_ALARMPIC,
                                {nOperation, szCameraId, szUrl, szSavePath, szUser, szPassword}});
}

} // namespace Orvex::sim
