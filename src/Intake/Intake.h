#pragma once

#include "MessageStore/PDLLMessageQueue.h"
#include "MessageStore/PDllTvWallTask.h"

#include <Calyx/Message.h>

/// Everything that the platform client delivers enters the library here, on the platform's threads and
/// possibly on several at once. A body copies what it needs, stores it, and only then pushes the message that
/// wakes the caller. It never waits, and keeps no pointer into the platform's message.
namespace intake {

/// The requests that some bodies have the instance send. They return at once.
class IRequests
{
public:
    virtual void RequestAlarmImagePath() = 0;
    virtual int QueryNVRChnlStatus(const char* szDeviceId) = 0;

protected:
    ~IRequests() = default;
};

/// What the bodies work on. It is whole before the first message can arrive and until after the last.
struct Context
{
    CPDLLMessageQueue& store;
    CGroupData& groupData;
    IRequests& requests;
    PDllTvWallTask& wallTasks;
};

/// Runs the body of the message's command; a command without one is ignored. Gives the body's result.
int Dispatch(Context& context, const Orvex::ORVEXCBMessage& msg);

} // namespace intake
