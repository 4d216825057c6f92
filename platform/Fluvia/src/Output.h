#pragma once

#include "Frame.h"

#include <Fluvia/Fluvia.h>
#include <tevo/FileClaims.h>

#include <sys/types.h>

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>

namespace fluvia {

/// Two writers of one file would lay their bytes over each other: the file is claimed for the whole process
/// (tevo::FileClaims), against other saves, the log and the crash report.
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
    /// Opens the file, or makes it when there is none, without emptying it; where the path is a link to
    /// nothing, the file is made where it points. Throws FileBusy while another writer of this process writes
    /// the same regular file, and another exception when it cannot be opened or is no file that one can go
    /// back in, such as a pipe.
    explicit FileOutput(std::string strPath);
    /// Removes the file again when this output made it and never wrote to it.
    ~FileOutput() override;

    FileOutput(const FileOutput&) = delete;
    FileOutput& operator=(const FileOutput&) = delete;

    void Write(Bytes bytes) override;
    bool IsFile() const override { return true; }
    int64_t Seek(int64_t nOffset, int nWhence) override;

private:
    void Open();
    /// Under the claims' hold, as the claim and the open are.
    void RemoveIfUnused();
    void BeginWriting();

    const std::string m_strPath;
    int m_nFile = -1;
    std::string m_strMade;                       ///< where this output made the file, if it did
    bool m_bWritten = false;                     ///< the old content is gone
    std::optional<tevo::FileIdentity> m_claimed; ///< a regular file, which no other writer opens meanwhile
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
