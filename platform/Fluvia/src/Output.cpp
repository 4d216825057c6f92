#include "Output.h"

#include <tevo/Immortal.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <set>
#include <system_error>

namespace fluvia {
namespace {

constexpr int kOpenFlags = O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;

[[noreturn]] void Fail(int nError, const char* szWhat, const std::string& strPath)
{
    throw std::system_error(nError, std::generic_category(), szWhat + strPath);
}

/// The regular files that outputs of this process are writing. Under its mutex; immortal, since a stream's
/// thread may still finish a file while the process exits.
struct Claims
{
    std::mutex mutex;
    std::set<FileIdentity> files;
};

bool Claim(const FileIdentity& file)
{
    Claims& claims = tevo::Immortal<Claims>();
    const std::lock_guard lock(claims.mutex);
    return claims.files.insert(file).second;
}

void Release(const FileIdentity& file)
{
    Claims& claims = tevo::Immortal<Claims>();
    const std::lock_guard lock(claims.mutex);
    claims.files.erase(file);
}

std::optional<FileIdentity> IdentityOf(const struct stat& status)
{
    if (!S_ISREG(status.st_mode))
        return std::nullopt;
    return FileIdentity{status.st_dev, status.st_ino};
}

} // namespace

// A pipe is no file: O_NONBLOCK keeps the open from waiting for its reader, and the seek finds it out. O_EXCL
// tells whether the file was there before.
FileOutput::FileOutput(std::string strPath) : m_strPath(std::move(strPath))
{
    m_nFile = open(m_strPath.c_str(), kOpenFlags | O_CREAT | O_EXCL, 0666);
    m_bMade = m_nFile >= 0;
    if (!m_bMade && errno == EEXIST)
        m_nFile = open(m_strPath.c_str(), kOpenFlags | O_CREAT, 0666);
    if (m_nFile < 0)
        Fail(errno, "cannot open ", m_strPath);

    struct stat status = {};
    if (lseek(m_nFile, 0, SEEK_SET) < 0 || fstat(m_nFile, &status) != 0) {
        close(m_nFile);
        Fail(ESPIPE, "cannot open ", m_strPath);
    }
    const std::optional<FileIdentity> file = IdentityOf(status);
    if (file && !Claim(*file)) {
        close(m_nFile);
        throw FileBusy("another stream is being written into " + m_strPath);
    }
    m_claimed = file;
}

// The path is checked to name this file still, so that what was put there meanwhile stays.
FileOutput::~FileOutput()
{
    struct stat status = {};
    if (m_bMade && !m_bWritten && m_claimed && stat(m_strPath.c_str(), &status) == 0 &&
        IdentityOf(status).value_or(FileIdentity{}) == *m_claimed)
        unlink(m_strPath.c_str());
    close(m_nFile);
    if (m_claimed)
        Release(*m_claimed);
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
        const ssize_t nWritten = write(m_nFile, bytes.begin(), bytes.size());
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
