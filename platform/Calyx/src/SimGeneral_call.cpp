#include "SimGeneral.h"

namespace Orvex::sim {

int SimGeneral::ConnectToSCS(const char* szAddress, int nPort, const char* szCallNumber)
{
    return Send({"ConnectToSCS", ORVEX_CMD_CONNECT_TO_SCS, {szAddress, nPort, szCallNumber}});
}

} // namespace Orvex::sim
