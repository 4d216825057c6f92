#include "Module.h"

#include <Calyx/Bay.h>

namespace Orvex::sim {
namespace {

class SimBay : public Module<IORVEXBay, ORVEX_FUNC_BAY>
{
public:
    using Module::Module;
};

} // namespace

std::unique_ptr<ModuleCore> MakeBay(Platform& platform)
{
    return std::make_unique<SimBay>(platform);
}

} // namespace Orvex::sim
