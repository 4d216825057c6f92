#include "fixture/HeldNameService.h"
#include "fixture/SdkTest.h"
#include "support/Loopback.h"
#include "support/TempDir.h"

#include <Calyx/SimulatedMedia.h>
#include <Pernix/Simulation.h>
#include <tevo/DPrintLog.h>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <set>

namespace {

using Descriptors = std::set<int>;

Descriptors OpenDescriptors()
{
    Descriptors descriptors;
    DIR* pFolder = opendir("/proc/self/fd");
    if (!pFolder)
        return descriptors;
    while (const dirent* pEntry = readdir(pFolder)) {
        if (pEntry->d_name[0] != '.')
            descriptors.insert(std::atoi(pEntry->d_name));
    }
    descriptors.erase(dirfd(pFolder));
    closedir(pFolder);
    return descriptors;
}

std::string WhatIs(int nDescriptor)
{
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(nDescriptor), error).string();
}

/// What a program that the host starts now would inherit, of what was not open before.
std::vector<std::string> Inheritable(const Descriptors& before)
{
    std::vector<std::string> inherited;
    for (const int nDescriptor : OpenDescriptors()) {
        const int nFlags = fcntl(nDescriptor, F_GETFD);
        if (!before.count(nDescriptor) && nFlags >= 0 && (nFlags & FD_CLOEXEC) == 0)
            inherited.push_back(std::to_string(nDescriptor) + " " + WhatIs(nDescriptor));
    }
    return inherited;
}

/// Waits until a socket is open that was not before, for an operation that gives no sign of its own.
bool AwaitNewSocket(const Descriptors& before)
{
    const tevo::Deadline deadline(kPatience);
    do {
        for (const int nDescriptor : OpenDescriptors()) {
            if (!before.count(nDescriptor) && WhatIs(nDescriptor).rfind("socket:", 0) == 0)
                return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } while (deadline.RemainingMs() > 0);
    return false;
}

int Check(int32_t h, const char* szHost, int nPort)
{
    bool bSuccess = false;
    char szErrMsg[256];
    return ORVEX_CheckRealPlayAuth(h, szHost, nPort, "dvr", "token", bSuccess, szErrMsg, kPatience);
}

int32_t OnMedia(int32_t, int32_t, int32_t, const char*, int32_t, char*, int32_t, void* pUser)
{
    static_cast<tevo::DEvent*>(pUser)->Set();
    return 0;
}

/// Holds an operation of `sdk` under way while `look` runs.
using Operation = std::function<void(Sdk& sdk, const std::function<void()>& look)>;

void DuringACheck(Sdk& sdk, const std::function<void()>& look, const char* szHost)
{
    Gate answered;
    const LoopbackServer service([&](const LoopbackPeer& peer) {
        peer.Read();
        answered.Pass();
        peer.Write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}");
    });
    auto check = InBackground([&] { return Check(sdk.h, szHost, service.Port()); });
    answered.WaitUntilReached();
    look();
    answered.Open();
    EXPECT_EQ(check.get(), 0);
}

void DuringAStream(Sdk& sdk, const std::function<void()>& look, bool bConverted)
{
    Get_RealStream_Info_t live{};
    CopyText(live.szCameraId, "1000001$1$0$0");
    live.nStreamType = ORVEX_CORE_STREAMTYPE_SUB;
    live.nMediaType = ORVEX_CORE_MEDIATYPE_ALL;
    live.nTransType = ORVEX_CORE_TRANSTYPE_TCP;
    auto& media = sdk.Keep<tevo::DEvent>();
    int32_t nSeq = -1;
    ASSERT_EQ(bConverted
                  ? ORVEX_GetRealStreamEx(sdk.h, nSeq, &live, ORVEX_CORE_FX_TS, OnMedia, &media, kPatience)
                  : ORVEX_GetRealStream(sdk.h, nSeq, &live, OnMedia, &media, kPatience),
              0);
    EXPECT_TRUE(media.TimedWait(kPatience));
    look();
    EXPECT_EQ(ORVEX_CloseRealStreamBySeq(sdk.h, nSeq, kPatience), 0);
}

void DuringASave(Sdk& sdk, const std::function<void()>& look)
{
    const TempDir dir;
    const std::string strPath = dir.Path("saved.mp4");
    Get_RecordStream_Time_Info_t past{};
    CopyText(past.szCameraId, "1000001$1$0$0");
    past.nMode = ORVEX_CORE_PB_MODE_NORMAL;
    past.nSource = ORVEX_CORE_RECSOURCE_PLATFORM;
    past.uEndTime = static_cast<uint64_t>(std::time(nullptr)) - 3600;
    past.uBeginTime = past.uEndTime - 3600;
    int32_t nSeq = -1;
    ASSERT_EQ(
        ORVEX_SaveRecordStreamByTime(sdk.h, nSeq, &past, ORVEX_CORE_FX_MP4_FILE, strPath.c_str(), kPatience),
        0);
    const tevo::Deadline deadline(kPatience);
    std::error_code error;
    while (std::filesystem::file_size(strPath, error) == 0 && deadline.RemainingMs() > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    look();
    EXPECT_EQ(ORVEX_CloseRecordStreamBySeq(sdk.h, nSeq, kPatience), 0);
}

void DuringAProbe(Sdk&, const std::function<void()>& look)
{
    const LoopbackPort unanswering(LoopbackPort::Unanswering);
    const Descriptors before = OpenDescriptors();
    Pernix::sim::AnnounceServers(EAS_PTS_ADDED, {{"127.0.0.1", 1, "", 0, unanswering.Port(), 0, 0}});
    EXPECT_TRUE(AwaitNewSocket(before));
    look();
}

// No program that the host starts, while any of these is under way, inherits a descriptor of the library.
TEST(Descriptors, AreClosedOnExecDuringEveryKindOfOperation)
{
    const TempDir dir;
    const std::pair<const char*, Operation> operations[] = {
        {"an instance with its worker, timers and picture service", [](Sdk&, auto& look) { look(); }},
        {"the log",
         [&](Sdk& sdk, auto& look) {
             EXPECT_EQ(ORVEX_SetLog(sdk.h, ORVEX_LOG_LEVEL_DEBUG, dir.Path("log").c_str(), false, false), 0);
             look();
         }},
        {"the crash monitor",
         [&](Sdk& sdk, auto& look) {
             EXPECT_EQ(ORVEX_StartMonitor(sdk.h, dir.Path("crash").c_str()), 0);
             look();
         }},
        {"a check", [](Sdk& sdk, auto& look) { DuringACheck(sdk, look, "127.0.0.1"); }},
        {"a check by name", [](Sdk& sdk, auto& look) { DuringACheck(sdk, look, "localhost"); }},
        {"the lookup of a check's name",
         [](Sdk& sdk, auto& look) {
             HeldNameService names;
             auto check = InBackground([&] { return Check(sdk.h, "auth.invalid", 1); });
             names.WaitForLookups(1);
             look();
             EXPECT_EQ(ORVEX_Destroy(sdk.h), 0);
             check.get();
         }},
        {"a probe", DuringAProbe},
        {"a live stream", [](Sdk& sdk, auto& look) { DuringAStream(sdk, look, false); }},
        {"a converted live stream", [](Sdk& sdk, auto& look) { DuringAStream(sdk, look, true); }},
        {"a save", DuringASave},
    };
    const Descriptors before = OpenDescriptors();
    Pernix::sim::TakeOver();
    for (const auto& [szOperation, operation] : operations) {
        Sdk sdk;
        sdk.LogIn();
        operation(sdk, [&, szOperation = szOperation] {
            EXPECT_THAT(Inheritable(before), testing::IsEmpty()) << szOperation;
        });
    }
    Pernix::sim::HandBack();
    tevo::DPrintLog::instance()->SetFile(nullptr);
}

} // namespace
