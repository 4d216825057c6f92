#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace pugi {
class xml_document;
class xml_node;
} // namespace pugi

typedef struct _WindowSpanTime
{
    int32_t iWwindowNum;
    int32_t iTimeSpan;
} WindowSpanTime;

using WndSpanTimeVec = std::vector<WindowSpanTime>;
using WndSchemeInfoMap = std::map<std::string, WndSpanTimeVec>;

enum EnumXmlParserState : int
{
    XML_PARSER_SUCCESS = 0,
    XML_PARSER_FAILED = 1,
    XML_PARSER_NULL = 2,
    XML_PARSER_STATUS_ERROR = 3,
    XML_PARSER_ATTRIBUTE_ERROR = 4,
};

/// Named schemes, each a list of windows with their dwell times, and their XML form: one top-level "Task" per
/// scheme, holding one "Window" per pair. One thread uses it at a time.
class CWndSchemeParser
{
public:
    /// Creates the scheme or replaces its list.
    void AddWndSchemeInfo(const std::string& name, const WndSpanTimeVec& list);
    /// Leaves the list as it was when there is no such scheme.
    void GetWndSchemeInfo(const std::string& name, WndSpanTimeVec& list) const;
    void DeleteWndSchemeInfo(const std::string& name);

    /// Merge the schemes read into the set. A task without windows is not stored, and the result is that of
    /// the last task: XML_PARSER_NULL when it was not stored or there is none. What does not parse changes
    /// nothing and gives XML_PARSER_STATUS_ERROR for a text, XML_PARSER_FAILED for a file.
    EnumXmlParserState FromStream(const char* text, int length);
    EnumXmlParserState LoadFile(const char* path);

    /// `length` is that of the whole text, also when it was cut to fit (XML_PARSER_STATUS_ERROR).
    EnumXmlParserState ToStream(char* buffer, int size, int& length) const;
    /// 1 when the file was written, else 0: not an EnumXmlParserState.
    int SaveFile(const char* path) const;

protected:
    pugi::xml_document PacketXmlDoc() const;
    EnumXmlParserState ParseXmlDoc(const pugi::xml_document& doc);
    EnumXmlParserState ParseXmlTaskInfo(const pugi::xml_node& task);

private:
    WndSchemeInfoMap m_wndSchemeInfoMap;
};
