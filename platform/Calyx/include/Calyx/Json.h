#pragma once

#include <Calyx/Message.h>

#include <json/value.h>

namespace Orvex {

struct GeneralJsonTransportMsg : ORVEXCBMessage
{
    Json::Value sdata; ///< the request; ORVEX_CMD_GENERALJSONTRANSPORT carries it after a failure too
    Json::Value rdata; ///< the answer
};

} // namespace Orvex
