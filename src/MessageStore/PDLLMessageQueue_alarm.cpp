#include "MessageStore/AlarmCameraId.h"
#include "MessageStore/PDLLMessageQueue.h"

void CPDLLMessageQueue::RegisterAlarmHandlers()
{
    RegisterHandler(PDLL_MSG_ALARM, &CPDLLMessageQueue::OnOrvexCallBackAlarm);
    RegisterHandler(PDLL_MSG_NEW_ALARM, &CPDLLMessageQueue::OnNewAlarmReprot);
    RegisterHandler(PDLL_MSG_ALARM_SCHEME, &CPDLLMessageQueue::OnOrvexCallbackAlarmMsgNotify);
    RegisterHandler(PDLL_MSG_DATA_CHANGE, &CPDLLMessageQueue::OnOrvexCallbackDataChangeNotify);
}

void CPDLLMessageQueue::OnOrvexCallBackAlarm(PDLLReportAlarmInfo& msg)
{
    const std::optional<std::string> cameraId = ResolveAlarmCameraId(msg, *m_owner.GetGroupData());
    if (!cameraId)
        return;
    TEVO_LOG_DEBUG("[ORVEX_CORE]OnOrvexCallBackAlarm()alarmtype = %d, strDeviceID = %s, nChannel = %d, "
                   "cameraId = %s alarmID = [%s] eventType = [%d] time = [%d]",
                   msg.alarmType, msg.strDeviceID, msg.nChannel, cameraId->c_str(), msg.alarmID,
                   msg.eventType, static_cast<int>(msg.time));
    if (IsAlarmFiltered(*cameraId, msg.alarmType))
        return;
    m_pAlarmCB.Fire(m_nPDLLHandle, msg.alarmID, msg.deviceType, cameraId->c_str(), msg.deviceName,
                    msg.channelName, msg.coding, msg.message.c_str(), msg.alarmType, msg.eventType, msg.level,
                    msg.time, msg.alarmData.Data(), msg.alarmData.Length(), msg.picData.Data(),
                    msg.picData.Length());
}

void CPDLLMessageQueue::OnNewAlarmReprot(PDLLReportAlarmInfo& msg)
{
    TEVO_LOG_DEBUG("[ORVEX_CORE]OnNewAlarmReprot():deviceID[%s], channelNo[%d]", msg.strDeviceID,
                   msg.nChannel);
    // Only the filter needs a camera id here: without one, an alarm passes whether or not it has any.
    if (HasAlarmFilter()) {
        const std::optional<std::string> cameraId = ResolveAlarmCameraId(msg, *m_owner.GetGroupData());
        if (!cameraId || IsAlarmFiltered(*cameraId, msg.alarmType))
            return;
    }
    m_pNewAlarmCB.Fire(m_nPDLLHandle, msg.alarmID, msg.deviceType, msg.strDeviceID, msg.nChannel,
                       msg.deviceName, msg.channelName, msg.coding, msg.message.c_str(), msg.alarmType,
                       msg.eventType, msg.level, msg.time, msg.alarmData.Data(), msg.alarmData.Length(),
                       msg.picData.Data(), msg.picData.Length());
}

void CPDLLMessageQueue::OnOrvexCallbackAlarmMsgNotify(PDLLAlarmSchemeInfo& msg)
{
    m_pAlarmSchemeCB.Fire(m_nPDLLHandle, &msg.change);
}

void CPDLLMessageQueue::OnOrvexCallbackDataChangeNotify(PDLLDataChangeInfo& msg)
{
    m_pDataChangeCB.Fire(m_nPDLLHandle, &msg.change);
}
