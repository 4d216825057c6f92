#include "Module.h"

#include <Calyx/TvWall.h>

namespace Orvex::sim {
namespace {

class SimTvWall : public Module<IORVEXTvWall, ORVEX_FUNC_TVWALL>
{
public:
    using Module::Module;
};

} // namespace

std::unique_ptr<ModuleCore> MakeTvWall(Platform& platform)
{
    return std::make_unique<SimTvWall>(platform);
}

} // namespace Orvex::sim
