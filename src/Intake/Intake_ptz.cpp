#include "Common/Text.h"
#include "Intake/CommandTable.h"

#include <Calyx/Ptz.h>

namespace intake {
namespace {

bool Succeeded(const Orvex::ORVEXCBMessage& msg)
{
    return msg.m_retVal == ORVEX_RET_SUCCESS;
}

void PresetAck(Context& context, const Orvex::ORVEXCBMessage& msg, std::string_view cameraId)
{
    const auto pAck = WithHeader<PDLLCallbackPlaybackInfo>(PDLL_MSG_PLAYBACK, msg);
    pAck->m_strCameraId = cameraId;
    Push(context, pAck);
}

void OnPresets(Context& context, const Orvex::PtzPointQueryMsg& msg)
{
    if (Succeeded(msg)) {
        PtzStore::Presets presets{TextOf(msg.cameraId), {}};
        for (size_t i = 0; i < CountIn(msg.pPoint_t, msg.icount); ++i) {
            const Orvex::tagQueryPoint& source = msg.pPoint_t[i];
            if (!IsPresetNumber(source.code))
                continue;
            Ptz_Single_Prepoint_Info_t& point = presets.points.emplace_back();
            point.nCode = source.code;
            CopyText(point.szName, source.name);
        }
        context.store.SetPrepointInfo(msg.m_sequence, std::move(presets));
    }
    PresetAck(context, msg, ViewOf(msg.cameraId));
}

void OnTimePresets(Context& context, const Orvex::TimePtzPointQueryMsg& msg)
{
    if (Succeeded(msg)) {
        PtzStore::TimePresets presets{TextOf(msg.cameraId), {}};
        for (size_t i = 0; i < CountIn(msg.pPoint_t, msg.icount); ++i) {
            const Orvex::tagQueryTimePoint& source = msg.pPoint_t[i];
            Ptz_Single_Time_Prepoint_Info_t& point = presets.points.emplace_back();
            point.nCode = source.code;
            CopyText(point.szName, source.name);
            CopyText(point.szBeginTime, source.beginTime);
            CopyText(point.szEndTime, source.endTime);
        }
        context.store.SetTimePrepointInfo(msg.m_sequence, std::move(presets));
    }
    PresetAck(context, msg, ViewOf(msg.cameraId));
}

void OnTimeTask(Context& context, const Orvex::PtzTimeTaskQueryMsg& msg)
{
    if (Succeeded(msg))
        context.store.SetPtzTask(msg.m_sequence, TextOf(msg.szBuf));
    PlainAck(context, msg);
}

void OnPosition(Context& context, const Orvex::QueryPtzSitInfoMsg& msg)
{
    if (Succeeded(msg)) {
        Ptz_Sit_Info_t position{{}, msg.nX, msg.nY, msg.nZoom, 0};
        CopyText(position.szCameraId, msg.cameraId);
        context.store.SetPtzSitInfo(msg.m_sequence, position);
    }
    PlainAck(context, msg);
}

void OnPositionSubscribed(Context& context, const Orvex::SubPtzSitInfoMsg& msg)
{
    if (Succeeded(msg))
        context.store.SubPtzInfo(msg.m_sequence, msg.nResult);
    PlainAck(context, msg);
}

void OnChannelView(Context& context, const Orvex::QueryChannelViewInfoMsg& msg)
{
    if (Succeeded(msg))
        context.store.SetChannelViewInfo(
            msg.m_sequence, {msg.nDistance, msg.nViewAngle, msg.nViewAzimuth, msg.nViewInclination});
    PlainAck(context, msg);
}

// The server's success says only that the device has answered.
void OnPtzParamSet(Context& context, const Orvex::SetPtzParamMsg& msg)
{
    const auto pAck = WithHeader(PDLL_MSG_CALLBACK, msg);
    if (Succeeded(msg) && !msg.bResult)
        pAck->m_nRet = msg.nErrCode != 0 ? msg.nErrCode : ORVEX_CORE_ERROR_SYNCFUN_ERROR;
    Push(context, pAck);
}

void OnPositionReport(Context& context, const Orvex::PtzSitAlarmInfoMsg& msg)
{
    const Orvex::tagPtzSitAlarm& source = msg.ptzSitAlarInfo;
    const auto pReport = tevo::MakeRef<PDLLPtzSitAlarmInfo>(PDLL_MSG_PTZ_SIT_ALARM);
    Ptz_Sit_Alarm_Info& info = pReport->PtzSitAlarmInfo;
    CopyText(info.szDevId, source.szDevId);
    info.nChannelID = source.nChannelID;
    info.nPTZPan = source.nPTZPan;
    info.nPTZTilt = source.nPTZTilt;
    info.nPTZZoom = source.nPTZZoom;
    info.bState = static_cast<uint8_t>(source.bState);
    info.bAction = static_cast<uint8_t>(source.bAction);
    info.bFocusState = static_cast<uint8_t>(source.bFocusState);
    info.bEffectiveInTimeSection = static_cast<uint8_t>(source.bEffectiveInTimeSection);
    info.nPtzActionID = source.nPtzActionID;
    info.dwPresetID = source.dwPresetID;
    info.fFocusPosition = static_cast<float>(source.fFocusPosition);
    info.bZoomState = static_cast<uint8_t>(source.bZoomState);
    Push(context, pReport);
}

void OnChannelViewReport(Context& context, const Orvex::ChannelViewInfoReport& msg)
{
    const auto pReport = tevo::MakeRef<PDLLChannelViewInfoReport>(PDLL_MSG_CHANNEL_VIEW);
    pReport->strCameraId = TextOf(msg.cameraId);
    pReport->nDistance = msg.nDistance;
    pReport->nAngelH = msg.nViewAngle;
    pReport->nAzimuthH = msg.nViewAzimuth;
    pReport->nInclinationH = msg.nViewInclination;
    Push(context, pReport);
}

} // namespace

void AddPtzCommands(CommandTable& table)
{
    using namespace Orvex;
    table.Add({ORVEX_CMD_PTZ_DIRECTION, ORVEX_CMD_PTZ_SETPTZTASK, ORVEX_CMD_PTZ_CAMERAOPERATER,
               ORVEX_CMD_PTZ_SIT, ORVEX_CMD_PTZ_ARRANGE, ORVEX_CMD_PTZ_OPENOPER, ORVEX_CMD_PTZ_PREPOINT_OPER,
               ORVEX_CMD_PTZ_TIME_PREPOINT_OPER, ORVEX_CMD_PTZ_SET_PREPOINT_TIME, ORVEX_CMD_PTZ_CTRLOUT,
               ORVEX_CMD_CONNECT_DMS_BY_CHNLID},
              GenericAck);
    table.Add({ORVEX_CMD_PTZ_QUERYSTATUS, ORVEX_CMD_SET_OSDINFO}, PlainAck);
    table.Add({ORVEX_CMD_PTZ_SETPTZPARAM}, OnPtzParamSet);
    table.Add({ORVEX_CMD_PTZ_QUERYPOINT}, OnPresets);
    table.Add({ORVEX_CMD_PTZ_QUERYTIMEPOINT}, OnTimePresets);
    table.Add({ORVEX_CMD_PTZ_QUERYPTZTASK}, OnTimeTask);
    table.Add({ORVEX_CMD_PTZ_QUERYSITINFO}, OnPosition);
    table.Add({ORVEX_CMD_PTZ_SUBPTZALARM}, OnPositionSubscribed);
    table.Add({ORVEX_CMD_CHNLVIEW_STATUS}, OnChannelView);
    table.Add({ORVEX_CMD_PTZ_SITALARMINFO}, OnPositionReport);
    table.Add({ORVEX_CMD_REPORT_CHANNELVIEW}, OnChannelViewReport);
}

} // namespace intake
