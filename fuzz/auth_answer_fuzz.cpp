#include "QZCheckAuth/AuthVerdict.h"

#include <cstdint>
#include <cstdlib>

namespace {

bool Authorizes(std::string_view bytes, size_t nBlockSize)
{
    HttpAnswer answer;
    for (size_t nAt = 0; nAt < bytes.size(); nAt += nBlockSize)
        answer.Append(bytes.substr(nAt, nBlockSize));
    answer.OnClosed();

    const std::optional<AuthVerdict> verdict = ReadAuthVerdict(answer);
    return verdict && verdict->bSuccess;
}

} // namespace

// Only a 200 authorizes, and it does so however TCP cuts it up.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    const std::string_view bytes(reinterpret_cast<const char*>(pData), nSize);
    const bool bAuthorized = Authorizes(bytes, nSize);
    if (bAuthorized != Authorizes(bytes, 1))
        std::abort();
    if (bAuthorized && (bytes.substr(0, 5) != "HTTP/" || bytes.find("200") == std::string_view::npos))
        std::abort();
    return 0;
}
