/*
 * Simulates doors that carry out commands, and lists which camera belongs to which door. No door
 * state is stored: the reported status follows from the command alone.
 */
#include "SimBlock.h"
#include "SimPec.h"

#include <ctime>

namespace Orvex::sim {
namespace {

door_status_e StatusAfter(door_cmd_e command)
{
    // Any command not named here, including one added to the enum later, counts as closing the
    // door.
    const bool bOpens = command == DOOR_CMD_OPEN || command == DOOR_CMD_ALWAYS_OPEN ||
                        command == DOOR_CMD_HOLIDAY_OPEN || command == DOOR_CMD_HOST_ALWAYS_OPEN;
    return bOpens ? DOOR_STATUS_OPEN : DOOR_STATUS_CLOSE;
}

} // namespace

// The door obeys at once and reports its state.
int SimPec::SetDoorCmd(const char* szCameraId, door_cmd_e command, int64_t nStart, int64_t nEnd)
{
    // The two times are recorded but do not delay or end the command's effect.
    const Args args{szCameraId, command, nStart, nEnd};
    return Send<ORVEXCBMessage>(
        {"SetDoorCmd", ORVEX_CMD_PEC_DOOR_CONTROL, args}, [&](ORVEXCBMessage& answer) {
            // An unknown door gets its error in the answer and no report.
            if (RefuseUnknownDoor(m_platform, tevo::ViewOf(szCameraId), answer))
                return;
            const auto pReport = MakeNotice<DCtrlReportMsg>(ORVEX_CMD_PEC_DOOR_REPORT);
            tevo::CopyText(pReport->szCameraId, szCameraId);
            pReport->doorStatus = StatusAfter(command);
            pReport->time = std::time(nullptr);
            // Delivered after the answer, so a client learns that the command was accepted before
            // it sees the new status.
            m_platform.AfterAnswer([this, pReport] { Deliver(*pReport); });
        });
}

int SimPec::GetLinkResource()
{
    return Send<Owning<GetLinkResourceMsg>>(
        {"GetLinkResource", ORVEX_CMD_PEC_GET_LINKRESOURCE}, [](auto& answer) {
            SetText(answer,
                    R"(<LinkResource><Link door="1000004$7$0$0" camera="1000001$1$0$0"/></LinkResource>)");
        });
}

} // namespace Orvex::sim
