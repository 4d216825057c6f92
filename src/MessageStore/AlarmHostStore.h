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

    /// Any answer becomes the latest list; a successful one is also kept for its caller.
    void SetNetAlarmHostStatus(int nSeq, bool bSuccess, Zones zones);
    /// The number of zones in this answer. The latest list stays.
    int TakeNetAlarmHostChannelCount(int nSeq);
    /// Hands out the zones of this answer, and with them the latest list if it is still this answer's. 1009,
    /// with nothing written, when they are more than iChalCount.
    int TakeNetAlarmHostStatus(int nSeq, orvex_AHostDefenceStatus_t* pDefence, int iChalCount);
    /// The same for the latest list, whoever asked for it.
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
    struct LatestZones
    {
        int nSeq = 0;
        Zones zones;
    };

    CurrentValue<LatestZones> m_vecNetAlarmHostStatus;
    AnswerStore<Zones> m_mapNetAlarmHostStatus;
    AnswerStore<orvex_phone_subscribe_alarm_t> m_mapPhoneSubscribeAlarm;
};
