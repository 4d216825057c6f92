#include "Common/Text.h"
#include "Intake/CommandTable.h"

#include <Calyx/Picture.h>

namespace intake {
namespace {

void OnServerInfo(Context& context, const Orvex::GetServerInfoMsg& msg)
{
    if (msg.m_retVal == ORVEX_RET_SUCCESS)
        context.store.SetServerInfo(msg.m_sequence, ViewOf(msg.m_ServerInfo.ip), msg.m_ServerInfo.port);
    PlainAck(context, msg);
}

} // namespace

void AddPictureCommands(CommandTable& table)
{
    table.Add({Orvex::ORVEX_CMD_GET_SERVER_INFO}, OnServerInfo);
}

} // namespace intake
