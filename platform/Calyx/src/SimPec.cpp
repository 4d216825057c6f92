/*
 * Creates the module for alarm hosts and doors on a platform.
 */
#include "SimPec.h"

namespace Orvex::sim {

std::unique_ptr<ModuleCore> MakePec(Platform& platform)
{
    return std::make_unique<SimPec>(platform);
}

} // namespace Orvex::sim
