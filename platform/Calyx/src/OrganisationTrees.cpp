/*
 * Builds organisation trees: a small fixed one for a site that is given no other, and a generated
 * one whose size the caller chooses. A tree has two halves that the helpers fill together. Nested
 * departments list the ids of what they own, and a map from device id to device holds the devices
 * with their channels. Departments and channels live in vectors, so a reference to one of them may
 * dangle once another element is added to the same vector.
 */
#include <Calyx/DeviceMessages.h>
#include <Calyx/SimOrganisation.h>

namespace Orvex::sim {
namespace {

constexpr uint64_t kAllRights = 0xFFFF;
constexpr int kDevicePort = 37000;

/// Appends the next channel of the device's unit to one of that unit's lists.
template <class Channel>
Channel& AddChannel(tagAllDeviceInfo& device, std::vector<Channel> tagGroupChannelInfo::*list,
                    Dev_Unit_Type_e unit, const std::string& name)
{
    tagGroupChannelInfo& channels = device.struAllChannelInfo;
    Channel& channel = (channels.*list).emplace_back();
    channel.m_strDevID = device.struDeviceInfo.szID;
    channel.enumUnitType = unit;
    // Numbers run per unit and start at 0, as the map makes a missing count zero. Lists that share
    // a unit share its numbers too, which keeps the ids unique within the device.
    channel.m_nChnlNum = channels.mapChnlCount[unit]++;
    // FindDeviceOfChannel() relies on this form: it cuts three fields off the end to get back to
    // the device id.
    channel.sChnlID = tevo::Format("%s$%d$0$%d", channel.m_strDevID.c_str(), unit, channel.m_nChnlNum);
    channel.m_strChnlSN = tevo::Format("SN%s-%d-%d", channel.m_strDevID.c_str(), unit, channel.m_nChnlNum);
    channel.m_strChnlName = name;
    channel.m_nRight = kAllRights;
    channel.m_nStatus = DEV_STATUS_ONLINE;
    // Counts the units that have channels: the recorder has cameras and an alarm input, which
    // makes 2.
    device.struDeviceInfo.nUnitNum = static_cast<int>(channels.mapChnlCount.size());
    return channel;
}

void AddRecorder(tagLoadOrgGroupInfo& tree, tagAllOrgInfo& department)
{
    tagAllDeviceInfo& recorder = AddDevice(tree, department, "1000001", DEV_TYPE_NVR, "Recorder");
    for (const char* szName : {"Entrance", "Stairs", "Corridor"})
        AddCamera(recorder, department, szName);
    AddCamera(recorder, department, "Basement").m_nStatus = DEV_STATUS_OFFLINE;
    AddChannel(recorder, &tagGroupChannelInfo::vec_AlarmInChannelInfo, DEV_UNIT_ALARMIN, "Panic button")
        .m_nChnlType = CHNL_TYPE_ALARMIN;
}

void AddLobbyDevices(tagLoadOrgGroupInfo& tree, tagAllOrgInfo& lobby)
{
    tagEncChannelInfo& dome =
        AddCamera(AddDevice(tree, lobby, "1000002", DEV_TYPE_IPC, "Dome"), lobby, "Lobby dome");
    dome.m_nCameraType = CAMERA_TYPE_SD;
    dome.m_strMulticastIp = "239.1.1.1";
    dome.m_nMulticastPort = 5000;

    AddChannel(AddDevice(tree, lobby, "1000004", DEV_TYPE_DOORCTRL_DOOR, "Door controller"),
               &tagGroupChannelInfo::vec_DoorCtrlChannelInfo, DEV_UNIT_DOORCTRL, "Front door");
}

void AddDecoder(tagLoadOrgGroupInfo& tree, tagAllOrgInfo& department)
{
    constexpr int kOutputs = 8;
    tagAllDeviceInfo& decoder = AddDevice(tree, department, "1000003", DEV_TYPE_NVD, "Decoder");
    for (int i = 1; i <= kOutputs; ++i) {
        tagDecChannelInfo& output = AddChannel(decoder, &tagGroupChannelInfo::vec_DecChannelInfo,
                                               DEV_UNIT_DEC, "Output " + std::to_string(i));
        output.m_nChnlType = CHNL_TYPE_DEC;
        output.nMaxSplitNum = 16;
        output.enumDecodeMode = DECODE_MODE_PASSIVE;
    }
}

void AddCheckpoint(tagLoadOrgGroupInfo& tree, tagAllOrgInfo& department)
{
    // The camera goes into the checkpoint list but is numbered under the encoder unit. AddCamera()
    // would put it into the encoder list, so the owner entry is made here instead.
    tagBayChannelInfo& camera =
        AddChannel(AddDevice(tree, department, "1000005", DEV_TYPE_CAPTURE, "Checkpoint"),
                   &tagGroupChannelInfo::vec_BayChannelInfo, DEV_UNIT_ENC, "Barrier");
    camera.m_nChnlType = CHNL_TYPE_MIX;
    department.vecOwnerChannelId.push_back(camera.sChnlID);
}

tagAllOrgInfo& AddNumberedChild(tagAllOrgInfo& parent, const char* szKind)
{
    // The child's coding is the parent's with its own three-digit place added: the second child of
    // "001001" gets "001001002".
    const std::string coding =
        parent.struSigOrgInfo.szCoding + tevo::Format("%03zu", parent.vecAllOrgInfo.size() + 1);
    return AddDepartment(parent.vecAllOrgInfo, coding, szKind + (" " + coding));
}

} // namespace

tagAllOrgInfo& AddDepartment(std::vector<tagAllOrgInfo>& siblings, const std::string& coding,
                             const std::string& name)
{
    tagSigOrgInfo& department = siblings.emplace_back().struSigOrgInfo;
    department.szCoding = coding;
    department.szDepName = name;
    department.szOrgID = "org" + coding;
    department.nDepSort = static_cast<int>(siblings.size());
    return siblings.back();
}

tagAllDeviceInfo& AddDevice(tagLoadOrgGroupInfo& tree, tagAllOrgInfo& department, const std::string& id,
                            dev_type_e type, const std::string& name)
{
    department.vecOwnerDeviceId.push_back(id);
    // An id that the tree already has gets its entry back with its channels, and the fields below
    // are written over.
    tagAllDeviceInfo& entry = tree.mapDevIdToDevInfo[id];
    tagDeviceInfo& device = entry.struDeviceInfo;
    device.szID = id;
    device.szName = name;
    device.nType = type;
    device.szManfac = "1";
    device.szUser = "admin";
    // The last number comes from the id: 1000001 % 250 gives 1. Ids that lie 250 apart share an
    // address.
    device.szIP = device.szDevIP = "192.0.2." + std::to_string(tevo::ToInt(id) % 250);
    device.nPort = device.nDevPort = kDevicePort;
    device.nRight = kAllRights;
    device.m_nStatus = DEV_STATUS_ONLINE;
    return entry;
}

tagEncChannelInfo& AddCamera(tagAllDeviceInfo& device, tagAllOrgInfo& department, const std::string& name)
{
    tagEncChannelInfo& camera =
        AddChannel(device, &tagGroupChannelInfo::vec_EncChannelInfo, DEV_UNIT_ENC, name);
    camera.m_nChnlType = CHNL_TYPE_STREAM;
    department.vecOwnerChannelId.push_back(camera.sChnlID);
    return camera;
}

tagLoadOrgGroupInfo BuiltInOrganisation()
{
    tagLoadOrgGroupInfo tree;
    tagAllOrgInfo& root = AddDepartment(tree.vecOrgGroupInfo, "001", "Headquarters");

    tagAllOrgInfo& building = AddDepartment(root.vecAllOrgInfo, "001001", "Main building");
    AddRecorder(tree, building);
    AddLobbyDevices(tree, AddDepartment(building.vecAllOrgInfo, "001001001", "Lobby"));
    AddDecoder(tree, AddDepartment(building.vecAllOrgInfo, "001001002", "Control room"));

    // Comes after everything under the main building, because a second child of the root may move
    // the first and leave the building reference dangling.
    AddCheckpoint(tree, AddDepartment(root.vecAllOrgInfo, "001002", "Car park"));
    return tree;
}

tagLoadOrgGroupInfo LargeOrganisation(int nDevices, int nCamerasPerDevice)
{
    constexpr int kFanOut = 10;
    constexpr int kFirstId = 1000001;

    tagLoadOrgGroupInfo tree;
    tagAllOrgInfo& root = AddDepartment(tree.vecOrgGroupInfo, "001", "Headquarters");
    for (int i = 0; i < nDevices; ++i) {
        // A region takes 100 devices and a department 10. The region comes first, and as 100 is a
        // multiple of 10 it gets its first department in the same pass. With 250 devices that
        // makes 3 regions and 25 departments.
        if (i % (kFanOut * kFanOut) == 0)
            AddNumberedChild(root, "Region");
        if (i % kFanOut == 0)
            AddNumberedChild(root.vecAllOrgInfo.back(), "Department");
        // Looked up anew in each pass, as a new region or department may have moved the old ones.
        tagAllOrgInfo& department = root.vecAllOrgInfo.back().vecAllOrgInfo.back();

        const std::string id = std::to_string(kFirstId + i);
        tagAllDeviceInfo& device = AddDevice(tree, department, id, DEV_TYPE_NVR, "Recorder " + id);
        for (int nCamera = 0; nCamera < nCamerasPerDevice; ++nCamera)
            AddCamera(device, department, "Camera " + std::to_string(nCamera));
    }
    return tree;
}

} // namespace Orvex::sim
