#pragma once

#include "Common/Text.h"
#include "Common/XmlDocument.h"

#include <tinyxml.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// What every TinyXML document needs. Use these in place of TiXmlDocument's own Parse, LoadFile and SaveFile,
// which overflow the stack on a deep text, read past the end of a cut character and overlook a full disk.

/// Parses a text into an empty document; false when it does not parse or nests deeper than kMaxXmlDepth.
/// Bytes are taken as they are, whatever encoding the text declares, so names in any encoding come back
/// unchanged; a character reference gives UTF-8.
bool ParseXml(TiXmlDocument& doc, std::string_view text);

/// Whether the text holds no element: it is blank, or holds only a declaration and comments. A stored text of
/// that kind has nothing that writing over it could lose; one of any other kind that its reader cannot read
/// whole does.
bool HoldsNoElement(std::string_view text);

/// As ParseXml; false also when the file cannot be read.
bool LoadXml(TiXmlDocument& doc, const char* szPath);

std::string PrintXml(const TiXmlDocument& doc);

/// False unless the whole text reached the file.
bool SaveXml(const TiXmlDocument& doc, const char* szPath);

/// Appends the UTF-8 declaration and the root element.
TiXmlElement& AppendRoot(TiXmlDocument& doc, const char* szName);

TiXmlElement& AppendElement(TiXmlNode& parent, const char* szName);

/// The child elements of one name in document order; none for a null parent.
std::vector<const TiXmlElement*> ChildElements(const TiXmlElement* pParent, const char* szName);

/// One list of attributes serves an element's reader and its writer:
///
///     template <class Point, class Visit>
///     void PointAttributes(Point& point, Visit&& attribute)
///     {
///         attribute("id", point._id);
///         attribute("stay", point._stay);
///     }
///
///     PointAttributes(point, TinyAttributeWriter(AppendElement(parent, "Point")));
///
///     TinyAttributeReader read(element);
///     PointAttributes(point, read);
///     if (read.Missing()) ...
///
/// A value is a fixed array, a std::string, a whole number or a bool, which is true only as the number 1.
class TinyAttributeWriter
{
public:
    explicit TinyAttributeWriter(TiXmlElement& element) : m_element(element) {}

    template <class T>
    void operator()(const char* szName, const T& value)
    {
        if constexpr (std::is_integral_v<T>)
            m_element.SetAttribute(szName, std::to_string(value));
        else
            m_element.SetAttribute(szName, XmlTextOf(TextOf(value)));
    }

private:
    TiXmlElement& m_element;
};

/// A missing attribute leaves its value as it was. Nothing more is read once a required one was missing.
class TinyAttributeReader
{
public:
    /// Without bRequired, every attribute is optional.
    explicit TinyAttributeReader(const TiXmlElement& element, bool bRequired = true)
        : m_element(element), m_bRequired(bRequired)
    {}

    template <class T>
    void operator()(const char* szName, T& value)
    {
        if (!Optional(szName, value) && m_bRequired && !m_szMissing)
            m_szMissing = szName;
    }

    /// Whether the value was read. A text is cut to its array, a number to its width.
    template <class T>
    bool Optional(const char* szName, T& value) const
    {
        const char* szText = m_szMissing ? nullptr : m_element.Attribute(szName);
        if (!szText)
            return false;
        if constexpr (std::is_array_v<T>)
            CopyText(value, szText);
        else if constexpr (std::is_same_v<T, bool>)
            value = std::strtoll(szText, nullptr, 10) == 1;
        else if constexpr (std::is_integral_v<T>)
            value = static_cast<T>(std::strtoll(szText, nullptr, 10));
        else
            value = szText;
        return true;
    }

    /// The name of the first required attribute that was missing, or null.
    const char* Missing() const { return m_szMissing; }

private:
    const TiXmlElement& m_element;
    bool m_bRequired;
    const char* m_szMissing = nullptr;
};
