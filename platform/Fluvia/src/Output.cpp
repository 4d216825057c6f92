#include "Output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace fluvia {
namespace {

[[noreturn]] void Fail(int nError, const char* szWhat, const std::string& strPath)
{
    throw std::system_error(nError, std::generic_category(), szWhat + strPath);
}

} // namespace

// A pipe is no file: O_NONBLOCK keeps the open from waiting for its reader, and the seek finds it out.
FileOutput::FileOutput(std::string strPath)
    : m_strPath(std::move(strPath)),
      m_nFile(open(m_strPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666))
{
    if (m_nFile < 0)
        Fail(errno, "cannot open ", m_strPath);
    if (lseek(m_nFile, 0, SEEK_SET) < 0) {
        close(m_nFile);
        Fail(ESPIPE, "cannot open ", m_strPath);
    }
}

FileOutput::~FileOutput()
{
    close(m_nFile);
}

void FileOutput::Write(Bytes bytes)
{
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
