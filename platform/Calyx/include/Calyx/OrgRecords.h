#pragma once

#include <Calyx/ChannelRecords.h>
#include <Calyx/DeviceTypes.h>

/// The organisation as the platform delivers it: plain values, empty and 0 by default, copied deep.
namespace Orvex {

struct tagDeviceInfo
{
    std::string szID;
    std::string szName;
    std::string szManfac; ///< manufacturer code, decimal digits
    std::string szModel;
    std::string szUser;
    std::string szPassword;
    std::string szIP; ///< where the platform reaches the device, with nPort
    dev_type_e nType = DEV_TYPE_ENC_BEGIN;
    int nPort = 0;
    std::string szLoginType; ///< decimal digits
    std::string szLoginTypeEx;
    std::string szRegID;
    int nProxyPort = 0;
    int nUnitNum = 0;
    int m_nStatus = 0; ///< 0 unknown, 1 online, 2 offline
    std::string szCN;
    std::string szSN;
    uint64_t nRight = 0;
    std::string szDevIP; ///< the device's own address, with nDevPort
    int nDevPort = 0;
    std::string dev_Maintainer;
    std::string dev_MaintainerPh;
    std::string dev_Location;
    std::string dev_LocalPolice;
    std::string dev_baudRate;
    std::string dev_comCode;
    std::string desc;
    std::string szShopName;
    std::string szAddress;
    std::string szFirstOwner;
    std::string szFirstPosition;
    std::string szFirstPhone;
    std::string szFirstTel;
    int nServiceType = 0;
    std::string szOwnerGroup;
    std::string szVideoType;
    std::string szExpiredDate;
    std::string szBelong;
    int nRole = 0;
    std::string szDevModel;
    std::string szDevVersion;
    std::string szCallNum; ///< of an intercom device
    SortInfoMap m_sortMap;
};
using DeviceInfo_t = tagDeviceInfo;

/// A device with its channels.
struct tagAllDeviceInfo
{
    tagDeviceInfo struDeviceInfo;
    tagGroupChannelInfo struAllChannelInfo;
};
using AllDeviceInfo_t = tagAllDeviceInfo;

/// The kind of a department.
enum dep_type_ex_e : int
{
    DEP_TYPE_EX_UNKNOW = 0,
    DEP_TYPE_EX_DEP = 1,
    DEP_TYPE_EX_PLACE = 2,
    DEP_TYPE_EX_AREA = 3,
    DEP_TYPE_EX_COUNT = 3,
};

/// The attributes of one department.
struct tagSigOrgInfo
{
    std::string szCoding; ///< the key of department lookups; "001" is the root of the main tree
    std::string szDepName;
    std::string szModifyTime;
    std::string szSN;
    std::string szMemo;
    int nDepType = 0;
    int nDepSort = 0;
    int nChargebooth = 0;
    int nDepExtType = 0;
    dep_type_ex_e nDepTypeEx = DEP_TYPE_EX_UNKNOW;
    int nplaceType = 0;
    std::string szOrgUUID;
    std::string szProvince;
    std::string szOrgID; ///< the key by which the platform adds devices to the department
};
using SigOrg_Info_t = tagSigOrgInfo;

/// A department with its subtree, and the devices and single channels placed directly in it.
struct tagAllOrgInfo
{
    tagSigOrgInfo struSigOrgInfo;
    std::vector<tagAllOrgInfo> vecAllOrgInfo;
    std::vector<std::string> vecOwnerDeviceId;
    std::vector<std::string> vecOwnerChannelId;
};
using AllOrg_Info_t = tagAllOrgInfo;

/// A channel and preset point linked to a scene.
struct Link_Resource
{
    std::string sceneCode;
    std::string chnlCode;
    int prePoint = 0;
};

struct tagSigSceneOrgInfo
{
    std::string szCoding;
    std::string szParentCoding;
    std::string szDepName;
    std::string szModifyTime;
    std::string szSN;
    std::string szMemo;
    int nDepType = 0;
    int nIsRPU = 0;
    int nDepSort = 0;
    std::vector<Link_Resource> vecLinkRes;
};
using SigSceneOrg_Info_t = tagSigSceneOrgInfo;

/// A scene organisation with its subtree.
struct tagAllSceneOrgInfo
{
    tagSigSceneOrgInfo struSceneOrgInfo;
    std::vector<tagAllSceneOrgInfo> vecAllOrgInfo;
};

/// A whole delivery: the department roots, every device by its id, and the scene roots.
struct tagLoadOrgGroupInfo
{
    std::vector<tagAllOrgInfo> vecOrgGroupInfo;
    std::map<std::string, tagAllDeviceInfo> mapDevIdToDevInfo;
    std::vector<tagAllSceneOrgInfo> vecSceneOrgInfo;
};
using LoadOrgGroupInfo_t = tagLoadOrgGroupInfo;

} // namespace Orvex
