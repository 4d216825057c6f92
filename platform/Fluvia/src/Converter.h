#pragma once

#include "Containers.h"
#include "FrameReader.h"
#include "Output.h"

#include <functional>

/// What a handle points to: the stages of one conversion, and the rules for calls out of it and back in.
struct FX_CONVERTER
{
public:
    using Callback = std::function<void(fluvia::QueuedOutput::Item&)>;

    FX_CONVERTER(const fluvia::Container& container, Callback callback);
    FX_CONVERTER(const fluvia::Container& container, std::unique_ptr<fluvia::FileOutput> pFile);

    /// None of these throws. When a callback closes the converter, the call that it came from frees it.
    FX_RESULT Input(fluvia::Bytes bytes);
    FX_RESULT EndInput();
    FX_RESULT Close();

private:
    ~FX_CONVERTER() = default;

    void BuildStages(const fluvia::Container& container);
    fluvia::Output& Destination();
    void Run(const std::function<void()>& work);
    void Finish();
    void Deliver();
    FX_RESULT Leave();

    const Callback m_callback;
    fluvia::QueuedOutput m_queue;
    const std::unique_ptr<fluvia::FileOutput> m_pFile;
    std::unique_ptr<fluvia::FrameReader> m_pReader; ///< null when the input passes unchanged
    bool m_bInCallback = false;
    bool m_bEnded = false;
    bool m_bFailed = false;
    bool m_bClosed = false;
};
