/*
 * Stores the alarm schemes of the site and serves its fixed time templates. Schemes are platform
 * state, keyed by id, and each holds a summary for lists and the file as it was saved. Saving and
 * deleting change this map and, if asked, announce the change in a notice that follows the answer.
 * The content of a file is not parsed here, so saving a scheme arms nothing by itself.
 */
#include "SimAlarm.h"

namespace Orvex::sim {
namespace {

using tevo::CopyText;

// The status that GetSchemeList looks for when only open schemes are wanted; others are kept but
// left out.
constexpr int kSchemeOpen = 1;
// These three go out as the type of a change notice.
constexpr int kSchemeAdded = 4;
constexpr int kSchemeUpdated = 5;
constexpr int kSchemeDeleted = 6;

// The second template spans midnight, so it is written as two ranges within one day, separated by
// a comma.
constexpr TimeTemplate kTimeTemplates[] = {
    {1, "Always", "Around the clock", "00:00:00-23:59:59"},
    {2, "Nights", "Outside office hours", "00:00:00-06:59:59,19:00:00-23:59:59"},
};

struct Scheme
{
    AlarmSchemeSummary summary;
    std::string file;
};

// The map is ordered by id, and so is the list that GetSchemeList returns. It starts with one open
// scheme.
struct Schemes : std::map<uint32_t, Scheme>
{
    Schemes()
    {
        // An array and not a pointer, since sizeof has to give the length of the text; it includes
        // the terminating zero, which is therefore part of the stored file.
        constexpr char kFile[] =
            R"(<AlarmScheme><Enable alarmId="1"><Device id="1000001"><Input no="0"/></Device>)"
            R"(<AlarmType type="2" remark=""/></Enable></AlarmScheme>)";
        emplace(1, Scheme{{kSchemeOpen, 1, "Night watch", 2, "The recorder's alarm input"},
                          {kFile, sizeof kFile}});
    }
};

} // namespace

int SimAlarm::GetSchemeList(bool bOpenOnly)
{
    return Send<GetSchemeListMsg>({"GetSchemeList", ORVEX_CMD_GET_SCHEMELIST, {bOpenOnly}},
                                  [&](GetSchemeListMsg& answer) {
                                      for (const auto& [nId, scheme] : m_platform.State<Schemes>()) {
                                          if (!bOpenOnly || scheme.summary.status == kSchemeOpen)
                                              answer.schemes.push_back(scheme.summary);
                                      }
                                  });
}

int SimAlarm::GetSchemeFile(uint32_t nId)
{
    using Answer = Owning<GetSchemeFileMsg>;
    return Send<Answer>({"GetSchemeFile", ORVEX_CMD_GET_SCHEMEFILE, {nId}}, [&](Answer& answer) {
        const Schemes& schemes = m_platform.State<Schemes>();
        const auto found = schemes.find(nId);
        if (found == schemes.end()) {
            answer.m_retVal = kNotFound;
            return;
        }
        answer.scheme = found->second.summary;
        // The answer gets its own copy of the file, so it stays valid when the scheme is replaced
        // or deleted later. The data pointer refers to this copy and must be taken after the
        // assignment; changing storage afterwards could leave it dangling.
        answer.storage = found->second.file;
        answer.data = answer.storage.data();
        answer.len = static_cast<uint32_t>(answer.storage.size());
    });
}

int SimAlarm::SaveSchemeFile(uint32_t nId, const char* szName, int nStatus, uint32_t nTemplateId,
                             const char* szDesc, const char* pData, uint32_t nLength, bool bNotifyAll)
{
    // Copies exactly nLength bytes, so the file may contain zeros and needs no terminator.
    Scheme scheme{{nStatus, nId, {}, nTemplateId, {}}, std::string(std::string_view(pData, nLength))};
    CopyText(scheme.summary.schemeName, szName);
    CopyText(scheme.summary.desc, szDesc);

    // Passes the copied file and not pData, which carries no length of its own.
    const Args args{nId, szName, nStatus, nTemplateId, szDesc, scheme.file, nLength, bNotifyAll};
    return Send<ORVEXCBMessage>({"SaveSchemeFile", ORVEX_CMD_SAVE_SCHEMEFILE, args}, [&](ORVEXCBMessage&) {
        // The second member is true only when the id was new: saving id 1 over the initial scheme
        // announces kSchemeUpdated, a first save under id 7 kSchemeAdded.
        const bool bAdded = m_platform.State<Schemes>().insert_or_assign(nId, scheme).second;
        if (bNotifyAll)
            AnnounceSchemeChange(bAdded ? kSchemeAdded : kSchemeUpdated, nId);
    });
}

int SimAlarm::DelSchemeFile(uint32_t nId, bool bNotifyAll)
{
    return Send<ORVEXCBMessage>({"DelSchemeFile", ORVEX_CMD_DEL_SCHEMEFILE, {nId, bNotifyAll}},
                                [&](ORVEXCBMessage& answer) {
                                    // The erase comes first because its count tells whether the
                                    // scheme existed. An unknown id fails the request and is not
                                    // announced, even with bNotifyAll.
                                    if (m_platform.State<Schemes>().erase(nId) == 0)
                                        answer.m_retVal = kNotFound;
                                    else if (bNotifyAll)
                                        AnnounceSchemeChange(kSchemeDeleted, nId);
                                });
}

void SimAlarm::AnnounceSchemeChange(int nChange, uint32_t nId)
{
    const auto pNotice = MakeNotice<CMSAlarmNotifyMsg>(ORVEX_CMD_NOTIFY_ALARMMSG);
    pNotice->type = nChange;
    pNotice->id = nId;
    // The lambda shares ownership of the notice by its copy, as delivery happens after this method
    // has returned.
    m_platform.AfterAnswer([this, pNotice] { Deliver(*pNotice); });
}

int SimAlarm::GetCustomTimeTemplate(int nId)
{
    return Send<TimeTemplateMsg>({"GetCustomTimeTemplate", ORVEX_CMD_GET_TIMETEMPLATE, {nId}},
                                 [&](TimeTemplateMsg& answer) {
                                     for (const TimeTemplate& timeTemplate : kTimeTemplates) {
                                         // Id 0 returns both templates, id 2 only "Nights".
                                         if (nId == 0 || timeTemplate.id == static_cast<uint32_t>(nId))
                                             answer.templates.push_back(timeTemplate);
                                     }
                                     // Any other id matches nothing, which is reported as a
                                     // failure and not as an empty success.
                                     if (answer.templates.empty())
                                         answer.m_retVal = kNotFound;
                                 });
}

} // namespace Orvex::sim
