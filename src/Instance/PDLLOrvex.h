#pragma once

#include "Common/Cancellation.h"
#include "Common/ClosesUnderWay.h"
#include "Instance/AsyncRunner.h"
#include "Instance/PictureMonitors.h"
#include "Instance/TalkMedia.h"
#include "Intake/Intake.h"
#include "MessageStore/PDLLMessageQueue.h"
#include "Playback/PlaybackContext.h"
#include "RealStream/SessionList.h"

#include <Calyx/AlarmScheme.h>
#include <Calyx/Entity.h>
#include <Calyx/Session.h>
#include <Calyx/TvWall.h>
#include <orvex/ORVEX_Core_Define.h>
#include <orvex/ORVEX_Core_Error.h>
#include <tevo/DMutex.h>
#include <tevo/TimedMutex.h>

#include <functional>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

class CPlayback;
class CQZCheckAuth;
class CRealStream;

/// One SDK instance: the front behind the exported functions, which have checked the pointers that they pass
/// on. Each feature's methods are in PDLLOrvex_<feature>.cpp.
///
/// The methods are called under a lease of the handle table, or on the instance's own threads, and so only
/// between Init() and UnInit(): the modules and the stores are always there.
class CPDLLOrvex final : private IStoreOwner, private intake::IRequests
{
public:
    // Life cycle

    /// Takes the next handle of the process.
    CPDLLOrvex();
    ~CPDLLOrvex();

    /// 0, or 1005.
    int Init(Orvex::ORVEX_CreateParam_t* pParam);
    int Handle() const { return m_nPDLLHandle; }
    int SetORVEXParam(const ORVEXParam_t& param);
    static int WriteORVEXLog(const char* szText, int nType);
    /// The first step of the tear-down, while calls may still be in flight: every wait for the platform ends
    /// at once, with 1035 unless its answer has come, and so does every wait that begins afterwards.
    void CancelWaits();

    // Session

    int SetConfig(Orvex::orvex_config_deviceid_type_e type);
    int Login(const Login_Info_t& info, bool bSingle, int nTimeout);
    int AsyncLogin(const Login_Info_t& info, fAsyncLoginCallback pFun, void* pUserParam, int nTimeout);
    int PreLoginWithEncryption(LoginWithEncryption_Info_t& info, int nTimeout);
    int LoginWithEncryption(const LoginWithEncryption_Info_t& info, int nTimeout);
    int ReLogin() override;
    int Logout(int nTimeout) override;
    int ReconnectToCMS(int nTimeout);
    int GetUserID(uint32_t& nUserId);
    int GetUserLevel(uint32_t& nUserLevel);
    int GetUserInfo(ORVEX_UserInfo_t& info);
    int ChangeUserPassword(const char* szOldPsw, const char* szNewPsw, int nTimeout);
    int GetCurrentPlatformTime(long& lCurTime, int nTimeout);
    int GetUserOrgInfoLen(int& nLen, int nTimeout);
    int GetUserOrgInfo(char* szUserOrgInfo, int nLen);
    int GetLocalIp(char* szLocalIp, int nLen);
    int MakeSequence(int& nSeq);
    int CancelOperationBySeq(int nSeq);
    /// Sends the query, and then pauses, so that the platform client has the list before the caller goes
    /// on.
    int QueryServerList();
    int SetSyncTimeOpen(bool bOpen);
    int SaveOptLog(const char* cameraId, uint64_t optTime, orvex_log_optType_e optType, const char* optDesc);

    /// The callback setters of every feature.
    CallbackRegistry& Callbacks() { return *m_pMessageQueue; }
    /// Where each exported call registers before it sends anything (WaitTable::Call).
    WaitTable& Waits() { return *m_pMessageQueue; }

    // Organisation

    CGroupData* GetGroupData() override { return m_pGroupData.get(); }
    int LoadDGroupInfo(int& nGroupLen, int nTimeout, const std::string& coding,
                       orvex_getgroup_operation_e operation);
    int AsyncLoadDGroupInfo(int& nGroupSeq, fAsyncLoadDGroupInfoCallback pFun, void* pUserParam,
                            int nTimeout);
    int ClearDGroupInfo();
    int SetSaveGroupFilePath(const char* szFolder);
    int SetCompressType(orvex_get_devinfo_compress_type_e type);
    int GetDGroupStr(char* pBuffer, int nLen, std::string_view coding);
    /// With a null buffer, these two report the length.
    int GetDevicesInfo(char* pBuffer, int& nLen);
    int GetDeviceList(char* pBuffer, int& nLen);
    int GetDGroupRootInfo(Dep_Info_t& info);
    int GetDGroupCount(Get_Dep_Count_Info_t& query);
    int GetDGroupInfo(Get_Dep_Info_t& query);
    int GetDGroupInfoEx(Get_Dep_Info_Ex_t& query);
    int GetDepChannelInfo(Get_Dep_Channel_Info_t& query);
    /// Keeps the organisation as it is while the guard lives, so that a query of several calls sees one tree.
    [[nodiscard]] tevo::DMutexGuard HoldOrganisation() const;
    bool HasLogicOrg();
    int GetLogicRootDepInfo(Dep_Info_Ex_t& info);
    int GetLogicSubDepInfoByIndex(const char* szCoding, int nIndex, Dep_Info_Ex_t& info);
    int GetLogicDepNodeNum(const char* szCoding, orvex_node_type_e type, int& nCount);
    int GetLogicID(const char* szCoding, int nIndex, bool bChnl, char* szId);
    /// These three have no export, change nothing and write nothing.
    static int LoadAllCarInfo(int32_t&, int) { return ORVEX_RET_SUCCESS; }
    static int GetDGroupHandle(int) { return ORVEX_RET_SUCCESS; }
    static int GetDGroupStrLen(int&) { return ORVEX_RET_SUCCESS; }

    // Devices and channels

    int GetEncChannelCount(const char* szDeviceId, int& nCount);
    int GetChannelInfo(Get_Channel_Info_t& query);
    int GetChannelInfoEx(Get_Channel_Info_Ex_t& query);
    int GetAlarmInChannelInfo(Get_AlarmInChannel_Info_t& query);
    int GetChannelInfoById(const std::string& cameraId, Enc_Channel_Info_Ex_t& info);
    int GetChannelStatus(std::string_view cameraId, orvex_dev_status_e& nStatus);
    static int GetChnlType(const char* szChannelId, orvex_dev_unit_type_e& type);
    static int GetDevIdByChnId(const char* szChannelId, char* szDeviceId);
    int GetChnlIdBySn(const char* szSerialNumber, char* szChannelId);
    int GetChnlIDByChnlName(const char* szName, char* szChannelId);
    int GetCameraIdbyDevInfo(const char* szDevIp, int nPort, int nChnlNo, char* szChannelId,
                             orvex_dev_unit_type_e type);
    int GetGroupChannel(CamStream_Tnfo_t& info);
    int GetDeviceInfoById(std::string_view cameraId, int& nFactory);
    int GetDeviceInfoExById(const char* szDeviceId, Device_Info_Ex_t& info);
    int GetDevTypeByDevId(const char* szDeviceId, orvex_dev_type_e& type);
    int GetDeviceInfoFromService(const char* szDeviceId, Device_Info_Ex_t& info, int nTimeout);
    int QueryChnlIdBySiteCode(int nSiteCode, int nTimeout, int& nCount);
    int GetChnlIdBySiteCode(int nSiteCode, ChnlIdBySiteCode_Info_t& info);
    int GetMapAddrInfo(Config_Emap_Addr_Info_t& address, int nTimeout);
    int QueryNVRChnlStatus(const char* szDeviceId) override;

    // Persons

    int LoadAllPersonInfo(int& nCount, int nTimeout);
    int GetPersonCountByDept(const char* szDeptCode, int& nCount);
    int GetPersonInfoByDept(Get_Person_Info_t& query);
    int LoadDGroupInfoByType(orvex_org_node_e kind, int& nCount, int nTimeout);
    int GetOrgCountByType(orvex_org_node_e kind, std::string_view code, uint32_t& nCount);
    int GetOrgInfoByType(orvex_org_node_e kind, std::string_view code, int nCapacity, Org_Info_t* pOrgInfo);
    int GetDeptAreaRelationCount(int& nCount, int nTimeout);
    int GetAllDeptAreaRelation(const Get_DeptArea_Relation_t& query);

    // Live video

    int GetRealStream(int& nRealSeq, const Get_RealStream_Info_t& info, fMediaDataCallback pFun, void* pUser,
                      int nTimeout);
    int GetRealStreamEx(int& nRealSeq, const Get_RealStream_Info_t& info,
                        orvex_stream_convertor_type_e scType, fMediaDataCallback pFun, void* pUser,
                        int nTimeout);
    int GetRealStreamPreview(int& nRealSeq, const Get_RealStream_Info_t& info, int nStartChannelIndex,
                             fMediaDataCallback pFun, void* pUser, int nTimeout);
    int SaveRealStream(int& nRealSeq, const Get_RealStream_Info_t& info, orvex_stream_convertor_type_e scType,
                       const char* pFilePath, int nTimeout);
    int CloseRealStreamBySeq(int nRealSeq, int nTimeout);
    int GetRealStreamUrl(Get_RealStreamUrl_Info_t& info, int nTimeout);
    int GetExternalRealStreamUrl(Get_ExternalRealStreamUrl_Info_t& info, int nTimeout);
    int LockVideo(const char* szCameraId, orvex_video_locktype_e lockType, int nTimeout);
    /// Without a buffer it fetches the rule and writes its size to nLen; with one of nLen bytes it copies it.
    int GetIvsRule(const char* szCameraId, int nRealSeq, char* szIvsRule, int& nLen, int nTimeout);

    /// The way into and out of the converters in m_mapMediaDataExInfo. The first takes the instance as its
    /// user pointer, the second the stream's record.
    static int PDLLMediaDataExCallback(int nSeq, Orvex::orvex_media_func_e nMediaType, const char* szNodeId,
                                       int nParamVal, char* pData, int nLen, void* pUser);
    static void FXPacketsCallback(unsigned char* pData, int nLen, void* pRecord);

    // Records and playback

    int QueryRecord(const Query_Record_Info_t& query, int& nRecordCount, int nTimeout);
    int QueryRecordByStreamType(const Query_Record_Info_t& query, orvex_stream_type_e nStreamType,
                                int& nRecordCount, int nTimeout);
    int QueryAlarmRecord(const char* szAlarmId, int& nRecordCount, int nTimeout);
    int QueryRecordDaysofTheMonth(const char* cameraId, orvex_recsource_type_e source,
                                  orvex_record_type_e recordType, uint64_t Date, char* days,
                                  int& LengthofDays, int nTimeout);
    int QueryRecordByFileId(const char* szFileId, char* szCameraId, uint64_t& begTime, uint64_t& endTime,
                            char* szFilePath, int nTimeout);
    int OperatorTagInfo(Tag_Info_t& tag, orvex_operator_type_e operation, int nTimeout);
    int GetRecordInfo(Record_Info_t& page);
    int QueryRecordLock(const Record_Lock_Query_Info_t& query, int& nInfoLen, int nTimeout);
    int GetRecordLockInfo(char* pRecordLockInfo, int nInfoLen);
    int RecordLockOperation(const Record_Lock_Operation_Info_t& info, int nTimeout);

    int GetRecordStreamByTime(int& nSeq, const Get_RecordStream_Time_Info_t& info,
                              orvex_stream_type_e nStreamType, fMediaDataCallback pFun, void* pUser,
                              int nTimeout, orvex_trans_type_e nTransMode, bool bBack);
    int GetRecordStreamByFile(int& nSeq, const Get_RecordStream_File_Info_t& info, fMediaDataCallback pFun,
                              void* pUser, int nTimeout);
    int SaveRecordStreamByTime(int& nSeq, const Get_RecordStream_Time_Info_t& info,
                               orvex_stream_type_e nStreamType, orvex_stream_convertor_type_e scType,
                               const char* pFilePath, int nTimeout);
    int SaveRecordStreamByFile(int& nSeq, const Get_RecordStream_File_Info_t& info,
                               orvex_stream_convertor_type_e scType, const char* pFilePath, int nTimeout);
    int SetORVEXSaveRecordFinishedCallback(fSaveRecordFinishedCallback fun, void* pUser);
    int CloseRecordStreamBySeq(int nSeq, int nTimeout, bool bSync);
    int CloseRecordStreamByCameraId(const char* szCameraId, int nTimeout, bool bSync);
    int PauseRecordStreamBySeq(int nSeq);
    int ResumeRecordStreamBySeq(int nSeq);
    int SetRecordStreamSpeed(int nSeq, orvex_playback_speed_e nSpeed);
    int SeekRecordBySeq(int nSeq, uint64_t seekBegin, uint64_t seekEnd);
    int GetPlaybackByTimeUrl(Get_RecordStreamUrl_Time_Info_t& info, int nTimeout);

    // Alarms

    int EnableAlarm(const Alarm_Enable_Info_t& sources, int nTimeout);
    int EnableAlarmByDepartment(const Alarm_Enable_By_Dep_Info_t& sources, int nTimeout);
    int EnableAlarmBySchemeFile(const char* szSchemeFile, uint32_t nSchemeFileLen, int nTimeout);
    int DisableAlarm(int nTimeout);
    int FilterAlarm(const char* szCameraIdList, const orvex_alarm_type_e* pAlarmTypeArray, int nAlarmCount);
    int NoFilterAlarm(const char* szCameraIdList, const orvex_alarm_type_e* pAlarmTypeArray, int nAlarmCount);
    int SendAlarmToServer(const Client_Alarm_Info_t& alarm);
    int QueryAlarmInfo(const Alarm_Query_Info_t& query, Alarm_Info_t& info, int nFirstNum, int nQueryCount,
                       int nTimeout);
    int QueryRFIDAlarmInfo(const Alarm_Query_Info_t& query, Alarm_Info_t& info, int nFirstNum,
                           int nQueryCount, const char* pSwLabel, const char* pElecLabel, int nTimeout);
    int QueryAlarmCount(const Alarm_Query_Info_t& query, int& nCount, int nTimeout);
    int QueryIvsbAlarmPicture(orvex_operator_ftp_type_e optype, const char* szCameraId, const char* szIvsURL,
                              const char* szSavePath, int nTimeout);
    int GetAlarmSchemeCount(uint32_t& nCount, int nTimeout);
    int GetAlarmSchemeList(AlarmSchemeInfo_t* pAlarmSchemeList, uint32_t nCount);
    int GetSchemeFileDataLen(int id, int& nLen, int nTimeout);
    int GetSchemeFile(int id, AlarmSchemeFileInfo_t& info, int nTimeout);
    int SaveSchemeFile(uint32_t id, const char* schemeName, orvex_alarmScheme_status_e status,
                       uint32_t templateId, const char* desc, std::string_view data, bool bNotifyAll,
                       int nTimeout);
    int SaveAlarmScheme(const AlarmSchemeInfo_t& scheme, int nTimeout);
    int DelSchemeFile(uint32_t id, bool bNotifyAll, int nTimeout);
    int NotifySchemeInvalidate(int64_t schemeID, uint32_t notifyType, int nTimeout);
    int GetCustomTimeTemplateCount(uint32_t& nCount, int nTimeout);
    int GetCustomTimeTemplate(int id, TimeTemplateInfo_t* pTimeTemplate, int nTimeout);

    // Alarm hosts

    int NetAlarmHostControl(const char* szId, int opttype, int controlType, int64_t iStart, int64_t iEnd,
                            int nTimeout);
    int QueryNetAlarmHostChannelCount(const char* szDeviceId, int& nChannelcount, int nTimeout);
    int QueryNetAlarmHostInfo(const char* szDeviceId, int nChannelcount, orvex_AHostDefenceStatus_t* pDefence,
                              int nTimeout);
    int GetNetAlarmHostStatus(int nChannelcount, orvex_AHostDefenceStatus_t* pDefence);
    int AlarmHostControl(const char* szDeviceId, int channelId, int controlType, int nTimeout);
    int PhoneSubscribeAlarm(orvex_phone_subscribe_alarm_t& userParam);

    // Faces

    int OperateFaceLib(const char* szCameraId, long requestFlag, uint32_t operateType, std::string_view data,
                       int nTimeout);
    int QueryFaceCount(const char* szCameraId, long requestFlag, std::string_view data, int& nCount,
                       uint32_t& nQuerySession, int nTimeout);
    int QueryFaceDataLength(const char* szCameraId, uint32_t nQuerySession, uint32_t nStartIndex,
                            uint32_t nQueryNum, uint32_t& nLength, int nTimeout);
    int QueryFaceData(char* pData, size_t nSize, char* szPicServerIp);
    int StopFaceQuery(const char* szCameraId, uint32_t nQuerySession, int nTimeout);
    int QueryIvsfAlarmCount(const char* szCameraId, long requestFlag, int64_t nStartTime, int64_t nEndTime,
                            const char* szAddress, uint32_t nAlarmType, int& nCount, uint32_t& nQuerySession,
                            int nTimeout);
    int QueryIvsfAlarmDataLength(const char* szCameraId, uint32_t nQuerySession, uint32_t nStartIndex,
                                 uint32_t nQueryNum, uint32_t& nLength, int nTimeout);
    int QueryIvsfAlarmData(char* pData, size_t nSize);
    int StopIvsfAlarmQuery(const char* szCameraId, uint32_t nQuerySession, int nTimeout);
    int ExtractFacePicDataLength(const char* szCameraId, long requestFlag, std::string_view picture,
                                 uint32_t nPicWidth, uint32_t nPicHeight, long& nLength, int nTimeout);
    int ExtractFacePicData(char* pData, size_t nSize);
    int GetIvsfAlarmPicLength(const char* szCameraId, long requestFlag, std::string_view data, long& nLength,
                              int nTimeout);
    int GetIvsfAlarmPic(char* pData, size_t nSize);

    // FTP

    int GetFTPInfo(char* szFtpInfo, int iSize);
    int OperatorFtpFile(const char* szLocalFile, const char* szFtpFile, const char* szName, const char* szPwd,
                        orvex_operator_ftp_type_e opType, int nTimeout);
    static int GetUploadFtpPicUrl(const char* szCameraId, uint64_t nCaptureTime, const char* szLocalFile,
                                  const char* szFtpAddr, char* szFtpUrl, size_t nUrlLen);
    int UploadFtpPic(const char* szCameraId, uint64_t nCaptureTime, const char* szLocalFile,
                     const char* szFtpAddr, const char* szName, const char* szPwd, int nTimeout);
    int QueryFtpPic(const char* szCameraId, uint64_t nBeginTime, uint64_t nEndTime, int nTimeout);
    int GetFtpPicInfo(Ftp_Pic_Info_t& ftpPicInfo);
    int DelFtpPic(const char* szFtpPicPath);

    // Camera control

    int PtzDirection(const Ptz_Direct_Info_t& info, int nTimeout);
    int PtzCameraOperation(const Ptz_Operation_Info_t& info, int nTimeout);
    int PtzSit(const Ptz_Sit_Info_t& info, int nTimeout);
    int SetPtzParam(const char* szCameraId, const Ptz_Param_t& param, int nTimeout);
    int PtzLockCamera(const Ptz_Lock_Info_t& info, int nTimeout);
    int PtzLightControl(const Ptz_Open_Command_Info_t& info, int nTimeout);
    int PtzRainBrushControl(const Ptz_Open_Command_Info_t& info, int nTimeout);
    int PtzInfraredControl(const Ptz_Open_Command_Info_t& info, int nTimeout);
    int PtzCtrlOut(const Ptz_Ctrl_Out_Info_t& info, int nTimeout);
    int PtzCtrlOut(const char* szCameraId, bool bOpen, int nTimeout);
    int PtzExtendCommand(const Ptz_Extend_Command_Info_t& info, int nTimeout);
    int PtzPrePointOperation(const Ptz_Prepoint_Operation_Info_t& info, int nTimeout);
    int PtzTimePrePointOperation(orvex_ptz_prepoint_cmd_e nCmd, const char* szCameraId, uint32_t nCode,
                                 const char* szName, const char* szBeginTime, const char* szEndTime,
                                 int nTimeout);
    int SetPrePointTime(const Ptz_Prepoint_Time_t& info, int nTimeout);
    int QueryPrePoint(Ptz_Prepoint_Info_t& info, int nTimeout);
    int QueryTimePrePoint(Ptz_Time_Prepoint_Info_t& info, int nTimeout);
    int SetPtzTimeTask(const Ptz_Time_Task_Info_t& task, int nTimeout);
    int QueryPtzTimeTask(Ptz_Time_Task_Info_t& task, int nTimeout);
    int QueryPtzLocationInfo(const char* szCameraId, int& nX, int& nY, int& nZ, int nTimeout);
    int QueryDevPTZStatusInfo(const char* szCameraId, int nTimeout);
    int SubscribePtzSitAlarm(const char* szCameraId, int nSubscribeFlag, int& nResult, int nTimeout);
    int QueryChannelViewInfo(const char* szCameraId, Channel_View_Info_t& view, int nTimeout);
    int QueryDeviceViewInfo(const char* szDeviceId);
    int ConnectDmsByChnlId(const char* szChannelId, int nTimeout);
    int SetOSDInfo(const OSD_Info_t& info, int nTimeout);
    static int ConvertPicStrToBinary(const char* pInputPic, char* pOutPic);

    // Cruises

    int QueryCruise(const char* cameraId, int clientId, int nTimeout);
    int PtzCruiseOperation(const char* cameraId, int cruiseId, int cmd, int nTimeout);
    int GetCruiseCount(const char* cameraId, int& iCruiseCount);
    int GetPrePointCountList(const char* cameraId, int* prePoint, int iCruiseCount);
    int GetCruiseInfo(const char* cameraId, CruiseList_t& cruiseList);
    int AddCruise(const char* cameraId, const CruiseInfo_t& cruise, int nTimeout);
    int DeleteCruise(const char* cameraId, int id, int nTimeout);

    // Talk

    int StartTalk(int& nTalkSeq, const char* szCameraId, orvex_talk_type_e talkType,
                  orvex_audio_type_e audioType, orvex_talk_bits_e bits, Talk_Sample_Rate_e sampleRate,
                  orvex_trans_type_e transType, fMediaDataCallback pFun, void* pUser, int nTimeout);
    int StopTalkBySeq(int nTalkSeq, int nTimeout);
    int PauseTalkBySeq(int nTalkSeq, int nTimeout);
    int ResumeTalkBySeq(int nTalkSeq, int nTimeout);
    int StopTalkByCameralId(const char* szCameraId, int nTimeout);
    int PauseTalkByCameralId(const char* szCameraId, int nTimeout);
    int ResumeTalkByCameralId(const char* szCameraId, int nTimeout);

    /// This pair keeps its talks as connections, apart from those above.
    int StartTalk(const char* szCameraId, int& nTalkSeq, int talkType, int audioType, int bits,
                  uint32_t sampleRate, int transType, fMediaDataCallback pFun, void* pUser, int nTimeout);
    int StopTalk(const char* szCameraId, int talkType, int nTimeout);
    /// These two give the request's sequence and do not wait.
    int PauseTalk(uint32_t nSeq);
    int ResumeTalk(uint32_t nSeq);

    int StartBroadcast(const char* szJson, int& nBroadcastSeq, fMediaDataCallback pFun, void* pUser,
                       int nTimeout);
    int StopBroadcast(const char* szJson, int nBroadcastSeq, int nTimeout);

    int GetSdkAudioCallback(const void*& pFun);
    int GetSdkAudioUser(const AudioUserParam_t*& pUser);
    int GetCallAudioCallBackInfo(void*& pFun, AudioUserParam_t*& pUser);

    /// From the codes by which devices describe their audio; 0 for an unknown one.
    static int JudgeSoundChannel(int nChannel);
    static int JudgeG711(int nCoding);
    static int JudgeSampleRate(int nIndex);
    static int JudgeBitRateDblChl(int nSampleRate);
    static int JudgeBitRateSglChl(int nSampleRate);

    // Calls

    int ConnectToSCS(const char* szScsIp, int nScsPort, int nTimeout);
    int ConnectToSCSWithCallNumber(const char* szScsIp, int nScsPort, const char* szCallNumber, int nTimeout);

    int StartCall(int32_t& nCallSeq, orvex_call_type_e nCallType, const char* szGroupId,
                  fMediaDataCallback pFun, void* pUser, int nTimeout);
    int InviteCall(int32_t& nCallSeq, const Get_InviteCall_Info_t& call, fMediaDataCallback pFun, void* pUser,
                   int nTimeout);
    int StopCall(int nCallSeq, const char* szGroupId, int nTimeout);
    int ByeCall(int nCallSeq, const char* szGroupId, int nTid, int nTimeout);
    int ModifyCallStatus(int nCallSeq, const char* szGroupId, orvex_call_status_e nCallStatus, int nTimeout);
    int SendScsMsg(const char* szGroupId, const char* szText);

    int StartVtCall(uint32_t& audioSessionId, uint32_t& videoSessionId, StartVtCallParam_t& answer,
                    orvex_call_type_e nCallType, const char* szUserId, fMediaDataCallback funCB,
                    void* pCBParam, int nTimeout);
    int InviteVtCall(uint32_t& audioSessionId, uint32_t& videoSessionId, const InviteVtCallParam_t& call,
                     orvex_call_type_e nCallType, fMediaDataCallback funCB, void* pCBParam, int nTimeout);
    int StopVtCall(const char* szUserId, uint32_t audioSessionId, uint32_t videoSessionId, int nCallId,
                   int nDlgId, int nTimeout);
    int ByeVtCall(const char* szUserId, uint32_t audioSessionId, uint32_t videoSessionId, int nTid,
                  int nTimeout);
    int ModifyVtCallStatus(const char* szUserId, orvex_call_status_e nCallStatus, uint32_t audioSessionId,
                           uint32_t videoSessionId, int nTimeout);
    int SendRejectVtCall(const char* szUserId, int nCallId, int nDlgId, int nTid, int nTimeout);
    int SendCancelVtCall(const char* szUserId, uint32_t audioSessionId, uint32_t videoSessionId, int nCallId,
                         int nDlgId, int nTimeout);
    int sendVtCallInfo(const char* szMessage, char* szAnswer, int nTimeout);

    // Play authorization

    int CheckRealPlayAuth(const char* szIP, int nPort, const char* szDvrCode, const char* szToken,
                          bool& bSuccess, char* szErrMsg, int nTimeout);
    int CheckPlaybackAuth(const char* szIP, int nPort, const char* szFileId, const char* szToken,
                          bool& bSuccess, char* szErrMsg, int nTimeout);

    // TV walls

    int GetTvWallListCount(uint32_t& nCount, int nTimeout);
    int GetTvWallList(TvWall_List_Info_t& list);
    int GetTvWallLayoutCount(uint32_t nWallId, uint32_t& nCount, int nTimeout);
    int GetTvWallLayout(TvWall_Layout_Info_t& layout);
    int GetTvWallTaskListCount(uint32_t nWallId, uint32_t& nCount, int nTimeout);
    int GetTVWallTaskList(uint32_t nWallId, TvWall_Task_Info_List_t& list, int nTimeout);
    int GetTvWallTaskInfoLen(uint32_t nWallId, uint32_t nTaskId, uint32_t& nLen, int nTimeout);
    int GetTvWallTaskInfoStr(char* pBuffer, uint32_t nLen);
    int SetTvWallScreenSplit(const TvWall_Screen_Split_t& split, int nTimeout);
    int TvWallScreenOpenWindow(TvWall_Screen_Open_Window_t& open, int nTimeout);
    int TvWallScreenMoveWindow(const TvWall_Screen_Move_Window_t& move, int nTimeout);
    int TvWallScreenSetTopWindow(const TvWall_Screen_Set_Top_Window_t& raise, int nTimeout);
    int TvWallScreenCloseWindow(const TvWall_Screen_Close_Window_t& close, int nTimeout);
    int CloseTvWallScreenWindowSource(const TvWall_Screen_Close_Source_t& close, int nTimeout);
    int SetPipTvWallScreen(const Pip_TvWall_Screen_Info_t& pip, uint32_t nScreenId, int nTimeout);
    int MapTaskToTvWall(uint32_t nWallId, uint32_t nTaskId, int nTimeout);
    int ClearTvWallScreen(uint32_t nWallId, int nTimeout);
    int ClearTvWallScreenByDecodeId(uint32_t nWallId, const char* szDecodeId, int nTimeout);
    int ClearSingleScreen(uint32_t nWallId, uint32_t nScreenId, int nTimeout);
    /// Only binding has a query.
    int SetTvWallScreenWindowSource(const Set_TvWall_Screen_Window_Source_t& source, int nTimeout,
                                    const tagQueryTvWallInfo* pQuery);
    int BindTvWallInfo(tagQueryTvWallInfo& query);

    // Switch tasks and favorites

    int AddSwitchEx(unsigned int& iTaskId, int nWindowCount, const TaskInfoEx_t& struTaskInfoEx,
                    int nTimeout);
    int ModifySwitchEx(unsigned int iTaskId, int nWindowCount, const TaskInfoEx_t& struTaskInfoEx,
                       int nTimeout);
    /// Unlike AddSwitchEx(), it gives the id only when the upload succeeded.
    int AddTaskEx(uint32_t& iTaskId, const char* szName, int iWndCount, const char* szDesp,
                  TaskInfo_t& struTaskInfo, int nTimeout);
    int ModifyTaskEx(uint32_t iTaskId, const char* szName, int iWindows, const char* szDesp,
                     TaskInfo_t& struTaskInfo, int nTimeout);
    int AddTask(uint32_t& iTaskId, const char* szName, const char* szDesp, const WindowTaskInfo_t& windowList,
                int nTimeout);
    int ModifyTask(uint32_t iTaskId, const char* szName, const char* szDesp,
                   const WindowTaskInfo_t& windowList, int nTimeout);
    int DeleteTask(uint32_t iTaskId, int nTimeout);
    /// Uploads the text as it is, past the local document.
    int SaveSwitch(const char* szSwitch, int nTimeout);
    int QuerySwitchList(int& nSwitchTaskCount, int nTimeout);
    int GetSwitchList(std::map<int, std::string>& mapTaskInfo, int nTimeout);
    int GetSwitchList(Switch_Task_Info_t& switchTaskInfo);
    int GetTaskInfo(uint32_t iTaskId, TaskInfo_t& taskInfo);
    int QuerySwitchInfoEx(unsigned int iTaskId, TaskInfoEx_t& taskInfo);
    static int FreeTaskChnlInfoEx(TaskChnlInfoEx_t* pTaskChnlInfoEx);
    /// The library draws no video, so there is nothing to start or stop: the application plays a task itself.
    static int StartTask(int32_t, std::vector<int>&, int, void*, int32_t) { return ORVEX_RET_SUCCESS; }
    static int StopTask(int32_t, void*, int32_t) { return ORVEX_RET_SUCCESS; }

    int SaveFavorite(const char* szDepInfoAll, int nTimeout);
    int GetFavoriteLen(int& nDepInfoAll, int nTimeout);
    int GetFavorite(char* szDepInfoAll, int nLen, int nTimeout);

    // Checkpoints

    int StartPicketMonitor(const char* cameraId, fPicDataCallback funCB, void* pCBParam,
                           orvex_bay_monitor_e eBayType);
    int StopPicketMonitor(int sessionId);
    int SubscribeAreaSpeedDetectInfo(int nSubscribeFlag, int nTimeout);
    int SubscribeBayCarInfo(const Subscribe_Bay_Car_Info_t& info, int nTimeout);
    int SubscribeTrafficFlow(const Subscribe_Traffic_Flow_Info_t& info, int nTimeout);
    int QueryTrafficViolation(Traffic_Violation_Info_t& violation, int nTimeout);
    int WriteTrafficViolationInfo(Traffic_Violation_Info_t& violation, int nTimeout);

    // Doors, burners and people counting

    int SetDoorCmd(const SetDoorCmd_Request_t& request, int nTimeout);
    int QueryLinkResource(uint32_t& nLen, int nTimeout);
    int GetLinkResource(const GetLinkResource_Responce_t& response);

    int GetDeviceDiskInfoCount(const char* szDevId, int& nInfoCount, int& nSequence, int nTimeout);
    int GetDeviceDiskInfo(int nSequence, Device_Disk_Info_t& info);
    int SetDevBurnerHeader(const DevBurnerInfoHeader_t& header, const TrialFormAttrName_t& names,
                           int nTimeout);
    int ControlDevBurner(const Control_Dev_Burner_Request_t& request, int nTimeout);
    int GetDevBurnerCDState(const Dev_Burner_CDState_Request_t& request,
                            Dev_Burner_CDState_Reponse_t& response, int nTimeout);

    int QueryPersonCount(const char* szCameraId, uint32_t& nQuerySeq, uint32_t& totalCount,
                         uint32_t nStartTime, uint32_t nEndTime, int nGranularity, int nTimeout);
    int QueryPersonCountBypage(const char* szCameraId, uint32_t nQuerySeq, uint32_t nIndex, uint32_t nCount,
                               Person_Count_Info_t* pPersonInfo, int nTimeout);
    int StopQueryPersonCount(const char* szCameraId, uint32_t nQuerySeq, int nTimeout);
    /// The platform has no request for such a summary.
    static int GetPeopleCount() { return ORVEX_RET_SUCCESS; }

    // Extra module

    int QueryForAreaInfo(int nTimeout);
    int QueryDeviceAreaRelation(int nTimeout);
    int UploadRelationChange(int nTimeout);
    int AddAreaInfo(const Area_Info_t& area, const char arryDevId[][64], int nDevIdCount, char* szAreaId,
                    int nAreaIdLen, int nTimeout);
    int ModAreaInfo(const char* szAreaId, const Area_Info_t& area, int nTimeout);
    int DelAreaInfo(const char* szAreaId, int nTimeout);
    int AddAreaInDev(const char* szDevId, const char* szAreaId, int nAreaType);
    int DelAreaInDev(const char* szDevId, const char* szAreaId);
    int StartRecordWithTimeRet(const char* szCameraId, int64_t& startTime, int nStream, int nTimeout);
    int StopRecordWithTimeRet(const char* szCameraId, int64_t& stopTime, int nTimeout);
    int StartPlatformRecord(const char* szCameraId, orvex_encdev_stream_e streamType, int nTimeout);
    int StopPlatformRecord(const char* szCameraId, int nTimeout);
    /// These two need the GB/T 28181 module, which the instance does not fetch.
    static int StartDeviceRecord() { return ORVEX_CORE_ERROR_WITHOUT_INIT; }
    static int StopDeviceRecord() { return ORVEX_CORE_ERROR_WITHOUT_INIT; }
    int RemoteDeviceSnap(const char* szCameraId, const char* szLocalPath);
    int ClearDevAlarm(const std::string& cameraId, int nAlarmType, int nTimeout);
    int SendSMSInfoToDev(const Send_SMS_Info_t& sms, int nTimeout);
    int SendOSDInfoToDev(const Send_OSDInfo_t& osd, int nTimeout);
    int SearchOSDInfo(const Search_History_OSDInfo_t& search, int nTimeout);
    int OperateOSDTemplatInfo(const Ope_OSD_Templat_Info_t& info, int nTimeout);
    int GetOSDTemplatInfo(int nTimeout);
    int OpenIntrusionDetection(const std::string& cameraId, bool bFlag, int nTimeout);
    int GetLastGpsStatus(char* szStatus, int nTimeout);
    int GetLastGpsStatusXMLStrCount(int& nCount, int nTimeout);
    int GetLastGpsStatusXMLStr(char* szStatus, int nCount);
    int GetLastStationsInfo(int nLineId, char* szJson, int nTimeout);
    int GetOwnLineInfo(char* szJson, int nTimeout);
    int GetBusScheduleInfo(int64_t nBeginTime, int64_t nEndTime, const std::vector<int>& lineIds,
                           char* szJson, int nTimeout);
    int GetDeviceIDbyStopSectionandWay(const char* szSection, const char* szWay, char* szCameraId,
                                       int nTimeout);

    // JSON channel, remote files and video sharing

    int GeneralJsonTransport(const char* szJson, orvex_mdl_type_e mdltype, generaljson_trantype_e trantype,
                             int nTimeout);
    int SendJsonToCMS(const char* szJson, char* szJsonResult, int nTimeout);
    int SendJsonToDMS(const char* szJson, const char* szDeviceId, char* szJsonResult, int nTimeout);
    int SaveRemoteFile(const Save_File_Info& file, int nTimeout);
    int ShareVideo(const ShareVideoInfo* pVideoInfo, int nVideoCount, const int* pUserId, int nUserCount,
                   const char* szMsg, int nTimeout);

private:
    // Life cycle

    bool FetchModules();
    /// Stops every thread that the instance has, and with them every callback.
    void UnInit();
    static int ORVEXCallback(int, Orvex::ORVEXCBMessage* pMsg, void* pUserParam);

    // Send and wait. nSeq is what a module's request operation returned.

    /// For a request whose answer nobody waits for: 0, or 1011 when it was refused.
    static int Sent(int nSeq) { return nSeq < 0 ? ORVEX_CORE_ERROR_SYNCFUN_ERROR : ORVEX_RET_SUCCESS; }

    /// The answer's result; 1010 without an answer; 1011 when the request was refused.
    int Await(int nSeq, int nTimeout)
    {
        return nSeq < 0 ? Sent(nSeq) : m_pMessageQueue->WaitTime(nTimeout, nSeq);
    }

    /// The same; after a success the result is that of `collect(nSeq)`, which takes the answer from its
    /// store.
    template <class Collect>
    int Await(int nSeq, int nTimeout, Collect collect)
    {
        return OnSuccess(Await(nSeq, nTimeout), nSeq, collect);
    }

    /// The result of a count or length call. A failed one leaves the calling thread nothing of its earlier
    /// count: `forget` drops what that handed to the thread.
    template <class Forget>
    static int ForgetOnFailure(int nRet, Forget forget)
    {
        if (nRet != ORVEX_RET_SUCCESS)
            forget();
        return nRet;
    }

    /// For the calls whose users rely on a refused request waiting out its time-out and giving 1010.
    int AwaitUnchecked(int nSeq, int nTimeout) { return m_pMessageQueue->WaitTime(nTimeout, nSeq); }

    template <class Collect>
    int AwaitUnchecked(int nSeq, int nTimeout, Collect collect)
    {
        return OnSuccess(AwaitUnchecked(nSeq, nTimeout), nSeq, collect);
    }

    /// `collect` returns a result, or nothing when it cannot fail.
    template <class Collect>
    static int OnSuccess(int nRet, int nSeq, Collect& collect)
    {
        if (nRet != ORVEX_RET_SUCCESS)
            return nRet;
        if constexpr (std::is_void_v<decltype(collect(nSeq))>)
            return collect(nSeq), nRet;
        else
            return collect(nSeq);
    }

    // Data

    static tevo::DAtomic m_seqGenerator;
    const int m_nPDLLHandle;
    Cancellation m_waits; // of the sessions; the wait table has its own

    Orvex::IORVEXEntity* m_pSDKEntity = nullptr; // owned: from the factory in Init(), back to it in UnInit()
    std::vector<Orvex::IORVEXFuncBase*> m_vecModules;
    Orvex::IORVEXGeneral* m_pSDKGeneral = nullptr;
    Orvex::IORVEXReal* m_pSDKReal = nullptr;
    Orvex::IORVEXPrison* m_pSDKPrison = nullptr;
    Orvex::IORVEXTalk* m_pSDKTalk = nullptr;
    Orvex::IORVEXPlayback* m_pSDKPlayback = nullptr;
    Orvex::IORVEXPtz* m_pSDKPtz = nullptr;
    Orvex::IORVEXAlarm* m_pSDKAlarm = nullptr;
    Orvex::IORVEXTvWall* m_pSDKTvWall = nullptr;
    Orvex::IORVEXBay* m_pSDKBay = nullptr;
    Orvex::IORVEXExtra_M* m_pSDKExtraM = nullptr;
    Orvex::IORVEXCall* m_pCall = nullptr;
    Orvex::IORVEXAlarmBusiness* m_pSDKAlarmBussiness = nullptr;
    Orvex::IORVEXPec* m_pPEC = nullptr;
    Orvex::IORVEXIntelligent* m_pSDKIntelligent = nullptr;

    tevo::DRef<CPDLLMessageQueue> m_pMessageQueue;
    std::optional<intake::Context> m_intake;

    // Session
    /// A login on its way, with the epoch in which it was sent.
    struct LoginAttempt
    {
        Orvex::Login_Info_t login;
        ReLoginTimer::Epoch epoch;
    };
    LoginAttempt Attempt(const Orvex::Login_Info_t& login);
    int RequestServerList() override;
    int WaitLoginFinish(int nSeq, const LoginAttempt& attempt, int nTimeout);
    CurrentValue<Orvex::Login_Info_t> m_lastLoginInfo; // what the re-login sends
    AsyncRunner m_dLoginRunner;

    // Organisation
    /// The size of the caller's buffer where a function hands out an id.
    static constexpr size_t kIdBufferSize = 64;
    void WaitLoadDGroupInfoFinish(int nSeq, fAsyncLoadDGroupInfoCallback pFun, void* pUserParam,
                                  int nTimeout);
    void RequestAlarmImagePath() override;
    std::unique_ptr<CGroupData> m_pGroupData;
    tevo::TimedMutex m_mtxGroupLoad; // held by a blocking load until it has measured its tree
    AsyncRunner m_dRunner;

    // Live video, records and playback
    std::shared_ptr<CRealStream> NewRealStream();
    std::shared_ptr<CPlayback> NewPlayback();
    void ClearRealStream();
    void ClearRecordStream();
    int ClearRecInfo() { return m_playbackContext.records.ClearRecInfo(); }
    PlaybackContext m_playbackContext;
    SessionList<CRealStream> m_vsRealStreams;
    SessionList<CPlayback> m_vsPlaybacks;
    // For streams that are converted without a session; no exported function opens one.
    tevo::DMutex m_mtxMediaDataExCB;
    std::map<int, tagFluviaInfo> m_mapMediaDataExInfo;
    std::map<int, void*> m_mapMediaDataExUser;

    // Alarms
    template <class Sources>
    int Arm(const Sources& sources, int nTimeout);
    std::mutex m_mtxAlarmMgr;       // held until the document is sent, so that the newest one is sent last
    Orvex::AlarmManager m_alarmMgr; // everything armed since the last disarming
    const int m_nAlarmId = 0;

    // Talk and calls
    /// On the platform's media threads, which end with the entity. The first three serve the talks, the
    /// broadcasts and the intercom calls of m_talkMedia, the last m_callMedia.
    static int PDLLMediaDataCallback(int nSeq, Orvex::orvex_media_func_e kind, const char* szNodeId,
                                     int nParamVal, char* pData, int nLen, void* pUser);
    static int PDLLBroadcastMediaCallback(int nSeq, Orvex::orvex_media_func_e kind, const char* szNodeId,
                                          int nParamVal, char* pData, int nLen, void* pUser);
    static int PDLLIntercomMediaCallback(int nSeq, Orvex::orvex_media_func_e kind, const char* szNodeId,
                                         int nParamVal, char* pData, int nLen, void* pUser);
    static int PDLLMediaDataForInviteCallback(int nSeq, Orvex::orvex_media_func_e kind, const char* szNodeId,
                                              int nParamVal, char* pData, int nLen, void* pUser);
    static int ForwardMedia(MediaUse use, void* pUser, const MediaBlock& block);
    /// Await(), with the receiver registered under the sequence first. A start that fails withdraws it, so
    /// that its callback is not running and is not called again once the start has returned.
    int AwaitMedia(MediaUse use, int nSeq, MediaReceiver receiver, int nTimeout);
    /// The last talk's result, or 1011 when the camera has none.
    int ForEachTalkOf(const char* szCameraId, int (CPDLLOrvex::*bySeq)(int, int), int nTimeout);
    /// Keeps the receiver of a call that has begun, and withdraws that of a start that has failed.
    int AwaitCallBegin(int nSeq, MediaTicket ticket, int32_t& nCallSeq, int nTimeout);
    using VtTickets = std::pair<MediaTicket, MediaTicket>; // of the audio and the video session
    VtTickets BeginVtMedia(uint32_t audioSessionId, uint32_t videoSessionId, MediaReceiver receiver);
    void WithdrawVtMedia(uint32_t audioSessionId, uint32_t videoSessionId, VtTickets tickets);
    void EndVtMedia(uint32_t audioSessionId, uint32_t videoSessionId);
    AudioSender::Fetched FetchIntercomAudio();
    /// A talk or broadcast by its sequence (and 0), an intercom call by its audio and video session.
    using VoiceSession = std::tuple<MediaUse, uint32_t, uint32_t>;
    /// Runs `stop` with the time that is left as the one stop of its session under way. Another one waits for
    /// it, up to its own time-out (1010), and for the session's callback, and then gives 1017, or at once
    /// where that wait could never end; so does a stop that finds the talk already stopped.
    template <class Stop>
    int StopOnce(const VoiceSession& session, int nTimeout, Stop stop)
    {
        const auto [use, nFirst, nSecond] = session;
        const bool bInside = m_talkMedia.IsInsideCallbackOf(use, nFirst) ||
                             (use == MediaUse::Intercom && m_talkMedia.IsInsideCallbackOf(use, nSecond));
        return m_voiceStops.Run(session, decltype(m_voiceStops)::AfterAnother::GiveWay, {nTimeout, bInside},
                                stop, [&, use = use, nFirst = nFirst, nSecond = nSecond] {
                                    m_talkMedia.WaitForCallback(use, nFirst);
                                    if (use == MediaUse::Intercom)
                                        m_talkMedia.WaitForCallback(use, nSecond);
                                });
    }
    /// The same for a group call, by its sequence. All group calls share their callback.
    template <class Stop>
    int StopCallOnce(int nCallSeq, int nTimeout, Stop stop)
    {
        return m_callStops.Run(nCallSeq, decltype(m_callStops)::AfterAnother::GiveWay,
                               {nTimeout, m_callMedia.IsInsideCallback()}, stop,
                               [this] { m_callMedia.WaitForCallback(); });
    }
    MediaRegistry m_talkMedia; // of talks, broadcasts and intercom calls
    CallMediaSlot m_callMedia;
    ClosesUnderWay<VoiceSession> m_voiceStops;
    ClosesUnderWay<int> m_callStops;
    AudioSender m_sdkAudio;  // the Talk module's
    AudioSender m_callAudio; // the Call module's

    PictureMonitors m_picMonitors;

    // Play authorization
    int CheckAuth(const char* szIP, int nPort, const std::function<int(CQZCheckAuth&)>& ask, bool& bSuccess,
                  char* szErrMsg, int nTimeout);
    /// Connects and sends; 1035 once the instance is being destroyed, 1010 once the deadline has passed.
    int SendAuthRequest(CQZCheckAuth& client, const char* szIP, int nPort,
                        const std::function<int(CQZCheckAuth&)>& ask, const tevo::Deadline& deadline);
    /// On the network thread of a check.
    static int CheckAuthResponseCallback(int nRet, int nSeq, bool bSuccess, const char* szErrMsg,
                                         void* pUser);

    // TV walls
    /// Sends the control and, once the decoder has taken it, makes the same change to the stored screen.
    int ControlScreen(const Orvex::tagTvWallControl& control, int nTimeout,
                      const TvWallStore::ScreenChange& change);
    /// Sends the control with a task text, and gives the request's sequence.
    int SendWallTask(Orvex::tagTvWallControl control, std::string text);
    using ScreensChange = std::function<void(TvWallScreens&)>;
    /// Adds the task of the wall's bound screens to the scheme as `clear` leaves a copy of them, and gives
    /// that copy; none for a wall that is not stored. The stored screens do not change.
    std::optional<TvWallScreens> MakeTvWallTask(uint32_t nWallId, const ScreensChange& clear,
                                                TVWallMonitorScheme& scheme);
    /// These two send their decoder's part of the scheme, filtered by the decoder's full id, call `sent` once
    /// the request is out, and wait.
    int ClearDecoder(uint32_t nWallId, const std::string& decoderId, const TVWallMonitorScheme& scheme,
                     const std::function<void()>& sent, int nTimeout);
    int ShowSource(const tagTvWallTaskScreenInfo& screen, const Set_TvWall_Screen_Window_Source_t& source,
                   int nTimeout, const tagQueryTvWallInfo* pQuery, const std::function<void()>& sent);
    tevo::DRef<PDllTvWallTask> m_pTVMatrixTask;

    // Extra module and JSON channel
    /// Await(); after a success the answer's text is copied whole into szJson.
    int AwaitJson(int nSeq, char* szJson, int nTimeout);
    /// Await(); unless the request was refused, nTime receives the answer's time or 0.
    int AwaitRecordTime(int nSeq, int64_t& nTime, int nTimeout);

    // Switch tasks and favorites
    int RequestUserFile(const char* szName); // these two give the request's sequence
    int SendUserFile(const char* szName, const char* szText);
    int FetchSwitch(int nTimeout);
    /// Fetches the file and takes its text in: the fetch's failure, or 0 with `lock` (of m_switchFile.mutex,
    /// not held on entry) held; none when the answer held some other file. With bMayBeMissing, the result
    /// "not found" counts as an empty file. pFetched, when given, receives the text that this fetch brought,
    /// whether or not a later one has overtaken it.
    std::optional<int> FetchSwitch(int nTimeout, bool bMayBeMissing, std::unique_lock<std::mutex>& lock,
                                   std::optional<std::string>* pFetched = nullptr);
    /// Takes in the answer to fetch nRequest, taking the lock unless the fetch failed.
    std::optional<int> AdoptSwitch(uint64_t nRequest, int nSeq, int nRet, bool bMayBeMissing,
                                   std::string strAccount, std::unique_lock<std::mutex>& lock,
                                   std::optional<std::string>* pFetched);
    /// Fetches the file, runs `edit(draft)`, one of the store's edits, on what it fetched, and uploads the
    /// draft's text. The draft replaces the store's document, and pAddedId receives the id of the task that
    /// it added, only once the upload is out.
    template <class Edit>
    int EditSwitch(int nTimeout, Edit edit, uint32_t* pAddedId = nullptr);
    /// How the store's document stands to the file on the platform.
    struct
    {
        tevo::TimedMutex editTurn;     // held by an edit from its fetch to the sending of its upload
        std::mutex mutex;              // taken after editTurn and before the document's own; no wait under it
        uint64_t nRequests = 0;        // numbers the fetches and uploads
        uint64_t nDocumentRequest = 0; // the one whose text the document is
        std::optional<std::string> account; // whose file that is; none before the first fetch
        bool bReadWhole = false;
    } m_switchFile;

    // Cruises
    /// Queries the camera's cruises, runs `edit(nQuerySeq, nSaveSeq)`, one of the store's edits, on what the
    /// query brought, and waits for the save that it sent.
    /// The camera's edits take turns, each waiting for its turn until its deadline.
    int EditCruise(const char* cameraId, int nTimeout, const std::function<int(int, int&)>& edit);

    // Checkpoints
    int AwaitViolation(int nSeq, int nTimeout, Traffic_Violation_Info_t& violation);
};
