#include "MessageStore/AlarmStore.h"

#include "Common/Text.h"

#include <orvex/ORVEX_Core_Error.h>

namespace {

void Fill(Single_Alarm_Info_t& info, const AlarmRecord& record)
{
    info = {};
    info.nAlarmType = static_cast<orvex_alarm_type_e>(record.nAlarmType);
    info.nEventType = static_cast<orvex_event_type_e>(record.nEventType);
    CopyText(info.szDevId, record.strDevId);
    info.uChannel = record.uChannel;
    info.uAlarmTime = record.uAlarmTime;
    info.nDealWith = static_cast<orvex_alarm_dealwith_e>(record.nDealWith);
    CopyText(info.szPicUrl, record.strPicUrl);
    CopyText(info.szSwLabel, record.strSwLabel);
    CopyText(info.szElecLabel, record.strElecLabel);
    CopyText(info.szMessage, record.strMessage);
}

} // namespace

void AlarmStore::SetAlarmSchemeList(int nSeq, bool bSuccess, std::vector<AlarmSchemeInfo_t> schemes)
{
    if (bSuccess)
        m_mapAlarmSchemeList.Put(nSeq, std::move(schemes));
}

uint32_t AlarmStore::TakeAlarmSchemeCount(int nSeq)
{
    std::vector<AlarmSchemeInfo_t> schemes =
        m_mapAlarmSchemeList.Take(nSeq).value_or(std::vector<AlarmSchemeInfo_t>());
    const auto nCount = static_cast<uint32_t>(schemes.size());
    m_handedAlarmSchemes.Set(std::move(schemes));
    return nCount;
}

std::vector<AlarmSchemeInfo_t> AlarmStore::GetAlarmSchemeList()
{
    std::vector<AlarmSchemeInfo_t> schemes;
    m_handedAlarmSchemes.With([&](const std::vector<AlarmSchemeInfo_t>& handed) { schemes = handed; });
    return schemes;
}

int AlarmStore::ReportSchemeFileLength(int nSeq, int id)
{
    const size_t nLength = TakeAlarmScheme(nSeq).Length();
    m_reportedFileLengths.Change([&](std::map<int, size_t>& lengths) { lengths[id] = nLength; });
    return static_cast<int>(nLength);
}

int AlarmStore::CopySchemeFile(int nSeq, int id, AlarmSchemeFileInfo_t& info)
{
    const AlarmSchemeFile file = TakeAlarmScheme(nSeq);
    size_t nReported = 0;
    m_reportedFileLengths.With([&](const std::map<int, size_t>& lengths) {
        const auto found = lengths.find(id);
        nReported = found == lengths.end() ? 0 : found->second;
    });
    if (file.Length() > nReported)
        return ORVEX_CORE_ERROR_ERROR_LEN;

    CopySchemeSummary(info, file.summary);
    if (file.bytes)
        file.bytes->copy(info.data, file.Length());
    info.len = static_cast<uint32_t>(file.Length());
    return ORVEX_RET_SUCCESS;
}

std::vector<TimeTemplateInfo_t> AlarmStore::TakeTimeTemplateList(int nSeq)
{
    return m_mapTimeTemplateList.Take(nSeq).value_or(std::vector<TimeTemplateInfo_t>());
}

uint32_t AlarmStore::ReportTimeTemplateCount(int nSeq)
{
    const size_t nCount = TakeTimeTemplateList(nSeq).size();
    m_reportedTemplateCounts.Set(nCount);
    return static_cast<uint32_t>(nCount);
}

int AlarmStore::CopyTimeTemplates(int nSeq, TimeTemplateInfo_t* pTemplates)
{
    const std::vector<TimeTemplateInfo_t> templates = TakeTimeTemplateList(nSeq);
    size_t nReported = 1;
    m_reportedTemplateCounts.With([&](size_t nCount) { nReported = nCount; });
    if (templates.size() > nReported)
        return ORVEX_CORE_ERROR_ERROR_LEN;
    std::copy(templates.begin(), templates.end(), pTemplates);
    return ORVEX_RET_SUCCESS;
}

void AlarmStore::TakeAlarmInfo(int nSeq, Alarm_Info_t& info)
{
    const std::vector<AlarmRecord> page = m_mapAlarmInfo.Take(nSeq).value_or(std::vector<AlarmRecord>());
    info.nRetCount = static_cast<uint32_t>(std::min<size_t>(info.nCount, page.size()));
    for (uint32_t i = 0; i < info.nRetCount; ++i)
        Fill(info.pAlarmInfo[i], page[i]);
}
