#pragma once

#include "Common/Cursor.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

/// A list of a scheme document: it owns its elements, keeps their order and their addresses, and
/// carries the cursor of its first.../next... pair.
template <class T>
class OwnedList
{
public:
    using Items = std::vector<std::unique_ptr<T>>;

    template <class... Args>
    T* Emplace(Args&&... args)
    {
        return m_items.emplace_back(std::make_unique<T>(std::forward<Args>(args)...)).get();
    }

    /// -1 for null, else 0.
    int Add(std::unique_ptr<T> pItem)
    {
        if (!pItem)
            return -1;
        m_items.push_back(std::move(pItem));
        return 0;
    }

    /// The same, but gives the element back.
    T* Adopt(std::unique_ptr<T> pItem) { return Add(std::move(pItem)) == 0 ? m_items.back().get() : nullptr; }

    /// Appends elements constructed from the numbers 0 to nCount - 1.
    void AddNumbered(int nCount)
    {
        for (int i = 0; i < nCount; ++i)
            Emplace(i);
    }

    /// A clone() of each element; empty slots are left out.
    OwnedList Clones() const
    {
        OwnedList clones;
        for (const auto& pItem : m_items) {
            if (pItem)
                clones.m_items.push_back(pItem->clone());
        }
        return clones;
    }

    /// Replaces the elements by nCount numbered ones, of which the first copy() the source's in order; the
    /// source may be this very list.
    /// @return 0; -1, with nothing changed, when the source has more than nCount.
    int CopyIntoNumbered(int nCount, const OwnedList& source)
    {
        if (nCount < source.Count())
            return -1;
        OwnedList copies;
        copies.AddNumbered(nCount);
        for (int i = 0; i < source.Count(); ++i)
            copies.At(i)->copy(source.At(i));
        *this = std::move(copies);
        return 0;
    }

    void AddClonesOf(const OwnedList& source)
    {
        // By index and with the count fixed, since the source may be this very list.
        for (size_t i = 0, nCount = source.m_items.size(); i < nCount; ++i)
            m_items.push_back(source.m_items[i]->clone());
    }

    int Count() const { return static_cast<int>(m_items.size()); }

    /// Null for a position outside the list.
    T* At(int nPosition) const
    {
        return nPosition >= 0 && nPosition < Count() ? m_items[nPosition].get() : nullptr;
    }

    /// The first match, or null.
    template <class Match>
    T* Find(Match match) const
    {
        const auto it = Position(match);
        return it == m_items.end() ? nullptr : it->get();
    }

    /// Deletes one element; -1 when it is not in the list, as null never is, else 0.
    int Erase(const T* pItem)
    {
        const auto it = Position([pItem](const T& item) { return &item == pItem; });
        if (it == m_items.end())
            return -1;
        m_items.erase(it);
        return 0;
    }

    template <class Match>
    void EraseAll(Match match)
    {
        const auto matches = [&](const std::unique_ptr<T>& pItem) { return match(*pItem); };
        m_items.erase(std::remove_if(m_items.begin(), m_items.end(), matches), m_items.end());
    }

    void Clear()
    {
        m_items.clear();
        m_cursor.Reset();
    }

    T* First() { return m_cursor.First(m_items); }
    T* Next() { return m_cursor.Next(m_items); }

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

    Items& items() { return m_items; }
    const Items& items() const { return m_items; }

private:
    template <class Match>
    auto Position(Match match) const
    {
        return std::find_if(m_items.begin(), m_items.end(), [&](const auto& pItem) { return match(*pItem); });
    }

    Items m_items;
    Cursor<> m_cursor;
};
