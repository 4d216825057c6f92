#include "Common/PugiXml.h"

#include "Common/XmlDocument.h"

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
