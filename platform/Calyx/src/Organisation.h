#pragma once

#include "Platform.h"

#include <Calyx/DeviceMessages.h>

/// What exists on the site. Ask under the site's lock, as from a site function; what is found stays valid as
/// long as that is held.
namespace Orvex::sim {

std::shared_ptr<const tagLoadOrgGroupInfo> Organisation(Platform& platform);

/// Null when the site has no such device.
const tagAllDeviceInfo* FindDevice(Platform& platform, std::string_view deviceId);

/// The encoder, remote and checkpoint channels of a device.
std::vector<const tagEncChannelInfo*> CamerasOf(const tagAllDeviceInfo& device);

/// Null when the site has no such camera.
const tagEncChannelInfo* FindCamera(Platform& platform, std::string_view cameraId);

/// From a site function: fails the answer as a platform does a request for a camera that no tree holds.
/// True when it did.
bool RefuseUnknownCamera(Platform& platform, std::string_view cameraId, ORVEXCBMessage& answer);

/// The same for a request that may name a camera or a device.
bool RefuseUnknownCameraOrDevice(Platform& platform, std::string_view id, ORVEXCBMessage& answer);

/// The same for a request for a door, which names the door's channel.
bool RefuseUnknownDoor(Platform& platform, std::string_view doorId, ORVEXCBMessage& answer);

/// The device that a channel id names, whether or not it has that channel; null when there is none.
const tagAllDeviceInfo* FindDeviceOfChannel(Platform& platform, std::string_view channelId);

/// What a recorder reports of its cameras; nothing for an unknown device.
std::vector<ChnlStatus> CameraStatuses(Platform& platform, std::string_view deviceId);

} // namespace Orvex::sim
