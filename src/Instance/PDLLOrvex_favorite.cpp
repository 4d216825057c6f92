#include "Instance/PDLLOrvex.h"

int CPDLLOrvex::SaveFavorite(const char* szDepInfoAll, int nTimeout)
{
    return Await(SendUserFile(FavoriteStore::STR_FAVORITE_XML, szDepInfoAll), nTimeout);
}

int CPDLLOrvex::GetFavoriteLen(int& nDepInfoAll, int nTimeout)
{
    return Await(RequestUserFile(FavoriteStore::STR_FAVORITE_XML), nTimeout,
                 [&](int nSeq) { nDepInfoAll = m_pMessageQueue->GetFavoriteLen(nSeq); });
}

int CPDLLOrvex::GetFavorite(char* szDepInfoAll, int nLen, int nTimeout)
{
    return Await(RequestUserFile(FavoriteStore::STR_FAVORITE_XML), nTimeout,
                 [&](int nSeq) { return m_pMessageQueue->GetFavorite(nSeq, szDepInfoAll, nLen); });
}
