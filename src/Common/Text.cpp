#include "Common/Text.h"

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
