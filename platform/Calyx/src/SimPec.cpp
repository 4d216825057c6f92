#include "Module.h"

#include <Calyx/Pec.h>

namespace Orvex::sim {
namespace {

class SimPec : public Module<IORVEXPec, ORVEX_FUNC_PEC>
{
public:
    using Module::Module;
};

} // namespace

std::unique_ptr<ModuleCore> MakePec(Platform& platform)
{
    return std::make_unique<SimPec>(platform);
}

} // namespace Orvex::sim
