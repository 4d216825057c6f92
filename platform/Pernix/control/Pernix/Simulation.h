#pragma once

#include <Pernix/Pernix.h>

#include <string>
#include <vector>

/// The scripting interface of the simulated picture service, for tests.
///
/// Left alone, the service idles until a picture centre is registered. Then its built-in site announces one
/// picture server and sends a car pass every second.
namespace Pernix::sim {

/// Silences the built-in site and begins a new log of calls.
void TakeOver();
/// Undoes TakeOver().
void HandBack();

/// The calls since the last look, but for the callback setters, such as "EAS_DeletePTS(7)".
std::vector<std::string> TakeCalls();

void FailNextRegistration(int nResult);

// These deliver on the calling thread, which thereby acts as the service's own.

void AnnounceServers(int nOperation, std::vector<PtsInfo> servers);
void SendCarPass(EAS_CarPass pass, int nLength = sizeof(EAS_CarPass));

} // namespace Pernix::sim
