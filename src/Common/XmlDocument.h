#pragma once

#include "Common/Text.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

/// Results of the XML document classes.
enum xml_result_e : int
{
    XML_RESULT_OK = 0,
    XML_ERROR_INVALID_PARAM = -101,
    XML_ERROR_FAILED = -102, ///< parse, load, save or print
    XML_ERROR_NO_ROOT = -201,
    XML_ERROR_NO_ATTRIBUTE = -202,
};

/// No document of ours nests anywhere near this deep; readers recurse, so a deeper text is refused.
constexpr size_t kMaxXmlDepth = 64;

/// The control characters other than tab, line feed and carriage return may not stand in an XML 1.0 document,
/// not even as character references: one of them in a name would make the whole document unreadable.
constexpr bool IsXmlCharacter(char c)
{
    return static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n' || c == '\r';
}

inline bool IsXmlText(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), IsXmlCharacter);
}

/// The text without the characters that XML forbids; the writers of every document put texts through this.
inline std::string XmlTextOf(std::string_view text)
{
    std::string strKept;
    strKept.reserve(text.size());
    std::copy_if(text.begin(), text.end(), std::back_inserter(strKept), IsXmlCharacter);
    return strKept;
}

/// The text of a document's last failure.
class XmlErrorText
{
public:
    /// Keeps the text and hands the code back: `return _errorMsg.Fail(XML_ERROR_FAILED, "...")`.
    int Fail(int nCode, std::string_view text)
    {
        CopyText(m_szText, text);
        return nCode;
    }

    const char* c_str() const { return m_szText; }

private:
    char m_szText[1024] = {};
};
