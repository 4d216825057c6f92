#include "Common/Text.h"
#include "Instance/PDLLOrvex.h"

#include <Calyx/Alarm.h>
#include <tevo/Deadline.h>

namespace {

constexpr Orvex::AlarmTime kWholeDay{0, 0, 0, 0, 23, 59, 59, 1};

void AddSource(Orvex::AlarmEnable& enable, const Alarm_Single_Enable_Info_t& source)
{
    const std::string strDevId = TextOf(source.szAlarmDevId);
    Orvex::AlarmDevice* pDevice = enable.GetDevice(strDevId);
    if (!pDevice)
        pDevice = enable.AddDevice(strDevId);
    if (source.nVideoNo >= 0 && !pDevice->GetChannel(source.nVideoNo))
        pDevice->AddChannel(source.nVideoNo);
    if (source.nAlarmInput >= 0 && !pDevice->GetInput(source.nAlarmInput))
        pDevice->AddInput(source.nAlarmInput);
}

void AddSource(Orvex::AlarmEnable& enable, const Alarm_Single_Enable_By_Dep_Info_t& source)
{
    enable.m_departments.push_back(TextOf(source.szAlarmDepartmentCode));
}

/// None when the document cannot be written.
std::optional<std::vector<char>> Serialise(Orvex::AlarmManager& manager)
{
    constexpr int kUsualSize = 2 * 1024 * 1024;

    const Orvex::XMLAlarmParser parser(manager);
    std::vector<char> buffer;
    int nLength = 0;
    const auto write = [&](int nSize) {
        buffer.assign(nSize, '\0');
        return parser.ToStream(buffer.data(), nSize, nLength, Orvex::XMLAlarmParser::kAllSections) == 0;
    };
    if (!(write(kUsualSize) && nLength > 0) && !write(std::max(nLength, 0) + 1))
        return std::nullopt;
    buffer.resize(std::max(nLength, 0));
    return buffer;
}

Orvex::AlarmQueryInfo PlatformQuery(const Alarm_Query_Info_t& query)
{
    Orvex::AlarmQueryInfo converted;
    CopyText(converted.cameraID, query.szCameraId);
    converted.startTime = query.uStartTime;
    converted.endTime = query.uEndTime;
    converted.alarmType = query.nAlarmType;
    converted.bLinkInfo = query.bLinkInfo;
    converted.bPositionInfo = query.bPositionInfo;
    return converted;
}

} // namespace

// Arming

template <class Sources>
int CPDLLOrvex::Arm(const Sources& sources, int nTimeout)
{
    // The sources join a copy, which the instance keeps once its document is out. The copy shares the entries
    // of the earlier calls, which are never changed; only new ones are added.
    std::unique_lock lock(m_mtxAlarmMgr);
    Orvex::AlarmManager armed = m_alarmMgr;
    for (uint32_t i = 0; i < sources.nCount; ++i) {
        const tevo::DRef<Orvex::AlarmEnable> pEnable = armed.AddAlarmEnable(m_nAlarmId);
        AddSource(*pEnable, sources.pSources[i]);
        pEnable->m_alarmTypes[sources.pSources[i].nAlarmType] = "";
    }
    armed.AddAlarmPeriod(m_nAlarmId).m_times.push_back(kWholeDay);

    std::optional<std::vector<char>> document = Serialise(armed);
    if (!document)
        return ORVEX_CORE_ERROR_PARSE_ALARM_ENABLE_FAIL;
    const int nSeq = m_pSDKAlarm->SetAlarmEnable(document->data(), static_cast<uint32_t>(document->size()));
    document.reset();
    if (nSeq >= 0)
        m_alarmMgr = std::move(armed);
    lock.unlock();
    return Await(nSeq, nTimeout);
}

int CPDLLOrvex::EnableAlarm(const Alarm_Enable_Info_t& sources, int nTimeout)
{
    return Arm(sources, nTimeout);
}

int CPDLLOrvex::EnableAlarmByDepartment(const Alarm_Enable_By_Dep_Info_t& sources, int nTimeout)
{
    return Arm(sources, nTimeout);
}

int CPDLLOrvex::EnableAlarmBySchemeFile(const char* szSchemeFile, uint32_t nSchemeFileLen, int nTimeout)
{
    return Await(m_pSDKAlarm->SetAlarmEnable(szSchemeFile, nSchemeFileLen), nTimeout);
}

int CPDLLOrvex::DisableAlarm(int nTimeout)
{
    std::unique_lock lock(m_mtxAlarmMgr);
    const int nSeq = m_pSDKAlarm->NotifySchemeInvalidate(m_nAlarmId, Orvex::kNotifyDisarm);
    if (nSeq >= 0)
        m_alarmMgr = {};
    lock.unlock();
    return Await(nSeq, nTimeout);
}

int CPDLLOrvex::FilterAlarm(const char* szCameraIdList, const orvex_alarm_type_e* pAlarmTypeArray,
                            int nAlarmCount)
{
    m_pMessageQueue->FilterAlarm(szCameraIdList, {pAlarmTypeArray, pAlarmTypeArray + nAlarmCount});
    return ORVEX_RET_SUCCESS;
}

int CPDLLOrvex::NoFilterAlarm(const char* szCameraIdList, const orvex_alarm_type_e* pAlarmTypeArray,
                              int nAlarmCount)
{
    m_pMessageQueue->NoFilterAlarm(szCameraIdList, {pAlarmTypeArray, pAlarmTypeArray + nAlarmCount});
    return ORVEX_RET_SUCCESS;
}

int CPDLLOrvex::SendAlarmToServer(const Client_Alarm_Info_t& alarm)
{
    const int nSeq =
        m_pSDKAlarm->SendAlarmToServer(TextOf(alarm.szCameraId).c_str(), alarm.enAlarmType, alarm.enStatus,
                                       alarm.uAlarmTime, TextOf(alarm.szMsg).c_str());
    return nSeq > 0 ? ORVEX_RET_SUCCESS : ORVEX_CORE_ERROR_INVALID_SEQ;
}

// History

int CPDLLOrvex::QueryAlarmInfo(const Alarm_Query_Info_t& query, Alarm_Info_t& info, int nFirstNum,
                               int nQueryCount, int nTimeout)
{
    return AwaitUnchecked(m_pSDKAlarm->QueryAlarm(PlatformQuery(query), nFirstNum, nQueryCount, nullptr),
                          nTimeout, [&](int nSeq) { m_pMessageQueue->TakeAlarmInfo(nSeq, info); });
}

int CPDLLOrvex::QueryRFIDAlarmInfo(const Alarm_Query_Info_t& query, Alarm_Info_t& info, int nFirstNum,
                                   int nQueryCount, const char* pSwLabel, const char* pElecLabel,
                                   int nTimeout)
{
    return AwaitUnchecked(
        m_pSDKAlarm->QueryRFIDAlarm(PlatformQuery(query), nFirstNum, nQueryCount, pSwLabel, pElecLabel),
        nTimeout, [&](int nSeq) { m_pMessageQueue->TakeAlarmInfo(nSeq, info); });
}

int CPDLLOrvex::QueryAlarmCount(const Alarm_Query_Info_t& query, int& nCount, int nTimeout)
{
    return Await(m_pSDKAlarm->QueryAlarmCount(PlatformQuery(query), 0, nullptr), nTimeout,
                 [&](int nSeq) { nCount = m_pMessageQueue->TakeAlarmCount(nSeq).value_or(nCount); });
}

int CPDLLOrvex::QueryIvsbAlarmPicture(orvex_operator_ftp_type_e optype, const char* szCameraId,
                                      const char* szIvsURL, const char* szSavePath, int nTimeout)
{
    // The wait for the choice of the server counts against the time-out, as the wait for the answer does.
    const tevo::Deadline deadline(nTimeout);
    if (!m_pMessageQueue->AwaitFtpChoices(deadline))
        return ORVEX_CORE_ERROR_TIMEOUT;
    const auto server = m_pMessageQueue->GetFtpServerInfo(Orvex::FTPSERVER_MODULETYPE_ALARM_IMAGE, deadline);
    if (!server)
        return ORVEX_CORE_ERROR_WITHOUT_INIT;

    std::string strFolder = TextOf(server->_url);
    if (strFolder.empty() || strFolder.back() != '/')
        strFolder += '/';
    char szPath[2048];
    CopyText(szPath, strFolder + szIvsURL);
    return AwaitUnchecked(
        m_pSDKAlarm->QueryIvsbAlarmPic(optype, szCameraId, szPath, szSavePath, server->_user, server->_pwd),
        deadline.RemainingMs());
}

// Schemes and time templates

int CPDLLOrvex::GetAlarmSchemeCount(uint32_t& nCount, int nTimeout)
{
    return ForgetOnFailure(
        AwaitUnchecked(m_pSDKAlarm->GetSchemeList(false), nTimeout,
                       [&](int nSeq) { nCount = m_pMessageQueue->TakeAlarmSchemeCount(nSeq); }),
        [&] { m_pMessageQueue->ForgetAlarmSchemeList(); });
}

int CPDLLOrvex::GetAlarmSchemeList(AlarmSchemeInfo_t* pAlarmSchemeList, uint32_t nCount)
{
    const std::vector<AlarmSchemeInfo_t> schemes = m_pMessageQueue->GetAlarmSchemeList();
    std::copy_n(schemes.begin(), std::min<size_t>(nCount, schemes.size()), pAlarmSchemeList);
    return ORVEX_RET_SUCCESS;
}

int CPDLLOrvex::GetSchemeFileDataLen(int id, int& nLen, int nTimeout)
{
    return ForgetOnFailure(Await(m_pSDKAlarm->GetSchemeFile(id), nTimeout,
                                 [&](int nSeq) { nLen = m_pMessageQueue->ReportSchemeFileLength(nSeq, id); }),
                           [&] { m_pMessageQueue->ForgetSchemeFileLength(id); });
}

int CPDLLOrvex::GetSchemeFile(int id, AlarmSchemeFileInfo_t& info, int nTimeout)
{
    return Await(m_pSDKAlarm->GetSchemeFile(id), nTimeout,
                 [&](int nSeq) { return m_pMessageQueue->CopySchemeFile(nSeq, id, info); });
}

int CPDLLOrvex::SaveSchemeFile(uint32_t id, const char* schemeName, orvex_alarmScheme_status_e status,
                               uint32_t templateId, const char* desc, std::string_view data, bool bNotifyAll,
                               int nTimeout)
{
    return Await(m_pSDKAlarm->SaveSchemeFile(id, schemeName, status, templateId, desc, data.data(),
                                             static_cast<uint32_t>(data.size()), bNotifyAll),
                 nTimeout);
}

int CPDLLOrvex::SaveAlarmScheme(const AlarmSchemeInfo_t& scheme, int nTimeout)
{
    const tevo::Deadline deadline(nTimeout); // the fetch and the save share it
    return Await(m_pSDKAlarm->GetSchemeFile(scheme.id), deadline.RemainingMs(), [&](int nSeq) -> int {
        const AlarmSchemeFile file = m_pMessageQueue->TakeAlarmScheme(nSeq);
        if (!file.bytes)
            return ORVEX_CORE_ERROR_FOUND_FAIL;
        return SaveSchemeFile(scheme.id, TextOf(scheme.schemeName).c_str(), scheme.status, scheme.templateId,
                              TextOf(scheme.desc).c_str(), *file.bytes, false, deadline.RemainingMs());
    });
}

int CPDLLOrvex::DelSchemeFile(uint32_t id, bool bNotifyAll, int nTimeout)
{
    return Await(m_pSDKAlarm->DelSchemeFile(id, bNotifyAll), nTimeout);
}

int CPDLLOrvex::NotifySchemeInvalidate(int64_t schemeID, uint32_t notifyType, int nTimeout)
{
    return Await(m_pSDKAlarm->NotifySchemeInvalidate(schemeID, notifyType), nTimeout);
}

int CPDLLOrvex::GetCustomTimeTemplateCount(uint32_t& nCount, int nTimeout)
{
    return ForgetOnFailure(Await(m_pSDKAlarm->GetCustomTimeTemplate(0), nTimeout,
                                 [&](int nSeq) { nCount = m_pMessageQueue->ReportTimeTemplateCount(nSeq); }),
                           [&] { m_pMessageQueue->ForgetTimeTemplateCount(); });
}

int CPDLLOrvex::GetCustomTimeTemplate(int id, TimeTemplateInfo_t* pTimeTemplate, int nTimeout)
{
    return Await(m_pSDKAlarm->GetCustomTimeTemplate(id), nTimeout,
                 [&](int nSeq) { return m_pMessageQueue->CopyTimeTemplates(nSeq, pTimeTemplate); });
}
