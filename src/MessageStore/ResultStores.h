#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// The shapes in which answers wait for their readers. Each owns its mutex, and calls nothing but the
// function that it is given while it holds it.

/// The bytes that a kept value holds, as far as the stores count them: its own size, and what its texts,
/// lists and maps hold beyond it. A record that holds a container declares an overload of
/// HeldBeyond() beside itself.
template <class Value>
size_t HeldBeyond(const Value&)
{
    return 0;
}
inline size_t HeldBeyond(const std::string& text)
{
    return text.capacity();
}
template <class Item>
size_t HeldBeyond(const std::vector<Item>& items);
template <class Key, class Item>
size_t HeldBeyond(const std::map<Key, Item>& items);

template <class Value>
size_t BytesHeldBy(const Value& value)
{
    return sizeof(Value) + HeldBeyond(value);
}
template <class Item>
size_t HeldBeyond(const std::vector<Item>& items)
{
    size_t nBytes = (items.capacity() - items.size()) * sizeof(Item);
    for (const Item& item : items)
        nBytes += BytesHeldBy(item);
    return nBytes;
}
template <class Key, class Item>
size_t HeldBeyond(const std::map<Key, Item>& items)
{
    constexpr size_t kNodeLinks =
        4 * sizeof(void*); // a tree node's links and colour, as libstdc++ keeps them
    size_t nBytes = 0;
    for (const auto& [key, item] : items)
        nBytes += kNodeLinks + BytesHeldBy(key) + BytesHeldBy(item);
    return nBytes;
}

/// What an answer store does to forget what one answer left in it under its sequence.
struct AnswerRelease
{
    void (*forget)(void* pStore, int nSeq, uint64_t nAnswer);
    void* pStore;
    int nSeq;
    uint64_t nAnswer;

    void operator()() const { forget(pStore, nSeq, nAnswer); }
};

/// The answer that the calling thread is taking in, as the answer stores see it. Scopes nest: a body that
/// takes in an answer under a second key, a request that the message names inside it, opens one of its own.
class IntakeScope
{
public:
    IntakeScope(const IntakeScope&) = delete;
    IntakeScope& operator=(const IntakeScope&) = delete;

    /// The answer that this thread takes in for the sequence: 0 when there is none, or when it is not the
    /// one that the sequence's caller gets. A notification is taken in as an answer only once something
    /// asks this, as a store does, or a message for the worker.
    static uint64_t AnswerFor(int nSeq) { return Find(nSeq, true); }
    static bool Admits(int nSeq) { return AnswerFor(nSeq) != 0; }

    /// Registers what a store keeps for an admitted answer with that answer, so that it leaves with the
    /// answer's wait.
    static void Keep(const AnswerRelease& release)
    {
        for (IntakeScope* pScope = Innermost(); pScope; pScope = pScope->m_pOuter) {
            if (pScope->AnswerHere(release.nSeq, false)) {
                pScope->KeepHere(release);
                return;
            }
        }
    }

    /// Whether a wait holds this sequence. False outside an intake, where nobody can tell.
    static bool IsAwaited(int nSeq) { return Innermost() && Innermost()->IsAwaitedHere(nSeq); }

protected:
    IntakeScope() : m_pOuter(Innermost()) { Innermost() = this; }
    virtual ~IntakeScope() { Innermost() = m_pOuter; }

    /// 0 when the scope is not for this sequence; bDecide takes a notification in.
    virtual uint64_t AnswerHere(int nSeq, bool bDecide) = 0;
    virtual void KeepHere(const AnswerRelease& release) = 0;
    virtual bool IsAwaitedHere(int nSeq) const = 0;

private:
    static uint64_t Find(int nSeq, bool bDecide)
    {
        for (IntakeScope* pScope = Innermost(); pScope; pScope = pScope->m_pOuter) {
            if (const uint64_t nAnswer = pScope->AnswerHere(nSeq, bDecide))
                return nAnswer;
        }
        return 0;
    }

    static IntakeScope*& Innermost()
    {
        static thread_local IntakeScope* t_pInnermost = nullptr;
        return t_pInnermost;
    }

    IntakeScope* const m_pOuter;
};

/// The answers that the calling thread's waits have taken, which its answer stores hand out. Scopes nest, as
/// an exported call made inside a callback nests in the one that runs it.
class AnswerTaker
{
public:
    AnswerTaker(const AnswerTaker&) = delete;
    AnswerTaker& operator=(const AnswerTaker&) = delete;

    /// The answer that a wait of this thread took for the sequence, the latest first; 0 when none did.
    static uint64_t For(int nSeq)
    {
        for (const AnswerTaker* pTaker = Innermost(); pTaker; pTaker = pTaker->m_pOuter) {
            if (const uint64_t nAnswer = pTaker->TakenHere(nSeq))
                return nAnswer;
        }
        return 0;
    }

protected:
    AnswerTaker() : m_pOuter(Innermost()) { Innermost() = this; }
    virtual ~AnswerTaker() { Innermost() = m_pOuter; }

    virtual uint64_t TakenHere(int nSeq) const = 0;

private:
    static AnswerTaker*& Innermost()
    {
        static thread_local AnswerTaker* t_pInnermost = nullptr;
        return t_pInnermost;
    }

    AnswerTaker* const m_pOuter;
};

template <class Key>
struct IsAnswerKey : std::false_type
{};
template <>
struct IsAnswerKey<std::pair<int, uint64_t>> : std::true_type
{};

/// Values under a key: mostly a request's sequence, so that each caller finds its own answer.
///
/// A value that nobody may ever take is bounded, by count and by the bytes that the values hold
/// (BytesHeldBy): the store drops the values that were put longest ago, but never the value just put. A
/// store of answers keyed by sequence drops none that a wait holds (IntakeScope::IsAwaited). The bounds lie
/// far above what simultaneous callers need.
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

    /// For AnswerStore: its keys begin with a sequence, and an answer that a wait holds is never dropped.
    struct BySequence
    {};
    KeyedStore(size_t nLimit, BySequence) : m_nLimit(nLimit), m_bBySequence(true) {}

protected:
private:
    struct Entry
    {
        Value value;
        uint64_t nStamp;
    };

    // These two with the mutex held.

    void Insert(const Key& key, Value value)
    {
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
        while (m_entries.size() > m_nLimit || m_nBytes > kByteLimit) {
            if (!DropOldest(key))
                break;
        }
    }

    // Never the value just put, nor one whose caller waits. False when nothing could be dropped.
    bool DropOldest(const Key& kept)
    {
        for (const auto& [nStamp, key] : m_keysByAge) {
            if (key == kept || (m_bBySequence && IsWaited(key)))
                continue;
            Remove(Key(key));
            return true;
        }
        return false;
    }

    static bool IsWaited(const Key& key)
    {
        if constexpr (std::is_convertible_v<Key, int>)
            return IntakeScope::IsAwaited(static_cast<int>(key));
        else if constexpr (IsAnswerKey<Key>::value)
            return IntakeScope::IsAwaited(key.first);
        else
            return false;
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
    const bool m_bBySequence = false;
    mutable std::mutex m_mutex;
    std::map<Key, Entry> m_entries;
    std::map<uint64_t, Key> m_keysByAge;
    uint64_t m_nLastStamp = 0;
    size_t m_nBytes = 0; // BytesHeldBy() of all values
};

/// What the answer to one request carried, until its caller takes it or its call ends.
///
/// It keeps only what the answer being taken in on this thread carries for the caller that may get it
/// (IntakeScope), under that answer, and registers each value with it, which releases the value when the call
/// that waited for it ends, or when its wait ended without it. An answer that is refused, late, second or for
/// a sequence that nobody sent leaves nothing here. A caller is handed what the answer that its own wait took
/// carried (AnswerTaker), so that two answers held under one sequence for different calls never mix.
template <class Value>
class AnswerStore
{
public:
    explicit AnswerStore(size_t nLimit = Values::kDefaultLimit)
        : m_values(nLimit, typename Values::BySequence())
    {}

    void Put(int nSeq, Value value)
    {
        const uint64_t nAnswer = IntakeScope::AnswerFor(nSeq);
        if (nAnswer == 0)
            return;
        m_values.Put({nSeq, nAnswer}, std::move(value));
        IntakeScope::Keep({&Forget, this, nSeq, nAnswer});
    }

    /// What the answer that this thread's wait took for the sequence carried, if it is still here.
    std::optional<Value> Take(int nSeq) { return m_values.Take({nSeq, AnswerTaker::For(nSeq)}); }
    std::optional<Value> Get(int nSeq) const { return m_values.Get({nSeq, AnswerTaker::For(nSeq)}); }

    bool Empty() const { return m_values.Empty(); }

private:
    using Values = KeyedStore<std::pair<int, uint64_t>, Value>;

    static void Forget(void* pStore, int nSeq, uint64_t nAnswer)
    {
        static_cast<AnswerStore*>(pStore)->m_values.Take({nSeq, nAnswer});
    }

    Values m_values;
};

/// The calling thread's number. Unlike its id, which a later thread may get, no other thread of the process
/// ever has it.
inline uint64_t ThisThreadNumber()
{
    static std::atomic<uint64_t> s_nLastThread{0};
    static thread_local const uint64_t t_nThread = ++s_nLastThread;
    return t_nThread;
}

/// The values that threads hold in one PerThread, as its thread's exit finds them.
class ThreadValues
{
public:
    virtual ~ThreadValues() = default;
    virtual void Forget(uint64_t nThread) = 0;
};

/// Forgets, when the calling thread ends, what it holds in each PerThread that is still there.
void ForgetAtThreadExit(std::weak_ptr<ThreadValues> pValues);

/// What a length or count call handed to the thread that called it, for that thread's data call.
///
/// Each thread has one entry, which only that thread replaces or takes; it goes when the thread ends or the
/// store does, and the traffic of other threads never drops it. Its size is what the length call reported,
/// so it needs no bound of its own.
template <class Value>
class PerThread
{
public:
    PerThread() = default;
    PerThread(const PerThread&) = delete;
    PerThread& operator=(const PerThread&) = delete;

    void Set(Value value)
    {
        const uint64_t nThread = ThisThreadNumber();
        const std::lock_guard lock(m_pValues->mutex);
        const auto [found, bNew] = m_pValues->values.insert_or_assign(nThread, std::move(value));
        if (bNew)
            ForgetAtThreadExit(m_pValues);
    }

    std::optional<Value> Take()
    {
        const std::lock_guard lock(m_pValues->mutex);
        auto node = m_pValues->values.extract(ThisThreadNumber());
        if (!node)
            return std::nullopt;
        return std::move(node.mapped());
    }

    /// Runs `use` on this thread's value in place. False when it has none.
    template <class User>
    bool With(User use)
    {
        const std::lock_guard lock(m_pValues->mutex);
        const auto found = m_pValues->values.find(ThisThreadNumber());
        if (found == m_pValues->values.end())
            return false;
        use(found->second);
        return true;
    }

    /// Runs `change` on this thread's value, which is made first when it has none.
    template <class Changer>
    void Change(Changer change)
    {
        Value value = Take().value_or(Value());
        change(value);
        Set(std::move(value));
    }

    void Clear()
    {
        const std::lock_guard lock(m_pValues->mutex);
        m_pValues->values.clear();
    }

private:
    struct Values final : ThreadValues
    {
        void Forget(uint64_t nThread) override
        {
            const std::lock_guard lock(mutex);
            values.erase(nThread);
        }

        std::mutex mutex;
        std::map<uint64_t, Value> values; // by ThisThreadNumber()
    };

    // Shared with the exits of the threads that hold a value, which must not outlive it.
    const std::shared_ptr<Values> m_pValues = std::make_shared<Values>();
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
