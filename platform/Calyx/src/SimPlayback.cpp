#include "Module.h"

#include <Calyx/Playback.h>

namespace Orvex::sim {
namespace {

class SimPlayback : public Module<IORVEXPlayback, ORVEX_FUNC_PLAYBACK>
{
public:
    using Module::Module;
};

} // namespace

std::unique_ptr<ModuleCore> MakePlayback(Platform& platform)
{
    return std::make_unique<SimPlayback>(platform);
}

} // namespace Orvex::sim
