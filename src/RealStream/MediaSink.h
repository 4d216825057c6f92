#pragma once

#include <Calyx/FuncBase.h>
#include <Fluvia/Fluvia.h>
#include <orvex/define/real.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

/// Where a stream's media goes: to the application as it is, to the application converted, or into a file.
struct MediaTarget
{
    static MediaTarget Raw(fMediaDataCallback pFun, void* pUser) { return {pFun, pUser, {}, {}, {}, {}}; }

    static MediaTarget Converted(orvex_stream_convertor_type_e scType, fMediaDataCallback pFun, void* pUser)
    {
        return {pFun, pUser, scType, {}, {}, {}};
    }

    static MediaTarget File(orvex_stream_convertor_type_e scType, const char* szPath)
    {
        return {nullptr, nullptr, scType, szPath, {}, std::make_shared<std::atomic<bool>>(false)};
    }

    fMediaDataCallback pFun;
    void* pUser;
    std::optional<orvex_stream_convertor_type_e> scType;
    std::optional<std::string> strPath;

    /// If set, a recording's end mark finishes the file and calls this, under the media lock, unless the file
    /// could not be written whole.
    std::function<void(int)> onFinished;

    /// For a file: set on the media thread once a write has failed. Shared, since the sink and its port may
    /// each outlive the other.
    std::shared_ptr<std::atomic<bool>> pWriteFailed;
};

/// The callback and user pointer with which the platform is to deliver a stream.
struct MediaInlet
{
    Orvex::fMediaDataCallback pCallback;
    void* pUser;
};

/// Takes one stream's media from the platform's thread to its target.
///
/// The platform never gets a pointer to the sink or its session, only a ticket for a port that is never
/// freed. So whatever it sends after the close, because it never got the request or was just then delivering,
/// is dropped, and a sink can be closed and destroyed from inside its own callback.
class MediaSink
{
public:
    /// What becomes of the output that a converter still holds at the close. A file always gets it.
    enum class Tail
    {
        Deliver,
        Drop,
    };

    MediaSink() = default;
    ~MediaSink() { Close(Tail::Drop); }

    MediaSink(const MediaSink&) = delete;
    MediaSink& operator=(const MediaSink&) = delete;

    /// Once, before the request is sent. `onBegin` gets the stream's sequence before any block is passed on.
    MediaInlet Open(int nPDLLHandle, MediaTarget target, std::function<void(int)> onBegin);

    /// When the request has returned its sequence: opens the converter, unless a block that came sooner has
    /// done so. False when it could not be opened. Never waits for a callback, which may need a lock that the
    /// application holds around its open.
    bool Begin(int nSeq);

    /// When the platform has accepted the stream. Until then the blocks of a save wait, so that a refused or
    /// unanswered open leaves the file at the path as it was.
    void Confirm();

    /// Returns when no callback of this stream runs, but for one that waits for this thread (see
    /// CallbackLock).
    void WaitForCallback();

    /// Whether this thread runs a callback of this stream.
    bool IsInsideItsCallback() const;

    /// The same, and no callback begins afterwards. Any thread may close, any number of times.
    void Close(Tail tail);

    /// After the close: whether a callback that closed its stream from inside may still be running.
    bool MayBeInCallback() const;

    /// Whether the file of a save could not be written whole. Final once a close has ended the conversion.
    bool WriteFailed() const { return m_pWriteFailed && *m_pWriteFailed; }

private:
    std::atomic<uintptr_t> m_nTicket{0};
    std::shared_ptr<const std::atomic<bool>> m_pWriteFailed; // null for no file

    std::mutex m_mtxBegin;
    std::function<void(int)> m_onBegin;
    bool m_bBegun = false;
    bool m_bRunning = false;
};

/// Notes in the record where a block came from, for the output's sake, and feeds the block to its converter.
/// Gives the converter's result.
FX_RESULT FeedConverter(tagFluviaInfo& info, int nMediaType, const char* szNodeId, int nParamVal,
                        const char* pData, int nLen);

/// Hands a converter's output to the application's callback in the record, if there is one.
void DeliverConverted(const tagFluviaInfo& info, int nPDLLHandle, unsigned char* pData, int nLen,
                      void* pUser);
