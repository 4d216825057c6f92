#pragma once

#include <string>
#include <string_view>
#include <vector>

// Answers that their callers can recognise: the data of tag n is n's own, in size and in content.

/// Tags from 7 on make answers larger than 9 MiB.
constexpr int kLarge = 7;

/// The bytes of the answer that tag nTag makes: each its own.
inline size_t SizeOf(int nTag)
{
    return nTag + 2 + (nTag >= kLarge ? size_t{9} << 20 : 0);
}

/// A text of SizeOf(nTag) letters 'a' + nTag. It lasts as long as the process, as an answer's data must.
inline const std::string& TextOf(int nTag)
{
    static const auto* const pTexts = [] {
        auto* pAll = new std::vector<std::string>;
        for (int nEach = 0; nEach < 10; ++nEach)
            pAll->emplace_back(SizeOf(nEach), static_cast<char>('a' + nEach));
        return pAll;
    }();
    return pTexts->at(nTag);
}

/// The tag of a text that TextOf() made and that is nLength long; -1 for any other.
inline int TagOf(std::string_view text, size_t nLength)
{
    const int nTag = text.empty() ? -1 : text[0] - 'a';
    if (text.size() != nLength || nTag < 0 || nTag >= 10 || text != TextOf(nTag))
        return -1;
    return nTag;
}

/// The tag of a text that TextOf() made, whatever its length; -1 for any other.
inline int TagOf(std::string_view text)
{
    return TagOf(text, text.size());
}
