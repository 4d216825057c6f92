#pragma once

#include "Common/Text.h"
#include "MessageStore/ResultStores.h"

#include <orvex/define/alarmhost.h>

#include <vector>

/// The public subscription record as the platform's, or the other way round.
template <class Target, class Source>
Target ConvertSubscription(const Source& source)
{
    Target target{};
    target.iUserId = source.iUserId;
    CopyText(target.szPhoneId, source.szPhoneId);
    target.iAppId = source.iAppId;
    CopyText(target.szPush_type, source.szPush_type);
    target.iIs_subscribe = source.iIs_subscribe;
    CopyText(target.szLanguage, source.szLanguage);
    CopyText(target.szTimefmt, source.szTimefmt);
    target.iDbOper = source.iDbOper;
    return target;
}

/// The answers about the zones of networked alarm hosts, and about phone subscriptions.
class AlarmHostStore
{
public:
    using Zones = std::vector<orvex_AHostDefenceStatus_t>;

    /// A successful answer's zones are kept for its caller.
    void SetNetAlarmHostStatus(int nSeq, bool bSuccess, Zones zones);
    /// Keeps the zones of this answer for the calling thread, and gives their number.
    int TakeNetAlarmHostChannelCount(int nSeq);
    /// Hands out the zones of this answer. 1009, with nothing written, when they are more than iChalCount:
    /// they are kept for the calling thread then, and else the thread keeps none.
    int TakeNetAlarmHostStatus(int nSeq, orvex_AHostDefenceStatus_t* pDefence, int iChalCount);
    /// After a query that failed: the calling thread keeps no zones.
    void ForgetNetAlarmHostStatus() { m_keptZones.Take(); }
    /// The same for the zones kept for the calling thread, which a success forgets.
    int GetNetAlarmHostStatus(orvex_AHostDefenceStatus_t* pDefence, int iChalCount);

    void SetPhoneSubscribeAlarmReturnParam(int nSeq, const orvex_phone_subscribe_alarm_t& answer)
    {
        m_mapPhoneSubscribeAlarm.Put(nSeq, answer);
    }
    std::optional<orvex_phone_subscribe_alarm_t> TakePhoneSubscribeAlarmReturnParam(int nSeq)
    {
        return m_mapPhoneSubscribeAlarm.Take(nSeq);
    }

private:
    PerThread<Zones> m_keptZones;
    AnswerStore<Zones> m_mapNetAlarmHostStatus;
    AnswerStore<orvex_phone_subscribe_alarm_t> m_mapPhoneSubscribeAlarm;
};
