#pragma once

#include <Calyx/Message.h>

#include <json/value.h>

namespace Orvex {

struct GeneralJsonTransportMsg : ORVEXCBMessage
{
    Json::Value sdata; ///< the request
    Json::Value rdata; ///< the answer
};

} // namespace Orvex
