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

// What an answer carries for a caller that has stopped waiting would stay in its store until the instance
// goes, so the stores leave it out; the body runs as for any answer. Any other answer is noted, so that the
// stores' bounds keep it for its caller, also when it has come before the caller began to wait.
int Dispatch(Context& context, const Orvex::ORVEXCBMessage& msg)
{
    const CommandTable::Body* pBody = tevo::Immortal<CommandTable>().Find(msg.m_cmd);
    if (!pBody)
        return 0;
    const bool bAnswer = msg.m_msgType == Orvex::ORVEX_MSG_RESPONSE;
    const bool bLate = bAnswer && context.store.HasEnded(msg.m_sequence);
    if (bAnswer && !bLate)
        context.store.NoteAnswer(msg.m_sequence);
    const LateAnswer late(context.store, bLate ? std::optional(msg.m_sequence) : std::nullopt);
    return (*pBody)(context, msg);
}

} // namespace intake
