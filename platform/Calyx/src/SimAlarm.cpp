#include "Module.h"

#include <Calyx/Alarm.h>

namespace Orvex::sim {
namespace {

class SimAlarm : public Module<IORVEXAlarm, ORVEX_FUNC_ALARM>
{
public:
    using Module::Module;
};

} // namespace

std::unique_ptr<ModuleCore> MakeAlarm(Platform& platform)
{
    return std::make_unique<SimAlarm>(platform);
}

} // namespace Orvex::sim
