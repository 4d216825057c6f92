/*
 * Prepares the logged-in Site on which the table's rows run, and reads the public headers to learn
 * which functions exist and what their parameters are called. The headers are parsed once, as
 * plain text, and the lookups by name share that map. The rest builds the stream records that
 * several rows use as good arguments.
 */
#include "boundary/Site.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>

namespace {

int32_t DestroyedHandle()
{
    // The instance ends when this function returns, so the caller gets a handle that was valid
    // once and no longer is.
    const Sdk sdk;
    return sdk.h;
}

} // namespace

SecretAccount::SecretAccount()
{
    // SecretAccount is the first base of Site, so the variable is set before the Sdk base is built
    // and removed after that is gone.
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
    // Logging starts before the login, so that the login's own lines are in the log too.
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

namespace {

/// The last word of a parameter's declaration.
std::string NameIn(const std::string& strParameter)
{
    // Cuts array brackets off the end, then takes the word before them: "char szId[64]" gives
    // "szId".
    const size_t nEnd = strParameter.find_last_not_of(" \n[]0123456789");
    const size_t nBegin = strParameter.find_last_not_of(
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_", nEnd);
    return strParameter.substr(nBegin + 1, nEnd - nBegin);
}

std::vector<std::string> ParameterNames(const std::string& strList)
{
    std::vector<std::string> names;
    int nDepth = 0;
    size_t nBegin = 0;
    for (size_t i = 0; i <= strList.size(); ++i) {
        // A comma is imagined after the end, so that the last parameter is closed like the others.
        const char c = i < strList.size() ? strList[i] : ',';
        // Commas inside parentheses belong to a function pointer's own parameters and must not
        // split the list.
        nDepth += (c == '(') - (c == ')');
        if (c == ',' && nDepth == 0) {
            names.push_back(NameIn(strList.substr(nBegin, i - nBegin)));
            nBegin = i + 1;
        }
    }
    return names;
}

} // namespace

const std::map<std::string, Declaration>& Declarations()
{
    static const std::map<std::string, Declaration> declarations = [] {
        std::map<std::string, Declaration> all;
        for (const auto& header : std::filesystem::directory_iterator(ORVEX_API_HEADERS)) {
            const std::string text = ReadFile(header.path());
            for (size_t nAt = 0; (nAt = text.find("\nORVEX_API ", nAt)) != std::string::npos;) {
                // Moving on to the parenthesis also ensures that the next search finds a later
                // declaration.
                nAt = text.find('(', nAt);
                const size_t nBegin = text.find_last_of(" \n", nAt) + 1;
                const size_t nEnd = text.find(");", nAt);
                all[text.substr(nBegin, nAt - nBegin)] = {
                    header.path().filename().string(), ParameterNames(text.substr(nAt + 1, nEnd - nAt - 1))};
            }
        }
        return all;
    }();
    return declarations;
}

std::set<std::string> DeclaredExports()
{
    std::set<std::string> names;
    for (const auto& [strName, declaration] : Declarations())
        names.insert(strName);
    return names;
}

std::optional<size_t> TimeoutPosition(const std::string& strName)
{
    const auto found = Declarations().find(strName);
    if (found == Declarations().end())
        return std::nullopt;
    const std::vector<std::string>& names = found->second.parameterNames;
    const auto at = std::find(names.begin(), names.end(), "nTimeout");
    if (at == names.end() || at == names.begin())
        return std::nullopt;
    // The handle is not counted: for the parameters h, szId, nTimeout the result is 1.
    return static_cast<size_t>(at - names.begin() - 1);
}

std::string NameOfSymbol(void* pAddress)
{
    Dl_info info{};
    // dladdr returns 0 on failure, and it can succeed without a symbol's name, so both are tested.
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
    // Two seconds of recording keep a replay or a save short.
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
