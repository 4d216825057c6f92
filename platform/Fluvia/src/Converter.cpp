#include "Converter.h"

#include "ContainerWriter.h"
#include "RawWriters.h"

#include <tevo/Contain.h>

using namespace fluvia;

namespace {

/// A larger block is converted and delivered piece by piece, which bounds what waits in the queue.
constexpr size_t kMaxPieceSize = 4 << 20;

} // namespace

FX_CONVERTER::FX_CONVERTER(const Container& container, Callback callback) : m_callback(std::move(callback))
{
    BuildStages(container);
}

FX_CONVERTER::FX_CONVERTER(const Container& container, std::unique_ptr<FileOutput> pFile)
    : m_pFile(std::move(pFile))
{
    BuildStages(container);
}

void FX_CONVERTER::BuildStages(const Container& container)
{
    if (container.packing == Packing::Unchanged)
        return;
    std::unique_ptr<FrameWriter> pWriter;
    if (container.packing != Packing::Frames)
        pWriter = std::make_unique<ContainerWriter>(container, Destination());
    else if (m_pFile)
        pWriter = std::make_unique<RawTrackWriter>(*m_pFile);
    else
        pWriter = std::make_unique<RawFrameWriter>(m_queue);
    m_pReader = std::make_unique<FrameReader>(std::move(pWriter));
}

Output& FX_CONVERTER::Destination()
{
    if (m_pFile)
        return *m_pFile;
    return m_queue;
}

FX_RESULT FX_CONVERTER::Input(Bytes bytes)
{
    if (m_bEnded || m_bInCallback)
        return FX_ERROR_STATE;
    for (; !bytes.empty() && !m_bEnded; bytes = bytes.After(kMaxPieceSize)) {
        const Bytes piece = bytes.First(kMaxPieceSize);
        Run([this, &piece] { m_pReader ? m_pReader->Feed(piece) : Destination().Write(piece); });
        Deliver();
    }
    return Leave();
}

FX_RESULT FX_CONVERTER::EndInput()
{
    Finish();
    Deliver();
    return Leave();
}

FX_RESULT FX_CONVERTER::Close()
{
    m_bClosed = true;
    Finish();
    return Leave();
}

/// After one failure nothing more is written or logged: a container with a hole in it cannot be continued.
void FX_CONVERTER::Run(const std::function<void()>& work)
{
    if (!m_bFailed)
        m_bFailed = tevo::Contain("stream conversion", work) != tevo::Outcome::Completed;
}

void FX_CONVERTER::Finish()
{
    if (!m_bEnded && m_pReader)
        Run([this] { m_pReader->Finish(); });
    m_bEnded = true;
}

void FX_CONVERTER::Deliver()
{
    if (m_bInCallback)
        return; // the loop below goes on when the callback returns
    m_bInCallback = true;
    for (std::optional<QueuedOutput::Item> item; !m_bClosed && (item = m_queue.Take());)
        tevo::Contain("the converter's callback", [&] { m_callback(*item); });
    m_bInCallback = false;
}

/// The last step of every call; the converter may be gone after it.
FX_RESULT FX_CONVERTER::Leave()
{
    const FX_RESULT result = m_bFailed ? FX_ERROR_FAILED : FX_OK;
    if (m_bClosed && !m_bInCallback)
        delete this;
    return result;
}
