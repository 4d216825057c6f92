/*
 * Answers queries about the organisation tree, the devices and the site's configuration. Each
 * method describes its call in a request and hands Send() a lambda that fills in the answer from
 * the site's own data or from fixed values. GetGroup() also delivers a second message, which marks
 * the end of the tree.
 */
#include "Organisation.h"
#include "SimGeneral.h"

#include <Calyx/DeviceMessages.h>
#include <Calyx/OrgMessages.h>

namespace Orvex::sim {

// Whichever part is asked for, the site delivers the whole tree.
int SimGeneral::GetGroup(const char* szCoding, orvex_getgroup_node_e node,
                         orvex_getgroup_operation_e operation)
{
    const auto site = [this](GetAllOrgMsg& answer) {
        answer.m_struLoadOrgGroup = Organisation(m_platform);
        // The end message must follow the tree, and it carries the same sequence number so that a
        // client can match the two. The number is copied into the lambda because answer need not
        // exist any more when it runs.
        m_platform.AfterAnswer([this, nSequence = answer.m_sequence] {
            const auto pEnd = tevo::MakeRef<ORVEXCBMessage>();
            pEnd->m_cmd = ORVEX_CMD_GET_GROUP;
            pEnd->m_sequence = nSequence;
            Deliver(*pEnd);
        });
    };
    return Send<GetAllOrgMsg>({"GetGroup", ORVEX_CMD_MESSAGE_GET_ALL_ORG_TREE, {szCoding, node, operation}},
                              site);
}

int SimGeneral::SetSaveGroupFilePath(const char* szFolder)
{
    return m_platform.Record("SetSaveGroupFilePath", {szFolder});
}

int SimGeneral::GetDeviceInfo(const std::vector<std::string>& deviceIds)
{
    Args args;
    args.assign(deviceIds.begin(), deviceIds.end());
    const auto site = [&](GetAllDeviceInfoMsg& answer) {
        // Ids that name no device are skipped, so the answer can be shorter than the request. The
        // rest keep the order asked for, and an id given twice is listed twice.
        for (const std::string& id : deviceIds) {
            if (const tagAllDeviceInfo* pDevice = FindDevice(m_platform, id))
                answer.m_struDeviceInfo.vecGetDeviceInfo.push_back(*pDevice);
        }
    };
    return Send<GetAllDeviceInfoMsg>({"GetDeviceInfo", ORVEX_CMD_MESSAGE_GET_DEVICE_INFO, args}, site);
}

int SimGeneral::GetChnlIdBySiteCode(int nSiteCode)
{
    const auto site = [&](GetChnlIdBySiteCodeMsg& answer) {
        answer.nSiteCode = nSiteCode;
        // The code is padded to six digits behind a 1, so site code 1 looks up device "1000001".
        // For an unknown code the list stays empty and no error is set.
        if (const tagAllDeviceInfo* pDevice = FindDevice(m_platform, tevo::Format("1%06d", nSiteCode))) {
            for (const tagEncChannelInfo* pCamera : CamerasOf(*pDevice))
                answer.vecChnlId.push_back(pCamera->sChnlID);
        }
    };
    return Send<GetChnlIdBySiteCodeMsg>(
        {"GetChnlIdBySiteCode", ORVEX_CMD_GET_CHNLID_BY_SITE_CODE, {nSiteCode}}, site);
}

int SimGeneral::GetConfigInfo(orvex_getconfig_e kind)
{
    return Send<GetConfigInfoMsg>({"GetConfigInfo", ORVEX_CMD_GET_CONFIGINFO, {kind}},
                                  [](GetConfigInfoMsg& answer) {
                                      tevo::CopyText(answer.szMsg, "127.0.0.1");
                                      answer.nParam = 8090;
                                  });
}

} // namespace Orvex::sim
