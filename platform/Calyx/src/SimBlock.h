#pragma once

#include "Module.h"

#include <Calyx/BlockMessage.h>

/// How the site fills the answers that carry a block.
namespace Orvex::sim {

template <class Answer>
void SetBytes(Owning<Answer>& answer, std::string_view bytes)
{
    answer.storage = bytes;
    answer.pData = answer.storage.data();
    answer.nLength = static_cast<int32_t>(answer.storage.size());
}

/// The empty text is no block at all.
template <class Answer>
void SetText(Owning<Answer>& answer, const std::string& text)
{
    if (!text.empty())
        SetBytes(answer, {text.c_str(), text.size() + 1});
}

} // namespace Orvex::sim
