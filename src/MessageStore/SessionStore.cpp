#include "MessageStore/SessionStore.h"

#include <orvex/ORVEX_Core_Error.h>

int SessionStore::GetUserID(uint32_t& nUserId) const
{
    const uint32_t nStored = m_nUserId.Get();
    if (nStored == 0)
        return ORVEX_CORE_ERROR_WITHOUT_LOGIN;
    nUserId = nStored;
    return ORVEX_RET_SUCCESS;
}

int SessionStore::TakeUserOrgInfoLength(int nSeq)
{
    std::string text = m_userOrgInfos.Take(nSeq).value_or("");
    const int nLength = static_cast<int>(text.size());
    m_handedUserOrgInfos.Set(std::move(text));
    return nLength;
}

std::optional<std::string> SessionStore::GetUserOrgInfo()
{
    std::optional<std::string> text;
    m_handedUserOrgInfos.With([&](const std::string& handed) { text = handed; });
    return text;
}
