#pragma once

#include <Calyx/CallMessages.h>
#include <orvex/define/call.h>

// The platform's call messages as public records.

/// Without `returnValue` and `seq`.
StartCallParam_t ToPublic(const Orvex::StartCallMsg& msg);
InviteCallParam_t ToPublic(const Orvex::CallInviteNotifyMsg& msg);

/// These two without the camera id, which comes from the organisation.
StartVtCallParam_t ToPublic(const Orvex::StartVtCallMsg& msg);
InviteVtCallParam_t ToPublic(const Orvex::VtCallInviteNotifyMsg& msg);

RingInfo_t ToPublic(const Orvex::RingResponseMsg& msg);
BusyVtCallInfo_t ToPublic(const Orvex::BusyVtCallMsg& msg);
