#pragma once

#include <Calyx/FuncBase.h>

#include <cstdint>
#include <deque>
#include <string>

namespace Orvex {

struct DevBurnerInfoHeader
{
    char m_deviceId[32] = {};
    char m_password[64] = {};
    char m_caseId[64] = {};
    char m_trialSeq[256] = {};
    char m_caseUnderTaker[256] = {};
    char m_caseDep[256] = {};
    char m_caseReason[256] = {};
    char m_caseReferPerson[256] = {};
    char m_caseRemark[256] = {};
    char m_caseRecordName[256] = {};
    char m_RecordNum[32] = {};
    char m_recordPerson[256] = {};
    bool m_dataCheckOsdEn = false;
    bool m_AttachFileEn = false;
    bool m_multiBurnerDataCheck = false;
    uint32_t m_multiBurnerDataCheckSpeed = 0;
};

struct TrialFormAttrName
{
    char m_caseIdAttr[32] = {};
    char m_trialSeqAttr[32] = {};
    char m_caseUnderTakerAttr[32] = {};
    char m_caseDepAttr[32] = {};
    char m_caseReasonAttr[32] = {};
    char m_caseReferPersonAttr[32] = {};
    char m_caseRemarkAttr[32] = {};
    char m_caseRecordNameAttr[32] = {};
    char m_trialObjNameAttr[32] = {};
    char m_trialObjSexAttr[32] = {};
    char m_trialObjIDAttr[32] = {};
    char m_trialObjNationAttr[32] = {};
    char m_trialObjBirthdayAttr[32] = {};
    char m_trialObjHomeAddrAttr[32] = {};
    char m_trialObjWorkUnitsAttr[32] = {};
    char m_trialObjTelephoneAttr[32] = {};
    char m_CDIDAttr[32] = {};
    char m_recordPersonAttr[32] = {};
    char m_caseAssistantAttr[32] = {};
    char m_trialObjAgeAttr[32] = {};
};

struct BurnerCDState
{
    uint32_t m_burnerId = 0;
    uint32_t m_burnerState = 0;
    uint32_t m_romType = 0;
    uint32_t m_operateType = 0;
    uint32_t m_processState = 0;
    uint32_t m_startTime = 0;
    uint32_t m_elapseTime = 0;
    uint32_t m_totalSpace = 0;
    uint32_t m_remainSpace = 0;
    uint32_t m_burned = 0;
    uint32_t m_channelMask = 0;
    uint32_t m_emMode = 0;
    uint32_t m_emPack = 0;
};

struct tagDiskInfo
{
    int nDiskId = 0;
    uint32_t uVolume = 0;
    uint32_t uFreeSpace = 0;
    uint8_t diskState = 0;
    uint8_t diskNum = 0;
    uint8_t subareaNum = 0;
    uint8_t signal = 0;
};

/// ORVEX_CMD_PRISON_GETBURNERCDSTATE
struct GetDevBurnerCDStateMsg : ORVEXCBMessage
{
    BurnerCDState _cdStatInfo;
};

/// ORVEX_CMD_PRISON_GETDISKINFO
struct GetDeviceDiskInfoMsg : ORVEXCBMessage
{
    char m_szDevId[64] = {};
    std::deque<tagDiskInfo> m_deqDiskInfo;
};

/// Burners and disks.
class IORVEXPrison : public IORVEXFuncBase
{
public:
    virtual int GetDeviceDiskInfo(const char* szDevId) = 0;
    virtual int SetDevBurnerHeader(const DevBurnerInfoHeader& header, const TrialFormAttrName& names) = 0;
    virtual int ControlDevBurner(const std::string& strDeviceId, int nCommand, int nChannelMask,
                                 int nBurnerMask, int nMode, int nPack) = 0;
    virtual int GetDevBurnerCDState(const std::string& strDeviceId, uint32_t nBurnerId) = 0;
};

} // namespace Orvex
