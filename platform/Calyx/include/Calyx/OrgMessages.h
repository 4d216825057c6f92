#pragma once

#include <Calyx/Message.h>
#include <Calyx/OrgRecords.h>

#include <memory>

/// The arguments, answers and notifications of the organisation tree.
namespace Orvex {

enum orvex_getgroup_node_e : int
{
    GEN_GETGROUP_NODE_ALL = 0,
    GEN_GETGROUP_NODE_ENCODER = 11,
    GEN_GETGROUP_NODE_DECODER = 12,
    GEN_GETGROUP_NODE_ENCHANNEL = 111,
    GEN_GETGROUP_NODE_DECHANNEL = 121,
};

enum orvex_getgroup_operation_e : int
{
    GEN_GETGROUP_OPERATION_ALL = -1,
    GEN_GETGROUP_OPERATION_SELF = 0,
    GEN_GETGROUP_OPERATION_CHILD = 1,
};

/// ORVEX_CMD_MESSAGE_GET_ALL_ORG_TREE: comes before the answer to GetGroup, under the same sequence. A tree
/// can be very large, so the message shares it with the platform client.
struct GetAllOrgMsg : ORVEXCBMessage
{
    std::shared_ptr<const tagLoadOrgGroupInfo> m_struLoadOrgGroup; ///< null in a failed answer
};

enum group_change_type_e : int
{
    GROUP_CHANGE_ADD_DEV = 1,
    GROUP_CHANGE_MODIFY_DEV = 2,
    GROUP_CHANGE_DEL_DEV = 3,
    GROUP_CHANGE_ADD_ORG = 4,
    GROUP_CHANGE_MODIFY_ORG = 5,
    GROUP_CHANGE_DELETE_ORG = 6,
    GROUP_CHANGE_MODIFY_USER = 9,
    GROUP_CHANGE_LOCK_USER = 12,
};

/// ORVEX_CMD_GROUP_CHANGE
struct OrgChangeMsg : ORVEXCBMessage
{
    group_change_type_e nChangeCode{};
    char szMsg[4096] = {}; ///< for a change of devices: items separated by ',', of fields separated by '$'
};

/// ORVEX_CMD_MESSAGE_ADD_ORG
struct AddOrgMsg : ORVEXCBMessage
{
    struct
    {
        std::vector<std::string> vecOrgCodeId;
    } m_struAddOrg;
};

/// ORVEX_CMD_MESSAGE_MODIFY_ORG
struct ModifyOrgMsg : ORVEXCBMessage
{
    struct
    {
        std::vector<std::string> vecOrgCodeId;
        bool bLinkResChanged = false;
    } m_struModifyOrg;
};

/// ORVEX_CMD_MESSAGE_DELETE_ORG
struct DeleteOrgMsg : ORVEXCBMessage
{
    struct
    {
        std::vector<std::string> vecDeleteOrgId;
    } m_struDeleteOrg;
};

struct tagOperatorDevice
{
    std::map<std::string, std::vector<std::string>> mapDeviceIdToOrgId;
};

/// ORVEX_CMD_MESSAGE_ADD_DEVICE
struct AddDeviceMsg : ORVEXCBMessage
{
    tagOperatorDevice m_struAddDevice;
};

/// ORVEX_CMD_MESSAGE_DELETE_DEVICE
struct DeleteDeviceMsg : ORVEXCBMessage
{
    tagOperatorDevice m_struDeleteDevice;
};

struct tagModifyDeviceEx
{
    std::string strDeviceId;
    std::string szOldCodeId;
    std::string szNewCodeId;
};

/// ORVEX_CMD_MESSAGE_MODIFY_DEVICE
struct ModifyDeviceMsg : ORVEXCBMessage
{
    struct
    {
        std::vector<tagModifyDeviceEx> vec_ModifyDevice;
    } m_struModifyDevice;
};

} // namespace Orvex
