#include "Common/Text.h"
#include "Intake/CommandTable.h"

#include <Calyx/Talk.h>

namespace intake {
namespace {

void OnTalkStarted(Context& context, const Orvex::StartTalkMsg& msg)
{
    PlainAck(context, msg);
    if (msg.m_retVal != ORVEX_RET_TALK_INNVALIDPARAM)
        return;

    const auto pProposal = tevo::MakeRef<PDLLTalkParam>(PDLL_MSG_TALK_PARAM);
    Talk_Param_t& param = pProposal->m_TalkParam;
    param.talkType = static_cast<orvex_talk_type_e>(msg.talkType);
    param.audioType = static_cast<orvex_audio_type_e>(msg.cmsaudioType);
    param.audioBit = static_cast<orvex_talk_bits_e>(msg.cmsaudioBit);
    param.sampleRate = static_cast<Talk_Sample_Rate_e>(msg.cmssampleRate);
    param.transMode = static_cast<orvex_trans_type_e>(msg.transMode);
    Push(context, pProposal);
}

void OnBroadcastReport(Context& context, const Orvex::BroadCastReportMsg& msg)
{
    const auto pReport = tevo::MakeRef<PDLLBroadCastReportStatus>(PDLL_MSG_BROADCAST_STATUS);
    CopyText(pReport->szCameraId, msg.szCameraId);
    pReport->nRType = msg.rType;
    pReport->nStatus = msg.status;
    pReport->nTime = msg.time;
    Push(context, pReport);
}

} // namespace

void AddTalkCommands(CommandTable& table)
{
    using namespace Orvex;
    table.Add({ORVEX_CMD_START_TALK}, OnTalkStarted);
    table.Add({ORVEX_CMD_STOP_TALK, ORVEX_CMD_PAUSE_TALK, ORVEX_CMD_RESUME_TALK, ORVEX_CMD_TALK_EXPECTION,
               ORVEX_CMD_START_BROADCAST, ORVEX_CMD_STOP_BROADCAST},
              PlainAck);
    table.Add({ORVEX_CMD_PEC_BROADCAST_REPORT}, OnBroadcastReport);
}

} // namespace intake
