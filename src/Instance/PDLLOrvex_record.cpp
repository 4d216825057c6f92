#include "Common/Text.h"
#include "Instance/PDLLOrvex.h"
#include "Playback/Playback.h"

#include <Calyx/General.h>

#include <json/value.h>

#include <cinttypes>
#include <ctime>

namespace {

/// The lock requests give their times on the wall clock of UTC+8.
std::string GetFormatTimeString(uint64_t uTime)
{
    constexpr uint64_t kZoneOffset = 8 * 3600;
    constexpr uint64_t kLastWithFourDigits = 253402300799; // the end of the year 9999
    const auto time =
        static_cast<std::time_t>(std::min(uTime, kLastWithFourDigits - kZoneOffset) + kZoneOffset);
    std::tm calendar{};
    gmtime_r(&time, &calendar);
    return tevo::Format("%04d-%02d-%02d %02d:%02d:%02d", calendar.tm_year + 1900, calendar.tm_mon + 1,
                        calendar.tm_mday, calendar.tm_hour, calendar.tm_min, calendar.tm_sec);
}

template <class Record>
Json::Value StretchOf(const Record& info)
{
    Json::Value stretch;
    stretch["BeginTime"] = GetFormatTimeString(info.uBeginTime);
    stretch["ChannelId"] = TextOf(info.szCameraId);
    stretch["EndTime"] = GetFormatTimeString(info.uEndTime);
    return stretch;
}

int SendLockRequest(Orvex::IORVEXGeneral& general, int nId, const char* szMethod, Json::Value params)
{
    params["RecordSource"] = static_cast<int>(ORVEX_CORE_RECSOURCE_PLATFORM);
    Json::Value request;
    request["id"] = nId;
    request["method"] = szMethod;
    request["params"] = std::move(params);
    return general.GeneralJsonTransport(request, Orvex::ORVEX_MDL_CMS, Orvex::GENERALJSON_TRAN_REQUEST);
}

} // namespace

int CPDLLOrvex::QueryRecord(const Query_Record_Info_t& query, int& nRecordCount, int nTimeout)
{
    const int nRet = NewPlayback()->QueryRecord(query, nRecordCount, nTimeout);
    TEVO_LOG_INFO("szCameraId = [%s] nSource = [%d] uBeginTime = [%" PRIu64 "] uEndTime = [%" PRIu64
                  "] nRecordCount =[%d] iRet =[%d] ",
                  TextOf(query.szCameraId).c_str(), query.nSource, query.uBeginTime, query.uEndTime,
                  nRecordCount, nRet);
    return nRet;
}

int CPDLLOrvex::QueryRecordByStreamType(const Query_Record_Info_t& query, orvex_stream_type_e nStreamType,
                                        int& nRecordCount, int nTimeout)
{
    return NewPlayback()->QueryRecordByStreamType(query, nStreamType, nRecordCount, nTimeout);
}

int CPDLLOrvex::QueryAlarmRecord(const char* szAlarmId, int& nRecordCount, int nTimeout)
{
    return NewPlayback()->QueryAlarmRecord(szAlarmId, nRecordCount, nTimeout);
}

int CPDLLOrvex::QueryRecordDaysofTheMonth(const char* cameraId, orvex_recsource_type_e source,
                                          orvex_record_type_e recordType, uint64_t Date, char* days,
                                          int& LengthofDays, int nTimeout)
{
    return NewPlayback()->QueryRecordDaysofTheMonth(cameraId, source, recordType, Date, days, LengthofDays,
                                                    nTimeout);
}

int CPDLLOrvex::QueryRecordByFileId(const char* szFileId, char* szCameraId, uint64_t& begTime,
                                    uint64_t& endTime, char* szFilePath, int nTimeout)
{
    return NewPlayback()->QueryRecordByFileId(szFileId, szCameraId, begTime, endTime, szFilePath, nTimeout);
}

int CPDLLOrvex::OperatorTagInfo(Tag_Info_t& tag, orvex_operator_type_e operation, int nTimeout)
{
    return NewPlayback()->OperatorTagInfo(tag, operation, nTimeout);
}

int CPDLLOrvex::GetRecordInfo(Record_Info_t& page)
{
    int nCached = 0;
    return m_playbackContext.records.GetRecInfoByCameraId(TextOf(page.szCameraId), &page, nCached);
}

int CPDLLOrvex::QueryRecordLock(const Record_Lock_Query_Info_t& query, int& nInfoLen, int nTimeout)
{
    Json::Value params = StretchOf(query);
    params["OwnerId"] = 0;
    params["Reason"] = "";
    const int nRet = Await(SendLockRequest(*m_pSDKGeneral, m_pSDKEntity->GetSequence(),
                                           "record.queryLockInfo", std::move(params)),
                           nTimeout, [&](int nSeq) {
                               nInfoLen = static_cast<int>(m_pMessageQueue->TakeRecordLockInfoLength(nSeq));
                           });
    return ForgetOnFailure(nRet, [&] { m_pMessageQueue->ForgetRecordLockInfo(); });
}

int CPDLLOrvex::GetRecordLockInfo(char* pRecordLockInfo, int nInfoLen)
{
    int nRet = ORVEX_CORE_ERROR_ERROR_LEN;
    m_pMessageQueue->WithRecordLockInfo([&](const std::string& strInfo) {
        if (strInfo.size() != static_cast<size_t>(nInfoLen))
            return;
        CopyWholeText(pRecordLockInfo, strInfo);
        nRet = ORVEX_RET_SUCCESS;
    });
    return nRet;
}

int CPDLLOrvex::RecordLockOperation(const Record_Lock_Operation_Info_t& info, int nTimeout)
{
    const bool bLock = info.nLockType == ORVEX_CORE_RECORD_CMD_LOCK;
    if (!bLock && info.nLockType != ORVEX_CORE_RECORD_CMD_UNLOCK)
        return ORVEX_CORE_ERROR_INVALID_PARAM;

    uint32_t nUserId = 0;
    m_pMessageQueue->GetUserID(nUserId);
    char szLocalIp[20] = {};
    m_pSDKGeneral->GetLocalIp(szLocalIp, sizeof szLocalIp);

    Json::Value channel = StretchOf(info);
    channel["DBId"] = bLock ? "" : std::to_string(info.nDBId);
    channel["StreamId"] = "";

    Json::Value params;
    params["ChannelList"].append(std::move(channel));
    params["OperatingType"] = static_cast<int>(info.nLockType);
    params["OperatorTime"] = GetFormatTimeString(std::time(nullptr));
    params["OwnerId"] = nUserId;
    params["OwnerIp"] = TextOf(szLocalIp);
    params["Reason"] = bLock ? TextOf(info.szReason) : "";
    return Await(SendLockRequest(*m_pSDKGeneral, m_pSDKEntity->GetSequence(), "record.lockOperation",
                                 std::move(params)),
                 nTimeout, [&](int nSeq) { return m_pMessageQueue->GetRecordLockOperationResult(nSeq); });
}
