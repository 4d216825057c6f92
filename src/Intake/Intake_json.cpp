#include "Common/Json.h"
#include "Intake/CommandTable.h"

#include <Calyx/Json.h>

#include <optional>

namespace intake {
namespace {

// The application tells its answers apart by the group id of the request, which the server does not repeat.
Json::Value WithRequestGroupId(const Orvex::GeneralJsonTransportMsg& msg)
{
    const auto takesMembers = [](const Json::Value& value) { return value.isObject() || value.isNull(); };

    Json::Value answer = msg.rdata;
    const Json::Value& groupId = json::Member(json::Member(msg.sdata, "params"), "GroupID");
    if (!groupId.isNull() && takesMembers(answer) && takesMembers(json::Member(answer, "params")))
        answer["params"]["GroupID"] = groupId;
    return answer;
}

int VerdictOf(const Json::Value& answer)
{
    return json::IsTrue(json::Member(answer, "result")) ? ORVEX_RET_SUCCESS
                                                        : ORVEX_CORE_ERROR_JSON_RETURN_FALSE;
}

// The application may send the same methods through the pass-through, with ids that mean nothing here and may
// equal the sequence of any other call.
bool IsOwnRequest(const Context& context, int nId, const Json::Value& request)
{
    const std::optional<std::string> params = context.store.GetRequestById(nId);
    return params && (request.isNull() || *params == json::WriteCompact(json::Member(request, "params")));
}

// For two methods the verdict is in the text, and the library's own callers wait on the request's id.
// The answer is taken in under the id as well, as its caller waits on that.
void MatchById(Context& context, const Orvex::GeneralJsonTransportMsg& msg, PDLLGeneralJsonResult& result,
               std::optional<WaitTable::AnswerIntake>& byId)
{
    // A failure may name neither method nor id, which leaves those of its request.
    const bool bNamed = !json::AsText(json::Member(msg.rdata, "method")).empty();
    const Json::Value& named = bNamed ? msg.rdata : msg.sdata;
    const std::string method = json::AsText(json::Member(named, "method"));
    if (method != kFindCameraMethod && method != kIntrusionMethod)
        return;

    const int nId = json::AsInt(json::Member(named, "id"));
    const bool bOwn = IsOwnRequest(context, nId, msg.sdata);
    if (bNamed || (bOwn && msg.m_retVal == ORVEX_RET_SUCCESS))
        result.m_nRet = VerdictOf(msg.rdata);
    if (!bOwn)
        return;
    byId.emplace(context.store, nId);
    result.m_nSeq = nId;
    result.m_nAnswer = byId->Answer();
    if (result.m_nRet == ORVEX_RET_SUCCESS && method == kFindCameraMethod)
        context.store.SetCameraIDbySeq(nId, json::AsText(json::Member(msg.rdata, "deviceID")));
}

void OnJsonTransport(Context& context, const Orvex::GeneralJsonTransportMsg& msg)
{
    const std::string method = json::AsText(json::Member(msg.rdata, "method"));
    TEVO_LOG_INFO("GENERALJSONTRANSPORT Json method:[%s] m_sequence = [%d]", method.c_str(), msg.m_sequence);

    const Json::Value answer = WithRequestGroupId(msg);
    const auto pResult = WithHeader<PDLLGeneralJsonResult>(PDLL_MSG_JSON, msg);
    pResult->strJsonResult = json::WriteStyled(answer);
    std::optional<WaitTable::AnswerIntake> byId;
    MatchById(context, msg, *pResult, byId);

    const Json::Value& params = json::Member(answer, "params");
    if (method == "User.getCurrentTime" && params.isObject())
        context.store.AddPlatformCurTime(msg.m_sequence, json::AsInt64(params["timeStr"]));

    // The server leaves the method out of some answers to a lock operation.
    if (method == "record.lockOperation" || method.empty())
        context.store.SetRecordLockOperationResult(msg.m_sequence, VerdictOf(answer));
    Push(context, pResult);
}

} // namespace

void AddJsonCommands(CommandTable& table)
{
    table.Add({Orvex::ORVEX_CMD_GENERALJSONTRANSPORT}, OnJsonTransport);
    table.Add({Orvex::ORVEX_CMD_JSON_SEND_TO_CMS, Orvex::ORVEX_CMD_JSON_SEND_TO_DMS},
              JsonAck<Orvex::GeneralJsonTransportMsg>);
}

} // namespace intake
