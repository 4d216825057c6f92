#pragma once

#include "MessageStore/PDLLDefine.h"

#include <string>

struct PDLLGeneralJsonResult : PDLLCallbackInfo
{
    using PDLLCallbackInfo::PDLLCallbackInfo;

    std::string strJsonResult;
};
