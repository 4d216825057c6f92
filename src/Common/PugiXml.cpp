#include "Common/PugiXml.h"

#include "Common/XmlDocument.h"
#include "Common/XmlWriters.h"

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

void AppendDeclaration(pugi::xml_document& doc, const char* szEncoding)
{
    AttributeWriter attribute{doc.append_child(pugi::node_declaration)};
    attribute("version", "1.0");
    attribute("encoding", szEncoding);
}

int PrintInto(const pugi::xml_document& doc, char* pBuffer, int nSize)
{
    tevo::pugi::xml_memory_writer writer(pBuffer, std::max(nSize, 0));
    doc.print(writer);
    writer.Terminate();
    return static_cast<int>(writer.m_need);
}
