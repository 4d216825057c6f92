#include "Instance/PDLLOrvex.h"

#include "Common/Json.h"
#include "Common/Text.h"
#include "DataMgr/CommonFun.h"

#include <Calyx/ExtraM.h>
#include <Calyx/General.h>

namespace {

constexpr int kMaxHistoryOsdEntries = 500;

OrvexToolKit::tagAreatimeWeekdays PlatformDay(const Area_Time_Weekdays_t& source)
{
    OrvexToolKit::tagAreatimeWeekdays day;
    day.days = source.days;
    for (int i = 0; i < source.nAlarmtimePeriodCount; ++i) {
        const Area_Time_Period_t& period = source.arryAlarmtimePeriod[i];
        day.vecAlarmtime_Period.push_back({TextOf(period.szBeginTime), TextOf(period.szEndTime)});
    }
    return day;
}

OrvexToolKit::tagAreaInfo PlatformArea(const char* szAreaId, const Area_Info_t& source)
{
    OrvexToolKit::tagAreaInfo area;
    CopyText(area.strAreaId, szAreaId);
    area.nAreaType = source.nAreaType;
    CopyText(area.strAreaAttr, source.strAreaAttr);
    CopyText(area.strAreaName, source.strAreaName);
    area.nSpeedLimit = source.nSpeedLimit;
    area.nNumMax = source.nNumMax;
    for (int i = 0; i < source.nAreaPointsCount; ++i)
        area.vecAreaPoint.push_back(
            {source.arryAreaPoints[i].dwLongitude, source.arryAreaPoints[i].dwLatidude});

    const auto& days = source.stuAlarmTime.areatimeWeekdays;
    area.stuAlarmTime.enable = source.stuAlarmTime.enable;
    std::transform(std::begin(days), std::end(days), area.stuAlarmTime.areatimeWeekdays, PlatformDay);
    return area;
}

/// Sends a request whose answer is matched by the id inside it, a fresh sequence, and waits on that id.
int AskById(Orvex::IORVEXGeneral& general, CPDLLMessageQueue& store, Orvex::orvex_mdl_type_e server,
            const char* szMethod, int nId, const Json::Value& params, int nTimeout)
{
    Json::Value request;
    request["method"] = szMethod;
    request["id"] = nId;
    request["params"] = params;

    store.AddRequestById(nId, json::WriteCompact(params));
    const auto reservation = store.CreateEventBySequence(nId);
    const bool bSent = general.GeneralJsonTransport(request, server, Orvex::GENERALJSON_TRAN_REQUEST) >= 0;
    const int nRet = bSent ? store.WaitTimeOut(nTimeout, reservation) : ORVEX_CORE_ERROR_SYNCFUN_ERROR;
    store.DeleteRequestById(nId);
    return nRet;
}

} // namespace

// Map areas

int CPDLLOrvex::QueryForAreaInfo(int nTimeout)
{
    return Await(m_pSDKExtraM->AskForAreaInfo(), nTimeout);
}

int CPDLLOrvex::QueryDeviceAreaRelation(int nTimeout)
{
    return Await(m_pSDKExtraM->AskForDevAreaRelation(), nTimeout);
}

int CPDLLOrvex::UploadRelationChange(int nTimeout)
{
    return Await(m_pSDKExtraM->UploadRelationChange(), nTimeout);
}

int CPDLLOrvex::AddAreaInfo(const Area_Info_t& area, const char arryDevId[][64], int nDevIdCount,
                            char* szAreaId, int nAreaIdLen, int nTimeout)
{
    std::vector<std::string> deviceIds(nDevIdCount);
    for (int i = 0; i < nDevIdCount; ++i)
        deviceIds[i] = ViewOf(arryDevId[i]);
    return Await(m_pSDKExtraM->AddAreaInfo(PlatformArea("", area), deviceIds.data(), nDevIdCount), nTimeout,
                 [&](int nSeq) { CopyText(szAreaId, nAreaIdLen, m_pMessageQueue->TakeAreaId(nSeq)); });
}

int CPDLLOrvex::ModAreaInfo(const char* szAreaId, const Area_Info_t& area, int nTimeout)
{
    return Await(m_pSDKExtraM->ModAreaInfo(szAreaId, PlatformArea(szAreaId, area)), nTimeout);
}

int CPDLLOrvex::DelAreaInfo(const char* szAreaId, int nTimeout)
{
    return Await(m_pSDKExtraM->DelAreaInfo(szAreaId), nTimeout);
}

int CPDLLOrvex::AddAreaInDev(const char* szDevId, const char* szAreaId, int nAreaType)
{
    return Sent(m_pSDKExtraM->AddAreaInDev(szDevId, szAreaId, nAreaType));
}

int CPDLLOrvex::DelAreaInDev(const char* szDevId, const char* szAreaId)
{
    return Sent(m_pSDKExtraM->DelAreaInDev(szDevId, szAreaId));
}

// Recording

int CPDLLOrvex::AwaitRecordTime(int nSeq, int64_t& nTime, int nTimeout)
{
    const int nRet = Await(nSeq, nTimeout);
    if (nSeq >= 0)
        nTime = m_pMessageQueue->TakeRecordOperateTime(nSeq);
    return nRet;
}

int CPDLLOrvex::StartRecordWithTimeRet(const char* szCameraId, int64_t& startTime, int nStream, int nTimeout)
{
    return AwaitRecordTime(m_pSDKExtraM->StartRecord(szCameraId, nStream), startTime, nTimeout);
}

int CPDLLOrvex::StopRecordWithTimeRet(const char* szCameraId, int64_t& stopTime, int nTimeout)
{
    return AwaitRecordTime(m_pSDKExtraM->StopRecord(szCameraId, ORVEX_CORE_STREAM_MAIN), stopTime, nTimeout);
}

int CPDLLOrvex::StartPlatformRecord(const char* szCameraId, orvex_encdev_stream_e streamType, int nTimeout)
{
    int64_t nUnusedTime = 0;
    return StartRecordWithTimeRet(szCameraId, nUnusedTime, streamType, nTimeout);
}

int CPDLLOrvex::StopPlatformRecord(const char* szCameraId, int nTimeout)
{
    int64_t nUnusedTime = 0;
    return StopRecordWithTimeRet(szCameraId, nUnusedTime, nTimeout);
}

// Commands and texts for devices

int CPDLLOrvex::RemoteDeviceSnap(const char* szCameraId, const char* szLocalPath)
{
    return Sent(m_pSDKExtraM->RemoteDeviceSnap(szCameraId, szLocalPath));
}

int CPDLLOrvex::ClearDevAlarm(const std::string& cameraId, int nAlarmType, int nTimeout)
{
    std::string deviceId;
    const int nChannelNo = GetChnlNoByChnlId(cameraId);
    if (GetDevIdByChnlId(cameraId, deviceId) != 0 || nChannelNo < 0)
        return ORVEX_CORE_ERROR_INVALID_PARAM;
    return Await(m_pSDKExtraM->ClearDevAlarm(deviceId, nChannelNo, nAlarmType), nTimeout);
}

int CPDLLOrvex::SendSMSInfoToDev(const Send_SMS_Info_t& sms, int nTimeout)
{
    return Await(m_pSDKExtraM->SetDeviceSMSInfo(sms.nUserId, TextOf(sms.szDevId), TextOf(sms.szDevName),
                                                TextOf(sms.szMessage), TextOf(sms.szSMSNo), sms.nTime),
                 nTimeout);
}

int CPDLLOrvex::SendOSDInfoToDev(const Send_OSDInfo_t& osd, int nTimeout)
{
    const std::string deviceId = TextOf(osd.szDevId);
    const std::string message = TextOf(osd.szMessage);
    m_pSDKExtraM->SetDeviceOsdInfo(deviceId, message); // only the second request decides the result
    return Await(m_pSDKExtraM->SetDeviceCfgInfo(deviceId, message), nTimeout);
}

int CPDLLOrvex::SearchOSDInfo(const Search_History_OSDInfo_t& search, int nTimeout)
{
    return Await(m_pSDKExtraM->GetHistoryOSDInfo(search.nBeginTime, search.nEndTime, search.nMsgType,
                                                 TextOf(search.szDevId), kMaxHistoryOsdEntries),
                 nTimeout);
}

int CPDLLOrvex::OperateOSDTemplatInfo(const Ope_OSD_Templat_Info_t& info, int nTimeout)
{
    return Await(m_pSDKExtraM->OperateOSDTemplet(info.nTemplateId, info.nOpeType, info.nMsgType,
                                                 TextOf(info.szMessage), TextOf(info.szName),
                                                 TextOf(info.szMemo)),
                 nTimeout);
}

int CPDLLOrvex::GetOSDTemplatInfo(int nTimeout)
{
    return Await(m_pSDKExtraM->GetOSDTemplatInfo(), nTimeout);
}

int CPDLLOrvex::OpenIntrusionDetection(const std::string& cameraId, bool bFlag, int nTimeout)
{
    const size_t nDollar = cameraId.find('$');
    if (nDollar == std::string::npos)
        return ORVEX_RET_UNKNOW_CHANNEL;

    Json::Value params;
    params["DevID"] = cameraId.substr(0, nDollar);
    params["Channel"] = GetChnlNoByChnlId(cameraId);
    params["bEnable"] = bFlag ? "true" : "false"; // the server wants a text
    return AskById(*m_pSDKGeneral, *m_pMessageQueue, Orvex::ORVEX_MDL_DMS, kIntrusionMethod,
                   m_pSDKGeneral->MakeSequence(), params, nTimeout);
}

// Vehicles and bus lines

int CPDLLOrvex::GetLastGpsStatus(char* szStatus, int nTimeout)
{
    return Await(m_pSDKExtraM->AskForLastGpsStatus(), nTimeout,
                 [&](int nSeq) { return m_pMessageQueue->GetLastGpsStatus(nSeq, szStatus); });
}

int CPDLLOrvex::GetLastGpsStatusXMLStrCount(int& nCount, int nTimeout)
{
    return ForgetOnFailure(
        Await(m_pSDKExtraM->AskForLastGpsStatus(), nTimeout,
              [&](int nSeq) { nCount = m_pMessageQueue->GetLastGpsStatusXMLStrCount(nSeq); }),
        [&] { m_pMessageQueue->ForgetLastGpsStatus(); });
}

int CPDLLOrvex::GetLastGpsStatusXMLStr(char* szStatus, int nCount)
{
    if (!szStatus) {
        TEVO_LOG_ERROR("[ORVEX_CORE] LastGpsIStatus = NULL");
        return ORVEX_CORE_ERROR_INVALID_PARAM;
    }
    TEVO_LOG_INFO("[ORVEX_CORE]CPDLLOrvex::GetLastGpsStatusXMLStr() nCount = %d", nCount);
    return m_pMessageQueue->GetLastGpsStatusXMLStr(szStatus, nCount);
}

int CPDLLOrvex::GetLastStationsInfo(int nLineId, char* szJson, int nTimeout)
{
    return AwaitJson(m_pSDKExtraM->GetLastStationsInfo(nLineId), szJson, nTimeout);
}

int CPDLLOrvex::GetOwnLineInfo(char* szJson, int nTimeout)
{
    return AwaitJson(m_pSDKExtraM->GetOwnLineInfo(), szJson, nTimeout);
}

int CPDLLOrvex::GetBusScheduleInfo(int64_t nBeginTime, int64_t nEndTime, const std::vector<int>& lineIds,
                                   char* szJson, int nTimeout)
{
    return AwaitJson(m_pSDKExtraM->GetBusScheduleInfo(nBeginTime, nEndTime, lineIds), szJson, nTimeout);
}

int CPDLLOrvex::GetDeviceIDbyStopSectionandWay(const char* szSection, const char* szWay, char* szCameraId,
                                               int nTimeout)
{
    Json::Value params;
    params["StopSection"] = szSection;
    params["StopWay"] = szWay;
    const int nId = m_pSDKGeneral->MakeSequence();
    const int nRet = AskById(*m_pSDKGeneral, *m_pMessageQueue, Orvex::ORVEX_MDL_CMS, kFindCameraMethod, nId,
                             params, nTimeout);

    const std::optional<std::string> cameraId = m_pMessageQueue->TakeCameraIDbySeq(nId);
    if (nRet != ORVEX_RET_SUCCESS)
        return nRet;
    if (!cameraId)
        return ORVEX_CORE_ERROR_INVALID_SEQ;
    CopyText(szCameraId, kIdBufferSize, *cameraId);
    return ORVEX_RET_SUCCESS;
}
