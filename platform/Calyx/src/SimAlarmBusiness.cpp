#include "Module.h"

#include <Calyx/AlarmBusiness.h>

namespace Orvex::sim {
namespace {

class SimAlarmBusiness : public Module<IORVEXAlarmBusiness, ORVEX_FUNC_ALARM_BUSINESS>
{
public:
    using Module::Module;
};

} // namespace

std::unique_ptr<ModuleCore> MakeAlarmBusiness(Platform& platform)
{
    return std::make_unique<SimAlarmBusiness>(platform);
}

} // namespace Orvex::sim
