#include "MessageStore/FaceStore.h"

#include "Common/Text.h"

#include <orvex/ORVEX_Core_Error.h>

namespace {

constexpr size_t kAddressSize = 48;

} // namespace

void FaceStore::SetFaceData(int nSeq, std::string_view text, const std::string& strPicServerIp)
{
    const std::lock_guard lock(m_mtxFaceData);
    m_picServerIps.Put(nSeq, strPicServerIp);
    m_personData.Put(nSeq, text);
}

std::optional<size_t> FaceStore::GetFaceDataLength(int nSeq)
{
    const std::lock_guard lock(m_mtxFaceData);
    std::optional<std::string> address = m_picServerIps.Take(nSeq);
    std::optional<size_t> nLength = m_personData.Claim(nSeq);
    if (nLength)
        m_picServers.Set(std::move(address).value_or(""));
    return nLength;
}

int FaceStore::GetFaceData(char* pData, size_t nSize, char* szPicServerIp)
{
    const std::lock_guard lock(m_mtxFaceData);
    const int nRet = m_personData.TakeText(pData, nSize);
    if (nRet == ORVEX_RET_SUCCESS)
        CopyText(szPicServerIp, kAddressSize, m_picServers.Take().value_or(""));
    return nRet;
}
