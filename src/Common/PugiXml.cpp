#include "Common/PugiXml.h"

#include "Common/Files.h"
#include "Common/XmlDocument.h"
#include "Common/XmlWriters.h"

#include <charconv>
#include <limits>

void WriteFloat(pugi::xml_attribute attribute, float value)
{
    char szText[32] = {};
    std::to_chars(szText, szText + sizeof(szText) - 1, value, std::chars_format::general,
                  std::numeric_limits<float>::max_digits10);
    attribute.set_value(szText);
}

float ReadFloat(pugi::xml_attribute attribute)
{
    const std::string_view text = attribute.value();
    const char* pEnd = text.data() + text.size();
    float value = 0;
    const std::from_chars_result result = std::from_chars(text.data(), pEnd, value);
    // Whatever is not a plain number is left to pugixml, which is more lenient.
    return result.ec == std::errc() && result.ptr == pEnd ? value : attribute.as_float();
}

bool NestsTooDeep(pugi::xml_node root)
{
    struct DepthWalker : pugi::xml_tree_walker
    {
        bool for_each(pugi::xml_node& node) override
        {
            return static_cast<size_t>(depth()) < kMaxXmlDepth || node.type() != pugi::node_element;
        }
    } walker;
    return !root.traverse(walker);
}

bool IsElementList(const pugi::xml_parse_result& result, const pugi::xml_document& doc)
{
    return result && (doc.document_element() || !doc.first_child());
}

pugi::xml_parse_result LoadRegularFile(pugi::xml_document& doc, const char* szPath, unsigned nOptions)
{
    if (const std::optional<std::string> bytes = ReadRegularFile(szPath))
        return doc.load_buffer(bytes->data(), bytes->size(), nOptions);
    pugi::xml_parse_result result;
    result.status = pugi::status_file_not_found;
    return result;
}

bool SaveXmlFile(const pugi::xml_document& doc, const char* szPath)
{
    tevo::pugi::xml_string_writer writer;
    doc.save(writer);
    return WriteWholeFile(szPath, writer.m_result);
}

void DropNonXmlCharacters(pugi::xml_node root)
{
    struct Walker : pugi::xml_tree_walker
    {
        bool for_each(pugi::xml_node& node) override
        {
            if (!IsXmlText(node.value()))
                node.set_value(XmlTextOf(node.value()).c_str());
            for (pugi::xml_attribute attribute : node.attributes()) {
                if (!IsXmlText(attribute.value()))
                    attribute.set_value(XmlTextOf(attribute.value()).c_str());
            }
            return true;
        }
    } walker;
    walker.for_each(root);
    root.traverse(walker);
}

void AppendDeclaration(pugi::xml_document& doc, const char* szEncoding)
{
    AttributeWriter attribute{doc.append_child(pugi::node_declaration)};
    attribute("version", "1.0");
    attribute("encoding", szEncoding);
}

std::string PrintToString(pugi::xml_node node, unsigned int nDepth)
{
    tevo::pugi::xml_string_writer writer;
    node.print(writer, "\t", pugi::format_indent, pugi::encoding_auto, nDepth);
    return std::move(writer.m_result);
}

int PrintInto(const pugi::xml_document& doc, char* pBuffer, int nSize)
{
    tevo::pugi::xml_memory_writer writer(pBuffer, std::max(nSize, 0));
    doc.print(writer);
    writer.Terminate();
    return static_cast<int>(writer.m_need);
}
