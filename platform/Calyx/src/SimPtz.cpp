#include "Module.h"
#include "Organisation.h"

#include <Calyx/Ptz.h>

namespace Orvex::sim {
namespace {

class SimPtz : public Module<IORVEXPtz, ORVEX_FUNC_PTZ>
{
public:
    using Module::Module;

    int QueryNVRChnlStatus(const char* szDeviceId, int nCount, bool bForce) override
    {
        return Send<ChnlStatusNotifyMsg>(
            {"QueryNVRChnlStatus", ORVEX_CMD_CHNL_STATUS_NOTIFY, {szDeviceId, nCount, bForce}},
            [&](ChnlStatusNotifyMsg& answer) {
                answer.vecChnlStatus = CameraStatuses(m_platform, szDeviceId);
            });
    }
};

} // namespace

std::unique_ptr<ModuleCore> MakePtz(Platform& platform)
{
    return std::make_unique<SimPtz>(platform);
}

} // namespace Orvex::sim
