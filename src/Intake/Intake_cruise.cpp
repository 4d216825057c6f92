#include "Common/Text.h"
#include "Intake/CommandTable.h"

#include <Calyx/Ptz.h>

namespace intake {
namespace {

// A failed answer says nothing about the device's cruises, so what is known of them stays.
void OnCruises(Context& context, const Orvex::PtzCruiseQueryMsg& msg)
{
    if (msg.m_retVal == ORVEX_RET_SUCCESS)
        context.store.SetCurise(msg.m_sequence, TextOf(msg.cameraId), TextOf(msg._xml));
    PlainAck(context, msg);
}

} // namespace

void AddCruiseCommands(CommandTable& table)
{
    table.Add({Orvex::ORVEX_CMD_PTZ_QUERYCRUISE}, OnCruises);
    table.Add({Orvex::ORVEX_CMD_PTZ_SAVECRUISE, Orvex::ORVEX_CMD_PTZ_SAVECRUISETODEVICE}, GenericAck);
}

} // namespace intake
