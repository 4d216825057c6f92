#include "Common/Text.h"
#include "DataMgr/BayRecords.h"
#include "DataMgr/GroupData.h"
#include "MessageStore/PDLLMessageQueue.h"

namespace {

/// The alarms of checkpoints name their camera by its position in its device.
template <class Alarm>
void FillCameraId(Alarm& alarm, const CGroupData& groupData)
{
    Orvex::tagChannelInfo channel;
    if (groupData.GetChnlInfoByIndex(ViewOf(alarm.szDeviceId), Orvex::DEV_UNIT_ENC, 0, alarm.nChannel,
                                     &channel) == 0)
        CopyText(alarm.szCameraId, channel.sChnlID);
}

void FireFieldByField(const CallbackSlot<fORVEXGetBayCarInfoCallbackEx>& slot, int nPDLLHandle,
                      const Bay_Car_Info_t& car)
{
    const auto len = [](const auto& text) { return static_cast<int32_t>(ViewOf(text).size()); };
    slot.Fire(nPDLLHandle, car.szDeviceId, len(car.szDeviceId), car.nDevChnId, car.szChannelId,
              len(car.szChannelId), car.szDeviceName, len(car.szDeviceName), car.szDeviceChnName,
              len(car.szDeviceChnName), car.szCarNum, len(car.szCarNum), car.nCarNumType, car.nCarNumColor,
              car.nCarSpeed, car.nCarType, car.nCarColor, car.nCarLen, car.nCarDirect, car.nWayId,
              car.lCaptureTime, car.lPicGroupStoreID, car.nIsNeedStore, car.nIsStoraged, car.szCaptureOrg,
              len(car.szCaptureOrg), car.szOptOrg, len(car.szOptOrg), car.szOptUser, len(car.szOptUser),
              car.szOptNote, len(car.szOptNote), car.szImg0Path, len(car.szImg0Path), car.szImg1Path,
              len(car.szImg1Path), car.szImg2Path, len(car.szImg2Path), car.szImg3Path, len(car.szImg3Path),
              car.szImg4Path, len(car.szImg4Path), car.szImg5Path, len(car.szImg5Path), car.szImgPlatePath,
              len(car.szImgPlatePath), car.icarLog, car.iPlateLeft, car.iPlateRight, car.iPlateTop,
              car.iPlateBottom);
}

} // namespace

void CPDLLMessageQueue::RegisterBayHandlers()
{
    RegisterHandler(PDLL_MSG_TRAFFIC_FLOW, &CPDLLMessageQueue::OnOrvexCallBackTrafficFlow);
    RegisterHandler(PDLL_MSG_DEV_TRAFFIC_FLOW, &CPDLLMessageQueue::OnOrvexCallBackDevTrafficFlow);
    RegisterHandler(PDLL_MSG_AREA_SPEED, &CPDLLMessageQueue::OnOrvexCallBackAreaSpeedDetect);
    RegisterHandler(PDLL_MSG_TRAFFIC_ALARM, &CPDLLMessageQueue::OnOrvexCallBackTrafficAlarm);
    RegisterHandler(PDLL_MSG_BAY_WANTED_ALARM, &CPDLLMessageQueue::OnOrvexCallBackBayWantedAlarm);
    RegisterHandler(PDLL_MSG_PECCANCY_ALARM, &CPDLLMessageQueue::OnOrvexCallBackPeccancyAlarm);
}

// Neither starting nor pausing a timer waits for a tick, so the report's own callback may get here.
void CPDLLMessageQueue::SetTrafficFlowInfo(const Subscribe_Traffic_Flow_Info_t& info)
{
    const auto guard = HoldTrafficFlowInfo();
    if (!AddFlowChannels(info))
        return;
    const std::chrono::milliseconds period = std::chrono::seconds(info.nInterval);
    if (period.count() > 0)
        m_FlowTimer.StartTimer(m_nTimerID, period.count());
    else
        m_FlowTimer.PauseTimer(m_nTimerID);
}

void CPDLLMessageQueue::DelTrafficFlowInfo(const Subscribe_Traffic_Flow_Info_t& info)
{
    const auto guard = HoldTrafficFlowInfo();
    RemoveFlowChannels(info);
    if (GetTrafficFlowCount() == 0)
        m_FlowTimer.PauseTimer(m_nTimerID);
}

// Without the report's slot: its callback may be waiting for an answer that lies behind this message.
void CPDLLMessageQueue::OnOrvexCallBackTrafficFlow(PDLLTrafficFlowInfo& msg)
{
    CountTrafficFlow(msg.TracfficFlow);
}

void CPDLLMessageQueue::ReportTrafficFlow()
{
    const auto guard = m_pTrafficFlowCB.Hold();
    if (!m_pTrafficFlowCB.IsSet())
        return;
    for (TrafficFlow_Info_t& count : TakeTrafficFlow())
        m_pTrafficFlowCB.Fire(m_nPDLLHandle, &count);
}

void CPDLLMessageQueue::OnOrvexCallBackDevTrafficFlow(PDLLDevTrafficFlowInfo& msg)
{
    if (WantsTrafficFlow(ViewOf(msg.DevTracfficFlow.szChannelId)))
        m_pDevTrafficFlowCB.Fire(m_nPDLLHandle, &msg.DevTracfficFlow);
}

void CPDLLMessageQueue::OnOrvexCallBackAreaSpeedDetect(PDLLAreaSpeedDetectInfo& msg)
{
    Area_Detect_Info_t& info = msg.RetInfo;
    for (size_t i = 0; i < CountIn(info.szPicName, info.nPicNum); ++i)
        PackageImagePath(info.szPicName[i]);
    PackageImagePath(info.szCarPlatePicURL);
    m_pAreaSpeedDetectCB.Fire(m_nPDLLHandle, &info);
}

void CPDLLMessageQueue::OnOrvexCallBackTrafficAlarm(PDLLTrafficAlarmInfo& msg)
{
    for (auto& szUrl : msg.RetInfo.szPicUrl)
        PackageImagePath(szUrl);
    FillCameraId(msg.RetInfo, *m_owner.GetGroupData());
    m_pTrafficAlarmCB.Fire(m_nPDLLHandle, &msg.RetInfo);
}

void CPDLLMessageQueue::OnOrvexCallBackBayWantedAlarm(PDLLBarWantedAlarmInfo& msg)
{
    FillCameraId(msg.AlarmInfo, *m_owner.GetGroupData());
    m_pBayWantedAlarmCB.Fire(m_nPDLLHandle, &msg.AlarmInfo);
}

void CPDLLMessageQueue::OnOrvexCallBackPeccancyAlarm(PDLLPeccancyAlarmInfo& msg)
{
    m_pPecancyAlarmCB.Fire(m_nPDLLHandle, &msg.pecAlarmInfo);
}

void CPDLLMessageQueue::OnCarPass(const EAS_CarPass& pass)
{
    Bay_Car_Info_t car{};
    CopyRecord(car, pass);
    if (!WantsCarPasses(ViewOf(car.szChannelId)))
        return;
    for (auto* pPath : {&car.szImg0Path, &car.szImg1Path, &car.szImg2Path, &car.szImg3Path, &car.szImg4Path,
                        &car.szImg5Path, &car.szImgPlatePath})
        PackageImagePath(*pPath);

    m_pGetBayCarInfoCallbackCB.Fire(m_nPDLLHandle, &car);
    FireFieldByField(m_pGetBayCarInfoCallbackCBEx, m_nPDLLHandle, car);
}
