/// @file
/// The user's favorites: one text that the platform keeps and the library does not look into.
#pragma once

#include "../define/base.h"

/// Fetches the favorites and gives the size of the buffer that ORVEX_GetFavorite() needs: the text's length
/// with its terminator, or 0 when there is no text.
/// @param nDepInfoAllLen written, in spite of its type
ORVEX_API int32_t ORVEX_GetFavoriteLen(int32_t nPDLLHandle, const int& nDepInfoAllLen, int32_t nTimeout);

/// Replaces the favorites by this terminated text.
ORVEX_API int32_t ORVEX_SaveFavorite(int32_t nPDLLHandle, char* szDepInfoAll, int32_t nTimeout);

/// Fetches the favorites anew and copies them, terminated, into the caller's buffer of nLen bytes, which may
/// be null when nLen is 0.
/// @return the platform's result; -1, with nothing written, when they do not fit, as when they have grown
/// since ORVEX_GetFavoriteLen().
ORVEX_API int32_t ORVEX_GetFavorite(int32_t nPDLLHandle, char* szDepInfoAll, int32_t nLen, int32_t nTimeout);
