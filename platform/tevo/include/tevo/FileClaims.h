#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>

namespace tevo {

/// A file, whatever path names it.
struct FileIdentity
{
    dev_t nDevice;
    ino_t nInode;

    /// Of a regular file only.
    static std::optional<FileIdentity> Of(const struct stat& status);
    static std::optional<FileIdentity> OfDescriptor(int nFile);
    static std::optional<FileIdentity> OfPath(const std::string& strPath);

    friend bool operator<(const FileIdentity& a, const FileIdentity& b)
    {
        return std::tie(a.nDevice, a.nInode) < std::tie(b.nDevice, b.nInode);
    }
    friend bool operator==(const FileIdentity& a, const FileIdentity& b)
    {
        return a.nDevice == b.nDevice && a.nInode == b.nInode;
    }
};

/// How a file is written.
enum class FileUse
{
    Stream, ///< a save, which writes and seeks where it likes: the file is its alone
    Append, ///< the log and the crash report, which add whole lines at the end and may share a file
};

/// The regular files that the process writes, so that no two writers lay their bytes over each other: every
/// instance of the library shares the log, the crash monitor and the stream conversion. A stream is refused a
/// file that anything else writes, and the log a file that a stream writes. The crash report is made only by
/// a crash, so its path stands for it until then.
///
/// Immortal: a stream's thread may still finish a file while the process exits.
class FileClaims
{
public:
    using Lock = std::unique_lock<std::mutex>;

    static FileClaims& OfProcess();

    /// Holds off every other claim and release, so that an open and its claim are one step: a file that one
    /// writer has just made is not taken by another before it is claimed.
    Lock Hold() { return Lock(m_mutex); }

    /// False when the file is taken for another use.
    bool Claim(const Lock& held, const FileIdentity& file, FileUse use);
    void Release(const Lock& held, const FileIdentity& file, FileUse use);

    /// The crash report's path from now on, or none. False, with the path as it was, when a stream writes the
    /// file that is there.
    bool SetReportPath(const Lock& held, const std::string& strPath);

private:
    struct Writers
    {
        bool bStream = false;
        int nAppenders = 0;
    };

    std::mutex m_mutex; // guards what follows; nothing that can wait is done under it but a stat() or open()
    std::map<FileIdentity, Writers> m_files;
    std::string m_strReportPath;
};

} // namespace tevo
