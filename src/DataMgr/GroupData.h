#pragma once

#include "DataMgr/DataDefine.h"
#include "DataMgr/GroupIndex.h"

#include <Calyx/OrgRecords.h>
#include <orvex/define/org.h>
#include <tevo/DMutex.h>

#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// One instance's copy of the organisation: the departments, and the devices with their channels.
///
/// Any thread may call any operation. The one mutex is recursive and always the innermost lock: while it is
/// held only the logger and the XML writer are called. Lookups hand out copies. Unless said otherwise they
/// answer 0, or -1 with the output untouched when there is no such department, device, channel or position,
/// or no output. "The department" of a coding is the first so coded in pre-order; devices are walked by
/// ascending id.
class CGroupData
{
public:
    /// Where a channel lookup writes. A record of the channel's own kind (for every camera, the encoder
    /// record) is filled whole; any other receives the fields that all channels have.
    using ChannelOut =
        std::variant<Orvex::tagChannelInfo*, Orvex::tagEncChannelInfo*, Orvex::tagAlarmInChannelInfo*,
                     Orvex::tagTvWallInChannelInfo*, Orvex::tagDynChannelInfo*>;

    /// Keeps the content as it is while the guard lives, so that a query of several lookups sees one tree.
    [[nodiscard]] tevo::DMutexGuard Hold() const { return tevo::DMutexGuard(m_pMtxData); }

    // ---- Loading (GroupData.cpp)

    /// Replaces the whole content; the scene organisations are dropped. Readers wait only for the exchange.
    void SetLoadOrgGroupInfo(Orvex::tagLoadOrgGroupInfo struLoadOrgGroup);
    /// Adds a device unless its id is known; 0 either way. Its serial numbers are not indexed.
    int AddDeviceInfo(const Orvex::tagAllDeviceInfo& DeviceInfo);
    /// Appends device ids to the department whose organisation id (not coding) is strCode.
    int AddDeviceIdtoOrg(std::string_view strCode, const std::vector<std::string>& vecDevId);
    /// Drops everything but the roots, which stay without children and members.
    void Clear();
    void Destroy() { Clear(); }

    // ---- XML (GroupData.cpp)

    /// The logic organisation, or else the main tree, followed by every device.
    int ToStream(std::string& outStr);
    /// One department's subtree, followed by every device.
    int ToStream(std::string& outStr, std::string_view szDepCoding);
    /// The length of what the matching ToStream writes, 0 when it would fail. The text is kept for that call,
    /// which takes it away; any change of the content drops it.
    size_t PrepareStream();
    size_t PrepareStream(std::string_view szDepCoding);
    /// The departments of ToStream(outStr) without the devices.
    int ToDevListStream(std::string& outStr) const;
    /// The listed devices, or all of them when none is listed.
    int ToDevInfoStream(const DGP_CORE::DeviceIdSlot* szDevicesId, int nDevicesCount,
                        std::string& outStr) const;

    // ---- Departments (GroupData_department.cpp); the "Second" lookups stay inside the logic organisation

    bool HasLogicOrg() const;
    int GetRootDepInfo(Dep_Info_t* pGetInfo) const;
    int GetSecondRootDepInfo(Dep_Info_Ex_t* pDepInfoEx) const;
    int GetDepNodeNumInfo(std::string_view szDepCoding, DGP_CORE::tagDepNodeNumInfo* pDepNodeNumInfo) const;
    /// The length of one of the department's own lists, or -1.
    int GetDepNodeNum(std::string_view szDepCoding, DGP_CORE::node_type_e nNodeType) const;
    int GetSecondDepNodeNum(std::string_view szDepCoding, DGP_CORE::node_type_e nNodeType) const;
    int GetSubDepInfoByIndex(std::string_view szDepCoding, int nIndex, Orvex::tagSigOrgInfo& output) const;
    int GetSecondSubDepInfoByIndex(std::string_view szDepCoding, int nIndex, Dep_Info_Ex_t* pDepInfoEx) const;
    /// The member channel id (bChnl) or member device id at a position.
    int GetID(std::string_view szDepCoding, int nIndex, bool bChnl, std::string& strID) const;
    int GetSecondID(std::string_view szDepCoding, int nIndex, bool bChnl, std::string& strID) const;

    // ---- Devices (GroupData_device.cpp); an address is the device's own, szDevIP and nDevPort

    int GetDevInfo(std::string_view szDevID, Orvex::tagDeviceInfo* pDevInfo) const;
    /// The first device with this call number, or else the first with this address.
    int GetDevIdByCallNumberAndIp(std::string_view szCallNumber, std::string_view szDevIp,
                                  std::string& strDevId) const;
    int GetDevIdbyIp(std::string_view szDevIp, std::string& strDevId) const;
    int GetDevIdbyIpandPort(std::string_view szDevIp, int nPort, std::string& strDevId) const;
    /// Every device is taken to have one unit of each served type; -1 for any other type.
    static int GetDevUnitNum(Orvex::Dev_Unit_Type_e nUnitType, int& nUnitNum);
    /// The number of channels of a unit; -1 for an unknown device.
    int GetChnlNum(std::string_view szDevID, Orvex::Dev_Unit_Type_e nUnitType, int nUnitNo) const;
    /// The same for the checkpoint channels alone.
    int GetBayChnlNum(std::string_view szDevID, Orvex::Dev_Unit_Type_e nUnitType) const;
    /// The mode of the device's first decoder channel.
    int GetDevDecMode(std::string_view szDevID, int nUnitNo, DGP_CORE::decode_mode_e* pDecMode,
                      Orvex::Dev_Unit_Type_e nUnitType) const;

    // ---- Channels (GroupData_channel.cpp); a unit that is not served answers 0 and writes nothing

    /// Writes cameras and alarm inputs; for the other kinds it only tells whether the position exists.
    int GetChnlInfoByIndex(std::string_view szDevID, Orvex::Dev_Unit_Type_e nUnitType, int nUnitNo,
                           int nIndex, ChannelOut pChnlBuf) const;
    /// Goes by the last field of the channel ids. Writes cameras, alarm inputs, TV-wall inputs and
    /// power-environment points; for the other kinds it only tells whether the channel exists.
    int GetChnlInfoByChnlNo(std::string_view szDevlID, Orvex::Dev_Unit_Type_e nUnitType, int nUnitNo,
                            int nChnlNo, ChannelOut pChnlBuf) const;
    /// The same by the fields of a whole channel id.
    int GetChnlInfo(std::string_view szChnlID, Orvex::tagEncChannelInfo* pChnlBuf) const;
    /// 0, or ORVEX_RET_UNKNOW_CHANNEL; only the encoder unit is served.
    int GetChnlStatus(std::string_view szId, Orvex::Dev_Unit_Type_e nChnlType,
                      orvex_dev_status_e* pStatus) const;
    int GetChnlIdBySn(std::string_view strChnlSn, std::string& strChnlId) const;
    /// The id of the first camera of this name, cut to nLen bytes. Remote and checkpoint ones do not count.
    int GetFirstMatchedEncChnlID(const char* szChnlName, char* szChnlID, unsigned int nLen) const;
    /// The unit-type field of an id, or -1.
    static int GetChnlType(std::string_view strChnlID);
    /// On failure strDevID receives the whole id.
    static int GetDevID(std::string_view strChnlID, std::string& strDevID);

    // ---- Lists in public records (GroupData_list.cpp): the number written, at most nCount and none into a
    // null array, or -1. Members that name nothing stored are skipped.

    int GetSubDepInfo(std::string_view szDepCoding, Dep_Info_t* pDepInfo, int nCount) const;
    int GetSubDevInfo(std::string_view szDepCoding, Device_Info_Ex_t* pDeviceInfo, int nCount) const;
    int GetDevSubChnlInfo(std::string_view szDevID, Enc_Channel_Info_t* pChnlBuf, int nCount) const;
    int GetDepSubChnlInfo(std::string_view szDepCoding, Enc_Channel_Info_t* pChnlBuf, int nCount) const;
    /// Leaves out remote channels; an id held as encoder and as checkpoint channel gives two records.
    int GetDepSubChnlInfoEx(std::string_view szDepCoding, Enc_Channel_Info_Ex_t* pChnlBuf, int nCount) const;
    /// One member channel: 0, or -1, also when its whole device is a member of the department.
    int GetDepChnlInfoByIndex(std::string_view szDepCoding, int nIndex, Enc_Channel_Info_t* pChnlBuf) const;

private:
    /// XML that PrepareStream measured and nobody has fetched yet.
    struct KeptStream
    {
        const Orvex::tagAllOrgInfo* pDepartment = nullptr;
        std::string text;
    };

    // These run with the mutex held; what they point to is valid only that long.
    void Exchange(Orvex::tagLoadOrgGroupInfo& tree, GroupIndex& index);
    void DropKeptStream();
    const Orvex::tagAllOrgInfo* GetDep(std::string_view szCoding) const
    {
        return m_index.Department(szCoding);
    }
    const Orvex::tagAllOrgInfo* GetStreamRoot() const;
    int WriteStream(const Orvex::tagAllOrgInfo* pDepartment, std::string& outStr);
    size_t KeepStream(const Orvex::tagAllOrgInfo* pDepartment);
    const Orvex::tagAllDeviceInfo* FindAllDeviceInfoByDevId(std::string_view szDeviceID) const;
    const Orvex::tagEncChannelInfo* FindCamera(const std::string& strChnlId) const;

    mutable tevo::DMutex m_pMtxData;
    Orvex::tagLoadOrgGroupInfo m_struLoadOrgGroup;
    GroupIndex m_index; // points into m_struLoadOrgGroup
    KeptStream m_kept;
};
