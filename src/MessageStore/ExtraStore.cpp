#include "MessageStore/ExtraStore.h"

#include "Common/Text.h"

#include <orvex/ORVEX_Core_Error.h>
#include <tevo/DPrintLog.h>

void ExtraStore::SetLastGpsStatus(int nSeq, bool bSuccess, const std::string& status)
{
    TEVO_LOG_INFO("[ORVEX_CORE]SetLastGpsStatus() BENGIN");
    if (bSuccess)
        m_mapGpsStatus.Put(nSeq, status);
    m_pLastGpsStatus.Set(status);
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
    return static_cast<int>(m_mapGpsStatus.Take(nSeq).value_or("").size());
}

int ExtraStore::GetLastGpsStatusXMLStr(char* LastGpsStatus, int nCount) const
{
    TEVO_LOG_INFO("[ORVEX_CORE]GetLastGpsStatusXMLStr() BENGIN nCount = %d", nCount);
    const std::string status = m_pLastGpsStatus.Get();
    const int nLength = static_cast<int>(status.size());
    if (nCount < nLength) {
        TEVO_LOG_ERROR("[ORVEX_CORE]GetLastGpsStatusXMLStr() m_pLastGpsStatus.length() = %d", nLength);
        return ORVEX_CORE_ERROR_INVALID_PARAM;
    }
    CopyText(LastGpsStatus, nCount, status);
    TEVO_LOG_INFO("[ORVEX_CORE]GetLastGpsStatusXMLStr() END realLen = %d",
                  std::clamp(nCount - 1, 0, nLength));
    return ORVEX_RET_SUCCESS;
}
