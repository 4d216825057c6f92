#include "boundary/Site.h"

#include <dlfcn.h>

#include <cstdlib>
#include <ctime>

namespace {

int32_t DestroyedHandle()
{
    const Sdk sdk;
    return sdk.h;
}

} // namespace

SecretAccount::SecretAccount()
{
    setenv("ORVEX_SIM_PASSWORD", kSecret, 1);
}

SecretAccount::~SecretAccount()
{
    unsetenv("ORVEX_SIM_PASSWORD");
}

Login_Info_t SecretAccount::Login()
{
    Login_Info_t login = DemoLogin();
    CopyText(login.szPassword, kSecret);
    return login;
}

Site::Site() : nDestroyedHandle(DestroyedHandle())
{
    EXPECT_EQ(ORVEX_SetLog(h, ORVEX_LOG_LEVEL_DEBUG, LogPath().c_str(), false, false), 0);
    Login_Info_t login = Login();
    EXPECT_EQ(ORVEX_Login(h, &login, kPatience), 0);
    LoadOrganisation();
}

// The log is the process's, and `h` may have been destroyed.
Site::~Site()
{
    ORVEX_SetLog(Sdk().h, ORVEX_LOG_LEVEL_ERROR, nullptr, false, false);
}

std::set<std::string> DeclaredExports()
{
    std::set<std::string> names;
    for (const auto& header : std::filesystem::directory_iterator(ORVEX_API_HEADERS)) {
        const std::string text = ReadFile(header.path());
        for (size_t nAt = 0; (nAt = text.find("\nORVEX_API ", nAt)) != std::string::npos;) {
            nAt = text.find('(', nAt);
            const size_t nBegin = text.find_last_of(" \n", nAt) + 1;
            names.insert(text.substr(nBegin, nAt - nBegin));
        }
    }
    return names;
}

std::string NameOfSymbol(void* pAddress)
{
    Dl_info info{};
    if (dladdr(pAddress, &info) == 0 || !info.dli_sname)
        throw std::runtime_error("not an exported function");
    return info.dli_sname;
}

uint64_t HoursAgo(int nHours)
{
    return static_cast<uint64_t>(std::time(nullptr)) - 3600ULL * nHours;
}

Get_RealStream_Info_t LiveStream()
{
    auto stream = ForCamera<Get_RealStream_Info_t>();
    stream.nStreamType = ORVEX_CORE_STREAMTYPE_MAIN;
    stream.nMediaType = ORVEX_CORE_MEDIATYPE_ALL;
    return stream;
}

Get_RecordStream_Time_Info_t RecordedStream()
{
    auto stream = ForCamera<Get_RecordStream_Time_Info_t>();
    stream.nMode = ORVEX_CORE_PB_MODE_NORMAL;
    stream.nSource = ORVEX_CORE_RECSOURCE_PLATFORM;
    stream.uBeginTime = HoursAgo(2);
    stream.uEndTime = stream.uBeginTime + 2;
    return stream;
}

Get_TalkStream_Info_t TalkStream()
{
    auto talk = ForCamera<Get_TalkStream_Info_t>();
    talk.nAudioType = Talk_Coding_G711a;
    talk.nTalkType = Talk_Type_Channel;
    talk.nBitsType = Talk_Audio_Bits_16;
    talk.nSampleType = Talk_Audio_Sam_8K;
    return talk;
}
