#pragma once

#include <sys/types.h>

#include <csignal>

#include <cstddef>

namespace tevo {

/// Blocks SIGPIPE and SIGXFSZ on the calling thread for good. For threads of the library's own that write
/// into files and pipes: a reader that has gone, or the file size limit, then fails the write with EPIPE or
/// EFBIG instead of ending the process, and the host's signal dispositions stay as they are.
void BlockWriteSignals();

/// For its lifetime, SIGPIPE and SIGXFSZ are blocked on the calling thread, whichever thread that is. What
/// the writes meanwhile raised of them is taken at the end, unless it was pending before; the mask is then
/// as it was. So a reader that has gone or the file size limit fails a write with EPIPE or EFBIG.
class WriteSignalsBlocked
{
public:
    WriteSignalsBlocked();
    ~WriteSignalsBlocked();

    WriteSignalsBlocked(const WriteSignalsBlocked&) = delete;
    WriteSignalsBlocked& operator=(const WriteSignalsBlocked&) = delete;

private:
    sigset_t m_previousMask;
    sigset_t m_pendingBefore;
};

/// write() for any thread, the application's and the platform's among them: a reader that has gone or the
/// file size limit gives EPIPE or EFBIG, never the signal that would end the process. The thread's signal
/// mask is the same afterwards, and a signal that was pending before stays pending.
ssize_t QuietWrite(int nFile, const void* pData, size_t nSize);

} // namespace tevo
