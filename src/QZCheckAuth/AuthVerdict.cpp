#include "QZCheckAuth/AuthVerdict.h"

#include "Common/Json.h"

#include <orvex/ORVEX_Core_Error.h>

namespace {

AuthVerdict Failure(int nRet)
{
    return {nRet, false, {}};
}

AuthVerdict ReadBody(const std::string& strBody)
{
    const std::optional<Json::Value> body = json::ParseStrict(strBody);
    if (!body || !body->isObject())
        return Failure(SERVER_RET_ALARM_ERR_RES);

    const Json::Value success = body->get("success", false);
    if (!success.isBool())
        return Failure(SERVER_RET_ALARM_ERR_RES);
    return {ORVEX_RET_SUCCESS, success.asBool(), json::AsText(json::Member(*body, "errMsg"))};
}

} // namespace

std::optional<AuthVerdict> ReadAuthVerdict(const HttpAnswer& answer)
{
    if (answer.GetState() == HttpAnswer::State::Incomplete)
        return std::nullopt;
    if (answer.GetState() == HttpAnswer::State::Broken)
        return Failure(SERVER_RET_ALARM_ERR_RES);
    if (answer.GetState() == HttpAnswer::State::Cut)
        return Failure(ORVEX_RET_NET_CONNECT_FAILED);
    if (answer.Status() != HttpAnswer::kStatusOk)
        return Failure(SERVER_RET_QZ_ERR_BEGIN + answer.Status());
    if (answer.Body().empty()) // the caller waits out its time-out, unless nothing more can come
        return answer.IsClosed() ? std::optional(Failure(ORVEX_CORE_ERROR_TIMEOUT)) : std::nullopt;
    return ReadBody(answer.Body());
}
