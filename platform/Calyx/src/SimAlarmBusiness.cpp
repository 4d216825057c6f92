/*
 * Answers commands to alarm hosts and phone subscriptions to alarms, keeping no state of its own
 * for either. A host command is checked against the known cameras and, if accepted, followed by a
 * status report that goes out after the answer. A subscription is simply returned in its answer.
 */
#include "Module.h"

#include <Calyx/AlarmBusiness.h>

namespace Orvex::sim {
namespace {

class SimAlarmBusiness : public Module<IORVEXAlarmBusiness, ORVEX_FUNC_ALARM_BUSINESS>
{
public:
    using Module::Module;

    // The host confirms each command with a report that repeats it.
    int ControlAlarmHost(const std::string& strDeviceId, int nChannel,
                         EnumAlarmhostOperator operation) override
    {
        // The request names the camera by its device and its number there.
        const std::string cameraId = strDeviceId + "$1$0$" + std::to_string(nChannel);
        // Device "1000001" with channel 2 is looked up as "1000001$1$0$2". When the lookup refuses
        // it, the function returns before a report is made, so a failed command is never
        // confirmed.
        const auto site = [&](ORVEXCBMessage& answer) {
            if (RefuseUnknownCamera(m_platform, cameraId, answer))
                return;
            const auto pReport = MakeNotice<ReportAlarmHostStatusMsg>(ORVEX_CMD_REPORT_ALARMHOST_STATUS);
            tevo::CopyText(pReport->m_deviceId, strDeviceId);
            pReport->m_nChannelNo = nChannel;
            pReport->m_nStatus = operation;
            // The report is captured by value because it is delivered when this function has
            // already returned.
            m_platform.AfterAnswer([this, pReport] { Deliver(*pReport); });
        };
        return Send<ORVEXCBMessage>(
            {"ControlAlarmHost", ORVEX_CMD_ALARM_HOST_CONTROL, {strDeviceId, nChannel, operation}}, site);
    }

    int SetPhoneSubscribeAlarm(const tagSetPhoneSubscribeAlarm& phone) override
    {
        const Args args{phone.iUserId,       phone.szPhoneId,  phone.iAppId,    phone.szPush_type,
                        phone.iIs_subscribe, phone.szLanguage, phone.szTimefmt, phone.iDbOper};
        // The answer repeats the whole parameter block, whatever operation it asks for; nothing is
        // stored.
        return Send<SetPhoneSubscribeMsg>({"SetPhoneSubscribeAlarm", ORVEX_CMD_PHONE_SUBSCRIBE_ALARM, args},
                                          [&](SetPhoneSubscribeMsg& answer) { answer.m_PhoneParam = phone; });
    }
};

} // namespace

std::unique_ptr<ModuleCore> MakeAlarmBusiness(Platform& platform)
{
    return std::make_unique<SimAlarmBusiness>(platform);
}

} // namespace Orvex::sim
