#include "Common/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace {

constexpr int kFileFlags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;

class Descriptor
{
public:
    explicit Descriptor(int nDescriptor) : m_nDescriptor(nDescriptor) {}
    ~Descriptor()
    {
        if (m_nDescriptor >= 0)
            ::close(m_nDescriptor);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return m_nDescriptor; }
    /// Closes it, and tells whether the system has kept all that was written.
    bool Close() { return ::close(std::exchange(m_nDescriptor, -1)) == 0; }

private:
    int m_nDescriptor;
};

} // namespace

std::optional<std::string> ReadRegularFile(const char* szPath)
{
    if (!szPath)
        return std::nullopt;
    const Descriptor file(::open(szPath, O_RDONLY | kFileFlags));
    struct stat status
    {};
    if (file.Get() < 0 || ::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;

    std::string bytes;
    char block[65536];
    for (;;) {
        const ssize_t nRead = ::read(file.Get(), block, sizeof block);
        if (nRead == 0)
            return bytes;
        if (nRead < 0 && errno != EINTR)
            return std::nullopt;
        bytes.append(block, nRead > 0 ? nRead : 0);
    }
}

bool WriteWholeFile(const char* szPath, std::string_view bytes)
{
    if (!szPath)
        return false;
    Descriptor file(::open(szPath, O_WRONLY | O_CREAT | O_TRUNC | kFileFlags, 0666));
    if (file.Get() < 0)
        return false;
    while (!bytes.empty()) {
        const ssize_t nWritten = ::write(file.Get(), bytes.data(), bytes.size());
        if (nWritten < 0 && errno == EINTR)
            continue;
        if (nWritten <= 0)
            return false;
        bytes.remove_prefix(nWritten);
    }
    return file.Close();
}
