#pragma once

#include "fixture/SdkTest.h"

#include <initializer_list>

/// What the stress run checks at each call and each callback. Nothing here takes a lock while all is well, so
/// it gives ThreadSanitizer no order between threads that the library has not made itself.
namespace stress {

/// Each thread draws from a generator of its own. A seed fixes what the callers draw, not how they
/// interleave.
void SeedRun(uint32_t nSeed);
void SeedCaller(uint32_t nCaller);
uint32_t Below(uint32_t nBound);

inline bool OneIn(uint32_t nOdds)
{
    return Below(nOdds) == 0;
}

template <class T>
T AnyOf(std::initializer_list<T> choices)
{
    return choices.begin()[Below(choices.size())];
}

/// A number that no other request has, for an answer to repeat.
uint32_t Unique();

/// One call of an export. Beside the codes given, any may return success, an unknown handle, a time-out, "not
/// sent", the site's "no connection", and the failure that the platform made up for this very call.
class Expectation
{
public:
    Expectation(std::initializer_list<int> codes = {}, const char* szFile = __builtin_FILE(),
                int nLine = __builtin_LINE());
    ~Expectation();

    Expectation(const Expectation&) = delete;
    Expectation& operator=(const Expectation&) = delete;

    int Check(int nResult) const;

    /// The result with which the platform fails a request of this thread. It names the running call, so that
    /// it shows when it reaches another.
    static int MadeUpFailure();
    static bool IsMadeUp(int nResult);

private:
    const std::vector<int> m_codes;
    const char* const m_szFile;
    const int m_nLine;
    const int m_nOuterFailure;
    const int m_nFailure;
};

template <class Export, class... Arguments>
int Call(const Expectation& expectation, Export function, Arguments&&... arguments)
{
    return expectation.Check(function(std::forward<Arguments>(arguments)...));
}

/// Stands for the instance itself, where a stream's sequence is asked for.
constexpr int kWholeInstance = 0;

/// A close or a destroy has returned: no callback may begin. Nor may one still run, unless a callback closed.
void NoteEnded(int32_t h, int nStream);

/// Lives as long as a callback runs, and fails the test when that is too late for its instance or stream.
class Visit
{
public:
    explicit Visit(int32_t h, int nStream = kWholeInstance);
    ~Visit();

    Visit(const Visit&) = delete;
    Visit& operator=(const Visit&) = delete;

    /// Of the callbacks that the current thread is in.
    static int Depth();

private:
    const int32_t m_h;
    const int m_nStream;
};

} // namespace stress
