#include "Intake/CommandTable.h"

#include <tevo/Immortal.h>

#include <stdexcept>

namespace intake {

CommandTable::CommandTable()
{
    AddSessionCommands(*this);
    AddPtzCommands(*this);
    AddCruiseCommands(*this);
    AddUserFileCommands(*this);
    AddTalkCommands(*this);
    AddCallCommands(*this);
    AddOrgCommands(*this);
    AddDeviceCommands(*this);
    AddDoorCommands(*this);
    AddPrisonCommands(*this);
    AddCountingCommands(*this);
    AddFaceCommands(*this);
    AddPersonCommands(*this);
    AddJsonCommands(*this);
    AddExtraCommands(*this);
    AddShareCommands(*this);
    AddRealCommands(*this);
    AddPlaybackCommands(*this);
    AddAlarmCommands(*this);
    AddAlarmHostCommands(*this);
    AddFtpCommands(*this);
    AddTvWallCommands(*this);
    AddBayCommands(*this);
    AddPictureCommands(*this);
}

void CommandTable::AddRows(std::initializer_list<Orvex::orvex_cmd_e> commands, const Body& body)
{
    for (const Orvex::orvex_cmd_e command : commands) {
        if (!m_rows.emplace(command, body).second)
            throw std::logic_error("two rows for command " + std::to_string(command));
    }
}

const CommandTable::Body* CommandTable::Find(int nCommand) const
{
    const auto found = m_rows.find(nCommand);
    return found == m_rows.end() ? nullptr : &found->second;
}

// A message that is not of its command's class has no data to store, so its caller must not see a success.
int CommandTable::RejectMalformed(Context& context, const Orvex::ORVEXCBMessage& msg)
{
    TEVO_LOG_ERROR("[ORVEX_CORE]message of command %d lacks its data", msg.m_cmd);
    if (msg.m_msgType == Orvex::ORVEX_MSG_RESPONSE) {
        const auto pAck = WithHeader(PDLL_MSG_CALLBACK, msg);
        if (pAck->m_nRet == ORVEX_RET_SUCCESS)
            pAck->m_nRet = ORVEX_RET_SYNC_FAIL;
        Push(context, pAck);
    }
    return 0;
}

void PlainAck(Context& context, const Orvex::ORVEXCBMessage& msg)
{
    Push(context, WithHeader(PDLL_MSG_CALLBACK, msg));
}

void GenericAck(Context& context, const Orvex::ORVEXCBMessage& msg)
{
    if (context.store.PushMsg(WithHeader(PDLL_MSG_CALLBACK, msg).get()) == tevo::DMessageQueue::kQueueFull)
        TEVO_LOG_ERROR("PushMsg messagedeque full dequeMsg.size() >= m_maximumQueue");
}

// An answer is taken in once, here: the wait table decides whether it is the one that its caller gets, and
// while the body runs the stores keep what it carries only if it is. The body runs for any answer.
int Dispatch(Context& context, const Orvex::ORVEXCBMessage& msg)
{
    const CommandTable& table = tevo::Immortal<CommandTable>();
    const CommandTable::Body* pBody = table.Find(msg.m_cmd);
    if (!pBody)
        return 0;
    if (table.NamesItsRequest(msg.m_cmd))
        return (*pBody)(context, msg);
    using When = WaitTable::AnswerIntake::When;
    const WaitTable::AnswerIntake intake(context.store, msg.m_sequence,
                                         msg.m_msgType == Orvex::ORVEX_MSG_RESPONSE ? When::AtOnce
                                                                                    : When::WhenAskedAbout);
    return (*pBody)(context, msg);
}

} // namespace intake
