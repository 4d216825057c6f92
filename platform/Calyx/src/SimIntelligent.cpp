#include "Module.h"

#include <Calyx/Intelligent.h>

namespace Orvex::sim {
namespace {

class SimIntelligent : public Module<IORVEXIntelligent, ORVEX_FUNC_INTELLIGENT>
{
public:
    using Module::Module;

    int GetIvsRule(const char* szCameraId, uint32_t nSessionId) override
    {
        return Send<GetIvsRuleMsg>(
            {"GetIvsRule", ORVEX_CMD_GET_IVSRULE, {szCameraId, nSessionId}},
            [](GetIvsRuleMsg& answer) { answer.strRule = R"({"rules":[{"type":"CrossLine"}]})"; });
    }
};

} // namespace

std::unique_ptr<ModuleCore> MakeIntelligent(Platform& platform)
{
    return std::make_unique<SimIntelligent>(platform);
}

} // namespace Orvex::sim
