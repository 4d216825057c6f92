#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

/// The children of a document object. A pointer to one stays valid until that child is deleted.
template <class T>
using OwnedList = std::vector<std::unique_ptr<T>>;

namespace owned {

/// Null for a position outside the list.
template <class T>
T* At(const OwnedList<T>& items, int nPosition)
{
    return nPosition >= 0 && static_cast<size_t>(nPosition) < items.size() ? items[nPosition].get() : nullptr;
}

template <class T, class Predicate>
T* Find(const OwnedList<T>& items, Predicate matches)
{
    const auto it =
        std::find_if(items.begin(), items.end(), [&](const auto& pItem) { return matches(*pItem); });
    return it == items.end() ? nullptr : it->get();
}

/// Takes the child over and hands it back; null is not appended.
template <class T>
T* Append(OwnedList<T>& items, std::unique_ptr<T> pItem)
{
    return pItem ? items.emplace_back(std::move(pItem)).get() : nullptr;
}

/// Appends children constructed from the numbers 0 to nCount - 1.
template <class T>
void AppendNumbered(OwnedList<T>& items, int nCount)
{
    for (int i = 0; i < nCount; ++i)
        items.push_back(std::make_unique<T>(i));
}

/// Deletes this child; false when it is null or not in the list.
template <class T>
bool Erase(OwnedList<T>& items, const T* pChild)
{
    const auto it =
        std::find_if(items.begin(), items.end(), [&](const auto& pItem) { return pItem.get() == pChild; });
    if (!pChild || it == items.end())
        return false;
    items.erase(it);
    return true;
}

template <class T, class Predicate>
void EraseAll(OwnedList<T>& items, Predicate matches)
{
    items.erase(
        std::remove_if(items.begin(), items.end(), [&](const auto& pItem) { return matches(*pItem); }),
        items.end());
}

/// A clone() of each child; empty slots are left out.
template <class T>
OwnedList<T> CloneAll(const OwnedList<T>& items)
{
    OwnedList<T> clones;
    for (const auto& pItem : items) {
        if (pItem)
            clones.push_back(pItem->clone());
    }
    return clones;
}

/// Replaces the children by nCount numbered ones, of which the first copy() the source's in order. False, and
/// nothing is changed, when the source has more than nCount. The source may be the list itself.
template <class T>
bool CopyIntoNumbered(OwnedList<T>& items, int nCount, const OwnedList<T>& source)
{
    if (nCount < static_cast<int>(source.size()))
        return false;
    OwnedList<T> copies;
    AppendNumbered(copies, nCount);
    for (size_t i = 0; i < source.size(); ++i)
        copies[i]->copy(source[i].get());
    items = std::move(copies);
    return true;
}

} // namespace owned
