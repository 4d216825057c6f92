#include "Api/Guard.h"

int32_t ORVEX_QueryRecord(int32_t nPDLLHandle, Query_Record_Info_t* pQueryInfo, int32_t& nRecordCount,
                          int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pQueryInfo, [&](CPDLLOrvex& sdk) {
        return sdk.QueryRecord(*pQueryInfo, nRecordCount, nTimeout);
    });
}

int32_t ORVEX_QueryRecordByStreamType(int32_t nPDLLHandle, Query_Record_Info_t* pQueryInfo,
                                      orvex_stream_type_e nStreamType, int32_t& nRecordCount,
                                      int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pQueryInfo, [&](CPDLLOrvex& sdk) {
        return sdk.QueryRecordByStreamType(*pQueryInfo, nStreamType, nRecordCount, nTimeout);
    });
}

int32_t ORVEX_QueryAlarmRecord(int32_t nPDLLHandle, const char* szAlarmId, int32_t& nRecordCount,
                               int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, szAlarmId, [&](CPDLLOrvex& sdk) {
        return sdk.QueryAlarmRecord(szAlarmId, nRecordCount, nTimeout);
    });
}

int32_t ORVEX_QueryRecordDaysofTheMonth(int32_t nPDLLHandle, const char* cameraId,
                                        orvex_recsource_type_e source, orvex_record_type_e recordType,
                                        uint64_t Date, char* days, int32_t* LengthofDays, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, cameraId && days && LengthofDays, [&](CPDLLOrvex& sdk) {
        return sdk.QueryRecordDaysofTheMonth(cameraId, source, recordType, Date, days, *LengthofDays,
                                             nTimeout);
    });
}

int32_t ORVEX_GetRecordInfo(int32_t nPDLLHandle, Record_Info_t* pRecords)
{
    return WithInstance(nPDLLHandle, pRecords, [&](CPDLLOrvex& sdk) { return sdk.GetRecordInfo(*pRecords); });
}

int32_t ORVEX_QueryRecordByFileId(int32_t nPDLLHandle, const char* szFileId, char* szCameraId,
                                  uint64_t& begTime, uint64_t& endTime, char* szFilePath, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, szFileId && szCameraId && szFilePath, [&](CPDLLOrvex& sdk) {
        return sdk.QueryRecordByFileId(szFileId, szCameraId, begTime, endTime, szFilePath, nTimeout);
    });
}

int32_t ORVEX_OperatorTagInfo(int32_t nPDLLHandle, Tag_Info_t* pTagInfo, orvex_operator_type_e operation,
                              int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pTagInfo,
                        [&](CPDLLOrvex& sdk) { return sdk.OperatorTagInfo(*pTagInfo, operation, nTimeout); });
}

int32_t ORVEX_QueryRecordLock(int32_t nPDLLHandle, Record_Lock_Query_Info_t* pQueryInfo, int32_t* pInfoLen,
                              int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pQueryInfo && pInfoLen, [&](CPDLLOrvex& sdk) {
        return sdk.QueryRecordLock(*pQueryInfo, *pInfoLen, nTimeout);
    });
}

int32_t ORVEX_GetRecordLockInfo(int32_t nPDLLHandle, char* pRecordLockInfo, int32_t nInfoLen)
{
    return WithInstance(nPDLLHandle, pRecordLockInfo && nInfoLen >= 0,
                        [&](CPDLLOrvex& sdk) { return sdk.GetRecordLockInfo(pRecordLockInfo, nInfoLen); });
}

int32_t ORVEX_RecordLockOperation(int32_t nPDLLHandle, Record_Lock_Operation_Info_t* pOperationInfo,
                                  int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pOperationInfo,
                        [&](CPDLLOrvex& sdk) { return sdk.RecordLockOperation(*pOperationInfo, nTimeout); });
}
