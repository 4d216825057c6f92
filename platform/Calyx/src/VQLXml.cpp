#include <Calyx/VQLXml.h>
#include <tevo/Text.h>

#include <pugixml.hpp>

struct VQLXml::State
{
    bool MoveTo(pugi::xml_node node)
    {
        if (node)
            cursor = node;
        return !node.empty();
    }

    pugi::xml_document document;
    pugi::xml_node cursor;
};

VQLXml::VQLXml() : m_pState(std::make_unique<State>()) {}

VQLXml::~VQLXml() = default;

bool VQLXml::loadString(const char* szText)
{
    const bool bLoaded = szText && m_pState->document.load_string(szText);
    if (!bLoaded)
        m_pState->document.reset(); // pugixml keeps what it read up to the error
    m_pState->cursor = m_pState->document.root();
    return bLoaded;
}

bool VQLXml::hasChild(const char* szName) const
{
    return !m_pState->cursor.child(szName).empty();
}

bool VQLXml::enter(const char* szName)
{
    return m_pState->MoveTo(m_pState->cursor.child(szName));
}

bool VQLXml::next(const char* szName)
{
    return m_pState->MoveTo(m_pState->cursor.next_sibling(szName));
}

bool VQLXml::leave()
{
    return m_pState->MoveTo(m_pState->cursor.parent());
}

std::string VQLXml::get_string_attr(const char* szName) const
{
    return m_pState->cursor.attribute(szName).value();
}

int32_t VQLXml::get_int32_attr(const char* szName) const
{
    return tevo::ToInt(m_pState->cursor.attribute(szName).value());
}
