#include "Module.h"

#include <Calyx/Real.h>

namespace Orvex::sim {
namespace {

class SimReal : public Module<IORVEXReal, ORVEX_FUNC_REAL>
{
public:
    using Module::Module;
};

} // namespace

std::unique_ptr<ModuleCore> MakeReal(Platform& platform)
{
    return std::make_unique<SimReal>(platform);
}

} // namespace Orvex::sim
