#include "Module.h"

#include <Calyx/Ptz.h>

namespace Orvex::sim {
namespace {

class SimPtz : public Module<IORVEXPtz, ORVEX_FUNC_PTZ>
{
public:
    using Module::Module;
};

} // namespace

std::unique_ptr<ModuleCore> MakePtz(Platform& platform)
{
    return std::make_unique<SimPtz>(platform);
}

} // namespace Orvex::sim
