#pragma once

#include "QZCheckAuth/HttpAnswer.h"

#include <optional>
#include <string>

/// What the play-authorization service said.
struct AuthVerdict
{
    int nRet = 0; ///< the result of the check; the other members count only when it is 0
    bool bSuccess = false;
    std::string strErrMsg;
};

/// Nothing while the answer is incomplete, and for a 200 without a body while the connection lasts.
std::optional<AuthVerdict> ReadAuthVerdict(const HttpAnswer& answer);
