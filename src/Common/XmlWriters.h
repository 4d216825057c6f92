#pragma once

#include <pugixml.hpp>

#include <algorithm>
#include <cstring>
#include <string>

/// The two sinks through which every pugixml document is printed.
namespace tevo::pugi {

struct xml_string_writer : ::pugi::xml_writer
{
    void write(const void* data, size_t size) override
    {
        m_result.append(static_cast<const char*>(data), size);
    }

    std::string m_result;
};

/// Prints into a caller's buffer and leaves its last byte free for the terminator, which Terminate() writes.
struct xml_memory_writer : ::pugi::xml_writer
{
    xml_memory_writer(char* buffer, size_t capacity) : m_buffer(buffer), m_capacity(capacity) {}

    void write(const void* data, size_t size) override
    {
        if (m_need + 1 < m_capacity)
            std::memcpy(m_buffer + m_need, data, std::min(size, m_capacity - 1 - m_need));
        m_need += size;
    }

    void Terminate()
    {
        if (m_capacity > 0)
            m_buffer[std::min(m_need, m_capacity - 1)] = '\0';
    }

    char* m_buffer;
    size_t m_capacity;
    size_t m_need = 0; ///< length of the whole text, whether or not it fitted
};

} // namespace tevo::pugi
