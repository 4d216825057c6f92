#include "Api/Guard.h"

#include <algorithm>

namespace {

bool IsArea(const Area_Info_t* pArea)
{
    if (!pArea || !IsArray(pArea->arryAreaPoints, pArea->nAreaPointsCount))
        return false;
    const auto& days = pArea->stuAlarmTime.areatimeWeekdays;
    return std::all_of(std::begin(days), std::end(days), [](const Area_Time_Weekdays_t& day) {
        return IsArray(day.arryAlarmtimePeriod, day.nAlarmtimePeriodCount);
    });
}

} // namespace

int32_t ORVEX_AskForAreaInfo(int32_t nPDLLHandle, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, [&](CPDLLOrvex& sdk) { return sdk.QueryForAreaInfo(nTimeout); });
}

int32_t ORVEX_QueryDevAreaRelationLen(int32_t nPDLLHandle, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, [&](CPDLLOrvex& sdk) { return sdk.QueryDeviceAreaRelation(nTimeout); });
}

int32_t ORVEX_UploadRelationChange(int32_t nPDLLHandle, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, [&](CPDLLOrvex& sdk) { return sdk.UploadRelationChange(nTimeout); });
}

int32_t ORVEX_AddAreaInfo(int32_t nPDLLHandle, Area_Info_t* pAreaInfo, char arryDevId[][64],
                          int32_t nDevIdCount, char* szAreaId, int32_t nAreaIdLen, int32_t nTimeout)
{
    const bool bValid = IsArea(pAreaInfo) && IsArray(arryDevId, nDevIdCount) && szAreaId && nAreaIdLen >= 0;
    return WithInstance(nPDLLHandle, bValid, [&](CPDLLOrvex& sdk) {
        return sdk.AddAreaInfo(*pAreaInfo, arryDevId, nDevIdCount, szAreaId, nAreaIdLen, nTimeout);
    });
}

int32_t ORVEX_ModAreaInfo(int32_t nPDLLHandle, const char* szAreaId, Area_Info_t* pAreaInfo, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, szAreaId && IsArea(pAreaInfo),
                        [&](CPDLLOrvex& sdk) { return sdk.ModAreaInfo(szAreaId, *pAreaInfo, nTimeout); });
}

int32_t ORVEX_DelAreaInfo(int32_t nPDLLHandle, const char* szAreaId, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, szAreaId,
                        [&](CPDLLOrvex& sdk) { return sdk.DelAreaInfo(szAreaId, nTimeout); });
}

int32_t ORVEX_AddAreaInDev(int32_t nPDLLHandle, const char* szDevId, const char* szAreaId, int32_t nAreaType,
                           int32_t /*nTimeout*/)
{
    return WithInstance(nPDLLHandle, szDevId && szAreaId,
                        [&](CPDLLOrvex& sdk) { return sdk.AddAreaInDev(szDevId, szAreaId, nAreaType); });
}

int32_t ORVEX_DelAreaInDev(int32_t nPDLLHandle, const char* szDevId, const char* szAreaId,
                           int32_t /*nTimeout*/)
{
    return WithInstance(nPDLLHandle, szDevId && szAreaId,
                        [&](CPDLLOrvex& sdk) { return sdk.DelAreaInDev(szDevId, szAreaId); });
}

int32_t ORVEX_StartPlatformReocrd(int32_t nPDLLHandle, const char* szCameraId,
                                  orvex_encdev_stream_e streamType, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, szCameraId, [&](CPDLLOrvex& sdk) {
        return sdk.StartPlatformRecord(szCameraId, streamType, nTimeout);
    });
}

int32_t ORVEX_StopPlatformReocrd(int32_t nPDLLHandle, const char* szCameraId, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, szCameraId,
                        [&](CPDLLOrvex& sdk) { return sdk.StopPlatformRecord(szCameraId, nTimeout); });
}

int32_t ORVEX_StartRecordWithTimeRet(int32_t nPDLLHandle, const char* szCameraId, int64_t& startTime,
                                     orvex_stream_type_e streamType, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, szCameraId, [&](CPDLLOrvex& sdk) {
        return sdk.StartRecordWithTimeRet(szCameraId, startTime, streamType, nTimeout);
    });
}

int32_t ORVEX_StopRecordWithTimeRet(int32_t nPDLLHandle, const char* szCameraId, int64_t& stopTime,
                                    int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, szCameraId, [&](CPDLLOrvex& sdk) {
        return sdk.StopRecordWithTimeRet(szCameraId, stopTime, nTimeout);
    });
}

int32_t ORVEX_StartDeviceRecord(int32_t nPDLLHandle, const char* /*szDevId*/, const char* /*szSN*/,
                                int32_t /*nTimeout*/)
{
    return WithInstance(nPDLLHandle, [](CPDLLOrvex&) { return CPDLLOrvex::StartDeviceRecord(); });
}

int32_t ORVEX_StopDeviceRecord(int32_t nPDLLHandle, const char* /*szDevId*/, const char* /*szSN*/,
                               int32_t /*nTimeout*/)
{
    return WithInstance(nPDLLHandle, [](CPDLLOrvex&) { return CPDLLOrvex::StopDeviceRecord(); });
}

int32_t ORVEX_RemoteDeviceSnap(int32_t nPDLLHandle, const char* szCameraId, const char* szLocalPath)
{
    return WithInstance(nPDLLHandle, szCameraId && szLocalPath,
                        [&](CPDLLOrvex& sdk) { return sdk.RemoteDeviceSnap(szCameraId, szLocalPath); });
}

int32_t ORVEX_ClearDevAlarm(int32_t nPDLLHandle, const char* szCameraId, int32_t nAlarmType, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, szCameraId,
                        [&](CPDLLOrvex& sdk) { return sdk.ClearDevAlarm(szCameraId, nAlarmType, nTimeout); });
}

int32_t ORVEX_SendSMSInfo(int32_t nPDLLHandle, Send_SMS_Info_t* pOpeInfo, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pOpeInfo,
                        [&](CPDLLOrvex& sdk) { return sdk.SendSMSInfoToDev(*pOpeInfo, nTimeout); });
}

int32_t ORVEX_SendOSDInfo(int32_t nPDLLHandle, Send_OSDInfo_t* pOpeInfo, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pOpeInfo,
                        [&](CPDLLOrvex& sdk) { return sdk.SendOSDInfoToDev(*pOpeInfo, nTimeout); });
}

int32_t ORVEX_SearchHistoryOSDInfo(int32_t nPDLLHandle, Search_History_OSDInfo_t* pOpeInfo, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pOpeInfo,
                        [&](CPDLLOrvex& sdk) { return sdk.SearchOSDInfo(*pOpeInfo, nTimeout); });
}

int32_t ORVEX_OperateOSDTemplatInfo(int32_t nPDLLHandle, Ope_OSD_Templat_Info_t* pOpeInfo, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, pOpeInfo,
                        [&](CPDLLOrvex& sdk) { return sdk.OperateOSDTemplatInfo(*pOpeInfo, nTimeout); });
}

int32_t ORVEX_GetOSDTemplatInfo(int32_t nPDLLHandle, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, [&](CPDLLOrvex& sdk) { return sdk.GetOSDTemplatInfo(nTimeout); });
}

int32_t ORVEX_OpenIntrusionDetection(int32_t nPDLLHandle, const char* CameraID, bool bFlag, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, CameraID, [&](CPDLLOrvex& sdk) {
        return sdk.OpenIntrusionDetection(CameraID, bFlag, nTimeout);
    });
}

int32_t ORVEX_AskForLastGpsStatus(int32_t nPDLLHandle, char* LastGpsIStatus, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, LastGpsIStatus,
                        [&](CPDLLOrvex& sdk) { return sdk.GetLastGpsStatus(LastGpsIStatus, nTimeout); });
}

int32_t ORVEX_AskForLastGpsStatusXMLStrCount(int32_t nPDLLHandle, int* nCount, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, nCount,
                        [&](CPDLLOrvex& sdk) { return sdk.GetLastGpsStatusXMLStrCount(*nCount, nTimeout); });
}

int32_t ORVEX_AskForLastGpsStatusXMLStr(int32_t nPDLLHandle, char* LastGpsIStatus, int nCount)
{
    return WithInstance(nPDLLHandle,
                        [&](CPDLLOrvex& sdk) { return sdk.GetLastGpsStatusXMLStr(LastGpsIStatus, nCount); });
}

int32_t ORVEX_GetLastStationsInfo(int32_t nPDLLHandle, int LineId, char* szJsonLastStationInfo,
                                  int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, szJsonLastStationInfo, [&](CPDLLOrvex& sdk) {
        return sdk.GetLastStationsInfo(LineId, szJsonLastStationInfo, nTimeout);
    });
}

int32_t ORVEX_GetOwnLineInfo(int32_t nPDLLHandle, char* szJsonLineInfo, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, szJsonLineInfo,
                        [&](CPDLLOrvex& sdk) { return sdk.GetOwnLineInfo(szJsonLineInfo, nTimeout); });
}

int32_t ORVEX_GetBusScheduleInfo(int32_t nPDLLHandle, int64_t BeginTime, int64_t EndTime, int* InListLineId,
                                 int LineNum, char* szJsonBusSchedule, int32_t nTimeout)
{
    return WithInstance(
        nPDLLHandle, IsArray(InListLineId, LineNum) && szJsonBusSchedule, [&](CPDLLOrvex& sdk) {
            return sdk.GetBusScheduleInfo(BeginTime, EndTime, {InListLineId, InListLineId + LineNum},
                                          szJsonBusSchedule, nTimeout);
        });
}

int32_t ORVEX_GetCameraIDbyStopSectionandWay(int32_t nPDLLHandle, const char* StopSection,
                                             const char* StopWay, char* CameraID, int32_t nTimeout)
{
    return WithInstance(nPDLLHandle, StopSection && StopWay && CameraID, [&](CPDLLOrvex& sdk) {
        return sdk.GetDeviceIDbyStopSectionandWay(StopSection, StopWay, CameraID, nTimeout);
    });
}

int32_t ORVEX_SetDispitchInfoCallback(int32_t nPDLLHandle, fORVEXDispitchInfoCallback fun, void* pUser)
{
    return SetCallback(nPDLLHandle, &CallbackRegistry::SetDispitchInfoCallback, fun, pUser);
}

int32_t ORVEX_SetBusScheduleStateChangeCallback(int32_t nPDLLHandle, fORVEXBusScheduleStateChangeCallback fun,
                                                void* pUser)
{
    return SetCallback(nPDLLHandle, &CallbackRegistry::SetBusScheduleStateCallback, fun, pUser);
}

int32_t ORVEX_SetBusScheduleChangeCallback(int32_t nPDLLHandle, fORVEXBusScheduleChangeCallback fun,
                                           void* pUser)
{
    return SetCallback(nPDLLHandle, &CallbackRegistry::SetBusScheduleInfoCallback, fun, pUser);
}

int32_t ORVEX_SetORVEXRemoteDeviceSnapCallback(int32_t nPDLLHandle, fORVEXRemoteDeviceSnapCallback fun,
                                               void* pUser)
{
    return SetCallback(nPDLLHandle, &CallbackRegistry::SetRemoteDeviceSnapCallback, fun, pUser);
}

int32_t ORVEX_SetORVEX3GFlowInfoCallback(int32_t nPDLLHandle, fORVEX3GFlowInfoCallback fun, void* pUser)
{
    return SetCallback(nPDLLHandle, &CallbackRegistry::SetORVEX3GFloswInfoCallback, fun, pUser);
}

int32_t ORVEX_SetORVEXIssueCallback(int32_t nPDLLHandle, fORVEXIssueCallback fun, void* pUser)
{
    return SetCallback(nPDLLHandle, &CallbackRegistry::SetORVEXIssueCallback, fun, pUser);
}
