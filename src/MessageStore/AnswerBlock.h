#pragma once

#include "MessageStore/ResultStores.h"

/// A block of data that the application fetches in two calls: one asks for it and reports its length, the
/// other copies it, once.
///
/// An answer waits under its sequence until its own caller claims it, so that one that comes too late cannot
/// take the place of a block whose length has just been reported. The claimed block is kept for the thread
/// that claimed it, so that the copy gives each caller the block whose length it was told, and never more
/// than that length.
class AnswerBlock
{
public:
    /// The interface's result when no block is kept or the caller's buffer is too small for it.
    static constexpr int kNotCopied = -1;
    /// Lower than for other answers, because a block can be a whole picture.
    static constexpr size_t kMaxUnclaimed = 256;

    void Put(int nSeq, std::string_view bytes) { m_answers.Put(nSeq, std::string(bytes)); }

    /// Makes this answer's block, even an empty one, the calling thread's kept block, and gives its length.
    /// None, and the thread keeps no block, when there is no such answer.
    std::optional<size_t> Claim(int nSeq);
    /// After a length call that failed: the thread keeps no block.
    void Forget() { m_kept.Take(); }

    // These two give 0 and forget the calling thread's block, or kNotCopied.

    int TakeBytes(char* pBuffer, size_t nSize);
    /// The block's length counts the terminator, which is written whether the block has one or not.
    int TakeText(char* pBuffer, size_t nSize);

private:
    /// The calling thread's block, when there is one and it fits nSize bytes.
    std::optional<std::string> TakeKept(size_t nSize);

    AnswerStore<std::string> m_answers{kMaxUnclaimed};
    PerThread<std::string> m_kept;
};
