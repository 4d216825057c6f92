#pragma once

#include "MessageStore/ResultStores.h"

/// The favorites file between its answer and the call that asked for it.
class FavoriteStore
{
public:
    static constexpr const char* STR_FAVORITE_XML = "favorite.xml";

    void SetFavorite(int nSeq, std::string_view text) { m_mapFavorite.Put(nSeq, std::string(text)); }

    // These read the file that came with this answer or, when none did, what the last one left.

    /// With the terminator, but 0 for an empty file. The text is released.
    int GetFavoriteLen(int nSeq);
    /// 0, and the text is released; or -1 when it does not fit, and it stays.
    int GetFavorite(int nSeq, char* pData, int nLen);

private:
    struct Copy
    {
        int nLength = 0;
        std::string strText;
    };

    void Adopt(int nSeq, Copy& copy);

    AnswerStore<std::string> m_mapFavorite;
    CurrentValue<Copy> m_depInfoAll; // its lock is taken before that of m_mapFavorite
};
