#include "Output.h"

#include <tevo/QuietWrite.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>
#include <system_error>

namespace fluvia {
namespace {

constexpr int kOpenFlags = O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;

/// As many links as the system follows in one path.
constexpr int kMaxLinks = 40;

using tevo::FileClaims;
using tevo::FileIdentity;
using tevo::FileUse;

[[noreturn]] void Fail(int nError, const char* szWhat, const std::string& strPath)
{
    throw std::system_error(nError, std::generic_category(), szWhat + strPath);
}

/// Where a file for this path is to be made: the path itself, or where the links that it names point to.
std::string WhereToMake(const std::string& strPath)
{
    std::filesystem::path at = strPath;
    for (int nLinks = 0; nLinks < kMaxLinks; ++nLinks) {
        char szTarget[PATH_MAX];
        const ssize_t nLength = readlink(at.c_str(), szTarget, sizeof szTarget);
        if (nLength <= 0 || static_cast<size_t>(nLength) >= sizeof szTarget)
            break;
        at = at.parent_path() / std::filesystem::path(std::string(szTarget, nLength));
    }
    return at;
}

} // namespace

// A pipe is no file: O_NONBLOCK keeps the open from waiting for its reader, and the seek finds it out. The
// open and the claim are one step for the process, so that of two saves into one new path the one that made
// the file is the one that keeps it.
FileOutput::FileOutput(std::string strPath) : m_strPath(std::move(strPath))
{
    FileClaims& claims = FileClaims::OfProcess();
    const FileClaims::Lock held = claims.Hold();
    Open();
    if (lseek(m_nFile, 0, SEEK_SET) < 0) {
        RemoveIfUnused();
        Fail(ESPIPE, "cannot open ", m_strPath);
    }
    const std::optional<FileIdentity> file = FileIdentity::OfDescriptor(m_nFile);
    if (file && !claims.Claim(held, *file, FileUse::Stream)) {
        RemoveIfUnused();
        throw FileBusy("another stream, the log or the crash report is written into " + m_strPath);
    }
    m_claimed = file;
}

// O_EXCL tells whether the file was there before, and fails on a link to nothing, which is then followed
// here.
void FileOutput::Open()
{
    for (int nTries = 0; nTries < 2 && m_nFile < 0; ++nTries) {
        m_nFile = open(m_strPath.c_str(), kOpenFlags);
        if (m_nFile >= 0 || errno != ENOENT)
            break;
        const std::string strMade = WhereToMake(m_strPath);
        m_nFile = open(strMade.c_str(), kOpenFlags | O_CREAT | O_EXCL, 0666);
        if (m_nFile >= 0)
            m_strMade = strMade;
        else if (errno != EEXIST)
            break;
        // Otherwise another process has made the file meanwhile, and the next try opens it.
    }
    if (m_nFile < 0)
        Fail(errno, "cannot open ", m_strPath);
}

// The path is checked to name this file still, so that what was put there meanwhile stays.
void FileOutput::RemoveIfUnused()
{
    const std::optional<FileIdentity> file = FileIdentity::OfDescriptor(m_nFile);
    if (!m_strMade.empty() && !m_bWritten && file && FileIdentity::OfPath(m_strMade) == file)
        unlink(m_strMade.c_str());
    close(m_nFile);
}

FileOutput::~FileOutput()
{
    FileClaims& claims = FileClaims::OfProcess();
    const FileClaims::Lock held = claims.Hold();
    RemoveIfUnused();
    if (m_claimed)
        claims.Release(held, *m_claimed, FileUse::Stream);
}

/// Only the first byte empties a file that was there before.
void FileOutput::BeginWriting()
{
    if (m_bWritten)
        return;
    if (m_claimed && ftruncate(m_nFile, 0) != 0)
        Fail(errno, "cannot empty ", m_strPath);
    m_bWritten = true;
}

void FileOutput::Write(Bytes bytes)
{
    BeginWriting();
    while (!bytes.empty()) {
        // On the platform's media thread, or on the application's at a close: neither is ours to give
        // signals to, so the file size limit fails the write instead of ending the process.
        const ssize_t nWritten = tevo::QuietWrite(m_nFile, bytes.begin(), bytes.size());
        if (nWritten > 0)
            bytes = bytes.After(nWritten);
        else if (nWritten == 0 || errno != EINTR)
            Fail(nWritten == 0 ? EIO : errno, "cannot write ", m_strPath);
    }
}

int64_t FileOutput::Seek(int64_t nOffset, int nWhence)
{
    BeginWriting();
    return lseek(m_nFile, nOffset, nWhence);
}

void QueuedOutput::Write(Bytes bytes, const FX_RAW_FRAME_INFO& info)
{
    if (!bytes.empty())
        m_items.push_back({{bytes.begin(), bytes.end()}, info});
}

std::optional<QueuedOutput::Item> QueuedOutput::Take()
{
    if (m_items.empty())
        return std::nullopt;
    Item item = std::move(m_items.front());
    m_items.pop_front();
    return item;
}

} // namespace fluvia
