#include "MessageStore/ExtraStore.h"

#include "Common/Text.h"

#include <orvex/ORVEX_Core_Error.h>
#include <tevo/DPrintLog.h>

void ExtraStore::SetLastGpsStatus(int nSeq, bool bSuccess, const std::string& status)
{
    TEVO_LOG_INFO("[ORVEX_CORE]SetLastGpsStatus() BENGIN");
    if (bSuccess)
        m_mapGpsStatus.Put(nSeq, status);
    TEVO_LOG_INFO("[ORVEX_CORE]SetLastGpsStatus() END gpsLen = %d", static_cast<int>(status.size()));
}

int ExtraStore::GetLastGpsStatus(int nSeq, char* LastGpsStatus)
{
    TEVO_LOG_INFO("[ORVEX_CORE]GetLastGpsStatus() BENGIN");
    const std::string status = m_mapGpsStatus.Take(nSeq).value_or("");
    const int nRet = CopyAnswerText(LastGpsStatus, status);
    TEVO_LOG_INFO("[ORVEX_CORE]GetLastGpsStatus() END nRet = %d gpsLen = %d", nRet,
                  static_cast<int>(status.size()));
    return nRet;
}

int ExtraStore::GetLastGpsStatusXMLStrCount(int nSeq)
{
    std::string status = m_mapGpsStatus.Take(nSeq).value_or("");
    const int nLength = static_cast<int>(status.size());
    m_handedGpsStatus.Set(std::move(status));
    return nLength;
}

int ExtraStore::GetLastGpsStatusXMLStr(char* LastGpsStatus, int nCount)
{
    TEVO_LOG_INFO("[ORVEX_CORE]GetLastGpsStatusXMLStr() BENGIN nCount = %d", nCount);
    if (nCount < 0)
        return ORVEX_CORE_ERROR_INVALID_PARAM;
    int nRet = ORVEX_CORE_ERROR_ERROR_LEN;
    int nLength = 0;
    m_handedGpsStatus.With([&](const std::string& status) {
        nLength = static_cast<int>(status.size());
        nRet = nCount < nLength ? ORVEX_CORE_ERROR_INVALID_PARAM : ORVEX_RET_SUCCESS;
        if (nRet == ORVEX_RET_SUCCESS)
            CopyText(LastGpsStatus, nCount, status);
    });
    if (nRet != ORVEX_RET_SUCCESS) {
        TEVO_LOG_ERROR("[ORVEX_CORE]GetLastGpsStatusXMLStr() nRet = %d length = %d", nRet, nLength);
        return nRet;
    }
    TEVO_LOG_INFO("[ORVEX_CORE]GetLastGpsStatusXMLStr() END realLen = %d",
                  std::clamp(nCount - 1, 0, nLength));
    return ORVEX_RET_SUCCESS;
}
