#pragma once

#include "Common/Text.h"
#include "Common/XmlDocument.h"

#include <pugixml.hpp>

#include <string>
#include <type_traits>

/// pugixml's own forms of a float, but with a decimal point whatever locale the application has set.
void WriteFloat(pugi::xml_attribute attribute, float value);
float ReadFloat(pugi::xml_attribute attribute);

/// One list of attributes serves an element's reader and its writer:
///
///     template <class Screen, class Visit>
///     void ScreenAttributes(Screen& screen, Visit attribute)
///     {
///         attribute("id", screen.id);
///         attribute("name", screen.name);
///     }
///
///     ScreenAttributes(screen, AttributeWriter{node});
///     ScreenAttributes(screen, AttributeReader{node});
struct AttributeWriter
{
    template <class T>
    void operator()(const char* szName, const T& value)
    {
        pugi::xml_attribute attribute = node.append_attribute(szName);
        if constexpr (std::is_array_v<T>) {
            SetText(attribute, ViewOf(value));
        } else if constexpr (std::is_same_v<T, std::string>) {
            SetText(attribute, value);
        } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
            SetText(attribute, value ? value : "");
        } else if constexpr (std::is_enum_v<T>) {
            attribute.set_value(static_cast<int>(value));
        } else if constexpr (std::is_same_v<T, float>) {
            WriteFloat(attribute, value);
        } else {
            attribute.set_value(value);
        }
    }

    pugi::xml_node node;

private:
    static void SetText(pugi::xml_attribute attribute, std::string_view text)
    {
        if (IsXmlText(text))
            attribute.set_value(text.data(), text.size());
        else
            attribute.set_value(XmlTextOf(text).c_str());
    }
};

template <class T>
void ReadAttribute(pugi::xml_attribute attribute, T& value)
{
    if constexpr (std::is_array_v<T>)
        CopyText(value, attribute.value());
    else if constexpr (std::is_same_v<T, std::string>)
        value = attribute.value();
    else if constexpr (std::is_same_v<T, bool>)
        value = attribute.as_bool();
    else if constexpr (std::is_floating_point_v<T>)
        value = ReadFloat(attribute);
    else if constexpr (std::is_unsigned_v<T>)
        value = static_cast<T>(sizeof(T) > sizeof(int) ? attribute.as_ullong() : attribute.as_uint());
    else
        value = static_cast<T>(sizeof(T) > sizeof(int) ? attribute.as_llong() : attribute.as_int());
}

/// A missing attribute reads as 0, false or the empty text.
struct AttributeReader
{
    template <class T>
    void operator()(const char* szName, T& value) const
    {
        ReadAttribute(node.attribute(szName), value);
    }

    pugi::xml_node node;
};

/// Whether elements nest deeper than kMaxXmlDepth below this node. pugixml parses without recursion, so this
/// is asked after the parse and before our own readers walk the tree.
bool NestsTooDeep(pugi::xml_node root);

/// For a format without a root element, where a text that holds no element at all is an empty list: parse
/// with kParseElementList, and IsElementList() tells whether that went well. Plain text is no such list.
constexpr unsigned kParseElementList = pugi::parse_default | pugi::parse_fragment;
bool IsElementList(const pugi::xml_parse_result& result, const pugi::xml_document& doc);

/// Use this in place of load_file(), which waits on a pipe and asks for all the memory there is for a
/// directory: whatever is not a regular file is not found.
pugi::xml_parse_result LoadRegularFile(pugi::xml_document& doc, const char* szPath,
                                       unsigned nOptions = pugi::parse_default);
/// Use this in place of save_file(), whose file a program that the host starts meanwhile would inherit.
bool SaveXmlFile(const pugi::xml_document& doc, const char* szPath);

/// Leaves the characters that XML forbids out of every attribute and text below the node, so that a document
/// that was read from outside can be printed for others to read. The readers take "&#1;" as a character.
void DropNonXmlCharacters(pugi::xml_node root);

/// Begins a document with the declaration of version 1.0 in this encoding.
void AppendDeclaration(pugi::xml_document& doc, const char* szEncoding);

/// The text of a document or an element, indented by tabs from nDepth on.
std::string PrintToString(pugi::xml_node node, unsigned int nDepth = 0);

/// Prints the same text as far as it fits the buffer and terminates it; a size below 1 writes nothing. Gives
/// the length of the whole text.
int PrintInto(const pugi::xml_document& doc, char* pBuffer, int nSize);
