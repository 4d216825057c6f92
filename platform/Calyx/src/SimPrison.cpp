#include "Module.h"

#include <Calyx/Prison.h>

namespace Orvex::sim {
namespace {

class SimPrison : public Module<IORVEXPrison, ORVEX_FUNC_PRISON>
{
public:
    using Module::Module;
};

} // namespace

std::unique_ptr<ModuleCore> MakePrison(Platform& platform)
{
    return std::make_unique<SimPrison>(platform);
}

} // namespace Orvex::sim
