#include "Module.h"

#include <Calyx/Intelligent.h>

namespace Orvex::sim {
namespace {

class SimIntelligent : public Module<IORVEXIntelligent, ORVEX_FUNC_INTELLIGENT>
{
public:
    using Module::Module;
};

} // namespace

std::unique_ptr<ModuleCore> MakeIntelligent(Platform& platform)
{
    return std::make_unique<SimIntelligent>(platform);
}

} // namespace Orvex::sim
