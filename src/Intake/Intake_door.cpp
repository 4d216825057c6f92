#include "Common/Text.h"
#include "Intake/CommandTable.h"

#include <Calyx/Door.h>

namespace intake {
namespace {

void OnLinkResource(Context& context, const Orvex::GetLinkResourceMsg& msg)
{
    if (msg.m_retVal == ORVEX_RET_SUCCESS)
        context.store.SetLinkResourceData(msg.m_sequence, msg.Bytes());
    PlainAck(context, msg);
}

void OnDoorReport(Context& context, const Orvex::DCtrlReportMsg& msg)
{
    const auto pReport = WithHeader<PDLLPecDoorReportInfo>(PDLL_MSG_DOOR_STATUS, msg);
    pReport->szCameraId = ViewOf(msg.szCameraId);
    pReport->doorStatus = static_cast<orvex_door_status_e>(msg.doorStatus);
    pReport->time = msg.time;
    Push(context, pReport);
}

} // namespace

void AddDoorCommands(CommandTable& table)
{
    using namespace Orvex;
    table.Add({ORVEX_CMD_PEC_DOOR_CONTROL}, PlainAck);
    table.Add({ORVEX_CMD_PEC_DOOR_REPORT}, OnDoorReport);
    table.Add({ORVEX_CMD_PEC_GET_LINKRESOURCE}, OnLinkResource);
}

} // namespace intake
