#include "Api/Guard.h"

int32_t ORVEX_OperateFaceLib(int32_t nPDLLHandle, const char* szCameraId, long requestFlag,
                             uint32_t operateType, const char* data, uint32_t len, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, szCameraId && IsArray(data, len), [&](CPDLLOrvex& sdk) {
        return sdk.OperateFaceLib(szCameraId, requestFlag, operateType, {data, len}, nTimeout);
    });
}

int32_t ORVEX_QueryFaceCount(int32_t nPDLLHandle, const char* szCameraId, long requestFlag, const char* data,
                             uint32_t len, int32_t* count, uint32_t* querySession, int32_t nTimeout)
{
    const bool bValid = szCameraId && IsArray(data, len) && count && querySession;
    return WithInstance(nPDLLHandle, bValid, [&](CPDLLOrvex& sdk) {
        return sdk.QueryFaceCount(szCameraId, requestFlag, {data, len}, *count, *querySession, nTimeout);
    });
}

int32_t ORVEX_QueryFaceDataLength(int32_t nPDLLHandle, const char* szCameraId, uint32_t nQuerySession,
                                  uint32_t nStartIndex, uint32_t nQueryNum, uint32_t* dataLength,
                                  int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, szCameraId && dataLength, [&](CPDLLOrvex& sdk) {
        return sdk.QueryFaceDataLength(szCameraId, nQuerySession, nStartIndex, nQueryNum, *dataLength,
                                       nTimeout);
    });
}

int32_t ORVEX_QueryFaceData(int32_t nPDLLHandle, const char* /*szCameraId*/, uint32_t /*nQuerySession*/,
                            uint32_t /*nStartIndex*/, uint32_t /*nQueryNum*/, char* personData,
                            uint32_t dataLength, char* szPicServerIp, int32_t /*nTimeout*/)
{
    return WithInstance(nPDLLHandle, personData && szPicServerIp, [&](CPDLLOrvex& sdk) {
        return sdk.QueryFaceData(personData, dataLength, szPicServerIp);
    });
}

int32_t ORVEX_StopFaceQuery(int32_t nPDLLHandle, const char* szCameraId, uint32_t nQuerySession,
                            int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, szCameraId != nullptr, [&](CPDLLOrvex& sdk) {
        return sdk.StopFaceQuery(szCameraId, nQuerySession, nTimeout);
    });
}

int32_t ORVEX_QueryIvsfAlarmCount(int32_t nPDLLHandle, const char* szCameraId, long requestFlag,
                                  int64_t nStartTime, int64_t nEndTime, const char* szAddress,
                                  uint32_t nAlarmType, int* count, uint32_t* querySession, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, szCameraId && szAddress && count && querySession, [&](CPDLLOrvex& sdk) {
        return sdk.QueryIvsfAlarmCount(szCameraId, requestFlag, nStartTime, nEndTime, szAddress, nAlarmType,
                                       *count, *querySession, nTimeout);
    });
}

int32_t ORVEX_QueryIvsfAlarmDataLength(int32_t nPDLLHandle, const char* szCameraId, uint32_t nQuerySession,
                                       uint32_t nStartIndex, uint32_t nQueryNum, uint32_t* dataLength,
                                       int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, szCameraId && dataLength, [&](CPDLLOrvex& sdk) {
        return sdk.QueryIvsfAlarmDataLength(szCameraId, nQuerySession, nStartIndex, nQueryNum, *dataLength,
                                            nTimeout);
    });
}

int32_t ORVEX_QueryIvsfAlarmData(int32_t nPDLLHandle, const char* /*szCameraId*/, uint32_t /*nQuerySession*/,
                                 uint32_t /*nStartIndex*/, uint32_t /*nQueryNum*/, char* personData,
                                 uint32_t dataLength, int32_t /*nTimeout*/)
{
    return WithInstance(nPDLLHandle, personData != nullptr,
                        [&](CPDLLOrvex& sdk) { return sdk.QueryIvsfAlarmData(personData, dataLength); });
}

int32_t ORVEX_StopIvsfAlarmQuery(int32_t nPDLLHandle, const char* szCameraId, uint32_t nQuerySession,
                                 int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, szCameraId != nullptr, [&](CPDLLOrvex& sdk) {
        return sdk.StopIvsfAlarmQuery(szCameraId, nQuerySession, nTimeout);
    });
}

int32_t ORVEX_ExtractFacePicDataLength(int32_t nPDLLHandle, const char* szCameraId, long requestFlag,
                                       char* picData, uint32_t nFileLength, uint32_t nPicWidth,
                                       uint32_t nPicHeight, long* faceDataLength, int32_t nTimeout)
{
    const bool bValid = szCameraId && IsArray(picData, nFileLength) && faceDataLength;
    return WithInstance(nPDLLHandle, bValid, [&](CPDLLOrvex& sdk) {
        return sdk.ExtractFacePicDataLength(szCameraId, requestFlag, {picData, nFileLength}, nPicWidth,
                                            nPicHeight, *faceDataLength, nTimeout);
    });
}

int32_t ORVEX_ExtractFacePicData(int32_t nPDLLHandle, const char* /*szCameraId*/, long /*requestFlag*/,
                                 char* /*picData*/, uint32_t /*nFileLength*/, uint32_t /*nPicWidth*/,
                                 uint32_t /*nPicHeight*/, char* faceData, long faceDataLength,
                                 int32_t /*nTimeout*/)
{
    return WithInstance(nPDLLHandle, faceData && faceDataLength >= 0,
                        [&](CPDLLOrvex& sdk) { return sdk.ExtractFacePicData(faceData, faceDataLength); });
}

int32_t ORVEX_GetIvsfAlarmPicLength(int32_t nPDLLHandle, const char* szCameraId, long requestFlag,
                                    const char* data, uint32_t len, long* picFullDataLength, int32_t nTimeout)
{
    const bool bValid = szCameraId && IsArray(data, len) && picFullDataLength;
    return WithInstance(nPDLLHandle, bValid, [&](CPDLLOrvex& sdk) {
        return sdk.GetIvsfAlarmPicLength(szCameraId, requestFlag, {data, len}, *picFullDataLength, nTimeout);
    });
}

int32_t ORVEX_GetIvsfAlarmPic(int32_t nPDLLHandle, const char* /*szCameraId*/, long /*requestFlag*/,
                              const char* /*data*/, uint32_t /*len*/, char* picFullData,
                              long picFullDataLength, int32_t /*nTimeout*/)
{
    return WithInstance(nPDLLHandle, picFullData && picFullDataLength >= 0,
                        [&](CPDLLOrvex& sdk) { return sdk.GetIvsfAlarmPic(picFullData, picFullDataLength); });
}
