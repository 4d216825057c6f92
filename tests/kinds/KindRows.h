#pragma once

#include "kinds/Kinds.h"

#include <Calyx/BlockMessage.h>

#include <cstring>
#include <string_view>

// What the rows of the table share: how an answer carries a tag, and how a call's output gives it back.

namespace rows {

constexpr const char* kCamera = "1000001$1$0$0";
constexpr const char* kDevice = "1000001";

template <class Message>
Message& As(Orvex::ORVEXCBMessage& answer)
{
    return dynamic_cast<Message&>(answer);
}

inline Outcome Failed(int nRet)
{
    return {nRet, -1};
}

/// The number of items of an answer of tag nTag: nLarge for the large tags.
inline int CountOf(int nTag, int nLarge = 0)
{
    return nTag >= kLarge && nLarge > 0 ? nLarge : nTag + 2;
}

/// The tag whose CountOf() is nCount; -1 for none.
inline int TagOfCount(long long nCount, int nLarge = 0)
{
    for (int nTag = 0; nTag < 10; ++nTag) {
        if (CountOf(nTag, nLarge) == nCount)
            return nTag;
    }
    return -1;
}

/// The tag whose SizeOf() is nSize; -1 for none.
inline int TagOfSize(long long nSize)
{
    for (int nTag = 0; nTag < 10; ++nTag) {
        if (static_cast<long long>(SizeOf(nTag)) == nSize)
            return nTag;
    }
    return -1;
}

/// Writes the tag's text into a fixed field, cut to its size. Tags below kLarge fit a field of 9 or more.
template <size_t kSize>
void Mark(char (&field)[kSize], int nTag)
{
    const std::string& text = TextOf(nTag);
    const size_t nLength = std::min(text.size(), kSize - 1);
    text.copy(field, nLength);
    field[nLength] = '\0';
}

/// The tag of a fixed field that Mark() wrote; -1 for any other content.
template <size_t kSize>
int TagOfField(const char (&field)[kSize])
{
    return TagOf(std::string_view(field, strnlen(field, kSize)));
}

/// The tag of a text block of nSize bytes that was written whole, with the terminator in its last byte.
inline int TagOfBlock(const std::vector<char>& buffer, size_t nSize)
{
    if (nSize == 0 || buffer[nSize - 1] != '\0')
        return -1;
    const int nTag = buffer[0] - 'a';
    if (nTag < 0 || nTag >= 10 || SizeOf(nTag) != nSize ||
        std::string_view(buffer.data(), nSize - 1) != std::string_view(TextOf(nTag)).substr(0, nSize - 1))
        return -1;
    return nTag;
}

/// The tag of a block of bytes that was copied as it came, nSize long.
inline int TagOfBytes(const std::vector<char>& buffer, size_t nSize)
{
    return nSize > buffer.size() ? -1 : TagOf(std::string_view(buffer.data(), nSize), nSize);
}

inline void CarryBlock(Orvex::ORVEXCBMessage& answer, int nTag)
{
    auto& block = As<Orvex::BlockMsg>(answer);
    block.pData = TextOf(nTag).data();
    block.nLength = static_cast<int32_t>(SizeOf(nTag));
}

} // namespace rows

// The rows of each group of features.
std::vector<AnswerKind> SessionAndDeviceKinds();
std::vector<AnswerKind> AlarmKinds();
std::vector<AnswerKind> ControlKinds();
