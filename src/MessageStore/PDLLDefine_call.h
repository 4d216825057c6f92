#pragma once

#include "MessageStore/PDLLDefine.h"

#include <orvex/define/call.h>

/// A call notification: the header, and the record that the application gets.
template <class Record>
struct PDLLCallNotice : PDLLCallbackInfo
{
    using PDLLCallbackInfo::PDLLCallbackInfo;

    Record m_param{};
};

using PDLLInviteCallParamInfo = PDLLCallNotice<InviteCallParam_t>;
using PDLLStartCallParamInfo = PDLLCallNotice<StartCallParam_t>;
using PDLLInviteVtCallParamInfo = PDLLCallNotice<InviteVtCallParam_t>;
using PDLLRingParamInfo = PDLLCallNotice<RingInfo_t>;
using PDLLBusyVtCallParamInfo = PDLLCallNotice<BusyVtCallInfo_t>;
