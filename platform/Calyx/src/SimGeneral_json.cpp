#include "SimGeneral.h"

#include "JsonServer.h"

#include <json/reader.h>
#include <json/writer.h>

#include <ctime>

namespace Orvex::sim {
namespace {

// Every method succeeds, and its answer repeats the request's method and id.
Json::Value AnswerTo(const Json::Value& request)
{
    Json::Value answer;
    answer["result"] = true;
    if (!request.isObject())
        return answer;
    for (const char* szKey : {"method", "id"}) {
        if (request.isMember(szKey))
            answer[szKey] = request[szKey];
    }

    const Json::Value& method = request["method"];
    if (method == "User.getCurrentTime")
        answer["params"]["timeStr"] = static_cast<Json::Int64>(std::time(nullptr));
    if (method == "Cu.GetDeviceIDEX")
        answer["deviceID"] = "1000001$1$0$0";
    return answer;
}

} // namespace

void AnswerJsonText(const std::string& request, GeneralJsonTransportMsg& answer)
{
    answer.rdata["result"] = false;
    try {
        if (Json::Reader().parse(request, answer.sdata))
            answer.rdata = AnswerTo(answer.sdata);
    } catch (const Json::Exception&) {
        // Nested too deeply.
    }
}

int SimGeneral::GeneralJsonSendToCMS(const std::string& json)
{
    return Send<GeneralJsonTransportMsg>(
        {"GeneralJsonSendToCMS", ORVEX_CMD_JSON_SEND_TO_CMS, {json}},
        [&](GeneralJsonTransportMsg& answer) { AnswerJsonText(json, answer); });
}

int SimGeneral::GeneralJsonTransport(Json::Value& request, orvex_mdl_type_e server,
                                     generaljson_trantype_e kind)
{
    Json::FastWriter writer;
    writer.omitEndingLineFeed();
    // The request comes back from the client, not from the site, and so also when the site never saw it.
    const auto pAnswer = tevo::MakeRef<GeneralJsonTransportMsg>();
    pAnswer->sdata = request;
    return m_platform.Submit(
        *this,
        {"GeneralJsonTransport", ORVEX_CMD_GENERALJSONTRANSPORT, {writer.write(request), server, kind}},
        pAnswer, [&](ORVEXCBMessage&) { pAnswer->rdata = AnswerTo(request); });
}

} // namespace Orvex::sim
