#include "Common/TinyXml.h"

#include "Common/Files.h"
#include "Common/XmlDocument.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <memory>

namespace {

/// One byte is one character. In its UTF-8 mode TinyXML lets a lead byte swallow whatever follows, be it a
/// closing quote or the terminator, so that one cut or GBK name would make a whole document unreadable.
constexpr TiXmlEncoding kBytes = TIXML_ENCODING_LEGACY;

/// TinyXML compares each attribute of an element with all those before it.
constexpr size_t kMaxAttributes = 256;

void AppendUtf8(std::string& strText, uint32_t nCode)
{
    const int nTrailing = nCode < 0x800 ? 1 : nCode < 0x10000 ? 2 : 3;
    strText += static_cast<char>((0xFF80 >> nTrailing) | (nCode >> (6 * nTrailing)));
    for (int i = nTrailing - 1; i >= 0; --i)
        strText += static_cast<char>(0x80 | ((nCode >> (6 * i)) & 0x3F));
}

/// Does the two things for which TinyXML would need its UTF-8 mode: drops the byte order mark and resolves
/// the character references beyond ASCII.
std::string ToPlainBytes(std::string_view text)
{
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        text.remove_prefix(kByteOrderMark.size());

    std::string strBytes;
    strBytes.reserve(text.size());
    for (size_t nStart = text.find("&#"); nStart != std::string_view::npos; nStart = text.find("&#")) {
        const bool bHex = text.substr(nStart + 2, 1) == "x";
        const char* pEnd = text.data() + text.size();
        uint32_t nCode = 0;
        const char* pStop = std::from_chars(&text[nStart] + (bHex ? 3 : 2), pEnd, nCode, bHex ? 16 : 10).ptr;
        const auto nStop = static_cast<size_t>(pStop - text.data());
        const bool bResolves = pStop != pEnd && *pStop == ';' && nCode >= 0x80 && nCode <= 0x10FFFF;
        strBytes += text.substr(0, bResolves ? nStart : nStop);
        if (bResolves)
            AppendUtf8(strBytes, nCode);
        text.remove_prefix(bResolves ? nStop + 1 : nStop);
    }
    return strBytes += text;
}

/// Walks a text as TinyXML will, but with a counter where TinyXML recurses. Everything except the brackets of
/// a tag is stepped over by TinyXML's own parsers, so the two agree on what is markup however odd the text.
class Rehearsal : private TiXmlDocument
{
public:
    bool IsSafeToParse(const char* p)
    {
        while ((p = SkipWhiteSpace(p, kBytes)) != nullptr && *p != '\0') {
            p = SkipNode(p);
            // Outside the elements TinyXML stops without an error, which must not pass for an empty document.
            if (!p && !m_bHasElement)
                return false;
        }
        return m_nDepth == 0;
    }

private:
    /// Like TinyXML's parsers, these return the position behind what they read, or null to give up.
    const char* SkipNode(const char* p)
    {
        if (*p != '<')
            return m_nDepth > 0 ? TiXmlText("").Parse(p, nullptr, kBytes) : nullptr;
        if (p[1] == '/' && m_nDepth > 0)
            return CloseElement(p);
        const std::unique_ptr<TiXmlNode> pNode(Identify(p, kBytes));
        if (!pNode)
            return nullptr;
        return pNode->ToElement() ? OpenElement(p) : pNode->Parse(p, nullptr, kBytes);
    }

    const char* OpenElement(const char* p)
    {
        m_bHasElement = true;
        if (++m_nDepth > kMaxXmlDepth)
            return nullptr;
        std::string strName;
        p = ReadName(p + 1, &strName, kBytes);
        for (size_t nAttributes = 0; nAttributes <= kMaxAttributes; ++nAttributes) {
            p = SkipWhiteSpace(p, kBytes);
            if (!p || *p == '\0')
                break;
            if (*p == '>')
                return p + 1;
            if (*p == '/')
                return CloseElement(p);
            p = TiXmlAttribute().Parse(p, nullptr, kBytes);
        }
        return nullptr;
    }

    /// Whatever else stands before the bracket, or a wrong name, ends TinyXML's parse at this very place.
    const char* CloseElement(const char* p)
    {
        p = std::strchr(p, '>');
        if (!p)
            return nullptr;
        --m_nDepth;
        return p + 1;
    }

    size_t m_nDepth = 0;
    bool m_bHasElement = false;
};

} // namespace

bool ParseXml(TiXmlDocument& doc, std::string_view text)
{
    const std::string strBytes = ToPlainBytes(text);
    if (!Rehearsal().IsSafeToParse(strBytes.c_str()))
        return false;
    doc.Parse(strBytes.c_str(), nullptr, kBytes);
    return !doc.Error();
}

bool HoldsNoElement(std::string_view text)
{
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return true;
    TiXmlDocument doc;
    return ParseXml(doc, text) && !doc.RootElement();
}

bool LoadXml(TiXmlDocument& doc, const char* szPath)
{
    const std::optional<std::string> bytes = ReadRegularFile(szPath);
    if (!bytes || bytes->empty())
        return false;
    return ParseXml(doc, std::string_view(*bytes).substr(0, bytes->find('\0')));
}

std::string PrintXml(const TiXmlDocument& doc)
{
    TiXmlPrinter printer;
    doc.Accept(&printer);
    return printer.Str();
}

bool SaveXml(const TiXmlDocument& doc, const char* szPath)
{
    return WriteWholeFile(szPath, PrintXml(doc));
}

TiXmlElement& AppendRoot(TiXmlDocument& doc, const char* szName)
{
    doc.InsertEndChild(TiXmlDeclaration("1.0", "UTF-8", ""));
    return AppendElement(doc, szName);
}

TiXmlElement& AppendElement(TiXmlNode& parent, const char* szName)
{
    return *parent.LinkEndChild(new TiXmlElement(szName))->ToElement();
}

std::vector<const TiXmlElement*> ChildElements(const TiXmlElement* pParent, const char* szName)
{
    std::vector<const TiXmlElement*> children;
    const TiXmlElement* pChild = pParent ? pParent->FirstChildElement(szName) : nullptr;
    for (; pChild; pChild = pChild->NextSiblingElement(szName))
        children.push_back(pChild);
    return children;
}
