/*
 * Declares the alarm part of the built-in site: arming sources, querying past alarms, keeping
 * schemes and answering face queries. Each public call becomes a request to the platform, whose
 * answer is filled by a function that works on the site's state. The armed sources and the alarm
 * counter live in this class, while history and schemes are kept in the platform's state. Alarms
 * and scheme notices go out separately from the answers.
 */
#pragma once

#include "Module.h"

#include <Calyx/Alarm.h>

#include <set>
#include <tuple>

namespace Orvex::sim {

/// What is armed, down to one alarm type of one channel.
struct AlarmSource
{
    // The camera id takes no part in the order, so two sources with the same device, channel and
    // type are one entry in a set, and the id of the first one inserted stays.
    bool operator<(const AlarmSource& other) const
    {
        return std::tie(strDeviceId, nChannel, nType) <
               std::tie(other.strDeviceId, other.nChannel, other.nType);
    }

    std::string strDeviceId;
    // The number of a channel or an input, or -1 for the device as a whole.
    int nChannel = -1;
    int nType = 0;
    std::string strCameraId; ///< under which the history files its alarms
};

/// Arming is in SimAlarm.cpp, the rest in SimAlarm_history.cpp, SimAlarm_schemes.cpp and SimAlarm_face.cpp.
class SimAlarm : public Module<IORVEXAlarm, ORVEX_FUNC_ALARM>
{
public:
    using Module::Module;

    // Each call states everything that is to be armed; what the new document leaves out is
    // disarmed.
    int SetAlarmEnable(const char* pDocument, uint32_t nLength) override;
    int NotifySchemeInvalidate(int64_t nSchemeId, uint32_t nNotifyType) override;

    int SendAlarmToServer(const char* szCameraId, int nAlarmType, int nStatus, uint64_t uAlarmTime,
                          const char* szMsg) override;
    // nFirst counts from zero among the matching alarms, not among all alarms of the history.
    int QueryAlarm(const AlarmQueryInfo& query, int nFirst, int nCount, const char* szDepartment) override;
    int QueryRFIDAlarm(const AlarmQueryInfo& query, int nFirst, int nCount, const char* szSwLabel,
                       const char* szElecLabel) override;
    // Counts the matches from nFirst on, so only nFirst = 0 gives the total.
    int QueryAlarmCount(const AlarmQueryInfo& query, int nFirst, const char* szDepartment) override;
    int QueryIvsbAlarmPic(int nOperation, const char* szCameraId, const char* szUrl, const char* szSavePath,
                          const char* szUser, const char* szPassword) override;

    int GetSchemeList(bool bOpenOnly) override;
    int GetSchemeFile(uint32_t nId) override;
    // Adds the scheme or replaces the one with the same id; the notice sent with bNotifyAll tells
    // which of the two happened.
    int SaveSchemeFile(uint32_t nId, const char* szName, int nStatus, uint32_t nTemplateId,
                       const char* szDesc, const char* pData, uint32_t nLength, bool bNotifyAll) override;
    int DelSchemeFile(uint32_t nId, bool bNotifyAll) override;
    // An id of 0 asks for all templates.
    int GetCustomTimeTemplate(int nId) override;

    int OperateFaceLib(const char* szCameraId, long requestFlag, uint32_t operateType,
                       std::string_view data) override;
    int QueryFaceCount(const char* szCameraId, long requestFlag, std::string_view data) override;
    // nStartIndex counts from zero, although the ids in the records start at 1.
    int QueryFaceData(const char* szCameraId, uint32_t nQuerySession, uint32_t nStartIndex,
                      uint32_t nQueryNum) override;
    int StopFaceQuery(const char* szCameraId, uint32_t nQuerySession) override;
    int QueryIvsfAlarmCount(const char* szCameraId, long requestFlag, int64_t nStartTime, int64_t nEndTime,
                            const char* szAddress, uint32_t nAlarmType) override;
    int QueryIvsfAlarmData(const char* szCameraId, uint32_t nQuerySession, uint32_t nStartIndex,
                           uint32_t nQueryNum) override;
    int StopIvsfAlarmQuery(const char* szCameraId, uint32_t nQuerySession) override;
    int ExtractFacePic(const char* szCameraId, long requestFlag, std::string_view picture, uint32_t nPicWidth,
                       uint32_t nPicHeight) override;
    int GetIvsfAlarmPic(const char* szCameraId, long requestFlag, std::string_view data) override;

private:
    /// On the platform's thread. Does nothing when the source has been disarmed or the login has ended.
    void Raise(const AlarmSource& source);

    // Under the site's lock:

    void AddToHistory(const std::string& strCameraId, int nType, int nEvent, uint64_t uTime,
                      const std::string& strMessage);
    // Call it from within a site function: the notice is queued to follow the answer being made.
    void AnnounceSchemeChange(int nChange, uint32_t nId);

    // Raise looks a source up here again when its delay is over, so removing it is enough to
    // cancel its alarm.
    std::set<AlarmSource> m_armed;
    // The number of alarms raised so far, from which the alarm ids are made.
    int m_nRaised = 0;
};

} // namespace Orvex::sim
