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

void SessionStore::SetUserOrgInfo(int nSeq, std::string_view text)
{
    m_strUserOrgInfo.Set(std::string(text));
    m_mapUserOrgInfoLength.Put(nSeq, static_cast<int>(text.size()));
}
