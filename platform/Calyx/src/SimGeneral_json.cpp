#include "SimGeneral.h"

#include <Calyx/Json.h>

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
    return answer;
}

} // namespace

int SimGeneral::GeneralJsonTransport(Json::Value& request, orvex_mdl_type_e server,
                                     generaljson_trantype_e kind)
{
    Json::FastWriter writer;
    writer.omitEndingLineFeed();
    return Send<GeneralJsonTransportMsg>(
        {"GeneralJsonTransport", ORVEX_CMD_GENERALJSONTRANSPORT, {writer.write(request), server, kind}},
        [&](GeneralJsonTransportMsg& answer) {
            answer.sdata = request;
            answer.rdata = AnswerTo(request);
        });
}

} // namespace Orvex::sim
