#include "Common/Text.h"
#include "Instance/PDLLOrvex.h"

#include <Calyx/Prison.h>

namespace {

Orvex::DevBurnerInfoHeader PlatformHeader(const DevBurnerInfoHeader_t& source)
{
    Orvex::DevBurnerInfoHeader header;
    CopyText(header.m_deviceId, source.m_deviceId);
    CopyText(header.m_password, source.m_password);
    CopyText(header.m_caseId, source.m_caseId);
    CopyText(header.m_trialSeq, source.m_trialSeq);
    CopyText(header.m_caseUnderTaker, source.m_caseUnderTaker);
    CopyText(header.m_caseDep, source.m_caseDep);
    CopyText(header.m_caseReason, source.m_caseReason);
    CopyText(header.m_caseReferPerson, source.m_caseReferPerson);
    CopyText(header.m_caseRemark, source.m_caseRemark);
    CopyText(header.m_caseRecordName, source.m_caseRecordName);
    CopyText(header.m_RecordNum, source.m_RecordNum);
    CopyText(header.m_recordPerson, source.m_recordPerson);
    header.m_dataCheckOsdEn = source.m_dataCheckOsdEn;
    header.m_AttachFileEn = source.m_AttachFileEn;
    header.m_multiBurnerDataCheck = source.m_multiBurnerDataCheck;
    header.m_multiBurnerDataCheckSpeed = source.m_multiBurnerDataCheckSpeed;
    return header;
}

Orvex::TrialFormAttrName PlatformCaptions(const TrialFormAttrName_t& source)
{
    Orvex::TrialFormAttrName names;
    CopyText(names.m_caseIdAttr, source.m_caseIdAttr);
    CopyText(names.m_trialSeqAttr, source.m_trialSeqAttr);
    CopyText(names.m_caseUnderTakerAttr, source.m_caseUnderTakerAttr);
    CopyText(names.m_caseDepAttr, source.m_caseDepAttr);
    CopyText(names.m_caseReasonAttr, source.m_caseReasonAttr);
    CopyText(names.m_caseReferPersonAttr, source.m_caseReferPersonAttr);
    CopyText(names.m_caseRemarkAttr, source.m_caseRemarkAttr);
    CopyText(names.m_caseRecordNameAttr, source.m_caseRecordNameAttr);
    CopyText(names.m_trialObjNameAttr, source.m_trialObjNameAttr);
    CopyText(names.m_trialObjSexAttr, source.m_trialObjSexAttr);
    CopyText(names.m_trialObjIDAttr, source.m_trialObjIDAttr);
    CopyText(names.m_trialObjNationAttr, source.m_trialObjNationAttr);
    CopyText(names.m_trialObjBirthdayAttr, source.m_trialObjBirthdayAttr);
    CopyText(names.m_trialObjHomeAddrAttr, source.m_trialObjHomeAddrAttr);
    CopyText(names.m_trialObjWorkUnitsAttr, source.m_trialObjWorkUnitsAttr);
    CopyText(names.m_trialObjTelephoneAttr, source.m_trialObjTelephoneAttr);
    CopyText(names.m_CDIDAttr, source.m_CDIDAttr);
    CopyText(names.m_recordPersonAttr, source.m_recordPersonAttr);
    CopyText(names.m_caseAssistantAttr, source.m_caseAssistantAttr);
    CopyText(names.m_trialObjAgeAttr, source.m_trialObjAgeAttr);
    return names;
}

} // namespace

int CPDLLOrvex::GetDeviceDiskInfoCount(const char* szDevId, int& nInfoCount, int& nSequence, int nTimeout)
{
    nSequence = m_pSDKPrison->GetDeviceDiskInfo(szDevId);
    return Await(nSequence, nTimeout,
                 [&](int nSeq) { nInfoCount = m_pMessageQueue->GetDiskInfoCountBySeq(nSeq); });
}

int CPDLLOrvex::GetDeviceDiskInfo(int nSequence, Device_Disk_Info_t& info)
{
    return m_pMessageQueue->GetDiskInfoBySeq(nSequence, info);
}

int CPDLLOrvex::SetDevBurnerHeader(const DevBurnerInfoHeader_t& header, const TrialFormAttrName_t& names,
                                   int nTimeout)
{
    return Await(m_pSDKPrison->SetDevBurnerHeader(PlatformHeader(header), PlatformCaptions(names)), nTimeout);
}

int CPDLLOrvex::ControlDevBurner(const Control_Dev_Burner_Request_t& request, int nTimeout)
{
    const int nSeq =
        m_pSDKPrison->ControlDevBurner(TextOf(request.deviceId), request.cmd, request.channelMask,
                                       request.burnerMask, request.emMode, request.emPack);
    return Await(nSeq, nTimeout);
}

int CPDLLOrvex::GetDevBurnerCDState(const Dev_Burner_CDState_Request_t& request,
                                    Dev_Burner_CDState_Reponse_t& response, int nTimeout)
{
    return Await(m_pSDKPrison->GetDevBurnerCDState(TextOf(request.deviceId), request.burnerId), nTimeout,
                 [&](int nSeq) { response.stateInfo = m_pMessageQueue->GetBurnerCDStateInfo(nSeq); });
}
