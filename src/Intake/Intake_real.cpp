#include "Intake/CommandTable.h"

#include <Calyx/Real.h>

namespace intake {
namespace {

void OnRtspDisconnect(Context& context, const Orvex::VideoRtspDisconnectMsg& msg)
{
    const auto pInfo = tevo::MakeRef<PDLLVideoRTSPDisConnectCallbackInfo>(PDLL_MSG_RTSP_DISCONNECT);
    pInfo->m_nSeq = msg.nSessionId;
    pInfo->m_nPlayMode = msg.nMediaType;
    Push(context, pInfo);
}

} // namespace

void AddRealCommands(CommandTable& table)
{
    using namespace Orvex;
    table.Add({ORVEX_CMD_OPEN_VIDEO, ORVEX_CMD_CLOSE_VIDEO}, GenericAck);
    table.Add({ORVEX_CMD_CLOSE_STREAM_URL}, PlainAck);
    table.Add({ORVEX_CMD_VIDEO_RTSP_DISCONNECT}, OnRtspDisconnect);
}

} // namespace intake
