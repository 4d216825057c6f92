#pragma once

#include <Calyx/Message.h>

#include <json/value.h>

#include <cstdint>
#include <string>

namespace Orvex {

// Answers

struct AddAreaMsg : ORVEXCBMessage
{
    std::string areaId;
};

struct RecordOperateMsg : ORVEXCBMessage
{
    uint64_t nPlanId = 0;
    int64_t stCurTime = 0;
};
using StartRecordMsg = RecordOperateMsg;
using StopRecordMsg = RecordOperateMsg;

struct AskForLastGpsStatusMsg : ORVEXCBMessage
{
    std::string status; ///< XML
};

struct BusInfoMsg : ORVEXCBMessage
{
    Json::Value rdata;
};
using GetOwnLineInfoMsg = BusInfoMsg;
using GetBusScheduleMsg = BusInfoMsg;
using GetLastStationsMsg = BusInfoMsg;

// Notices

struct DeviceSnapNotifyMsg : ORVEXCBMessage
{
    std::string deviceId;
    int nChannelNo = 0;
    std::string path;
};

struct Dev3GFlowInfoMsg : ORVEXCBMessage
{
    const char* pXml = nullptr; ///< need not be terminated
    int nLength = 0;
};

struct NotifyScheduleChangeMsg : ORVEXCBMessage
{
    int nLineId = 0;
};

struct NotifyScheduleStateChangeMsg : ORVEXCBMessage
{
    int nLineId = 0;
    std::string strDevId;
    int nState = 0;
    int nLineType = 0;
    int nPlanId = 0;
    std::string strTime;
};

struct NotifyDispatchInfoMsg : ORVEXCBMessage
{
    int nPlanId = 0;
    std::string strLinName;
    std::string strDevName;
    int nDisPatchTime = 0;
    int nDepartTime = 0;
    int nState = 0;
};

struct tagIssue
{
    char szStatName[256];
    char szUseClass[256];
    char szContent[256];
    char szIssueName[256];
    char szDeviceID[256];
    char szBeginTime[256];
    char szEndTime[256];
    char szWorkCompany[256];
    char szLinkMan[256];
    char szLinkMethod[256];
    char szAllowJob[256];
};

struct IssueInfoMsg : ORVEXCBMessage
{
    tagIssue GroupTagIssueInfo[1024] = {};
    int nSize = 0;
};

} // namespace Orvex
