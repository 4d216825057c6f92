#include "MediaStream.h"

#include <algorithm>

namespace Orvex::sim {
namespace {

constexpr double kSlowest = 1.0 / 16;
// A callback that takes this long is inside the application, and may be waiting for the thread that closes.
constexpr std::chrono::seconds kSurelyBegun{1};

thread_local MediaStream* t_pOwnStream = nullptr;

} // namespace

MediaStream::MediaStream(MediaFeed feed, const Programme& programme)
    : m_feed(std::move(feed)), m_bUnthrottled(programme.bUnthrottled),
      m_reader(programme.tracks, programme.begin), m_end(programme.end)
{}

MediaStream::~MediaStream()
{
    Halt();
    if (m_thread.joinable())
        m_thread.join();
}

void MediaStream::Start()
{
    const std::lock_guard lock(m_mutex);
    if (m_bHalted)
        return;
    m_due = Clock::now();
    m_thread = std::thread([this] { Run(); });
    m_bRunning = true;
}

void MediaStream::Pause()
{
    const std::lock_guard lock(m_mutex);
    m_bPaused = true;
}

void MediaStream::Play(double speed)
{
    const std::lock_guard lock(m_mutex);
    m_speed = std::max(speed, kSlowest);
    m_bPaused = false;
    m_due = Clock::now();
    m_changed.notify_all();
}

void MediaStream::Seek(std::chrono::milliseconds begin, std::chrono::milliseconds end)
{
    const std::lock_guard lock(m_mutex);
    m_reader.Seek(begin);
    m_end = end;
    m_bAtEnd = false;
    m_due = Clock::now();
    m_changed.notify_all();
}

void MediaStream::Halt()
{
    std::unique_lock lock(m_mutex);
    m_bHalted = true;
    m_changed.notify_all();
    m_changed.wait_for(lock, kSurelyBegun, [this] { return !m_bEntering; });
}

bool MediaStream::HasEnded()
{
    const std::lock_guard lock(m_mutex);
    return m_bHalted && !m_bRunning;
}

void MediaStream::ConfirmCallback()
{
    if (!t_pOwnStream)
        return;
    const std::lock_guard lock(t_pOwnStream->m_mutex);
    t_pOwnStream->m_bEntering = false;
    t_pOwnStream->m_changed.notify_all();
}

void MediaStream::Run()
{
    t_pOwnStream = this;
    std::unique_lock lock(m_mutex);
    while (!m_bHalted) {
        if (m_bPaused || m_bAtEnd)
            m_changed.wait(lock);
        else if (const Clock::time_point due = m_due; !m_bUnthrottled && Clock::now() < due)
            m_changed.wait_until(lock, due);
        else
            SendNext(lock);
    }
    m_bRunning = false;
}

void MediaStream::SendNext(std::unique_lock<std::mutex>& lock)
{
    m_bAtEnd = m_end && m_reader.Position() >= *m_end;
    // The block is freed after the callback, so that a pointer kept by mistake shows under ASan.
    std::string block = m_bAtEnd ? std::string() : std::move(m_reader.Next());
    m_due += std::chrono::duration_cast<Clock::duration>(ClipReader::kBlockTime / m_speed);

    m_bEntering = true;
    lock.unlock();
    m_feed.Send(std::move(block));
    lock.lock();
    m_bEntering = false;
    m_changed.notify_all();
}

} // namespace Orvex::sim
