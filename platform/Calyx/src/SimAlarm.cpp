/*
 * Turns an arming document into a set of sources and raises one simulated alarm for each source
 * that was not armed before. SetAlarmEnable parses the document, expands its devices and
 * departments and replaces m_armed as a whole, then schedules Raise for the new sources. Raise
 * runs later, so it takes the site's lock and checks that the source is still armed before it
 * fills the report, files it in the history and delivers it.
 */
#include "SimAlarm.h"

#include "Organisation.h"

#include <Calyx/AlarmScheme.h>

#include <algorithm>
#include <ctime>

namespace Orvex::sim {
namespace {

using tevo::CopyText;

/// A source raises one alarm, this long after it was armed.
constexpr std::chrono::milliseconds kAlarmDelay{50};

using Sources = std::set<AlarmSource>;

// Builds the camera ids that the rest of the site uses: for device "1000001", channel 0 becomes
// "1000001$1$0$0" and input 0 becomes "1000001$3$0$0".
void AddDevice(Sources& sources, const std::string& strId, const AlarmDevice& device, int nType)
{
    for (const int nChannel : device.m_channels)
        sources.insert({strId, nChannel, nType, strId + "$1$0$" + std::to_string(nChannel)});
    for (const int nInput : device.m_inputs)
        sources.insert({strId, nInput, nType, strId + "$3$0$" + std::to_string(nInput)});
    // A device listed without channels and inputs is armed as a whole: the channel is -1 and the
    // bare device id files its alarms.
    if (device.m_channels.empty() && device.m_inputs.empty())
        sources.insert({strId, -1, nType, strId});
}

/// Calls `visit` for every department of these trees, and tells it whether that is or lies in `strCoding`.
template <class Visit>
void Walk(const std::vector<tagAllOrgInfo>& departments, const std::string& strCoding, bool bInside,
          Visit visit)
{
    for (const tagAllOrgInfo& department : departments) {
        // The flag passes down only: once a department matches, everything below it counts as
        // inside, while its siblings are judged by their own coding.
        const bool bHere = bInside || department.struSigOrgInfo.szCoding == strCoding;
        visit(department, bHere);
        // The visitor is copied at each level, so one that collects results must hold them by
        // reference.
        Walk(department.vecAllOrgInfo, strCoding, bHere, visit);
    }
}

// A department stands for the cameras in and below it.
void AddDepartment(Sources& sources, Platform& platform, const std::string& strCoding, int nType)
{
    // The coding may sit at any depth, so the whole tree is walked, starting outside.
    Walk(Organisation(platform)->vecOrgGroupInfo, strCoding, false,
         [&](const tagAllOrgInfo& department, bool bInside) {
             for (const std::string& strId : department.vecOwnerChannelId) {
                 // Ids without a camera in the tree are skipped. The device id and channel come
                 // from the camera itself, so a camera armed both directly and through its
                 // department is one source.
                 if (const tagEncChannelInfo* pCamera = bInside ? FindCamera(platform, strId) : nullptr)
                     sources.insert({pCamera->m_strDevID, pCamera->m_nChnlNum, nType, strId});
             }
         });
}

// Combines each alarm type of an entry with each of its devices and departments: two types and one
// device with three channels give six sources. An entry without types arms nothing.
Sources SourcesOf(const AlarmManager& document, Platform& platform)
{
    Sources sources;
    for (const tevo::DRef<AlarmEnable>& pEnable : document.Enables()) {
        for (const auto& [nType, strRemark] : pEnable->m_alarmTypes) {
            for (const auto& [strId, device] : pEnable->m_devices)
                AddDevice(sources, strId, device, nType);
            for (const std::string& strCoding : pEnable->m_departments)
                AddDepartment(sources, platform, strCoding, nType);
        }
    }
    return sources;
}

void NameSource(ReportAlarmMsg& alarm, const AlarmSource& source, Platform& platform)
{
    CopyText(alarm.cameraID, source.strCameraId);
    CopyText(alarm.strDeviceID, source.strDeviceId);
    alarm.nChannel = source.nChannel;
    // A source may name a device or camera that the tree lacks; the alarm then goes out without
    // those names.
    if (const tagAllDeviceInfo* pDevice = FindDevice(platform, source.strDeviceId)) {
        CopyText(alarm.deviceName, pDevice->struDeviceInfo.szName);
        alarm.deviceType = pDevice->struDeviceInfo.nType;
    }
    if (const tagEncChannelInfo* pCamera = FindCamera(platform, source.strCameraId))
        CopyText(alarm.channelName, pCamera->m_strChnlName);
    // The visitor ignores the flag, so no coding is needed here. When several departments list the
    // device, the last one visited gives the coding; a parent is visited before its children.
    Walk(Organisation(platform)->vecOrgGroupInfo, {}, false, [&](const tagAllOrgInfo& department, bool) {
        const std::vector<std::string>& members = department.vecOwnerDeviceId;
        if (std::count(members.begin(), members.end(), source.strDeviceId) > 0)
            CopyText(alarm.coding, department.struSigOrgInfo.szCoding);
    });
}

} // namespace

// A document in a form that the site does not know is accepted and arms nothing.
int SimAlarm::SetAlarmEnable(const char* pDocument, uint32_t nLength)
{
    // The length bounds the text, so the document needs no terminating zero.
    const std::string_view text(pDocument, nLength);
    return Send<ORVEXCBMessage>(
        {"SetAlarmEnable", ORVEX_CMD_ALARM_ENABLE, {text, nLength}}, [&](ORVEXCBMessage&) {
            AlarmManager document;
            XMLAlarmParser(document).FromStream(text);
            // The new document replaces the old one. With A and B armed, a document naming B and C
            // disarms A, leaves B without a second alarm and schedules one for C.
            const Sources before = std::exchange(m_armed, SourcesOf(document, m_platform));
            for (const AlarmSource& source : m_armed) {
                // The source is captured by value, since m_armed may be replaced before the delay
                // is over.
                if (before.count(source) == 0)
                    m_platform.AfterAnswer([this, source] { Raise(source); }, kAlarmDelay);
            }
        });
}

int SimAlarm::NotifySchemeInvalidate(int64_t nSchemeId, uint32_t nNotifyType)
{
    return Send<ORVEXCBMessage>(
        {"NotifySchemeInvalidate", ORVEX_CMD_SCHEME_INVALIDATE, {nSchemeId, nNotifyType}},
        [&](ORVEXCBMessage&) {
            // Clearing the set also silences alarms that are still waiting for their delay, and
            // makes every source count as new in the next document. Other notification types
            // change nothing here.
            if (nNotifyType == kNotifyDisarm)
                m_armed.clear();
        });
}

void SimAlarm::Raise(const AlarmSource& source)
{
    auto lock = m_platform.Lock();
    if (!m_platform.User() || m_armed.count(source) == 0)
        return;

    const auto pAlarm = MakeNotice<ReportAlarmMsg>(ORVEX_CMD_REPORT_ALARM);
    NameSource(*pAlarm, source, m_platform);
    pAlarm->alarmType = source.nType;
    pAlarm->time = std::time(nullptr);
    pAlarm->level = 1;
    // The counter is raised under the lock, so each alarm of this object gets its own id: "1", "2"
    // and so on.
    CopyText(pAlarm->alarmID, std::to_string(++m_nRaised));
    CopyText(pAlarm->message, "Simulated alarm");
    AddToHistory(source.strCameraId, source.nType, pAlarm->eventType, pAlarm->time, pAlarm->message);
    // The report is complete and no shared state is touched from here on, so the receiver is not
    // called with this lock held.
    lock.unlock();
    Deliver(*pAlarm);
}

std::unique_ptr<ModuleCore> MakeAlarm(Platform& platform)
{
    return std::make_unique<SimAlarm>(platform);
}

} // namespace Orvex::sim
