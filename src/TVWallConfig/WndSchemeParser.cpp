/*
 * Keeps named lists of window and time pairs and converts them from and to XML. Both ways of
 * loading parse the input first and then share one walk over the top-level elements; both ways of
 * saving print the same freshly built document.
 */
#include "TVWallConfig/WndSchemeParser.h"

#include "Common/PugiXml.h"

#include <cstdlib>

namespace {

/// Always decimal, where pugixml would also take "0x10". An absent attribute leaves the value alone.
void ReadDecimal(pugi::xml_attribute attribute, int32_t& nValue)
{
    // strtol stops at the first character that does not fit: "12s" gives 12, while "0x10" and
    // "abc" give 0.
    if (attribute)
        nValue = static_cast<int32_t>(std::strtol(attribute.value(), nullptr, 10));
}

} // namespace

void CWndSchemeParser::AddWndSchemeInfo(const std::string& name, const WndSpanTimeVec& list)
{
    m_wndSchemeInfoMap[name] = list;
}

void CWndSchemeParser::GetWndSchemeInfo(const std::string& name, WndSpanTimeVec& list) const
{
    if (const auto it = m_wndSchemeInfoMap.find(name); it != m_wndSchemeInfoMap.end())
        list = it->second;
}

void CWndSchemeParser::DeleteWndSchemeInfo(const std::string& name)
{
    m_wndSchemeInfoMap.erase(name);
}

EnumXmlParserState CWndSchemeParser::FromStream(const char* text, int length)
{
    pugi::xml_document doc;
    // load_buffer takes an unsigned size, so a negative length has to be stopped before the call
    // or it would turn into a huge one.
    if (!text || length < 0 || !IsElementList(doc.load_buffer(text, length, kParseElementList), doc))
        return XML_PARSER_STATUS_ERROR;
    return ParseXmlDoc(doc);
}

EnumXmlParserState CWndSchemeParser::LoadFile(const char* path)
{
    pugi::xml_document doc;
    if (!path || !IsElementList(LoadRegularFile(doc, path, kParseElementList), doc))
        return XML_PARSER_FAILED;
    return ParseXmlDoc(doc);
}

EnumXmlParserState CWndSchemeParser::ToStream(char* buffer, int size, int& length) const
{
    if (!buffer)
        return XML_PARSER_NULL;
    length = PrintInto(PacketXmlDoc(), buffer, size);
    // The terminator needs room too, so a length equal to size already means a cut: 100 characters
    // need a size of 101.
    return length < size ? XML_PARSER_SUCCESS : XML_PARSER_STATUS_ERROR;
}

int CWndSchemeParser::SaveFile(const char* path) const
{
    return path && SaveXmlFile(PacketXmlDoc(), path) ? 1 : 0;
}

pugi::xml_document CWndSchemeParser::PacketXmlDoc() const
{
    pugi::xml_document doc;
    AppendDeclaration(doc, "UTF-8");
    int nId = 0;
    for (const auto& [name, list] : m_wndSchemeInfoMap) {
        AttributeWriter task{doc.append_child("Task")};
        // Ids are numbered afresh from 1 in name order and are not read back; the name alone
        // identifies a scheme.
        task("id", ++nId);
        task("name", name);
        for (const WindowSpanTime& pair : list) {
            AttributeWriter window{task.node.append_child("Window")};
            window("wndnum", pair.iWwindowNum);
            window("timespan", pair.iTimeSpan);
        }
    }
    return doc;
}

EnumXmlParserState CWndSchemeParser::ParseXmlDoc(const pugi::xml_document& doc)
{
    EnumXmlParserState state = XML_PARSER_NULL;
    for (const pugi::xml_node task : doc) {
        // Any element counts as a task, whatever its name; comments and other nodes leave the
        // state alone.
        if (task.type() == pugi::node_element)
            state = ParseXmlTaskInfo(task);
    }
    return state;
}

EnumXmlParserState CWndSchemeParser::ParseXmlTaskInfo(const pugi::xml_node& task)
{
    WndSpanTimeVec list;
    WindowSpanTime pair{}; // a window that lacks an attribute repeats the value of the one before it
    for (const pugi::xml_node window : task) {
        if (window.type() != pugi::node_element)
            continue;
        // Windows with wndnum 1, timespan 30 and then wndnum 2 alone give {1, 30} and {2, 30}. In
        // the first window a missing value is 0.
        ReadDecimal(window.attribute("wndnum"), pair.iWwindowNum);
        ReadDecimal(window.attribute("timespan"), pair.iTimeSpan);
        list.push_back(pair);
    }
    // Leaving before the map is touched keeps an existing scheme of the same name.
    if (list.empty())
        return XML_PARSER_NULL;
    // A name that is already present, from this input or earlier, gets the new list in place of
    // the old.
    m_wndSchemeInfoMap[task.attribute("name").value()] = std::move(list);
    return XML_PARSER_SUCCESS;
}
