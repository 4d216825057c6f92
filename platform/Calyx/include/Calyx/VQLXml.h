#pragma once

#include <cstdint>
#include <memory>
#include <string>

/// Reads an XML text through a cursor. It starts on the document, whose child is the root element. A move
/// that is not possible gives false and leaves the cursor where it was.
class VQLXml
{
public:
    VQLXml();
    ~VQLXml();

    VQLXml(const VQLXml&) = delete;
    VQLXml& operator=(const VQLXml&) = delete;

    /// A text that is not well-formed gives false and leaves the document empty.
    bool loadString(const char* szText);

    bool hasChild(const char* szName) const;
    /// To the first child of this name.
    bool enter(const char* szName);
    /// To the next sibling of this name.
    bool next(const char* szName);
    /// Back to the parent.
    bool leave();

    /// Empty, and 0, for a missing attribute.
    std::string get_string_attr(const char* szName) const;
    int32_t get_int32_attr(const char* szName) const;

private:
    struct State;
    const std::unique_ptr<State> m_pState;
};
