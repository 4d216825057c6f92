/*
 * Writes without letting SIGPIPE or SIGXFSZ end the process; the caller sees the failure in the
 * result and errno instead. The signals are blocked for the calling thread, and one raised
 * meanwhile is taken before the old mask returns.
 */
#include <tevo/QuietWrite.h>

#include <pthread.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

namespace tevo {
namespace {

constexpr int kWriteSignals[] = {SIGPIPE, SIGXFSZ};

sigset_t WriteSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    for (const int nSignal : kWriteSignals)
        sigaddset(&signals, nSignal);
    return signals;
}

/// Takes a signal that is pending on this thread while it is blocked.
void Consume(int nSignal)
{
    sigset_t signal;
    sigemptyset(&signal);
    sigaddset(&signal, nSignal);
    // A zero time-out, so that a signal already gone is not waited for.
    const timespec now = {0, 0};
    while (sigtimedwait(&signal, nullptr, &now) < 0 && errno == EINTR) {
    }
}

} // namespace

void BlockWriteSignals()
{
    const sigset_t signals = WriteSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

WriteSignalsBlocked::WriteSignalsBlocked()
{
    const sigset_t signals = WriteSignals();
    pthread_sigmask(SIG_BLOCK, &signals, &m_previousMask);
    sigpending(&m_pendingBefore);
}

WriteSignalsBlocked::~WriteSignalsBlocked()
{
    const int nErrno = errno;
    sigset_t pending;
    sigpending(&pending);
    for (const int nSignal : kWriteSignals) {
        // A signal pending from before is not this write's and stays for its owner. Taking the new
        // one must precede the unblocking below, which would deliver it.
        if (sigismember(&pending, nSignal) && !sigismember(&m_pendingBefore, nSignal))
            Consume(nSignal);
    }
    pthread_sigmask(SIG_SETMASK, &m_previousMask, nullptr);
    errno = nErrno;
}

ssize_t QuietWrite(int nFile, const void* pData, size_t nSize)
{
    const WriteSignalsBlocked blocked;
    return write(nFile, pData, nSize);
}

} // namespace tevo
