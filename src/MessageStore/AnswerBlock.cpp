#include "MessageStore/AnswerBlock.h"

#include "Common/Text.h"

#include <orvex/ORVEX_Core_Error.h>

std::optional<size_t> AnswerBlock::Claim(int nSeq)
{
    std::optional<std::string> block = m_answers.Take(nSeq);
    if (!block) {
        Forget();
        return std::nullopt;
    }
    const size_t nLength = block->size();
    m_kept.Set(std::move(*block));
    return nLength;
}

std::optional<std::string> AnswerBlock::TakeKept(size_t nSize)
{
    std::optional<std::string> taken;
    m_kept.With([&](std::string& block) {
        if (!block.empty() && block.size() <= nSize)
            taken.emplace().swap(block);
    });
    if (taken)
        m_kept.Take();
    return taken;
}

int AnswerBlock::TakeBytes(char* pBuffer, size_t nSize)
{
    const std::optional<std::string> block = TakeKept(nSize);
    if (!block)
        return kNotCopied;
    block->copy(pBuffer, block->size());
    return ORVEX_RET_SUCCESS;
}

int AnswerBlock::TakeText(char* pBuffer, size_t nSize)
{
    const std::optional<std::string> block = TakeKept(nSize);
    if (!block)
        return kNotCopied;
    CopyText(pBuffer, block->size(), block->c_str());
    return ORVEX_RET_SUCCESS;
}
