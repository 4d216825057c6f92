#include "Module.h"

#include <Calyx/Prison.h>

namespace Orvex::sim {
namespace {

/// Every device has the same two disks, and an empty disc in every burner.
class SimPrison : public Module<IORVEXPrison, ORVEX_FUNC_PRISON>
{
public:
    using Module::Module;

    int GetDeviceDiskInfo(const char* szDevId) override
    {
        return Send<GetDeviceDiskInfoMsg>(
            {"GetDeviceDiskInfo", ORVEX_CMD_PRISON_GETDISKINFO, {szDevId}},
            [&](GetDeviceDiskInfoMsg& answer) {
                tevo::CopyText(answer.m_szDevId, szDevId);
                answer.m_deqDiskInfo = {{0, 953869, 412300, 1, 0, 1, 0}, {1, 953869, 953000, 0, 1, 1, 0}};
            });
    }

    int SetDevBurnerHeader(const DevBurnerInfoHeader& header, const TrialFormAttrName& names) override
    {
        Request request{"SetDevBurnerHeader", ORVEX_CMD_PRISON_SETDEVBURNERHEADER};
        request.args = {header.m_deviceId,
                        header.m_password,
                        header.m_caseId,
                        header.m_trialSeq,
                        header.m_caseUnderTaker,
                        header.m_caseDep,
                        header.m_caseReason,
                        header.m_caseReferPerson,
                        header.m_caseRemark,
                        header.m_caseRecordName,
                        header.m_RecordNum,
                        header.m_recordPerson,
                        header.m_dataCheckOsdEn,
                        header.m_AttachFileEn,
                        header.m_multiBurnerDataCheck,
                        header.m_multiBurnerDataCheckSpeed,
                        names.m_caseIdAttr,
                        names.m_trialSeqAttr,
                        names.m_caseUnderTakerAttr,
                        names.m_caseDepAttr,
                        names.m_caseReasonAttr,
                        names.m_caseReferPersonAttr,
                        names.m_caseRemarkAttr,
                        names.m_caseRecordNameAttr,
                        names.m_trialObjNameAttr,
                        names.m_trialObjSexAttr,
                        names.m_trialObjIDAttr,
                        names.m_trialObjNationAttr,
                        names.m_trialObjBirthdayAttr,
                        names.m_trialObjHomeAddrAttr,
                        names.m_trialObjWorkUnitsAttr,
                        names.m_trialObjTelephoneAttr,
                        names.m_CDIDAttr,
                        names.m_recordPersonAttr,
                        names.m_caseAssistantAttr,
                        names.m_trialObjAgeAttr};
        return Send(std::move(request));
    }

    int ControlDevBurner(const std::string& strDeviceId, int nCommand, int nChannelMask, int nBurnerMask,
                         int nMode, int nPack) override
    {
        const Args args{strDeviceId, nCommand, nChannelMask, nBurnerMask, nMode, nPack};
        return Send({"ControlDevBurner", ORVEX_CMD_PRISON_CONTROLDEVBURNER, args});
    }

    int GetDevBurnerCDState(const std::string& strDeviceId, uint32_t nBurnerId) override
    {
        constexpr uint32_t kDiscKilobytes = 4590208;
        return Send<GetDevBurnerCDStateMsg>(
            {"GetDevBurnerCDState", ORVEX_CMD_PRISON_GETBURNERCDSTATE, {strDeviceId, nBurnerId}},
            [&](GetDevBurnerCDStateMsg& answer) {
                answer._cdStatInfo.m_burnerId = nBurnerId;
                answer._cdStatInfo.m_totalSpace = kDiscKilobytes;
                answer._cdStatInfo.m_remainSpace = kDiscKilobytes;
            });
    }
};

} // namespace

std::unique_ptr<ModuleCore> MakePrison(Platform& platform)
{
    return std::make_unique<SimPrison>(platform);
}

} // namespace Orvex::sim
