#pragma once

#include <Calyx/Json.h>

#include <string>

namespace Orvex::sim {

/// Answers a request that came as text, as every server of the site does. A text that is no JSON gets the
/// result false.
void AnswerJsonText(const std::string& request, GeneralJsonTransportMsg& answer);

} // namespace Orvex::sim
