/*
 * Answers a request for a server's address with one fixed local address and port, whichever type
 * is asked for.
 */
#include "SimGeneral.h"

namespace Orvex::sim {

int SimGeneral::GetServerInfo(server_type_info_e type)
{
    return Send<GetServerInfoMsg>({"GetServerInfo", ORVEX_CMD_GET_SERVER_INFO, {type}},
                                  [](GetServerInfoMsg& answer) {
                                      answer.m_ServerInfo = {"127.0.0.1", 9001};
                                  });
}

} // namespace Orvex::sim
