#pragma once

#include "Common/Json.h"
#include "Intake/Intake.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <set>

namespace intake {

/// One row for each command that the library takes in. A feature's bodies and rows are in
/// Intake_<feature>.cpp.
class CommandTable
{
public:
    using Body = std::function<int(Context&, const Orvex::ORVEXCBMessage&)>;

    CommandTable();

    /// A body takes its command's own message class, and returns nothing or the callback's result.
    template <class Result, class Message>
    void Add(std::initializer_list<Orvex::orvex_cmd_e> commands, Result (*body)(Context&, const Message&))
    {
        AddRows(commands, [body](Context& context, const Orvex::ORVEXCBMessage& msg) {
            const auto* pTyped = dynamic_cast<const Message*>(&msg);
            if (!pTyped)
                return RejectMalformed(context, msg);
            if constexpr (std::is_void_v<Result>)
                return body(context, *pTyped), 0;
            else
                return static_cast<int>(body(context, *pTyped));
        });
    }

    /// For answers that name their request inside, under another key than their sequence, which their body
    /// takes them in under.
    template <class Result, class Message>
    void AddNamingTheirRequest(std::initializer_list<Orvex::orvex_cmd_e> commands,
                               Result (*body)(Context&, const Message&))
    {
        Add(commands, body);
        m_namingTheirRequest.insert(commands.begin(), commands.end());
    }

    const Body* Find(int nCommand) const;
    bool NamesItsRequest(int nCommand) const { return m_namingTheirRequest.count(nCommand) != 0; }
    size_t Size() const { return m_rows.size(); }

private:
    void AddRows(std::initializer_list<Orvex::orvex_cmd_e> commands, const Body& body);
    static int RejectMalformed(Context& context, const Orvex::ORVEXCBMessage& msg);

    std::map<int, Body> m_rows;
    std::set<int> m_namingTheirRequest;
};

/// A message for the worker that carries the platform message's sequence, result and command, and whether
/// it is the answer that the sequence's caller gets: a notification under a request's sequence is taken in
/// as its answer here.
template <class Message = PDLLCallbackInfo>
tevo::DRef<Message> WithHeader(pdll_msg_type_e type, const Orvex::ORVEXCBMessage& msg)
{
    auto pMessage = tevo::MakeRef<Message>(type);
    pMessage->m_nSeq = msg.m_sequence;
    pMessage->m_nRet = msg.m_retVal;
    pMessage->m_nCmd = msg.m_cmd;
    pMessage->m_nAnswer = IntakeScope::AnswerFor(msg.m_sequence);
    return pMessage;
}

/// A message that the full queue refuses is dropped; whoever waits for it runs into the time-out.
template <class Message>
void Push(Context& context, const tevo::DRef<Message>& pMessage)
{
    context.store.PushMsg(pMessage.get());
}

/// Wakes the caller that waits for this answer.
void PlainAck(Context& context, const Orvex::ORVEXCBMessage& msg);
/// The same, with an error line when the queue is full.
void GenericAck(Context& context, const Orvex::ORVEXCBMessage& msg);

/// Keeps the answer's JSON as text for its caller, then wakes that caller.
template <class Message>
void JsonAck(Context& context, const Message& msg)
{
    if (msg.m_retVal == ORVEX_RET_SUCCESS)
        context.store.SetJsonAnswer(msg.m_sequence, json::WriteStyled(msg.rdata));
    PlainAck(context, msg);
}

void AddSessionCommands(CommandTable& table);
void AddPtzCommands(CommandTable& table);
void AddCruiseCommands(CommandTable& table);
void AddUserFileCommands(CommandTable& table);
void AddTalkCommands(CommandTable& table);
void AddCallCommands(CommandTable& table);
void AddOrgCommands(CommandTable& table);
void AddDeviceCommands(CommandTable& table);
void AddDoorCommands(CommandTable& table);
void AddPrisonCommands(CommandTable& table);
void AddCountingCommands(CommandTable& table);
void AddFaceCommands(CommandTable& table);
void AddPersonCommands(CommandTable& table);
void AddJsonCommands(CommandTable& table);
void AddExtraCommands(CommandTable& table);
void AddShareCommands(CommandTable& table);
void AddRealCommands(CommandTable& table);
void AddPlaybackCommands(CommandTable& table);
void AddAlarmCommands(CommandTable& table);
void AddAlarmHostCommands(CommandTable& table);
void AddFtpCommands(CommandTable& table);
void AddTvWallCommands(CommandTable& table);
void AddBayCommands(CommandTable& table);
void AddPictureCommands(CommandTable& table);

} // namespace intake
