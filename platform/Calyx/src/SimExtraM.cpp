#include "Module.h"

#include <Calyx/ExtraM.h>

namespace Orvex::sim {
namespace {

class SimExtraM : public Module<IORVEXExtra_M, ORVEX_FUNC_EXTRA_M>
{
public:
    using Module::Module;
};

} // namespace

std::unique_ptr<ModuleCore> MakeExtraM(Platform& platform)
{
    return std::make_unique<SimExtraM>(platform);
}

} // namespace Orvex::sim
