#pragma once

#include "MessageStore/PDLLDefine.h"

#include <Pernix/Pernix.h>

#include <vector>

/// Picture servers that have come or gone.
struct PTSInfo : tevo::DMessage
{
    using DMessage::DMessage;

    int msgType = 0; ///< an eas_pts_operation_e
    std::vector<PtsInfo> ptsInfo;
};
