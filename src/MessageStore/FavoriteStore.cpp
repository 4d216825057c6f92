#include "MessageStore/FavoriteStore.h"

#include "Common/Text.h"

void FavoriteStore::Adopt(int nSeq, Copy& copy)
{
    if (std::optional<std::string> text = m_mapFavorite.Take(nSeq)) {
        copy.nLength = text->empty() ? 0 : static_cast<int>(text->size() + 1);
        copy.strText = std::move(*text);
    }
}

int FavoriteStore::GetFavoriteLen(int nSeq)
{
    return m_depInfoAll.With([&](Copy& copy) {
        Adopt(nSeq, copy);
        std::string().swap(copy.strText);
        return copy.nLength;
    });
}

int FavoriteStore::GetFavorite(int nSeq, char* pData, int nLen)
{
    return m_depInfoAll.With([&](Copy& copy) {
        Adopt(nSeq, copy);
        if (copy.nLength > nLen)
            return -1;
        CopyText(pData, static_cast<size_t>(nLen), std::exchange(copy.strText, {}));
        return 0;
    });
}
