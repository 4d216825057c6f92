#pragma once

#include <Calyx/Message.h>

namespace Orvex {

enum server_type_info_e : int
{
    SERVER_TYPE_INFO_PCS = 12, ///< the picture centre
};

struct GetServerInfoMsg : ORVEXCBMessage
{
    struct
    {
        char ip[46] = {};
        int port = 0;
    } m_ServerInfo;
};

} // namespace Orvex
