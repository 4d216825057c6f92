#pragma once

#include <Calyx/Message.h>

#include <json/value.h>

#include <cstdint>
#include <vector>

namespace Orvex {

struct ReportAlarmMsg : ORVEXCBMessage
{
    char cameraID[64] = {};
    char deviceName[256] = {};
    char channelName[256] = {};
    int alarmType = 0;
    int eventType = 1;
    int64_t time = 0;
    uint32_t deviceType = 0;
    char coding[128] = {};
    uint32_t level = 0;
    char message[4096] = {};
    char alarmData[4096] = {}; ///< a card number or the like, for the types that have one
    char alarmID[128] = {};
    const char* pAlarmData = nullptr;
    uint32_t nAlarmDataLen = 0;
    const char* pPicData = nullptr;
    uint32_t nPicDataLen = 0;
    char strDeviceID[256] = {};
    int nChannel = 0; ///< -1 for the device as a whole
};

/// A scheme or a time template has changed.
struct CMSAlarmNotifyMsg : ORVEXCBMessage
{
    int type = 0;
    uint64_t id = 0;
    uint64_t nParam1 = 0;
    uint64_t nParam2 = 0;
    char szMsg[2048] = {};
};

struct UserDateChangeMsg : ORVEXCBMessage
{
    int64_t nParam1 = 0;
    int64_t nParam2 = 0;
    char szMsg1[3072] = {};
    char szMsg2[3072] = {};
};

struct AlarmSchemeSummary
{
    int status = 0;
    uint32_t id = 0;
    char schemeName[256] = {};
    uint32_t templateId = 0;
    char desc[512] = {};
};

struct GetSchemeListMsg : ORVEXCBMessage
{
    std::vector<AlarmSchemeSummary> schemes;
};

struct GetSchemeFileMsg : ORVEXCBMessage
{
    AlarmSchemeSummary scheme;
    const char* data = nullptr; ///< null when the scheme has no file
    uint32_t len = 0;
};

struct TimeTemplate
{
    uint32_t id = 0;
    char name[64] = {};
    char remark[256] = {};
    char flag[512] = {};
};

struct TimeTemplateMsg : ORVEXCBMessage
{
    std::vector<TimeTemplate> templates;
};

struct QueryAlarmCountMsg : ORVEXCBMessage
{
    char cameraID[64] = {}; ///< of the query
    int nCount = 0;
};

/// One alarm of the history.
struct ADSAlarmInfo
{
    int nAlarmType = 0;
    int nEventType = 0;
    char szDevId[64] = {};
    uint32_t uChannel = 0;
    uint64_t uAlarmTime = 0;
    int nDealWith = 0;
    char szPicUrl[256] = {};
    char szMessage[4096] = {};
};

struct QueryAlarmMsg : ORVEXCBMessage
{
    char cameraID[64] = {}; ///< of the query
    std::vector<ADSAlarmInfo> alarms;
};

struct ADSRFIDAlarmInfo : ADSAlarmInfo
{
    char szSwLabel[32] = {};
    char szElecLabel[32] = {};
};

struct QueryRFIDAlarmMsg : ORVEXCBMessage
{
    char cameraID[64] = {};               ///< of the query
    Json::Value rdata;                    ///< the server's answer
    std::vector<ADSRFIDAlarmInfo> alarms; ///< stand in for an answer whose "result" is not true
};

} // namespace Orvex
