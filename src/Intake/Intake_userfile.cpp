#include "Common/Text.h"
#include "Intake/CommandTable.h"

#include <Calyx/UserFile.h>

namespace intake {
namespace {

/// The reported length may or may not count a terminator.
std::string_view BoundedContent(const Orvex::GetOwnerFileMsg& msg)
{
    if (!msg.pContent || msg.nLength <= 0)
        return {};
    return {msg.pContent, strnlen(msg.pContent, static_cast<size_t>(msg.nLength))};
}

void OnOwnerFile(Context& context, const Orvex::GetOwnerFileMsg& msg)
{
    // Whatever a failed answer carries is not the user's file.
    if (msg.m_retVal == ORVEX_RET_SUCCESS) {
        const std::string_view name = ViewOf(msg.szFileName);
        if (name == FavoriteStore::STR_FAVORITE_XML)
            context.store.SetFavorite(msg.m_sequence, BoundedContent(msg));
        else if (name == SwitchStore::STR_SWITCH_XML)
            context.store.PutSwitchText(msg.m_sequence, ViewOf(msg.pContent));
    }
    PlainAck(context, msg);
}

} // namespace

void AddUserFileCommands(CommandTable& table)
{
    table.Add({Orvex::ORVEX_CMD_GET_OWNERFILE}, OnOwnerFile);
    table.Add({Orvex::ORVEX_CMD_SAVE_OWNERFILE}, PlainAck);
}

} // namespace intake
