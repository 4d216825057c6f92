#include <tevo/DExceptionHandler.h>

#include <execinfo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <mutex>
#include <string_view>

namespace tevo {
namespace {

struct Watched
{
    int nSignal;
    std::string_view headline;
    struct sigaction previous;
};

Watched g_watched[] = {
    {SIGSEGV, "fatal signal 11 (SIGSEGV)\n", {}}, {SIGBUS, "fatal signal 7 (SIGBUS)\n", {}},
    {SIGFPE, "fatal signal 8 (SIGFPE)\n", {}},    {SIGILL, "fatal signal 4 (SIGILL)\n", {}},
    {SIGABRT, "fatal signal 6 (SIGABRT)\n", {}},
};

// A new path is written into the buffer that the handler is not using.
char g_paths[2][PATH_MAX];
std::atomic<const char*> g_szPath{nullptr};
std::mutex g_mtxStart;

constexpr int kMaxFrames = 64;

constexpr int kReportFlags = O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;

// Runs in a signal handler: async-signal-safe calls only. Nothing here may wait, or the crashing process
// would stay: O_NONBLOCK keeps the open from waiting for a pipe's reader, and only a regular file is written.
void WriteReport(const Watched& watched)
{
    const int fd = open(g_szPath, kReportFlags, 0600);
    if (fd < 0)
        return;
    struct stat status = {};
    if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
        write(fd, watched.headline.data(), watched.headline.size()) > 0) {
        void* frames[kMaxFrames];
        backtrace_symbols_fd(frames, backtrace(frames, kMaxFrames), fd);
    }
    close(fd);
}

void PassOn(const Watched& watched, siginfo_t* pInfo, void* pContext)
{
    const struct sigaction& previous = watched.previous;
    const bool bHasHandler = previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN;
    if (!bHasHandler) {
        sigaction(watched.nSignal, &previous, nullptr);
        raise(watched.nSignal); // delivered as soon as this handler returns
        return;
    }
    if (previous.sa_flags & SA_RESETHAND)
        signal(watched.nSignal, SIG_DFL);
    if (previous.sa_flags & SA_SIGINFO)
        previous.sa_sigaction(watched.nSignal, pInfo, pContext);
    else
        previous.sa_handler(watched.nSignal);
}

void OnFatalSignal(int nSignal, siginfo_t* pInfo, void* pContext)
{
    const int nErrno = errno;
    for (const Watched& watched : g_watched) {
        if (watched.nSignal == nSignal) {
            WriteReport(watched);
            errno = nErrno;
            PassOn(watched, pInfo, pContext);
        }
    }
}

void InstallHandlers()
{
    // The first backtrace() loads the unwinder, which allocates; after this one it is safe in a handler.
    void* frame = nullptr;
    backtrace(&frame, 1);

    struct sigaction action = {};
    action.sa_sigaction = OnFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    for (Watched& watched : g_watched)
        sigaction(watched.nSignal, &action, &watched.previous);
}

} // namespace

DExceptionHandler::Result DExceptionHandler::StartMonitor(const char* szPath)
{
    const size_t nLength = szPath ? std::strlen(szPath) : 0;
    if (nLength == 0 || nLength >= PATH_MAX)
        return kBadPath;
    struct stat status = {};
    if (stat(szPath, &status) == 0 && !S_ISREG(status.st_mode))
        return kNoRegularFile;

    const std::lock_guard lock(g_mtxStart);
    char* const szSpare = g_szPath == g_paths[0] ? g_paths[1] : g_paths[0];
    std::memcpy(szSpare, szPath, nLength + 1);
    if (!g_szPath.exchange(szSpare))
        InstallHandlers();
    return kStarted;
}

} // namespace tevo
