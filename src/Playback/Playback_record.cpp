#include "Common/Text.h"
#include "Playback/Playback.h"

#include <tevo/DPrintLog.h>

#include <cinttypes>

namespace {

// A page with fewer records is the last one.
constexpr size_t kFullPage = 500;
constexpr int kAllStreams = 0;

std::vector<Detail_Single_Record_Info_t> DetailsOf(const std::vector<Orvex::tagRecordFileEntry>& entries)
{
    std::vector<Detail_Single_Record_Info_t> records;
    records.reserve(entries.size());
    for (const Orvex::tagRecordFileEntry& entry : entries) {
        Detail_Single_Record_Info_t& record = records.emplace_back();
        record.nSource = static_cast<orvex_recsource_type_e>(entry.source);
        record.nRecordType = static_cast<orvex_record_type_e>(entry.recordType);
        record.uBeginTime = entry.begTime;
        record.uEndTime = entry.endTime;
        CopyText(record.szName, entry.name);
        record.uLength = entry.length;
        CopyText(record.szDevId, entry.devId);
        record.uPlanId = entry.planId;
        record.uSsId = entry.ssId;
        CopyText(record.szDiskId, entry.diskId);
        record.uFileHandle = entry.fileHandle;
    }
    return records;
}

Orvex::tagTag_Info PlatformTagOf(const Tag_Info_t& tag, orvex_operator_type_e operation)
{
    Orvex::tagTag_Info converted{};
    converted.source = tag.source;
    if (operation == ORVEX_CORE_OP_MODIFY || operation == ORVEX_CORE_OP_DELETE)
        converted.tagid = tag.tagid;
    CopyText(converted.cameraId, tag.cameraId);
    converted.tagtime = tag.tagtime;
    converted.endtime = tag.endtime;
    CopyText(converted.subject, tag.subject);
    CopyText(converted.content, tag.content);
    converted.ownerid = tag.ownerid;
    converted.ownertime = tag.ownertime;
    CopyText(converted.url, tag.url);
    return converted;
}

} // namespace

int CPlayback::QueryRecord(const Query_Record_Info_t& query, int& nRecordCount, int nTimeout)
{
    int nSeq = kNoSequence;
    const int nRet = QueryPages(query, kAllStreams, nRecordCount, nTimeout, nSeq);
    TEVO_LOG_INFO("szCameraId = [%s] nSource = [%d] uBeginTime = [%" PRIu64 "] uEndTime = [%" PRIu64
                  "]  nSeq = [%d]",
                  TextOf(query.szCameraId).c_str(), query.nSource, query.uBeginTime, query.uEndTime, nSeq);
    return nRet;
}

int CPlayback::QueryRecordByStreamType(const Query_Record_Info_t& query, orvex_stream_type_e nStreamType,
                                       int& nRecordCount, int nTimeout)
{
    int nSeq = kNoSequence;
    return QueryPages(query, nStreamType, nRecordCount, nTimeout, nSeq);
}

// Each page is asked for from the end of the one before, so it may repeat the records around that time.
// Nothing is cached before the last page is in.
int CPlayback::QueryPages(const Query_Record_Info_t& query, int nStreamType, int& nRecordCount, int nTimeout,
                          int& nSeq)
{
    const tevo::Deadline deadline(nTimeout);
    const std::string strCameraId = TextOf(query.szCameraId);
    m_context.records.DelRecInfo(strCameraId);

    Orvex::QueryRecordMsg page;
    Query_Record_Info_t rest = query;
    const auto send = [&] {
        return nSeq = m_sdkPlayback.QueryRecord(strCameraId.c_str(), rest.nSource, rest.nRecordType,
                                                rest.uBeginTime, rest.uEndTime, nStreamType, nullptr, false,
                                                {}, false, 0);
    };
    const auto read = [&](const Orvex::QueryRecordMsg& answer) {
        TEVO_LOG_INFO("[ORVEX_CORE]PlaybackMsgCallback(): m_cmd = [%d] m_retVal = %d m_sequence = [%d]",
                      answer.m_cmd, answer.m_retVal, answer.m_sequence);
        page = answer;
    };

    Detail_Record_Info_t found;
    do {
        if (const int nRet = Exchange(deadline, send, Reading<Orvex::QueryRecordMsg>(read)))
            return nRet;
        if (found.Merge(DetailsOf(page.records)) == 0 || page.records.size() < kFullPage)
            break;
        rest.nSource = static_cast<orvex_recsource_type_e>(page.source);
        rest.nRecordType = static_cast<orvex_record_type_e>(page.recordType);
        rest.uBeginTime = page.records.back().endTime;
        rest.uEndTime = page.endTime;
    } while (rest.uBeginTime <= rest.uEndTime && found.records.size() < Detail_Record_Info_t::kMaxRecords);

    found.strCameraId = TextOf(page.cameraId);
    nRecordCount = Cache(found, strCameraId);
    return ORVEX_RET_SUCCESS;
}

// The request has no cursor, so asking again would only bring the same page.
int CPlayback::QueryAlarmRecord(const char* szAlarmId, int& nRecordCount, int nTimeout)
{
    m_context.records.DelRecInfo(szAlarmId);
    Detail_Record_Info_t found;
    const auto send = [&] { return m_sdkPlayback.QueryAlarmRecord(szAlarmId); };
    const auto read = [&](const Orvex::QueryAlarmRecordMsg& answer) {
        found.strCameraId = TextOf(answer.alarmId);
        found.Merge(DetailsOf(answer.records));
    };
    const int nRet = Exchange(tevo::Deadline(nTimeout), send, Reading<Orvex::QueryAlarmRecordMsg>(read));
    if (nRet == ORVEX_RET_SUCCESS)
        nRecordCount = Cache(found, szAlarmId);
    return nRet;
}

int CPlayback::Cache(const Detail_Record_Info_t& found, const std::string& strAskedId)
{
    const size_t nCached = m_context.records.SetRecInfo(found);
    return found.strCameraId == strAskedId ? static_cast<int>(nCached) : 0;
}

int CPlayback::QueryRecordDaysofTheMonth(const char* cameraId, orvex_recsource_type_e source,
                                         orvex_record_type_e recordType, uint64_t Date, char* days,
                                         int& LengthofDays, int nTimeout)
{
    int nSeq = kNoSequence;
    const auto send = [&] {
        return nSeq = m_sdkPlayback.QueryRecordDate(cameraId, source, recordType, Date, 0, false);
    };
    const auto read = [this](const Orvex::QueryRecordDateMsg& answer) {
        m_context.records.SetRecordDatas(answer.m_sequence,
                                         TextOf(answer.days).substr(0, sizeof answer.days - 1));
    };
    const int nRet = Exchange(tevo::Deadline(nTimeout), send, Reading<Orvex::QueryRecordDateMsg>(read));

    const std::string strDays = m_context.records.GetRecordDaysofTheMonth(nSeq);
    if (nRet == ORVEX_RET_SUCCESS) {
        CopyWholeText(days, strDays);
        LengthofDays = static_cast<int>(strDays.size());
    }
    return nRet;
}

int CPlayback::QueryRecordByFileId(const char* szFileId, char* szCameraId, uint64_t& begTime,
                                   uint64_t& endTime, char* szFilePath, int nTimeout)
{
    const auto send = [&] { return m_sdkPlayback.QueryRecordByFileId(szFileId); };
    const auto read = [this](const auto& answer) { SetQZRecInfo(answer); };
    if (const int nRet =
            Exchange(tevo::Deadline(nTimeout), send, Reading<Orvex::QueryRecordByFileIdMsg>(read)))
        return nRet;

    const std::optional<tagQZRecordInfo> record = GetQZRecInfo(szFileId);
    if (!record || ViewOf(record->szFilePath).empty())
        return ORVEX_CORE_ERROR_FOUND_FAIL;
    CopyWholeText(szCameraId, record->szCameraId);
    begTime = record->begTime;
    endTime = record->endTime;
    CopyWholeText(szFilePath, record->szFilePath);
    return ORVEX_RET_SUCCESS;
}

void CPlayback::SetQZRecInfo(const Orvex::QueryRecordByFileIdMsg& answer)
{
    tagQZRecordInfo record{};
    CopyText(record.szFileId, answer.fileId);
    CopyText(record.szCameraId, answer.cameraId);
    record.begTime = answer.begTime;
    record.endTime = answer.endTime;
    CopyText(record.szFilePath, answer.filePath);
    m_mapQZRecInfo.Put(record.szFileId, record);
}

int CPlayback::OperatorTagInfo(Tag_Info_t& tag, orvex_operator_type_e operation, int nTimeout)
{
    const Orvex::tagTag_Info request = PlatformTagOf(tag, operation);
    const auto send = [&] { return m_sdkPlayback.OperatorTagInfo(request, operation); };
    const auto read = [&](const Orvex::OperatorTagInfoMsg& answer) {
        if (answer.m_retVal == ORVEX_RET_SUCCESS)
            tag.tagid = answer.tagId;
    };
    return Exchange(tevo::Deadline(nTimeout), send, Reading<Orvex::OperatorTagInfoMsg>(read));
}
