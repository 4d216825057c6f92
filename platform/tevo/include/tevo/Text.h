#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

/// Texts in fixed arrays. The size always comes from the array's type, so it is never typed twice.
namespace tevo {

/// The text of a fixed array (up to its terminator, or all of it when it has none), of a C string (null is
/// the empty text) or of a string.
template <class Source>
std::string_view ViewOf(const Source& source)
{
    if constexpr (std::is_array_v<Source>)
        return {source, strnlen(source, std::extent_v<Source>)};
    else if constexpr (std::is_pointer_v<Source>)
        return source ? std::string_view(source) : std::string_view();
    else
        return source;
}

/// The same as a terminated copy: `TextOf(record.szId).c_str()` is safe whatever the array holds.
template <class Source>
std::string TextOf(const Source& source)
{
    return std::string(ViewOf(source));
}

/// Copies at most nSize - 1 characters and terminates them; writes nothing when nSize is 0.
template <class Source>
void CopyText(char* pTarget, size_t nSize, const Source& source)
{
    if (nSize == 0)
        return;
    const std::string_view text = ViewOf(source);
    const size_t nLength = std::min(text.size(), nSize - 1);
    if (nLength > 0)
        std::memmove(pTarget, text.data(), nLength);
    pTarget[nLength] = '\0';
}

template <size_t N, class Source>
void CopyText(char (&target)[N], const Source& source)
{
    CopyText(target, N, source);
}

/// printf into a string of whatever length it takes.
std::string Format(const char* szFormat, ...) __attribute__((format(printf, 1, 2)));

/// The decimal number at the start of a text, as atoi reads it, but clamped where atoi would overflow.
int ToInt(std::string_view text);

/// How many entries of a fixed array are in use when a count from outside says nCount.
template <class T, size_t N, class Count>
constexpr size_t CountIn(const T (&)[N], Count nCount)
{
    return nCount > 0 ? std::min(static_cast<size_t>(nCount), N) : 0;
}

} // namespace tevo
