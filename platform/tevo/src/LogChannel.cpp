#include "LogChannel.h"

#include <tevo/QuietWrite.h>

#include <system_error>
#include <thread>
#include <utility>

namespace tevo {

LogChannel::LogChannel(std::function<std::string(uint64_t)> lostNote) : m_lostNote(std::move(lostNote)) {}

bool LogChannel::StartThread()
{
    if (m_bStarted)
        return true;
    try {
        std::thread([this] { Run(); }).detach();
        m_bStarted = true;
    } catch (const std::system_error&) {
        // No thread to be had now: the line is lost, and the next one tries again.
    }
    return m_bStarted;
}

bool LogChannel::Push(std::shared_ptr<LineOutput> pOutput, std::string strLine, int nLevel) noexcept
{
    try {
        const std::lock_guard lock(m_mutex);
        if (!StartThread()) {
            ++m_nLost;
            return false;
        }
        m_lines.push_back({std::move(pOutput), std::move(strLine), nLevel});
        m_nBytes += m_lines.back().strText.size();
        ++m_nQueued;
        while (m_lines.size() > kMaxLines || (m_nBytes > kMaxBytes && m_lines.size() > 1)) {
            m_nBytes -= m_lines.front().strText.size();
            m_lines.pop_front();
            ++m_nLost;
            ++m_nFinished;
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    m_work.notify_one();
    return true;
}

bool LogChannel::Drain(std::chrono::steady_clock::time_point deadline)
{
    std::unique_lock lock(m_mutex);
    const uint64_t nTarget = m_nQueued;
    return m_done.wait_until(lock, deadline, [&] { return m_nFinished >= nTarget; });
}

void LogChannel::Run()
{
    BlockWriteSignals();
    std::unique_lock lock(m_mutex);
    for (;;) {
        if (!m_work.wait_for(lock, kIdleEnd, [&] { return !m_lines.empty(); })) {
            m_bStarted = false; // the next line starts another
            return;
        }
        Line line = std::move(m_lines.front());
        m_lines.pop_front();
        m_nBytes -= line.strText.size();
        const uint64_t nLost = std::exchange(m_nLost, 0);

        lock.unlock();
        try {
            if (nLost > 0)
                line.pOutput->Write(m_lostNote(nLost), line.nLevel);
            line.pOutput->Write(line.strText, line.nLevel);
        } catch (const std::exception&) {
            // Out of memory for the note: the line goes all the same, or is lost.
        }
        line = {}; // an output that is no longer set is closed here, outside the lock
        lock.lock();
        ++m_nFinished;
        m_done.notify_all();
    }
}

} // namespace tevo
