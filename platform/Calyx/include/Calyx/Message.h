#pragma once

#include <Calyx/Commands.h>
#include <tevo/DRef.h>

namespace Orvex {

enum orvex_msg_type_e : int
{
    ORVEX_MSG_REQUEST = 0,
    ORVEX_MSG_RESPONSE = 1,
    ORVEX_MSG_NOTIFY = 2,
};

/// An answer or a notification. Commands that carry data have a class of their own derived from this one. A
/// message is valid only during the callback that delivers it.
struct ORVEXCBMessage : tevo::DRefObj
{
    ~ORVEXCBMessage() override;

    orvex_cmd_e m_cmd = ORVEX_CMD_UNKNOWN;
    orvex_msg_type_e m_msgType = ORVEX_MSG_RESPONSE;
    int m_sequence = 0;
    int m_retVal = 0; ///< 0, a result of the platform client (1 to 70) or of a server (from 1000000)
};

} // namespace Orvex
