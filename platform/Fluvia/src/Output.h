#pragma once

#include "Frame.h"

#include <Fluvia/Fluvia.h>

#include <sys/types.h>

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>

namespace fluvia {

/// A file, whatever path names it.
struct FileIdentity
{
    dev_t nDevice;
    ino_t nInode;

    friend bool operator<(const FileIdentity& a, const FileIdentity& b)
    {
        return std::tie(a.nDevice, a.nInode) < std::tie(b.nDevice, b.nInode);
    }
    friend bool operator==(const FileIdentity& a, const FileIdentity& b)
    {
        return a.nDevice == b.nDevice && a.nInode == b.nInode;
    }
};

/// Two outputs into one file would lay their streams over each other. Since every instance of the library
/// shares this layer, the claim holds for the whole process.
class FileBusy : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// Where a converter's result goes.
class Output
{
public:
    virtual ~Output() = default;

    /// Throws when the bytes cannot be written.
    virtual void Write(Bytes bytes) = 0;

    /// Whether Seek() can go back to what was written.
    virtual bool IsFile() const { return false; }

    /// As lseek().
    virtual int64_t Seek(int64_t /*nOffset*/, int /*nWhence*/) { return -1; }
};

/// The file is opened by a path that the application chose, so its old content, and the file itself, stay as
/// they were until the first byte goes in: a save that fails before any media came leaves the path alone.
class FileOutput final : public Output
{
public:
    /// Opens the file, or makes it when there is none, without emptying it. Throws FileBusy while another
    /// output of this process writes the same regular file, and another exception when it cannot be opened or
    /// is no file that one can go back in, such as a pipe.
    explicit FileOutput(std::string strPath);
    /// Removes the file again when this output made it and never wrote to it.
    ~FileOutput() override;

    FileOutput(const FileOutput&) = delete;
    FileOutput& operator=(const FileOutput&) = delete;

    void Write(Bytes bytes) override;
    bool IsFile() const override { return true; }
    int64_t Seek(int64_t nOffset, int nWhence) override;

private:
    void BeginWriting();

    const std::string m_strPath;
    int m_nFile = -1;
    bool m_bMade = false;                  ///< this output made the file
    bool m_bWritten = false;               ///< the old content is gone
    std::optional<FileIdentity> m_claimed; ///< a regular file, which no other output opens meanwhile
};

/// Keeps the result until the stages have returned, so that no callback runs in the middle of their work.
class QueuedOutput final : public Output
{
public:
    struct Item
    {
        std::vector<uint8_t> bytes;
        FX_RAW_FRAME_INFO info;
    };

    void Write(Bytes bytes) override { Write(bytes, {}); }
    void Write(Bytes bytes, const FX_RAW_FRAME_INFO& info);

    /// The oldest item; nothing when there is none.
    std::optional<Item> Take();

private:
    std::deque<Item> m_items;
};

} // namespace fluvia
