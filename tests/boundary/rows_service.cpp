#include "boundary/Table.h"

namespace {

void AreaRows(const Caller& call)
{
    Area_Point_t corners[3] = {{0, 0}, {1, 0}, {0, 1}};
    Area_Time_Period_t period{"08:00:00", "09:00:00"};
    auto area = With(&Area_Info_t::strAreaName, "Yard");
    area.arryAreaPoints = corners;
    area.nAreaPointsCount = 3;
    Area_Time_Weekdays_t& lastDay = area.stuAlarmTime.areatimeWeekdays[6];
    lastDay = {6, &period, 1};
    const Caller withArea = call.Using(area.arryAreaPoints).Using(lastDay.arryAlarmtimePeriod);

    char devices[1][64] = {"1000001"};
    char szAreaId[64] = "";
    call(ORVEX_AskForAreaInfo, kPatience);
    call(ORVEX_QueryDevAreaRelationLen, kPatience);
    withArea(ORVEX_AddAreaInfo, &area, devices, 1, szAreaId, sizeof szAreaId, kPatience);
    withArea(ORVEX_ModAreaInfo, szAreaId, &area, kPatience);
    call(ORVEX_AddAreaInDev, kRecorder, szAreaId, AREATYPE_SPEEDLIMIT, kPatience);
    call(ORVEX_DelAreaInDev, kRecorder, szAreaId, kPatience);
    call(ORVEX_UploadRelationChange, kPatience);
    call(ORVEX_DelAreaInfo, szAreaId, kPatience);
}

void DeviceCommandRows(const Caller& call)
{
    int64_t nTime = 0;
    call(ORVEX_StartPlatformReocrd, kCamera, ORVEX_CORE_STREAM_MAIN, kPatience);
    call(ORVEX_StopPlatformReocrd, kCamera, kPatience);
    call(ORVEX_StartRecordWithTimeRet, kCamera, nTime, ORVEX_CORE_STREAMTYPE_MAIN, kPatience);
    call(ORVEX_StopRecordWithTimeRet, kCamera, nTime, kPatience);
    const Caller unsupported = call.Giving(ORVEX_CORE_ERROR_WITHOUT_INIT);
    unsupported(ORVEX_StartDeviceRecord, Optional(kRecorder), Optional("1"), kPatience);
    unsupported(ORVEX_StopDeviceRecord, Optional(kRecorder), Optional("1"), kPatience);

    auto message = With(&Send_SMS_Info_t::szDevId, kRecorder);
    auto text = With(&Send_OSDInfo_t::szDevId, kRecorder);
    auto search = With(&Search_History_OSDInfo_t::szDevId, kRecorder);
    Ope_OSD_Templat_Info_t textTemplate{};
    call(ORVEX_SetORVEXRemoteDeviceSnapCallback, kIgnore, nullptr);
    call(ORVEX_RemoteDeviceSnap, kCamera, call.site.Path("snap.jpg").c_str());
    call(ORVEX_ClearDevAlarm, kCamera, 1, kPatience);
    call(ORVEX_SendSMSInfo, &message, kPatience);
    call(ORVEX_SendOSDInfo, &text, kPatience);
    call(ORVEX_SearchHistoryOSDInfo, &search, kPatience);
    call(ORVEX_OperateOSDTemplatInfo, &textTemplate, kPatience);
    call(ORVEX_GetOSDTemplatInfo, kPatience);
    call(ORVEX_OpenIntrusionDetection, kCamera, true, kPatience);
}

void VehicleRows(const Caller& call)
{
    char szText[kRoom];
    int nLength = 0;
    int nLine = 1;
    call(ORVEX_AskForLastGpsStatus, szText, kPatience);
    call(ORVEX_AskForLastGpsStatusXMLStrCount, &nLength, kPatience);
    call(ORVEX_AskForLastGpsStatusXMLStr, szText, nLength + 1);
    call(ORVEX_GetLastStationsInfo, nLine, szText, kPatience);
    call(ORVEX_GetOwnLineInfo, szText, kPatience);
    call(ORVEX_GetBusScheduleInfo, HoursAgo(1), HoursAgo(0), &nLine, 1, szText, kPatience);
    call(ORVEX_GetCameraIDbyStopSectionandWay, "North", "1", szText, kPatience);

    call(ORVEX_SetDispitchInfoCallback, kIgnore, nullptr);
    call(ORVEX_SetBusScheduleStateChangeCallback, kIgnore, nullptr);
    call(ORVEX_SetBusScheduleChangeCallback, kIgnore, nullptr);
    call(ORVEX_SetORVEX3GFlowInfoCallback, kIgnore, nullptr);
    call(ORVEX_SetORVEXIssueCallback, kIgnore, nullptr);
}

void DoorRows(const Caller& call)
{
    SetDoorCmd_Request_t open{"1000004$7$0$0", CORE_DOOR_CMD_OPEN, 0, 0};
    char szXml[kRoom];
    GetLinkResource_Responce_t resources{szXml, 0};
    call(ORVEX_SetPecDoorStatusCallback, kIgnore, nullptr);
    call(ORVEX_SetDoorCmd, &open, kPatience);
    call(ORVEX_QueryLinkResource, &resources.nLen, kPatience);
    call.Using(resources.pXmlData)(ORVEX_GetLinkResource, &resources);
}

void PrisonRows(const Caller& call)
{
    int32_t nCount = 0;
    int32_t nSequence = 0;
    Single_Disk_Info_t diskList[kEntries];
    Device_Disk_Info_t disks{"", 0, diskList};
    call(ORVEX_GetDeviceDiskInfoCount, kRecorder, nCount, nSequence, kPatience);
    call.Using(disks.pDiskInfoList)(ORVEX_GetDeviceDiskInfo, nSequence, &disks);

    auto header = With(&DevBurnerInfoHeader_t::m_password, kSecret);
    CopyText(header.m_deviceId, kRecorder);
    TrialFormAttrName_t captions{};
    Control_Dev_Burner_Request_t start{"1000001", CORE_BURNER_CMD_START, 1, 1, 0, 0};
    Dev_Burner_CDState_Request_t burner{"1000001", 0};
    Dev_Burner_CDState_Reponse_t state{};
    call(ORVEX_SetDevBurnerHeader, &header, &captions, kPatience);
    call(ORVEX_ControlDevBurner, &start, kPatience);
    call(ORVEX_GetDevBurnerCDState, &burner, &state, kPatience);
}

void CountingRows(const Caller& call)
{
    uint32_t nQuery = 0;
    uint32_t nTotal = 0;
    Person_Count_Info_t periods[kEntries];
    Get_People_Count_t unused{};
    call(ORVEX_QueryPersonCount, kCamera, nQuery, nTotal, HoursAgo(4), HoursAgo(0), 1, kPatience);
    call(ORVEX_QueryPersonCountBypage, kCamera, nQuery, 0, kEntries, periods, kPatience);
    call(ORVEX_StopQueryPersonCount, kCamera, nQuery, kPatience);
    call(ORVEX_GetPeopleCount, &unused, kPatience);
}

void FaceRows(const Caller& call)
{
    char data[] = "face";
    constexpr uint32_t kDataLength = sizeof data;
    char block[kRoom];
    char szServer[48];
    int32_t nCount = 0;
    uint32_t nQuery = 0;
    uint32_t nLength = 0;
    long lLength = 0;

    // Each length call is followed by its data call, which uses neither the camera nor the data.
    call(ORVEX_OperateFaceLib, kCamera, 0, 1, data, kDataLength, kPatience);
    call(ORVEX_QueryFaceCount, kCamera, 0, data, kDataLength, &nCount, &nQuery, kPatience);
    call(ORVEX_QueryFaceDataLength, kCamera, nQuery, 0, 1, &nLength, kPatience);
    call(ORVEX_QueryFaceData, nullptr, nQuery, 0, 1, block, nLength, szServer, kPatience);
    call(ORVEX_StopFaceQuery, kCamera, nQuery, kPatience);

    call(ORVEX_QueryIvsfAlarmCount, kCamera, 0, 0, HoursAgo(0), "Lobby", 0, &nCount, &nQuery, kPatience);
    call(ORVEX_QueryIvsfAlarmDataLength, kCamera, nQuery, 0, 1, &nLength, kPatience);
    call(ORVEX_QueryIvsfAlarmData, nullptr, nQuery, 0, 1, block, nLength, kPatience);
    call(ORVEX_StopIvsfAlarmQuery, kCamera, nQuery, kPatience);

    call(ORVEX_ExtractFacePicDataLength, kCamera, 0, data, kDataLength, 2, 2, &lLength, kPatience);
    call(ORVEX_ExtractFacePicData, nullptr, 0, nullptr, kDataLength, 2, 2, block, lLength, kPatience);
    call(ORVEX_GetIvsfAlarmPicLength, kCamera, 0, data, kDataLength, &lLength, kPatience);
    call(ORVEX_GetIvsfAlarmPic, nullptr, 0, nullptr, kDataLength, block, lLength, kPatience);
}

} // namespace

Sections ServiceSections()
{
    return {{"area", AreaRows},       {"deviceCommand", DeviceCommandRows},
            {"vehicle", VehicleRows}, {"door", DoorRows},
            {"prison", PrisonRows},   {"counting", CountingRows},
            {"face", FaceRows}};
}
