/*
 * Hands user file requests to the general SDK and returns its result directly; a saved text's
 * length excludes the terminator.
 */
#include "Instance/PDLLOrvex.h"

#include <Calyx/General.h>

int CPDLLOrvex::RequestUserFile(const char* szName)
{
    return m_pSDKGeneral->GetOwnerFile(szName, -1);
}

int CPDLLOrvex::SendUserFile(const char* szName, const char* szText)
{
    const auto nLength = static_cast<int>(std::strlen(szText));
    return m_pSDKGeneral->SaveOwnerFile(szName, szText, nLength, 0, 0, 0, nullptr, -1, -1);
}
