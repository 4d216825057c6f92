#pragma once

#include "MessageStore/CallbackSlot.h"
#include "MessageStore/JsonCallbacks.h"

#include <orvex/ORVEX_Core_Define.h>
#include <tevo/DPrintLog.h>

/// The application's callbacks, one slot for each kind. The store's handlers fire them.
class CallbackRegistry
{
public:
    // Session

    int SetORVEXStatusCallback(fORVEXStatusCallback fun, void* pUser) { return m_pStatusCB.Set(fun, pUser); }

    // JSON channel

    int SetGeneralJsonTransportCallback(fORVEXGeneralJsonTransportCallback fun, void* pUser)
    {
        return m_pGeneralJsonCB.SetPlain(fun, pUser);
    }
    int SetGeneralJsonTransportCallbackEx(fORVEXGeneralJsonTransportCallbackEx fun, void* pUser)
    {
        return m_pGeneralJsonCB.SetExtended(fun, pUser);
    }

    // Organisation, devices and persons

    int SetORVEXDeviceChangeCallback(fORVEXDeviceChangeCallback fun, void* pUser)
    {
        return m_pDeviceChangeCB.Set(fun, pUser);
    }
    int SetORVEXOrgDevChangeNewCallback(fORVEXOrgDevChangeNewCallback fun, void* pUser)
    {
        return m_pOrgDevChangeNewCB.Set(fun, pUser);
    }
    int SetAreaChangeCallback(fORVEXAreaChangeCallback fun, void* pUser)
    {
        return m_pAreaChangeCB.Set(fun, pUser);
    }
    int SetRelationChangeCallback(fORVEXRelationChangeCallback fun, void* pUser)
    {
        return m_pRelationChangeCB.Set(fun, pUser);
    }
    int SetORVEXDevStatusCallback(fORVEXDevStatusCallback fun, void* pUser)
    {
        return m_pDevStatusCB.SetOrClear(fun, pUser);
    }
    int SetORVEXNVRChnlStatusCallback(fORVEXNVRChnlStatusCallback fun, void* pUser)
    {
        return m_pNVRChnlStatusCB.SetOrClear(fun, pUser);
    }
    int SetORVEXOrgChangeCallback(fORVEXOrgChangeCallback fun, void* pUser)
    {
        return m_pOrgChangeCB.Set(fun, pUser);
    }
    int SetORVEXPersonChangeCallback(fORVEXPersonChangeCallback fun, void* pUser)
    {
        return m_pPersonChangeCB.Set(fun, pUser);
    }
    int SetORVEXCarChangeCallback(fORVEXCarChangeCallback fun, void* pUser)
    {
        return m_pCarChangeCB.Set(fun, pUser);
    }

    // Live video
    int SetVideoRTSPDisConnectCallback(fVideoRTSPDisConnectCallback fun, void* pUser)
    {
        return m_pVideoRTSPDisConnectCB.Set(fun, pUser);
    }

    // Alarms

    int SetORVEXAlarmCallback(fORVEXAlarmCallback fun, void* pUser) { return m_pAlarmCB.Set(fun, pUser); }
    int SetORVEXNewAlarmCallback(fORVEXNewAlarmCallback fun, void* pUser)
    {
        return m_pNewAlarmCB.Set(fun, pUser);
    }
    int SetAlarmSchemeCallback(fORVEXAlarmSchemeCallback fun, void* pUser)
    {
        return m_pAlarmSchemeCB.Set(fun, pUser);
    }
    int SetDataChangeCallback(fORVEXDataChangeCallback fun, void* pUser)
    {
        return m_pDataChangeCB.Set(fun, pUser);
    }

    // Alarm hosts

    int SetORVEXNetAlarmHostStatusCallback(fORVEXNetAlarmHostStatusCallback fun, void* pUser)
    {
        return m_pNetAlarmStatusCB.Set(fun, pUser);
    }
    int SetORVEXVideoAlarmHostStatusCallback(fORVEXVideoAlarmHostStatusCallback fun, void* pUser)
    {
        return m_pVideoAlarmStatusCB.Set(fun, pUser);
    }
    int SetORVEXPowerGridReportCallback(fORVEXPowerGridReportCallback fun, void* pUser)
    {
        return m_pPowerGridReportCB.Set(fun, pUser);
    }

    // Camera control

    int SetORVEXPtzSitAlarmInfoCallback(fORVEXPtzSitAlarmInfoCallback fun, void* pUser)
    {
        return m_pPtzSitAlarmInfoCB.Set(fun, pUser);
    }
    int SetChannelViewInfoCallback(fORVEXChannelViewInfoCallback fun, void* pUser)
    {
        return m_pChannelViewInfoCB.Set(fun, pUser);
    }

    // Talk and calls

    int SetORVEXTalkParamCallback(fORVEXTalkParamCallback fun, void* pUser)
    {
        return m_pTalkParamCB.Set(fun, pUser);
    }
    int SetORVEXBroadcastReportStatusCallback(fORVEXBroadcastReportStatusCallback fun, void* pUser)
    {
        return m_pBroadcastReportStatusCB.Set(fun, pUser);
    }
    int SetStartCallParamCallback(fStartCallParamCallBack fun, void* pUser)
    {
        return m_pStartCallParamCB.Set(fun, pUser);
    }
    int SetInviteCallParamCallBack(fInviteCallParamCallBack fun, void* pUser)
    {
        return m_pInviteCallParamCB.Set(fun, pUser);
    }
    int SetVtCallInviteCallback(fORVEXInviteVtCallParamCallBack fun, void* pUser)
    {
        TEVO_LOG_INFO("SetVtCallInviteCallback():pFun[%p]", reinterpret_cast<void*>(fun));
        return m_pInviteVtCallParamCB.Set(fun, pUser);
    }
    int SetRingCallback(fORVEXRingInfoCallBack fun, void* pUser) { return m_pRingParamCB.Set(fun, pUser); }
    int SetBusyVtCallCallback(fORVEXBusyVtCallCallBack fun, void* pUser)
    {
        return m_pBusyVtCallParamCB.Set(fun, pUser);
    }

    // Checkpoints

    int SetORVEXGetBayCarInfoCallback(fORVEXGetBayCarInfoCallback fun, void* pUser)
    {
        return m_pGetBayCarInfoCallbackCB.Set(fun, pUser);
    }
    int SetORVEXGetBayCarInfoCallbackEx(fORVEXGetBayCarInfoCallbackEx fun, void* pUser)
    {
        return m_pGetBayCarInfoCallbackCBEx.Set(fun, pUser);
    }
    int SetORVEXGetTrafficFlowCallback(fORVEXGetTrafficFlowCallback fun, void* pUser)
    {
        return m_pTrafficFlowCB.Set(fun, pUser);
    }
    int SetORVEXGetDevTrafficFlowCallback(fORVEXGetDevTrafficFlowCallback fun, void* pUser)
    {
        return m_pDevTrafficFlowCB.Set(fun, pUser);
    }
    int SetORVEXGetAreaSpeedDetectCallback(fORVEXGetAreaSpeedDetectCallback fun, void* pUser)
    {
        return m_pAreaSpeedDetectCB.Set(fun, pUser);
    }
    int SetORVEXTrafficAlarmCallback(fORVEXTrafficAlarmCallback fun, void* pUser)
    {
        return m_pTrafficAlarmCB.Set(fun, pUser);
    }
    int SetPeccandyAlarmCallback(fORVEXPeccancyAlarmCallback fun, void* pUser)
    {
        return m_pPecancyAlarmCB.Set(fun, pUser);
    }
    int SetORVEXBayWantedAlarmCallback(fORVEXBayWantedAlarmCallback fun, void* pUser)
    {
        return m_pBayWantedAlarmCB.Set(fun, pUser);
    }

    // Doors

    int SetPecDoorStatusCallback(fORVEXPecDoorStarusCallBack fun, void* pUser)
    {
        return m_pPecDoorStarusCB.Set(fun, pUser);
    }

    // Extra module

    int SetDispitchInfoCallback(fORVEXDispitchInfoCallback fun, void* pUser)
    {
        return m_pDispitchInfoCB.Set(fun, pUser);
    }
    int SetBusScheduleStateCallback(fORVEXBusScheduleStateChangeCallback fun, void* pUser)
    {
        return m_pBusScheduleStateCB.Set(fun, pUser);
    }
    int SetBusScheduleInfoCallback(fORVEXBusScheduleChangeCallback fun, void* pUser)
    {
        return m_pBusScheduleCB.Set(fun, pUser);
    }
    int SetRemoteDeviceSnapCallback(fORVEXRemoteDeviceSnapCallback fun, void* pUser)
    {
        return m_pRemoteDeviceSnapCB.Set(fun, pUser);
    }
    int SetORVEX3GFloswInfoCallback(fORVEX3GFlowInfoCallback fun, void* pUser)
    {
        return m_3GFlowInfoCB.Set(fun, pUser);
    }
    int SetORVEXIssueCallback(fORVEXIssueCallback fun, void* pUser) { return m_pIssueCB.Set(fun, pUser); }

    // Remote files and video sharing

    int SetOperatorRemoteFileCallback(fORVEXOperatorRemoteFileCallback fun, void* pUser)
    {
        return m_pRemoteFilCB.Set(fun, pUser);
    }
    int SetORVEXShareVideoCallback(fORVEXShareVideoCallback fun, void* pUser)
    {
        return m_pShareVideoCallbackCB.Set(fun, pUser);
    }

protected:
    // Session
    CallbackSlot<fORVEXStatusCallback> m_pStatusCB;

    // JSON channel
    JsonCallbacks m_pGeneralJsonCB;

    // Organisation, devices and persons
    CallbackSlot<fORVEXDeviceChangeCallback> m_pDeviceChangeCB;
    CallbackSlot<fORVEXOrgDevChangeNewCallback> m_pOrgDevChangeNewCB;
    CallbackSlot<fORVEXAreaChangeCallback> m_pAreaChangeCB;
    CallbackSlot<fORVEXRelationChangeCallback> m_pRelationChangeCB;
    CallbackSlot<fORVEXDevStatusCallback> m_pDevStatusCB;
    CallbackSlot<fORVEXNVRChnlStatusCallback> m_pNVRChnlStatusCB;
    CallbackSlot<fORVEXOrgChangeCallback> m_pOrgChangeCB;
    CallbackSlot<fORVEXPersonChangeCallback> m_pPersonChangeCB;
    CallbackSlot<fORVEXCarChangeCallback> m_pCarChangeCB; // nothing fires it: the platform has no such notice

    // Live video
    CallbackSlot<fVideoRTSPDisConnectCallback> m_pVideoRTSPDisConnectCB;

    // Alarms
    CallbackSlot<fORVEXAlarmCallback> m_pAlarmCB;
    CallbackSlot<fORVEXNewAlarmCallback> m_pNewAlarmCB;
    CallbackSlot<fORVEXAlarmSchemeCallback> m_pAlarmSchemeCB;
    CallbackSlot<fORVEXDataChangeCallback> m_pDataChangeCB;

    // Alarm hosts
    CallbackSlot<fORVEXNetAlarmHostStatusCallback> m_pNetAlarmStatusCB;
    CallbackSlot<fORVEXVideoAlarmHostStatusCallback> m_pVideoAlarmStatusCB;
    CallbackSlot<fORVEXPowerGridReportCallback> m_pPowerGridReportCB;

    // Camera control
    CallbackSlot<fORVEXPtzSitAlarmInfoCallback> m_pPtzSitAlarmInfoCB;
    CallbackSlot<fORVEXChannelViewInfoCallback> m_pChannelViewInfoCB;

    // Talk and calls
    CallbackSlot<fORVEXTalkParamCallback> m_pTalkParamCB;
    CallbackSlot<fORVEXBroadcastReportStatusCallback> m_pBroadcastReportStatusCB;
    CallbackSlot<fStartCallParamCallBack> m_pStartCallParamCB;
    CallbackSlot<fInviteCallParamCallBack> m_pInviteCallParamCB;
    CallbackSlot<fORVEXInviteVtCallParamCallBack> m_pInviteVtCallParamCB;
    CallbackSlot<fORVEXRingInfoCallBack> m_pRingParamCB;
    CallbackSlot<fORVEXBusyVtCallCallBack> m_pBusyVtCallParamCB;

    // Checkpoints
    CallbackSlot<fORVEXGetBayCarInfoCallback> m_pGetBayCarInfoCallbackCB;
    CallbackSlot<fORVEXGetBayCarInfoCallbackEx> m_pGetBayCarInfoCallbackCBEx;
    CallbackSlot<fORVEXGetTrafficFlowCallback> m_pTrafficFlowCB;
    CallbackSlot<fORVEXGetDevTrafficFlowCallback> m_pDevTrafficFlowCB;
    CallbackSlot<fORVEXGetAreaSpeedDetectCallback> m_pAreaSpeedDetectCB;
    CallbackSlot<fORVEXTrafficAlarmCallback> m_pTrafficAlarmCB;
    CallbackSlot<fORVEXPeccancyAlarmCallback> m_pPecancyAlarmCB;
    CallbackSlot<fORVEXBayWantedAlarmCallback> m_pBayWantedAlarmCB;

    // Doors
    CallbackSlot<fORVEXPecDoorStarusCallBack> m_pPecDoorStarusCB;

    // Extra module
    CallbackSlot<fORVEXDispitchInfoCallback> m_pDispitchInfoCB;
    CallbackSlot<fORVEXBusScheduleStateChangeCallback> m_pBusScheduleStateCB;
    CallbackSlot<fORVEXBusScheduleChangeCallback> m_pBusScheduleCB;
    CallbackSlot<fORVEXRemoteDeviceSnapCallback> m_pRemoteDeviceSnapCB;
    CallbackSlot<fORVEX3GFlowInfoCallback> m_3GFlowInfoCB;
    CallbackSlot<fORVEXIssueCallback> m_pIssueCB;
    CallbackSlot<fORVEXOSDTemplatCallback> m_pOSDTempCB; // nothing sets these two
    CallbackSlot<fORVEXHistoryOSDCallback> m_pHistoryOSDCB;

    // Remote files and video sharing
    CallbackSlot<fORVEXOperatorRemoteFileCallback> m_pRemoteFilCB;
    CallbackSlot<fORVEXShareVideoCallback> m_pShareVideoCallbackCB;
};
