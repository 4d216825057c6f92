#pragma once

#include "Common/Cursor.h"

#include <map>
#include <memory>

/// One collection of the layout model: it owns its objects, keeps them in key order and hands out deep
/// copies.
template <class Key, class T>
class LayoutMap
{
public:
    LayoutMap() = default;

    /// The copy is deep, and its cursor stands nowhere.
    LayoutMap(const LayoutMap& source)
    {
        for (const auto& [key, pItem] : source)
            m_items.emplace_hint(m_items.end(), key, pItem->clone());
    }

    LayoutMap(LayoutMap&&) noexcept = default;
    LayoutMap& operator=(const LayoutMap&) = delete;

    /// Takes the object over and gives 0. For a null object or a key in use it gives -1 and leaves pItem
    /// alone.
    int Add(const Key& key, std::unique_ptr<T>&& pItem)
    {
        return pItem && m_items.try_emplace(key, std::move(pItem)).second ? 0 : -1;
    }

    std::unique_ptr<T> Get(const Key& key) const
    {
        const auto it = m_items.find(key);
        return it != m_items.end() ? it->second->clone() : nullptr;
    }

    std::unique_ptr<T> First() { return CopyOf(m_cursor.First(m_items)); }
    std::unique_ptr<T> Next() { return CopyOf(m_cursor.Next(m_items)); }

    void Clear()
    {
        m_items.clear();
        m_cursor.Reset();
    }

    // A read-only view, for code that has no use for copies.
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }
    size_t size() const { return m_items.size(); }

private:
    static std::unique_ptr<T> CopyOf(const T* pItem) { return pItem ? pItem->clone() : nullptr; }

    std::map<Key, std::unique_ptr<T>> m_items;
    Cursor<Key> m_cursor;
};
