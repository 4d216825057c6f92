#include "Instance/PDLLOrvex.h"

#include <Calyx/AlarmBusiness.h>
#include <Calyx/Pec.h>

int CPDLLOrvex::NetAlarmHostControl(const char* szId, int opttype, int controlType, int64_t iStart,
                                    int64_t iEnd, int nTimeout)
{
    return Await(m_pPEC->SetAlarmHostCmd(szId, static_cast<Orvex::orvex_alarmhost_opttype_e>(opttype),
                                         static_cast<Orvex::orvex_alarmhost_cmd_e>(controlType), iStart,
                                         iEnd),
                 nTimeout);
}

int CPDLLOrvex::QueryNetAlarmHostChannelCount(const char* szDeviceId, int& nChannelcount, int nTimeout)
{
    return ForgetOnFailure(
        Await(m_pPEC->QueryAHostDefenceInfo(szDeviceId, Orvex::ALARMHOST_DEFENCE_ALL), nTimeout,
              [&](int nSeq) { nChannelcount = m_pMessageQueue->TakeNetAlarmHostChannelCount(nSeq); }),
        [&] { m_pMessageQueue->ForgetNetAlarmHostStatus(); });
}

int CPDLLOrvex::QueryNetAlarmHostInfo(const char* szDeviceId, int nChannelcount,
                                      orvex_AHostDefenceStatus_t* pDefence, int nTimeout)
{
    const int nRet = Await(
        m_pPEC->QueryAHostDefenceInfo(szDeviceId, Orvex::ALARMHOST_DEFENCE_ALL), nTimeout,
        [&](int nSeq) { return m_pMessageQueue->TakeNetAlarmHostStatus(nSeq, pDefence, nChannelcount); });
    if (nRet != ORVEX_RET_SUCCESS && nRet != ORVEX_CORE_ERROR_INVALID_PARAM)
        m_pMessageQueue->ForgetNetAlarmHostStatus();
    return nRet;
}

int CPDLLOrvex::GetNetAlarmHostStatus(int nChannelcount, orvex_AHostDefenceStatus_t* pDefence)
{
    return m_pMessageQueue->GetNetAlarmHostStatus(pDefence, nChannelcount);
}

int CPDLLOrvex::AlarmHostControl(const char* szDeviceId, int channelId, int controlType, int nTimeout)
{
    const auto operation = static_cast<Orvex::EnumAlarmhostOperator>(controlType);
    return Await(m_pSDKAlarmBussiness->ControlAlarmHost(szDeviceId, channelId, operation), nTimeout);
}

int CPDLLOrvex::PhoneSubscribeAlarm(orvex_phone_subscribe_alarm_t& userParam)
{
    constexpr int kTimeoutMs = 10000;

    const auto request = ConvertSubscription<Orvex::tagSetPhoneSubscribeAlarm>(userParam);
    return Await(m_pSDKAlarmBussiness->SetPhoneSubscribeAlarm(request), kTimeoutMs, [&](int nSeq) {
        userParam = m_pMessageQueue->TakePhoneSubscribeAlarmReturnParam(nSeq).value_or(userParam);
    });
}
