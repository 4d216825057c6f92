#include "MonitorScheme/XMLMonitorScheme.h"
#include "TVWallConfig/TVWallConfig.h"
#include "TVWallConfig/WndSchemeParser.h"
#include "TVWallScheme/TVWallMonitorScheme.h"
#include "UserXMLParser/XMLCruiseConfig.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <vector>

// This program stands in for the system's functions that open files, and notes whether each file below the
// folder of the test would be closed on exec.
namespace {

std::mutex g_mutex;
std::string g_strFolder;           // under g_mutex
std::vector<std::string> g_opened; // under g_mutex: the path, and whether it was closed on exec

void Note(const char* szPath, bool bClosedOnExec)
{
    const std::lock_guard lock(g_mutex);
    if (szPath && !g_strFolder.empty() && std::string_view(szPath).rfind(g_strFolder, 0) == 0)
        g_opened.push_back(std::string(szPath + g_strFolder.size()) + (bClosedOnExec ? "" : " inherited"));
}

FILE* OpenStream(const char* szName, const char* szPath, const char* szMode)
{
    Note(szPath, szMode && std::strchr(szMode, 'e'));
    using Open = FILE* (*)(const char*, const char*);
    static const auto pOpen = reinterpret_cast<Open>(dlsym(RTLD_NEXT, szName));
    return pOpen(szPath, szMode);
}

} // namespace

extern "C" int open(const char* szPath, int nFlags, ...)
{
    va_list arguments;
    va_start(arguments, nFlags);
    const mode_t nMode = (nFlags & (O_CREAT | O_TMPFILE)) ? va_arg(arguments, mode_t) : 0;
    va_end(arguments);
    Note(szPath, (nFlags & O_CLOEXEC) != 0);
    return static_cast<int>(syscall(SYS_openat, AT_FDCWD, szPath, nFlags, nMode));
}

extern "C" FILE* fopen(const char* szPath, const char* szMode)
{
    return OpenStream("fopen", szPath, szMode);
}

extern "C" FILE* fopen64(const char* szPath, const char* szMode)
{
    return OpenStream("fopen64", szPath, szMode);
}

namespace {

// Each document that is kept in a file: no program that the host starts while one is read or written
// inherits its file.
TEST(DocumentFiles, AreClosedOnExec)
{
    const TempDir dir;
    {
        const std::lock_guard lock(g_mutex);
        g_strFolder = dir.Path("");
    }
    const auto path = [&](const char* szName) { return dir.Path(szName); };

    XMLMonitorScheme monitorScheme;
    EXPECT_EQ(monitorScheme.saveFile(path("monitor.xml").c_str()), 0);
    EXPECT_EQ(monitorScheme.loadFile(path("monitor.xml").c_str()), 0);
    XMLCruiseConfig cruises;
    EXPECT_EQ(cruises.saveFile(path("cruise.xml").c_str()), 0);
    EXPECT_EQ(cruises.loadFile(path("cruise.xml").c_str()), 0);
    TVWallConfig layout;
    EXPECT_EQ(layout.saveFile(path("layout.xml").c_str()), 0);
    layout.loadFile(path("layout.xml").c_str()); // a layout without walls is no valid one
    CWndSchemeParser dwell;
    EXPECT_EQ(dwell.SaveFile(path("dwell.xml").c_str()), 1);
    dwell.LoadFile(path("dwell.xml").c_str());
    TVWallMonitorScheme wallScheme;
    EXPECT_EQ(wallScheme.saveFile(path("wall.xml").c_str()), 0);
    EXPECT_EQ(wallScheme.loadFile(path("wall.xml").c_str()), 0);

    const std::lock_guard lock(g_mutex);
    g_strFolder.clear();
    EXPECT_THAT(g_opened,
                testing::ElementsAre("monitor.xml", "monitor.xml", "cruise.xml", "cruise.xml", "layout.xml",
                                     "layout.xml", "dwell.xml", "dwell.xml", "wall.xml", "wall.xml"));
}

} // namespace
