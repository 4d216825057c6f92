#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// The shapes in which answers wait for their readers. Each owns its mutex, and calls nothing but the
// function that it is given while it holds it.

/// The bytes that a kept value holds beyond its own size, as far as the stores count them: those of texts.
template <class Value>
size_t BytesHeldBy(const Value&)
{
    return 0;
}
inline size_t BytesHeldBy(const std::string& text)
{
    return text.capacity();
}

/// Values under a key: mostly a request's sequence, so that each caller finds its own answer.
///
/// An answer whose caller has given up may never be taken, so the store is bounded, by count and by the bytes
/// of its texts, and drops the values that were put longest ago; the value just put always stays. The
/// bounds lie far above what simultaneous callers need.
template <class Key, class Value>
class KeyedStore
{
public:
    static constexpr size_t kDefaultLimit = 2048;
    /// For a cache whose keys are bounded by the site, such as camera ids.
    static constexpr size_t kUnbounded = SIZE_MAX;
    static constexpr size_t kByteLimit = size_t{16} << 20;

    explicit KeyedStore(size_t nLimit = kDefaultLimit) : m_nLimit(nLimit) {}

    void Put(const Key& key, Value value)
    {
        const std::lock_guard lock(m_mutex);
        Remove(key);
        Insert(key, std::move(value));
    }

    /// Keeps the value that is there already, if any.
    void PutFirst(const Key& key, Value value)
    {
        const std::lock_guard lock(m_mutex);
        if (m_entries.count(key) == 0)
            Insert(key, std::move(value));
    }

    /// Hands the value out and forgets it.
    std::optional<Value> Take(const Key& key)
    {
        const std::lock_guard lock(m_mutex);
        return Remove(key);
    }

    std::optional<Value> Get(const Key& key) const
    {
        std::optional<Value> value;
        Read(key, [&](const Value& found) { value = found; });
        return value;
    }

    /// Runs `change` on the value in place. False when there is none.
    template <class Changer>
    bool Modify(const Key& key, Changer change)
    {
        const std::lock_guard lock(m_mutex);
        const auto found = m_entries.find(key);
        if (found == m_entries.end())
            return false;
        m_nBytes -= BytesHeldBy(found->second.value);
        change(found->second.value);
        m_nBytes += BytesHeldBy(found->second.value);
        return true;
    }

    /// Shows a large value to `read` without copying it. False when there is none.
    template <class Reader>
    bool Read(const Key& key, Reader read) const
    {
        const std::lock_guard lock(m_mutex);
        const auto found = m_entries.find(key);
        if (found != m_entries.end())
            read(found->second.value);
        return found != m_entries.end();
    }

    bool Empty() const
    {
        const std::lock_guard lock(m_mutex);
        return m_entries.empty();
    }

    void Clear()
    {
        const std::lock_guard lock(m_mutex);
        m_entries.clear();
        m_keysByAge.clear();
        m_nBytes = 0;
    }

private:
    struct Entry
    {
        Value value;
        uint64_t nStamp;
    };

    // These two with the mutex held.

    void Insert(const Key& key, Value value)
    {
        if (m_entries.size() >= m_nLimit)
            Remove(Key(m_keysByAge.begin()->second));
        const uint64_t nStamp = ++m_nLastStamp;
        const size_t nBytes = BytesHeldBy(value);
        const auto age = m_keysByAge.emplace_hint(m_keysByAge.end(), nStamp, key);
        try {
            m_entries.emplace(key, Entry{std::move(value), nStamp});
        } catch (...) {
            m_keysByAge.erase(age);
            throw;
        }
        m_nBytes += nBytes;
        while (m_nBytes > kByteLimit && m_entries.size() > 1)
            Remove(Key(m_keysByAge.begin()->second));
    }

    std::optional<Value> Remove(const Key& key)
    {
        auto node = m_entries.extract(key);
        if (!node)
            return std::nullopt;
        m_keysByAge.erase(node.mapped().nStamp);
        m_nBytes -= BytesHeldBy(node.mapped().value);
        return std::move(node.mapped().value);
    }

    const size_t m_nLimit;
    mutable std::mutex m_mutex;
    std::map<Key, Entry> m_entries;
    std::map<uint64_t, Key> m_keysByAge;
    uint64_t m_nLastStamp = 0;
    size_t m_nBytes = 0; // BytesHeldBy() of all values
};

/// Marks, on the intake's thread, the answer that is being taken in when its caller has already stopped
/// waiting for it. No caller will take what it carries, so the answer stores do not keep it.
class LateAnswer
{
public:
    /// None for an answer that somebody may still take.
    explicit LateAnswer(std::optional<int> nSeq) : m_nPrevious(t_nSeq) { t_nSeq = nSeq; }
    ~LateAnswer() { t_nSeq = m_nPrevious; }

    LateAnswer(const LateAnswer&) = delete;
    LateAnswer& operator=(const LateAnswer&) = delete;

    static bool Is(int nSeq) { return t_nSeq == nSeq; }

private:
    static inline thread_local std::optional<int> t_nSeq;
    const std::optional<int> m_nPrevious;
};

/// What the answer to one request carried, until its caller takes it.
///
/// The first answer under a sequence is the one that the wait gives its caller, so a second answer does not
/// replace what the first carried. An answer that comes after its caller has stopped waiting is not kept.
template <class Value>
class AnswerStore : public KeyedStore<int, Value>
{
    using Base = KeyedStore<int, Value>;

public:
    using Base::Base;

    void Put(int nSeq, Value value)
    {
        if (!LateAnswer::Is(nSeq))
            Base::PutFirst(nSeq, std::move(value));
    }
};

/// The calling thread's number. Unlike its id, which a later thread may get, no other thread of the process
/// ever has it.
inline uint64_t ThisThreadNumber()
{
    static std::atomic<uint64_t> s_nLastThread{0};
    static thread_local const uint64_t t_nThread = ++s_nLastThread;
    return t_nThread;
}

/// What a length or count call handed to the thread that called it, for that thread's data call. Each
/// thread has one entry, which its next length call replaces; the threads that asked longest ago lose
/// theirs when too many threads have one.
template <class Value>
class PerThread
{
public:
    static constexpr size_t kMaxThreads = 64;

    void Set(Value value) { m_entries.Put(ThisThreadNumber(), std::move(value)); }
    std::optional<Value> Take() { return m_entries.Take(ThisThreadNumber()); }
    /// Runs `use` on this thread's value in place. False when it has none.
    template <class User>
    bool With(User use)
    {
        return m_entries.Modify(ThisThreadNumber(), std::move(use));
    }
    /// Runs `change` on this thread's value, which is made first when it has none.
    template <class Changer>
    void Change(Changer change)
    {
        Value value = Take().value_or(Value());
        change(value);
        Set(std::move(value));
    }
    void Clear() { m_entries.Clear(); }

private:
    KeyedStore<uint64_t, Value> m_entries{kMaxThreads};
};

/// One value for the whole instance; a newer one replaces it.
template <class Value>
class CurrentValue
{
public:
    CurrentValue() = default;
    explicit CurrentValue(Value initial) : m_value(std::move(initial)) {}

    void Set(Value value)
    {
        const std::lock_guard lock(m_mutex);
        m_value = std::move(value);
    }

    Value Get() const
    {
        const std::lock_guard lock(m_mutex);
        return m_value;
    }

    /// Runs `use` on the value under the lock, and gives its result.
    template <class User>
    auto With(User use)
    {
        const std::lock_guard lock(m_mutex);
        return use(m_value);
    }

    template <class User>
    auto With(User use) const
    {
        const std::lock_guard lock(m_mutex);
        return use(m_value);
    }

private:
    mutable std::mutex m_mutex;
    Value m_value{};
};
