#include "DataMgr/FtpAddress.h"

#include <Calyx/ZephPassword.h>

#include <cstdlib>

// The texts of an FTP announcement: its list of servers and its password.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    const std::string_view text(reinterpret_cast<const char*>(pData), nSize);
    for (const FtpAddress& candidate : ParseFtpCandidates(text)) {
        if (candidate.strHost.find_first_of("/|") != std::string::npos)
            std::abort();
    }

    char szClear[8];
    DecodeZephPassword(text.data(), static_cast<int>(nSize), szClear, sizeof szClear);
    return 0;
}
