#pragma once

#include <Calyx/AlarmMessages.h>
#include <Calyx/Face.h>
#include <Calyx/FuncBase.h>

namespace Orvex {

struct AlarmQueryInfo
{
    char cameraID[64] = {};
    uint64_t startTime = 0;
    uint64_t endTime = 0;
    int alarmType = 0; ///< 0 for every type
    bool bLinkInfo = false;
    bool bPositionInfo = false;
};

/// The notify type that withdraws the client's alarm-enable document.
constexpr uint32_t kNotifyDisarm = 7;

/// Alarms and their schemes.
class IORVEXAlarm : public IORVEXFuncBase
{
public:
    /// Replaces the client's alarm-enable document (Calyx/AlarmScheme.h).
    virtual int SetAlarmEnable(const char* pDocument, uint32_t nLength) = 0;
    virtual int NotifySchemeInvalidate(int64_t nSchemeId, uint32_t nNotifyType) = 0;
    virtual int SendAlarmToServer(const char* szCameraId, int nAlarmType, int nStatus, uint64_t uAlarmTime,
                                  const char* szMsg) = 0;

    // A null department or label selects every alarm.
    virtual int QueryAlarm(const AlarmQueryInfo& query, int nFirst, int nCount, const char* szDepartment) = 0;
    virtual int QueryRFIDAlarm(const AlarmQueryInfo& query, int nFirst, int nCount, const char* szSwLabel,
                               const char* szElecLabel) = 0;
    virtual int QueryAlarmCount(const AlarmQueryInfo& query, int nFirst, const char* szDepartment) = 0;
    /// szPassword is in the form in which the platform stores it.
    virtual int QueryIvsbAlarmPic(int nOperation, const char* szCameraId, const char* szUrl,
                                  const char* szSavePath, const char* szUser, const char* szPassword) = 0;

    virtual int GetSchemeList(bool bOpenOnly) = 0;
    virtual int GetSchemeFile(uint32_t nId) = 0;
    virtual int SaveSchemeFile(uint32_t nId, const char* szName, int nStatus, uint32_t nTemplateId,
                               const char* szDesc, const char* pData, uint32_t nLength, bool bNotifyAll) = 0;
    virtual int DelSchemeFile(uint32_t nId, bool bNotifyAll) = 0;
    /// The id 0 asks for every template.
    virtual int GetCustomTimeTemplate(int nId) = 0;

    // The face library and face alarms
    virtual int OperateFaceLib(const char* szCameraId, long requestFlag, uint32_t operateType,
                               std::string_view data) = 0;
    virtual int QueryFaceCount(const char* szCameraId, long requestFlag, std::string_view data) = 0;
    virtual int QueryFaceData(const char* szCameraId, uint32_t nQuerySession, uint32_t nStartIndex,
                              uint32_t nQueryNum) = 0;
    virtual int StopFaceQuery(const char* szCameraId, uint32_t nQuerySession) = 0;
    virtual int QueryIvsfAlarmCount(const char* szCameraId, long requestFlag, int64_t nStartTime,
                                    int64_t nEndTime, const char* szAddress, uint32_t nAlarmType) = 0;
    virtual int QueryIvsfAlarmData(const char* szCameraId, uint32_t nQuerySession, uint32_t nStartIndex,
                                   uint32_t nQueryNum) = 0;
    virtual int StopIvsfAlarmQuery(const char* szCameraId, uint32_t nQuerySession) = 0;
    virtual int ExtractFacePic(const char* szCameraId, long requestFlag, std::string_view picture,
                               uint32_t nPicWidth, uint32_t nPicHeight) = 0;
    virtual int GetIvsfAlarmPic(const char* szCameraId, long requestFlag, std::string_view data) = 0;
};

} // namespace Orvex
