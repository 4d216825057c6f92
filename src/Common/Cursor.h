#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace cursor_detail {

template <class T>
T* Object(T& element)
{
    return &element;
}

template <class T>
T* Object(std::unique_ptr<T>& element)
{
    return element.get();
}

template <class K, class V>
auto Object(std::pair<const K, V>& entry)
{
    return Object(entry.second);
}

template <class K>
const K& Key(const K& element)
{
    return element;
}

template <class K, class V>
const K& Key(const std::pair<const K, V>& entry)
{
    return entry.first;
}

} // namespace cursor_detail

/// The position behind a first.../next... pair or a cyclic tour of a document class.
///
/// It keeps an index (of a vector) or a key (of a map or set), never an iterator, so it stays harmless
/// whatever is done to the collection between two steps. Each step gives the element, or null when there is
/// none; elements held in a unique_ptr are given as the object itself. A new cursor, and one that ran off the
/// end, stands nowhere: Next() then gives null, and a tour begins at its end of the collection.
template <class Position = size_t>
class Cursor
{
public:
    template <class Collection>
    auto First(Collection& items)
    {
        return MoveTo(items, items.begin());
    }

    template <class Collection>
    auto Next(Collection& items)
    {
        return MoveTo(items, m_position ? After(items) : items.end());
    }

    /// From the last element it wraps to the first.
    template <class Collection>
    auto CycleNext(Collection& items)
    {
        const auto pItem = Next(items);
        return pItem ? pItem : First(items);
    }

    /// From the first element it wraps to the last. Vectors only.
    template <class Collection>
    auto CyclePrevious(Collection& items)
    {
        if (items.empty())
            return MoveTo(items, items.end());
        const bool bWraps = !m_position || *m_position == 0 || *m_position > items.size();
        return MoveTo(items, items.begin() + ((bWraps ? items.size() : *m_position) - 1));
    }

    void Reset() { m_position.reset(); }

private:
    template <class Collection>
    static constexpr bool kIndexed =
        std::is_same_v<typename Collection::iterator::iterator_category, std::random_access_iterator_tag>;

    template <class Collection>
    auto After(Collection& items) const
    {
        if constexpr (kIndexed<Collection>)
            return *m_position + 1 < items.size() ? items.begin() + (*m_position + 1) : items.end();
        else
            return items.upper_bound(*m_position);
    }

    template <class Collection, class Iterator>
    auto MoveTo(Collection& items, Iterator it) -> decltype(cursor_detail::Object(*it))
    {
        m_position.reset();
        if (it == items.end())
            return nullptr;
        if constexpr (kIndexed<Collection>)
            m_position = static_cast<size_t>(it - items.begin());
        else
            m_position = cursor_detail::Key(*it);
        return cursor_detail::Object(*it);
    }

    std::optional<Position> m_position;
};
