#pragma once

#include "Frame.h"

#include <Fluvia/Fluvia.h>

#include <deque>
#include <string>

namespace fluvia {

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

class FileOutput final : public Output
{
public:
    /// Makes or empties the file; throws when it cannot.
    explicit FileOutput(std::string strPath);
    ~FileOutput() override;

    FileOutput(const FileOutput&) = delete;
    FileOutput& operator=(const FileOutput&) = delete;

    void Write(Bytes bytes) override;
    bool IsFile() const override { return true; }
    int64_t Seek(int64_t nOffset, int nWhence) override;

private:
    const std::string m_strPath;
    int m_nFile;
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
