#include "Instance/PDLLOrvex.h"

#include <Calyx/Alarm.h>

namespace {

/// Ends a length call whose wait gave nRet. The block is claimed whatever that was, so that a failed answer
/// does not leave the data of the query before it.
template <class Length>
int ReportLength(int nRet, std::optional<size_t> nClaimed, Length& nLength)
{
    if (nRet != ORVEX_RET_SUCCESS)
        return nRet;
    if (!nClaimed)
        return ORVEX_CORE_ERROR_FOUND_FAIL;
    if (*nClaimed > 0)
        nLength = static_cast<Length>(*nClaimed);
    return ORVEX_RET_SUCCESS;
}

void ReportQuery(FaceStore::Query query, int& nCount, uint32_t& nQuerySession)
{
    nCount = query.nCount;
    nQuerySession = query.nSession;
}

} // namespace

int CPDLLOrvex::OperateFaceLib(const char* szCameraId, long requestFlag, uint32_t operateType,
                               std::string_view data, int nTimeout)
{
    return Await(m_pSDKAlarm->OperateFaceLib(szCameraId, requestFlag, operateType, data), nTimeout);
}

int CPDLLOrvex::QueryFaceCount(const char* szCameraId, long requestFlag, std::string_view data, int& nCount,
                               uint32_t& nQuerySession, int nTimeout)
{
    return Await(m_pSDKAlarm->QueryFaceCount(szCameraId, requestFlag, data), nTimeout, [&](int nSeq) {
        ReportQuery(m_pMessageQueue->GetQueryFaceData(nSeq), nCount, nQuerySession);
    });
}

int CPDLLOrvex::QueryFaceDataLength(const char* szCameraId, uint32_t nQuerySession, uint32_t nStartIndex,
                                    uint32_t nQueryNum, uint32_t& nLength, int nTimeout)
{
    const int nSeq = m_pSDKAlarm->QueryFaceData(szCameraId, nQuerySession, nStartIndex, nQueryNum);
    const int nRet = Await(nSeq, nTimeout);
    return ReportLength(nRet, m_pMessageQueue->GetFaceDataLength(nSeq), nLength);
}

int CPDLLOrvex::QueryFaceData(char* pData, size_t nSize, char* szPicServerIp)
{
    return m_pMessageQueue->GetFaceData(pData, nSize, szPicServerIp);
}

int CPDLLOrvex::StopFaceQuery(const char* szCameraId, uint32_t nQuerySession, int nTimeout)
{
    return Await(m_pSDKAlarm->StopFaceQuery(szCameraId, nQuerySession), nTimeout);
}

int CPDLLOrvex::QueryIvsfAlarmCount(const char* szCameraId, long requestFlag, int64_t nStartTime,
                                    int64_t nEndTime, const char* szAddress, uint32_t nAlarmType, int& nCount,
                                    uint32_t& nQuerySession, int nTimeout)
{
    const int nRequest = m_pSDKAlarm->QueryIvsfAlarmCount(szCameraId, requestFlag, nStartTime, nEndTime,
                                                          szAddress, nAlarmType);
    return Await(nRequest, nTimeout, [&](int nSeq) {
        ReportQuery(m_pMessageQueue->GetQueryIvsfAlarmData(nSeq), nCount, nQuerySession);
    });
}

int CPDLLOrvex::QueryIvsfAlarmDataLength(const char* szCameraId, uint32_t nQuerySession, uint32_t nStartIndex,
                                         uint32_t nQueryNum, uint32_t& nLength, int nTimeout)
{
    const int nSeq = m_pSDKAlarm->QueryIvsfAlarmData(szCameraId, nQuerySession, nStartIndex, nQueryNum);
    const int nRet = Await(nSeq, nTimeout);
    return ReportLength(nRet, m_pMessageQueue->GetIvsfAlarmDataLength(nSeq), nLength);
}

int CPDLLOrvex::QueryIvsfAlarmData(char* pData, size_t nSize)
{
    return m_pMessageQueue->GetIvsfAlarmData(pData, nSize);
}

int CPDLLOrvex::StopIvsfAlarmQuery(const char* szCameraId, uint32_t nQuerySession, int nTimeout)
{
    return Await(m_pSDKAlarm->StopIvsfAlarmQuery(szCameraId, nQuerySession), nTimeout);
}

int CPDLLOrvex::ExtractFacePicDataLength(const char* szCameraId, long requestFlag, std::string_view picture,
                                         uint32_t nPicWidth, uint32_t nPicHeight, long& nLength, int nTimeout)
{
    const int nSeq = m_pSDKAlarm->ExtractFacePic(szCameraId, requestFlag, picture, nPicWidth, nPicHeight);
    const int nRet = Await(nSeq, nTimeout);
    return ReportLength(nRet, m_pMessageQueue->GetExtractFacePicDataLength(nSeq), nLength);
}

int CPDLLOrvex::ExtractFacePicData(char* pData, size_t nSize)
{
    return m_pMessageQueue->GetExtractFacePicData(pData, nSize);
}

int CPDLLOrvex::GetIvsfAlarmPicLength(const char* szCameraId, long requestFlag, std::string_view data,
                                      long& nLength, int nTimeout)
{
    const int nSeq = m_pSDKAlarm->GetIvsfAlarmPic(szCameraId, requestFlag, data);
    const int nRet = Await(nSeq, nTimeout);
    return ReportLength(nRet, m_pMessageQueue->GetIvsfAlarmPicDataLength(nSeq), nLength);
}

int CPDLLOrvex::GetIvsfAlarmPic(char* pData, size_t nSize)
{
    return m_pMessageQueue->GetIvsfAlarmPicData(pData, nSize);
}
