#include "Module.h"

#include <Calyx/Call.h>

namespace Orvex::sim {
namespace {

class SimCall : public Module<IORVEXCall, ORVEX_FUNC_CALL>
{
public:
    using Module::Module;
};

} // namespace

std::unique_ptr<ModuleCore> MakeCall(Platform& platform)
{
    return std::make_unique<SimCall>(platform);
}

} // namespace Orvex::sim
