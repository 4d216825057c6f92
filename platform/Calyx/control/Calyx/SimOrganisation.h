#pragma once

#include <Calyx/OrgRecords.h>
#include <Calyx/Simulation.h>

/// The organisation of the simulated site. Unless it is replaced, it is:
///
///     001 Headquarters
///         001001 Main building          1000001 recorder: $1$0$0 to $1$0$3 (that one offline), $3$0$0
///             001001001 Lobby           1000002 dome camera: $1$0$0; 1000004 door controller: $7$0$0
///             001001002 Control room    1000003 decoder: $2$0$0 to $2$0$7
///         001002 Car park               1000005 checkpoint camera: $1$0$0
///
/// Each department also lists the cameras of its devices as member channels. A department's organisation id
/// is "org" and its coding. Device 100000n has its own address at 192.0.2.n, port 37000, and the site code n.
namespace Orvex::sim {

/// From now on the site delivers this tree, and knows its devices and channels and no others.
void SetOrganisation(Control& control, tagLoadOrgGroupInfo tree);

/// A copy of the built-in tree, to be changed.
tagLoadOrgGroupInfo BuiltInOrganisation();

/// A tree of any size: "001", regions of ten departments each, and ten recorders in each department.
tagLoadOrgGroupInfo LargeOrganisation(int nDevices, int nCamerasPerDevice);

// For building trees. A reference is valid until the next addition to the same list.

tagAllOrgInfo& AddDepartment(std::vector<tagAllOrgInfo>& siblings, const std::string& coding,
                             const std::string& name);
/// An online device without channels, as a member of the department.
tagAllDeviceInfo& AddDevice(tagLoadOrgGroupInfo& tree, tagAllOrgInfo& department, const std::string& id,
                            dev_type_e type, const std::string& name);
/// The device's next camera, online, also as a member of the department.
tagEncChannelInfo& AddCamera(tagAllDeviceInfo& device, tagAllOrgInfo& department, const std::string& name);

} // namespace Orvex::sim
