#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tevo {

/// The addresses of a host name as texts, empty when it is unknown. Runs on a lookup thread, and may take as
/// long as a name service does.
using NameLookup = std::function<std::vector<std::string>(const std::string& strHost)>;

/// Lets a test stand in for the system's name service, until it is called again with an empty function.
/// Returns when no lookup runs the former replacement any more, so that it may then go.
void ReplaceNameLookup(NameLookup lookup);

/// Lets a test play a process at its limit of threads: while it is true, no lookup thread can start.
void RefuseLookupThreads(bool bRefuse);

} // namespace tevo
