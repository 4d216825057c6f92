#include "Api/Guard.h"

int32_t ORVEX_GetFavoriteLen(int32_t nPDLLHandle, const int& nDepInfoAllLen, int32_t nTimeout)
{
    return WithInstance(
        nPDLLHandle, [&](CPDLLOrvex& sdk) { return sdk.GetFavoriteLen(AsOutput(nDepInfoAllLen), nTimeout); });
}

int32_t ORVEX_SaveFavorite(int32_t nPDLLHandle, char* szDepInfoAll, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, szDepInfoAll != nullptr,
                        [&](CPDLLOrvex& sdk) { return sdk.SaveFavorite(szDepInfoAll, nTimeout); });
}

int32_t ORVEX_GetFavorite(int32_t nPDLLHandle, char* szDepInfoAll, int32_t nLen, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, nLen == 0 || (nLen > 0 && szDepInfoAll),
                        [&](CPDLLOrvex& sdk) { return sdk.GetFavorite(szDepInfoAll, nLen, nTimeout); });
}
