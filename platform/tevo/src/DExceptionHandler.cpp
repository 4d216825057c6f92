#include <tevo/DExceptionHandler.h>
#include <tevo/FileClaims.h>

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
#include <optional>
#include <string>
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

/// The path from the current folder, so that a crash after a change of folder writes where the caller meant.
std::optional<std::string> Absolute(const char* szPath)
{
    if (szPath[0] == '/')
        return std::string(szPath);
    char szFolder[PATH_MAX];
    if (!getcwd(szFolder, sizeof szFolder))
        return std::nullopt;
    std::string strPath = std::string(szFolder) + "/" + szPath;
    if (strPath.size() >= PATH_MAX)
        return std::nullopt;
    return strPath;
}

/// Whether a report can go there: into the file that is there, or into a new one in the folder.
DExceptionHandler::Result CheckUsable(const std::string& strPath)
{
    struct stat status = {};
    if (stat(strPath.c_str(), &status) == 0) {
        if (!S_ISREG(status.st_mode))
            return DExceptionHandler::kNoRegularFile;
        return faccessat(AT_FDCWD, strPath.c_str(), W_OK, AT_EACCESS) == 0 ? DExceptionHandler::kStarted
                                                                           : DExceptionHandler::kUnusable;
    }
    if (errno != ENOENT)
        return DExceptionHandler::kUnusable;
    const std::string strFolder = strPath.substr(0, strPath.rfind('/') + 1);
    const bool bFolder = stat(strFolder.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
    return bFolder && faccessat(AT_FDCWD, strFolder.c_str(), W_OK | X_OK, AT_EACCESS) == 0
               ? DExceptionHandler::kStarted
               : DExceptionHandler::kUnusable;
}

} // namespace

DExceptionHandler::Result DExceptionHandler::StartMonitor(const char* szPath)
{
    const size_t nLength = szPath ? std::strlen(szPath) : 0;
    if (nLength == 0 || nLength >= PATH_MAX)
        return kBadPath;
    const std::optional<std::string> strPath = Absolute(szPath);
    if (!strPath)
        return kBadPath;
    if (const Result result = CheckUsable(*strPath); result != kStarted)
        return result;

    FileClaims& claims = FileClaims::OfProcess();
    const FileClaims::Lock held = claims.Hold();
    if (!claims.SetReportPath(held, *strPath))
        return kBusy;
    const std::lock_guard lock(g_mtxStart);
    char* const szSpare = g_szPath == g_paths[0] ? g_paths[1] : g_paths[0];
    std::memcpy(szSpare, strPath->c_str(), strPath->size() + 1);
    if (!g_szPath.exchange(szSpare))
        InstallHandlers();
    return kStarted;
}

} // namespace tevo
