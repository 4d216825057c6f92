#pragma once

#include "Common/Text.h"
#include "MessageStore/ResultStores.h"

#include <orvex/define/alarm.h>

#include <vector>

/// One alarm of the history. It becomes a public record, twenty times its size, only in the caller's array.
struct AlarmRecord
{
    int nAlarmType = 0;
    int nEventType = 0;
    std::string strDevId;
    uint32_t uChannel = 0;
    uint64_t uAlarmTime = 0;
    int nDealWith = 0;
    std::string strPicUrl;
    std::string strSwLabel;
    std::string strElecLabel;
    std::string strMessage;

    friend size_t HeldBeyond(const AlarmRecord& record)
    {
        return HeldBeyond(record.strDevId) + HeldBeyond(record.strPicUrl) + HeldBeyond(record.strSwLabel) +
               HeldBeyond(record.strElecLabel) + HeldBeyond(record.strMessage);
    }
};

/// Between the records, the platform's and the public ones, that begin with a scheme's summary.
template <class Target, class Source>
void CopySchemeSummary(Target& target, const Source& source)
{
    target.status = static_cast<orvex_alarmScheme_status_e>(source.status);
    target.id = source.id;
    CopyText(target.schemeName, source.schemeName);
    target.templateId = source.templateId;
    CopyText(target.desc, source.desc);
}

struct AlarmSchemeFile
{
    size_t Length() const { return bytes ? bytes->size() : 0; }

    AlarmSchemeInfo_t summary{};
    std::optional<std::string> bytes; ///< none when the answer had no file

    friend size_t HeldBeyond(const AlarmSchemeFile& file) { return file.bytes ? HeldBeyond(*file.bytes) : 0; }
};

/// The answers about alarm schemes, time templates and the history, each under its request's sequence.
class AlarmStore
{
public:
    /// Only a successful answer's list is kept for its caller.
    void SetAlarmSchemeList(int nSeq, bool bSuccess, std::vector<AlarmSchemeInfo_t> schemes);
    /// Hands the list of this answer to the calling thread, for GetAlarmSchemeList(), and gives its length.
    uint32_t TakeAlarmSchemeCount(int nSeq);
    /// After a count that failed: the calling thread holds no list.
    void ForgetAlarmSchemeList() { m_handedAlarmSchemes.Take(); }
    /// The list handed to the calling thread; empty when it holds none.
    std::vector<AlarmSchemeInfo_t> GetAlarmSchemeList();

    void SetAlarmScheme(int nSeq, AlarmSchemeFile file) { m_mapAlarmScheme.Put(nSeq, std::move(file)); }
    AlarmSchemeFile TakeAlarmScheme(int nSeq)
    {
        return m_mapAlarmScheme.Take(nSeq).value_or(AlarmSchemeFile());
    }

    void SetTimeTemplateList(int nSeq, std::vector<TimeTemplateInfo_t> templates)
    {
        m_mapTimeTemplateList.Put(nSeq, std::move(templates));
    }

    // The calls that fetch a file or templates name no capacity. The size that was last reported to the
    // calling thread is what it has allocated, so the Report functions keep it for that thread and the Copy
    // functions give 1020, with nothing written, for an answer that exceeds it.

    int ReportSchemeFileLength(int nSeq, int id);
    /// After a report that failed: as if none had been made for the id, or for the templates, on this thread.
    void ForgetSchemeFileLength(int id)
    {
        m_reportedFileLengths.With([&](std::map<int, size_t>& lengths) { lengths.erase(id); });
    }
    void ForgetTimeTemplateCount() { m_reportedTemplateCounts.Take(); }
    int CopySchemeFile(int nSeq, int id, AlarmSchemeFileInfo_t& info);
    uint32_t ReportTimeTemplateCount(int nSeq);
    int CopyTimeTemplates(int nSeq, TimeTemplateInfo_t* pTemplates);

    void SetAlarmInfo(int nSeq, std::vector<AlarmRecord> page) { m_mapAlarmInfo.Put(nSeq, std::move(page)); }
    /// Fills as many entries as `info` has room for and forgets the page.
    void TakeAlarmInfo(int nSeq, Alarm_Info_t& info);

    void SetAlarmCount(int nSeq, int nCount) { m_mapAlarmCount.Put(nSeq, nCount); }
    std::optional<int> TakeAlarmCount(int nSeq) { return m_mapAlarmCount.Take(nSeq); }

private:
    std::vector<TimeTemplateInfo_t> TakeTimeTemplateList(int nSeq);

    AnswerStore<std::vector<AlarmSchemeInfo_t>> m_mapAlarmSchemeList;
    PerThread<std::vector<AlarmSchemeInfo_t>> m_handedAlarmSchemes;
    AnswerStore<AlarmSchemeFile> m_mapAlarmScheme;
    PerThread<std::map<int, size_t>> m_reportedFileLengths; // by scheme id
    AnswerStore<std::vector<TimeTemplateInfo_t>> m_mapTimeTemplateList;
    PerThread<size_t> m_reportedTemplateCounts; // one template when none was reported
    AnswerStore<std::vector<AlarmRecord>> m_mapAlarmInfo;
    AnswerStore<int> m_mapAlarmCount;
};
