#pragma once

#include "fixture/SdkTest.h"
#include "support/TempDir.h"

#include <map>
#include <optional>
#include <set>
#include <vector>

// Of the built-in site.
constexpr const char* kRecorder = "1000001";
constexpr const char* kCamera = "1000001$1$0$0";
constexpr const char* kDecoder = "1000003";
constexpr const char* kCheckpoint = "1000005$1$0$0";

/// Every password and token of these tests contains this, so one search of the log finds any of them.
constexpr const char* kSecret = "S3CRET";

/// The account of the platform's next logins has the password kSecret while this lives.
struct SecretAccount
{
    SecretAccount();
    ~SecretAccount();

    static Login_Info_t Login();
};

/// A logged-in instance that has loaded the organisation and logs at the most verbose level.
class Site : private SecretAccount, public TempDir, public Sdk
{
public:
    Site();
    ~Site() override;

    std::string LogPath() const { return Path("log"); }

    /// The exports that a row has called, and those of them that gave 1009 for a null pointer although the
    /// handle was bad too.
    std::set<std::string> called;
    std::set<std::string> pointerFirst;
    /// Those that gave another result than 1009 for a null pointer with a good handle.
    std::set<std::string> nullTaken;
    const int32_t nDestroyedHandle;
};

/// A function as the public headers declare it.
struct Declaration
{
    std::string header; ///< the file's name, without its folder
    std::vector<std::string> parameterNames;
};

/// By the functions' names.
const std::map<std::string, Declaration>& Declarations();

/// The names of the functions that the public headers declare.
std::set<std::string> DeclaredExports();

/// Where the function's nTimeout is among its parameters after the handle; none when it has none.
std::optional<size_t> TimeoutPosition(const std::string& strName);

std::string NameOfSymbol(void* pAddress);

template <class Function>
std::string NameOf(Function* pExport)
{
    return NameOfSymbol(reinterpret_cast<void*>(pExport));
}

/// A blank record with one text.
template <class Record, size_t N>
Record With(char (Record::*field)[N], const char* szText)
{
    Record record{};
    CopyText(record.*field, szText);
    return record;
}

template <class Record>
Record ForCamera()
{
    return With(&Record::szCameraId, kCamera);
}

/// Seconds since 1970; the site has recorded the last day.
uint64_t HoursAgo(int nHours);

Get_RealStream_Info_t LiveStream();
Get_RecordStream_Time_Info_t RecordedStream();
Get_TalkStream_Info_t TalkStream();
