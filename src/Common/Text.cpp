#include "Common/Text.h"

#include <orvex/ORVEX_Core_Error.h>

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    for (size_t nEnd = text.find(separator); nEnd != std::string_view::npos; nEnd = text.find(separator)) {
        pieces.emplace_back(text.substr(0, nEnd));
        text.remove_prefix(nEnd + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

void CopyWholeText(char* pTarget, std::string_view text)
{
    CopyText(pTarget, text.size() + 1, text);
}

int CopyAnswerText(char* pTarget, std::string_view text)
{
    if (text.size() >= static_cast<size_t>(ORVEX_ANSWER_TEXT_SIZE))
        return ORVEX_CORE_ERROR_ERROR_LEN;
    CopyWholeText(pTarget, text);
    return ORVEX_RET_SUCCESS;
}
