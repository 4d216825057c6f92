#pragma once

#include "MessageStore/CallbackSlot.h"
#include "MessageStore/JsonCallbacks.h"

#include <orvex/ORVEX_Core_Define.h>

/// The application's callbacks, one slot for each kind. The store's handlers fire them.
class CallbackRegistry
{
public:
    // Session

    int SetORVEXStatusCallback(fORVEXStatusCallback fun, void* pUser) { return m_pStatusCB.Set(fun, pUser); }

    // JSON channel

    int SetGeneralJsonTransportCallback(fORVEXGeneralJsonTransportCallback fun, void* pUser)
    {
        return m_pGeneralJsonCB.SetPlain(fun, pUser);
    }
    int SetGeneralJsonTransportCallbackEx(fORVEXGeneralJsonTransportCallbackEx fun, void* pUser)
    {
        return m_pGeneralJsonCB.SetExtended(fun, pUser);
    }

    // Organisation, devices and persons

    // Live video

    // Alarms

    // Alarm hosts

    // Camera control

    // Talk and calls

    // Checkpoints

    // Doors

    // Extra module

    // Remote files and video sharing

protected:
    // Session
    CallbackSlot<fORVEXStatusCallback> m_pStatusCB;

    // JSON channel
    JsonCallbacks m_pGeneralJsonCB;

    // Organisation, devices and persons

    // Live video

    // Alarms

    // Alarm hosts

    // Camera control

    // Talk and calls

    // Checkpoints

    // Doors

    // Extra module

    // Remote files and video sharing
};
