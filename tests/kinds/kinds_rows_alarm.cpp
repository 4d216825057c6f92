#include "kinds/KindRows.h"

#include <Calyx/AlarmHost.h>
#include <Calyx/AlarmMessages.h>
#include <Calyx/BayRecords.h>
#include <Calyx/Counting.h>
#include <Calyx/Face.h>

// Alarms, their schemes and hosts, faces, counting and checkpoints.

namespace {

using namespace rows;

/// A face query's count and session, both the tag.
void CarryFaceQuery(Orvex::ORVEXCBMessage& answer, int nTag)
{
    auto& query = As<Orvex::FaceQueryMsg>(answer);
    query.nCount = nTag;
    query.nQuerySession = static_cast<uint32_t>(nTag);
}

Outcome FaceQueryOutcome(int nRet, int nCount, uint32_t nSession)
{
    return {nRet, nRet == 0 && nCount >= 0 && static_cast<uint32_t>(nCount) == nSession ? nCount : -1};
}

Alarm_Query_Info_t AnyAlarm()
{
    Alarm_Query_Info_t query{};
    query.uEndTime = 2000000000;
    return query;
}

/// A length call, then the copy of as many bytes as it told.
template <class Length, class Copy>
Outcome BytesOf(Length length, Copy copy)
{
    long nLength = -1;
    if (const int nRet = length(nLength))
        return Failed(nRet);
    std::vector<char> buffer(static_cast<size_t>(std::max(nLength, 0L)) + 1, '\0');
    const int nRet = copy(buffer.data(), nLength);
    return Outcome(nRet, TagOfBytes(buffer, static_cast<size_t>(nLength)));
}

} // namespace

std::vector<AnswerKind> AlarmKinds()
{
    return {
        {"AlarmSchemeCount", "AlarmStore.h m_mapAlarmSchemeList", "GetSchemeList", Orvex::ORVEX_FUNC_ALARM,
         [](auto& answer, int nTag) {
             As<Orvex::GetSchemeListMsg>(answer).schemes.assign(CountOf(nTag), {});
         },
         [](int32_t h, int nTimeout) {
             uint32_t nCount = 0;
             const int nRet = ORVEX_GetAlarmSchemeCount(h, &nCount, nTimeout);
             return Outcome(nRet, nRet == 0 ? TagOfCount(nCount) : -1);
         }},
        {"AlarmSchemeFile", "AlarmStore.h m_mapAlarmScheme", "GetSchemeFile", Orvex::ORVEX_FUNC_ALARM,
         [](auto& answer, int nTag) {
             auto& file = As<Orvex::GetSchemeFileMsg>(answer);
             file.data = TextOf(nTag).data();
             file.len = static_cast<uint32_t>(SizeOf(nTag));
         },
         [](int32_t h, int nTimeout) {
             int32_t nLength = -1;
             const int nRet = ORVEX_GetSchemeFileDataLen(h, 1, &nLength, nTimeout);
             return Outcome(nRet, nRet == 0 ? TagOfSize(nLength) : -1);
         },
         true},
        {"TimeTemplates", "AlarmStore.h m_mapTimeTemplateList", "GetCustomTimeTemplate",
         Orvex::ORVEX_FUNC_ALARM,
         [](auto& answer, int nTag) {
             As<Orvex::TimeTemplateMsg>(answer).templates.assign(CountOf(nTag, 12000), {});
         },
         [](int32_t h, int nTimeout) {
             uint32_t nCount = 0;
             const int nRet = ORVEX_GetCustomTimeTemplateCount(h, &nCount, nTimeout);
             return Outcome(nRet, nRet == 0 ? TagOfCount(nCount, 12000) : -1);
         },
         true},
        {"AlarmPage", "AlarmStore.h m_mapAlarmInfo", "QueryAlarm", Orvex::ORVEX_FUNC_ALARM,
         [](auto& answer, int nTag) {
             Orvex::ADSAlarmInfo alarm;
             Mark(alarm.szMessage, nTag);
             As<Orvex::QueryAlarmMsg>(answer).alarms.assign(CountOf(nTag, 2500), alarm);
         },
         [](int32_t h, int nTimeout) {
             Alarm_Query_Info_t query = AnyAlarm();
             std::vector<Single_Alarm_Info_t> alarms(16);
             Alarm_Info_t page{static_cast<uint32_t>(alarms.size()), 0, alarms.data()};
             const int nRet = ORVEX_QueryAlarmInfo(h, &query, &page, 0, 16, nTimeout);
             const int nTag = page.nRetCount > 0 ? TagOfField(alarms[0].szMessage) : -1;
             const bool bWhole = nTag >= 0 && page.nRetCount == static_cast<uint32_t>(CountOf(nTag)) &&
                                 TagOfField(alarms[page.nRetCount - 1].szMessage) == nTag;
             return Outcome(nRet, bWhole ? nTag : -1);
         },
         true},
        {"AlarmCount", "AlarmStore.h m_mapAlarmCount", "QueryAlarmCount", Orvex::ORVEX_FUNC_ALARM,
         [](auto& answer, int nTag) { As<Orvex::QueryAlarmCountMsg>(answer).nCount = nTag; },
         [](int32_t h, int nTimeout) {
             Alarm_Query_Info_t query = AnyAlarm();
             int32_t nCount = -1;
             const int nRet = ORVEX_QueryAlarmCount(h, &query, nCount, nTimeout);
             return Outcome(nRet, nRet == 0 ? nCount : -1);
         }},
        {"AlarmHostZones", "AlarmHostStore.h m_mapNetAlarmHostStatus", "QueryAHostDefenceInfo",
         Orvex::ORVEX_FUNC_PEC,
         [](auto& answer, int nTag) {
             auto& zones = As<Orvex::QueryDefInfoMsg>(answer);
             zones.defences.assign(CountOf(nTag), {TextOf(nTag)});
             zones.defenceNum = CountOf(nTag);
         },
         [](int32_t h, int nTimeout) {
             int32_t nCount = -1;
             const int nRet = ORVEX_QueryNetAlarmHostChannelCount(h, kDevice, &nCount, nTimeout);
             return Outcome(nRet, nRet == 0 ? TagOfCount(nCount) : -1);
         }},
        {"TrafficViolation", "BayStore.h m_ViolationInfo", "QueryTrafficViolation", Orvex::ORVEX_FUNC_BAY,
         [](auto& answer, int nTag) {
             Mark(As<Orvex::QueryTrafficViolationMsg>(answer).violation.szCarNum, nTag);
         },
         [](int32_t h, int nTimeout) {
             Traffic_Violation_Info_t violation{};
             CopyText(violation.szRecordId, "record");
             const int nRet = ORVEX_GetTrafficViolationInfo(h, &violation, nTimeout);
             return Outcome(nRet, nRet == 0 ? TagOfField(violation.szCarNum) : -1);
         }},
        {"PersonCount", "CountingStore.h m_mapPersonCount", "QueryPersonCount", Orvex::ORVEX_FUNC_INTELLIGENT,
         [](auto& answer, int nTag) {
             auto& count = As<Orvex::QueryPersonCountMsg>(answer);
             count.nTotalCount = static_cast<uint32_t>(nTag);
             count.nQuerySession = static_cast<uint32_t>(nTag);
         },
         [](int32_t h, int nTimeout) {
             uint32_t nSession = 0;
             uint32_t nTotal = 0;
             const int nRet = ORVEX_QueryPersonCount(h, kCamera, nSession, nTotal, 1000, 1400, 2, nTimeout);
             return Outcome(nRet, nRet == 0 && nSession == nTotal ? static_cast<int>(nTotal) : -1);
         }},
        {"PersonCountPage", "CountingStore.h m_mapPersonCountInfo", "QueryPersonCountBypage",
         Orvex::ORVEX_FUNC_INTELLIGENT,
         [](auto& answer, int nTag) {
             Orvex::PersonCountInfo record;
             Mark(record.szRuleName, nTag);
             record.nEnteredSubTotal = static_cast<uint32_t>(nTag);
             As<Orvex::QueryPersonCountByPageMsg>(answer).records.assign(1, record);
         },
         [](int32_t h, int nTimeout) {
             Person_Count_Info_t page[2] = {};
             const int nRet = ORVEX_QueryPersonCountBypage(h, kCamera, 1, 0, 2, page, nTimeout);
             const int nTag = TagOfField(page[0].szRuleName);
             const bool bWhole = nTag >= 0 && page[0].nEnteredSubTotal == static_cast<uint32_t>(nTag) &&
                                 page[1].szRuleName[0] == 0;
             return Outcome(nRet, bWhole ? nTag : -1);
         }},
        {"FaceQuery", "FaceStore.h m_faceQueries", "QueryFaceCount", Orvex::ORVEX_FUNC_ALARM, CarryFaceQuery,
         [](int32_t h, int nTimeout) {
             int32_t nCount = -1;
             uint32_t nSession = 0;
             const int nRet = ORVEX_QueryFaceCount(h, kCamera, 1, "who", 3, &nCount, &nSession, nTimeout);
             return FaceQueryOutcome(nRet, nCount, nSession);
         }},
        {"FaceAlarmQuery", "FaceStore.h m_ivsfAlarmQueries", "QueryIvsfAlarmCount", Orvex::ORVEX_FUNC_ALARM,
         CarryFaceQuery,
         [](int32_t h, int nTimeout) {
             int nCount = -1;
             uint32_t nSession = 0;
             const int nRet = ORVEX_QueryIvsfAlarmCount(h, kCamera, 1, 1000, 2000, "gate", 1, &nCount,
                                                        &nSession, nTimeout);
             return FaceQueryOutcome(nRet, nCount, nSession);
         }},
        {"FaceAlarmData", "FaceStore.h m_IvsfAlarmPersonData", "QueryIvsfAlarmData", Orvex::ORVEX_FUNC_ALARM,
         CarryBlock,
         [](int32_t h, int nTimeout) {
             uint32_t nLength = 0;
             if (const int nRet = ORVEX_QueryIvsfAlarmDataLength(h, kCamera, 1, 0, 1, &nLength, nTimeout))
                 return Failed(nRet);
             std::vector<char> buffer(nLength + 1, '\0');
             const int nRet = ORVEX_QueryIvsfAlarmData(h, kCamera, 1, 0, 1, buffer.data(), nLength, 0);
             return Outcome(nRet, TagOfBlock(buffer, nLength));
         },
         true},
        {"FaceAlarmPicture", "FaceStore.h m_IvsfAlarmPicData", "GetIvsfAlarmPic", Orvex::ORVEX_FUNC_ALARM,
         CarryBlock,
         [](int32_t h, int nTimeout) {
             return BytesOf(
                 [&](long& nLength) {
                     return ORVEX_GetIvsfAlarmPicLength(h, kCamera, 0, "id", 2, &nLength, nTimeout);
                 },
                 [&](char* pData, long nLength) {
                     return ORVEX_GetIvsfAlarmPic(h, kCamera, 0, "id", 2, pData, nLength, 0);
                 });
         },
         true},
        {"ExtractedFace", "FaceStore.h m_ExtractFacePicData", "ExtractFacePic", Orvex::ORVEX_FUNC_ALARM,
         CarryBlock,
         [](int32_t h, int nTimeout) {
             char picture[] = "picture";
             return BytesOf(
                 [&](long& nLength) {
                     return ORVEX_ExtractFacePicDataLength(h, kCamera, 0, picture, sizeof picture, 1, 1,
                                                           &nLength, nTimeout);
                 },
                 [&](char* pData, long nLength) {
                     return ORVEX_ExtractFacePicData(h, kCamera, 0, picture, sizeof picture, 1, 1, pData,
                                                     nLength, 0);
                 });
         },
         true},
    };
}
