#pragma once

#include "MessageStore/PDLLDefine.h"

struct PDLLVideoRTSPDisConnectCallbackInfo : tevo::DMessage
{
    using DMessage::DMessage;

    int m_nSeq = -1; ///< of the stream
    int m_nPlayMode = -1;
};
