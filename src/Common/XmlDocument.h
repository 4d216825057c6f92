#pragma once

#include "Common/Text.h"

#include <cstddef>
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
