/// @file
/// Records of the disks and disc burners of interrogation-room recorders.
#pragma once

#include "base.h"

/// One disk of a recorder, in the recorder's own units and codes.
typedef struct tagSingleDiskInfo
{
    int32_t nDiskId;
    uint32_t uVolume;
    uint32_t uFreeSpace;
    uint8_t diskState;
    uint8_t diskNum;
    uint8_t subareaNum;
    uint8_t signal;
} Single_Disk_Info_t;
static_assert(sizeof(Single_Disk_Info_t) == 16, "the layout is part of the interface");

/// The disks of a recorder.
typedef struct tagDiskInfo
{
    char szDevId[64];
    int32_t nDiskInfoSize;             ///< Receives the number of entries written; it is not read.
    Single_Disk_Info_t* pDiskInfoList; ///< The caller's array.
} Device_Disk_Info_t;

/// The data of a case, which is burnt onto its discs.
typedef struct tagDevBurnerInfoHeader
{
    char m_deviceId[32];
    char m_password[64];
    char m_caseId[64];
    char m_trialSeq[256];
    char m_caseUnderTaker[256];
    char m_caseDep[256];
    char m_caseReason[256];
    char m_caseReferPerson[256];
    char m_caseRemark[256];
    char m_caseRecordName[256];
    char m_RecordNum[64]; ///< The platform takes its first 31 characters.
    char m_recordPerson[256];
    bool m_dataCheckOsdEn;
    bool m_AttachFileEn;
    bool m_multiBurnerDataCheck;
    uint32_t m_multiBurnerDataCheckSpeed;
} DevBurnerInfoHeader_t;

/// The captions of the fields of the trial form.
typedef struct tagTrialFormAttrName
{
    char m_caseIdAttr[32];
    char m_trialSeqAttr[32];
    char m_caseUnderTakerAttr[32];
    char m_caseDepAttr[32];
    char m_caseReasonAttr[32];
    char m_caseReferPersonAttr[32];
    char m_caseRemarkAttr[32];
    char m_caseRecordNameAttr[32];
    char m_trialObjNameAttr[32];
    char m_trialObjSexAttr[32];
    char m_trialObjIDAttr[32];
    char m_trialObjNationAttr[32];
    char m_trialObjBirthdayAttr[32];
    char m_trialObjHomeAddrAttr[32];
    char m_trialObjWorkUnitsAttr[32];
    char m_trialObjTelephoneAttr[32];
    char m_CDIDAttr[32];
    char m_recordPersonAttr[32];
    char m_caseAssistantAttr[32];
    char m_trialObjAgeAttr[32];
} TrialFormAttrName_t;

/// What a burner is told to do.
enum Core_EnumControlBurnerCmd : int32_t
{
    CORE_BURNER_CMD_START = 1,
    CORE_BURNER_CMD_PAUSE = 2,
    CORE_BURNER_CMD_CONTINUE = 3,
    CORE_BURNER_CMD_STOP = 4,
    CORE_BURNER_CMD_CHANGE_DISC = 5,
};

/// A command for some of a recorder's burners.
typedef struct tagControlDevBurnerRequest
{
    char deviceId[64];
    Core_EnumControlBurnerCmd cmd;
    int32_t channelMask;
    int32_t burnerMask;
    int32_t emMode;
    int32_t emPack;
} Control_Dev_Burner_Request_t;

/// Names one burner.
typedef struct tagDevBurnerCDStateRequest
{
    char deviceId[64];
    uint32_t burnerId;
} Dev_Burner_CDState_Request_t;

/// The state of a burner and its disc, in the recorder's own units and codes.
typedef struct tagDevBurnerCDStateInfo
{
    uint32_t m_burnerId;
    uint32_t m_burnerState;
    uint32_t m_romType;
    uint32_t m_operateType;
    uint32_t m_processState;
    uint32_t m_startTime;
    uint32_t m_elapseTime;
    uint32_t m_totalSpace;
    uint32_t m_remainSpace;
    uint32_t m_burned;
    uint32_t m_channelMask;
    uint32_t m_emMode;
    uint32_t m_emPack;
} Dev_Burner_CDState_Info_t;

/// The answer of ORVEX_GetDevBurnerCDState().
typedef struct tagDevBurnerCDStateReponse
{
    Dev_Burner_CDState_Info_t stateInfo;
} Dev_Burner_CDState_Reponse_t;
