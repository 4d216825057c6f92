/*
 * Answers what exists on the site from one immutable tree that the platform's State<OrgState>()
 * keeps. Lookups go from an id to its device in the tree's map, and from there through that
 * device's channel lists. The Refuse functions turn a failed lookup into kUnknownChannel for the
 * site functions. The pointers handed out point into the tree, so they last no longer than it
 * does.
 */
#include "Organisation.h"
#include "Results.h"

#include <Calyx/SimOrganisation.h>

namespace Orvex::sim {
namespace {

struct OrgState
{
    std::shared_ptr<const tagLoadOrgGroupInfo> pTree;
};

} // namespace

void SetOrganisation(Control& control, tagLoadOrgGroupInfo tree)
{
    Platform& platform = Platform::Of(control);
    const auto lock = platform.Lock();
    platform.State<OrgState>().pTree = std::make_shared<const tagLoadOrgGroupInfo>(std::move(tree));
}

std::shared_ptr<const tagLoadOrgGroupInfo> Organisation(Platform& platform)
{
    // The first question brings in the built-in tree unless another was set before.
    // SetOrganisation() takes the lock again, which the recursive mutex allows.
    if (!platform.State<OrgState>().pTree)
        SetOrganisation(platform, BuiltInOrganisation());
    return platform.State<OrgState>().pTree;
}

const tagAllDeviceInfo* FindDevice(Platform& platform, std::string_view deviceId)
{
    // The returned pointer is a temporary; the reference stays good after this line because
    // OrgState still shares the tree.
    const auto& devices = Organisation(platform)->mapDevIdToDevInfo;
    const auto found = devices.find(std::string(deviceId));
    return found == devices.end() ? nullptr : &found->second;
}

std::vector<const tagEncChannelInfo*> CamerasOf(const tagAllDeviceInfo& device)
{
    std::vector<const tagEncChannelInfo*> cameras;
    const auto append = [&](const auto& list) {
        for (const tagEncChannelInfo& camera : list)
            cameras.push_back(&camera);
    };
    append(device.struAllChannelInfo.vec_EncChannelInfo);
    append(device.struAllChannelInfo.vec_RemoteChannelInfo);
    append(device.struAllChannelInfo.vec_BayChannelInfo);
    return cameras;
}

const tagAllDeviceInfo* FindDeviceOfChannel(Platform& platform, std::string_view channelId)
{
    // Three cuts from the right leave the device id: "1000001$0$0$2" becomes "1000001$0$0",
    // "1000001$0" and then "1000001". An id with fewer separators names no device.
    constexpr int kFieldsAfterDevice = 3;
    for (int i = 0; i < kFieldsAfterDevice; ++i) {
        const size_t nSeparator = channelId.rfind('$');
        if (nSeparator == std::string_view::npos)
            return nullptr;
        channelId = channelId.substr(0, nSeparator);
    }
    return FindDevice(platform, channelId);
}

const tagEncChannelInfo* FindCamera(Platform& platform, std::string_view cameraId)
{
    if (const tagAllDeviceInfo* pDevice = FindDeviceOfChannel(platform, cameraId)) {
        for (const tagEncChannelInfo* pCamera : CamerasOf(*pDevice)) {
            if (pCamera->sChnlID == cameraId)
                return pCamera;
        }
    }
    return nullptr;
}

bool RefuseUnknownCamera(Platform& platform, std::string_view cameraId, ORVEXCBMessage& answer)
{
    if (FindCamera(platform, cameraId))
        return false;
    answer.m_retVal = kUnknownChannel;
    return true;
}

bool RefuseUnknownCameraOrDevice(Platform& platform, std::string_view id, ORVEXCBMessage& answer)
{
    // The device is tried first, so the answer is failed only when the id names neither.
    return !FindDevice(platform, id) && RefuseUnknownCamera(platform, id, answer);
}

bool RefuseUnknownDoor(Platform& platform, std::string_view doorId, ORVEXCBMessage& answer)
{
    if (const tagAllDeviceInfo* pDevice = FindDeviceOfChannel(platform, doorId)) {
        // Doors have a list of their own that CamerasOf() leaves out, so RefuseUnknownCamera()
        // would refuse a door's id.
        for (const auto& door : pDevice->struAllChannelInfo.vec_DoorCtrlChannelInfo) {
            if (door.sChnlID == doorId)
                return false;
        }
    }
    answer.m_retVal = kUnknownChannel;
    return true;
}

std::vector<ChnlStatus> CameraStatuses(Platform& platform, std::string_view deviceId)
{
    std::vector<ChnlStatus> statuses;
    if (const tagAllDeviceInfo* pDevice = FindDevice(platform, deviceId)) {
        for (const tagEncChannelInfo* pCamera : CamerasOf(*pDevice)) {
            ChnlStatus& status = statuses.emplace_back();
            tevo::CopyText(status.chnlId, pCamera->sChnlID);
            // Any state other than online is reported as offline.
            status._status =
                pCamera->m_nStatus == DEV_STATUS_ONLINE ? CHNL_STATUS_ONLINE : CHNL_STATUS_OFFLINE;
        }
    }
    return statuses;
}

} // namespace Orvex::sim
