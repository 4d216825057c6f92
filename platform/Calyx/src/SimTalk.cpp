#include "Module.h"

#include <Calyx/Talk.h>

namespace Orvex::sim {
namespace {

class SimTalk : public Module<IORVEXTalk, ORVEX_FUNC_TALK>
{
public:
    using Module::Module;
};

} // namespace

std::unique_ptr<ModuleCore> MakeTalk(Platform& platform)
{
    return std::make_unique<SimTalk>(platform);
}

} // namespace Orvex::sim
