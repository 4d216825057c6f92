#pragma once

#include <Calyx/FuncBase.h>

namespace Orvex {

/// Camera control, and what else goes to a device management server.
class IORVEXPtz : public IORVEXFuncBase
{
public:
    /// The statuses of the recorder's channels 0 to nCount - 1 come as ORVEX_CMD_CHNL_STATUS_NOTIFY.
    virtual int QueryNVRChnlStatus(const char* szDeviceId, int nCount, bool bForce) = 0;
};

} // namespace Orvex
