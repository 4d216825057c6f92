#include "Intake/CommandTable.h"

namespace intake {
namespace {

void OnStorageServerFault(Context&, const Orvex::ORVEXCBMessage&)
{
    TEVO_LOG_INFO("ORVEX_CMD_SS_EXPECTION");
}

} // namespace

void AddPlaybackCommands(CommandTable& table)
{
    using namespace Orvex;
    table.Add({ORVEX_CMD_START_PLAYBACK_FILE, ORVEX_CMD_START_PLAYBACK_TIME, ORVEX_CMD_STOP_PLAYBACK,
               ORVEX_CMD_SEEK_PLAYBACK, ORVEX_CMD_PAUSE_PLAYBACK, ORVEX_CMD_RESUME_PLAYBACK,
               ORVEX_CMD_SETSPEED_PLAYBACK},
              GenericAck);
    table.Add({ORVEX_CMD_SS_EXPECTION}, OnStorageServerFault);
}

} // namespace intake
