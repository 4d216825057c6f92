#pragma once

#include <Calyx/Message.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Orvex {

/// What a command to a networked host is aimed at.
enum orvex_alarmhost_opttype_e : int
{
    ALARMHOST_OPT_DEVICE = 1,
    ALARMHOST_OPT_CHANNEL = 2,
    ALARMHOST_OPT_CHANNEL_ALARMOUT = 3,
};

enum orvex_alarmhost_cmd_e : int
{
    ALARMHOST_CMD_TYPE = 0,
    ALARMHOST_CMD_ENABLE = 1,
    ALARMHOST_CMD_DISABLE = 2,
    ALARMHOST_CMD_BYPASS = 3,
    ALARMHOST_CMD_CANCEL_KEYBOARD_LIGHT = 4,
    ALARMHOST_CMD_ISOLATE = 5,
    ALARMHOST_CMD_CANCEL_ALARM = 6,
    ALARMHOST_CMD_ALARMOUT_ON = 7,
    ALARMHOST_CMD_ALARMOUT_OFF = 8,
};

enum orvex_alarmhost_defence_e : int
{
    ALARMHOST_DEFENCE_ALL = 0,
    ALARMHOST_DEFENCE_SINGLE = 1,
};

/// A command to a video alarm host.
enum EnumAlarmhostOperator : int
{
    ALARMHOST_OPERATOR_ERROR = 0,
    ALARMHOST_OPERATOR_ARM = 1,
    ALARMHOST_OPERATOR_DISARM = 2,
    ALARMHOST_OPERATOR_ARM_HOME = 3,
    ALARMHOST_OPERATOR_ARM_AWAY = 4,
    ALARMHOST_OPERATOR_BYPASS = 5,
    ALARMHOST_OPERATOR_CANCEL_BYPASS = 6,
    ALARMHOST_OPERATOR_CLEAR_ALARM = 7,
};

struct DefenceInfo
{
    std::string strNodeID;
    int nAlarm = 0;
    int nUndefendAlarm = 0;
    bool bByPass = false;
    bool bDefend = false;
};

struct QueryDefInfoMsg : ORVEXCBMessage
{
    int defenceNum = 0; ///< as the host reported it
    std::vector<DefenceInfo> defences;
};

struct AHostReportMsg : ORVEXCBMessage
{
    char szId[64] = {};
    int rType = 0;
    int optType = 0;
    int status = 0;
    int64_t time = 0;
};

struct ReportAlarmHostStatusMsg : ORVEXCBMessage
{
    char m_deviceId[64] = {};
    int m_nChannelNo = 0;
    int m_nStatus = 0;
};

struct PowerGridReportMsg : ORVEXCBMessage
{
    char szId[64] = {};
    int szReportType = 0;
    char szData[64] = {};
};

struct tagSetPhoneSubscribeAlarm
{
    int iUserId;
    char szPhoneId[256];
    int iAppId;
    char szPush_type[64];
    int iIs_subscribe;
    char szLanguage[32];
    char szTimefmt[32];
    int iDbOper;
};

struct SetPhoneSubscribeMsg : ORVEXCBMessage
{
    tagSetPhoneSubscribeAlarm m_PhoneParam{};
};

} // namespace Orvex
