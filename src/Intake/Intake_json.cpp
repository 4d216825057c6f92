#include "Common/Json.h"
#include "Intake/CommandTable.h"

#include <Calyx/Json.h>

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

// The caller of these two methods waits on the id inside its request, and the verdict is in the text.
void MatchById(Context& context, const std::string& method, const Json::Value& answer,
               PDLLGeneralJsonResult& result)
{
    const bool bDone = json::IsTrue(json::Member(answer, "result"));
    result.m_nRet = bDone ? ORVEX_RET_SUCCESS : ORVEX_CORE_ERROR_JSON_RETURN_FALSE;
    result.m_nSeq = json::AsInt(json::Member(answer, "id"));
    if (bDone && method == "Cu.GetDeviceIDEX")
        context.store.SetCameraIDbySeq(result.m_nSeq, json::AsText(json::Member(answer, "deviceID")));
}

void OnJsonTransport(Context& context, const Orvex::GeneralJsonTransportMsg& msg)
{
    const std::string method = json::AsText(json::Member(msg.rdata, "method"));
    TEVO_LOG_INFO("GENERALJSONTRANSPORT Json method:[%s] m_sequence = [%d]", method.c_str(), msg.m_sequence);

    const Json::Value answer = WithRequestGroupId(msg);
    const auto pResult = WithHeader<PDLLGeneralJsonResult>(PDLL_MSG_JSON, msg);
    pResult->strJsonResult = json::WriteStyled(answer);

    if (method == "Cu.GetDeviceIDEX" || method == "Cu.IntrusionDetection")
        MatchById(context, method, answer, *pResult);

    const Json::Value& params = json::Member(answer, "params");
    if (method == "User.getCurrentTime" && params.isObject())
        context.store.AddPlatformCurTime(msg.m_sequence, json::AsInt64(params["timeStr"]));

    // The server leaves the method out of some answers to a lock operation.
    if (method == "record.lockOperation" || method.empty()) {
        const bool bDone = json::IsTrue(json::Member(answer, "result"));
        context.store.SetRecordLockOperationResult(
            msg.m_sequence, bDone ? ORVEX_RET_SUCCESS : ORVEX_CORE_ERROR_JSON_RETURN_FALSE);
    }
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
