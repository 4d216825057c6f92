#include "DataMgr/GroupData.h"

#include "DataMgr/DeviceUnits.h"

namespace {

template <class Match>
const Orvex::tagDeviceInfo* FirstDevice(const Orvex::tagLoadOrgGroupInfo& tree, Match match)
{
    for (const auto& [strDevId, device] : tree.mapDevIdToDevInfo) {
        if (match(device.struDeviceInfo))
            return &device.struDeviceInfo;
    }
    return nullptr;
}

int HandOutId(const Orvex::tagDeviceInfo* pDevice, std::string& strDevId)
{
    if (!pDevice)
        return -1;
    if (!pDevice->szID.empty())
        strDevId = pDevice->szID;
    return 0;
}

} // namespace

const Orvex::tagAllDeviceInfo* CGroupData::FindAllDeviceInfoByDevId(std::string_view szDeviceID) const
{
    const auto& devices = m_struLoadOrgGroup.mapDevIdToDevInfo;
    const auto it = devices.find(std::string(szDeviceID));
    return it != devices.end() ? &it->second : nullptr;
}

int CGroupData::GetDevInfo(std::string_view szDevID, Orvex::tagDeviceInfo* pDevInfo) const
{
    const auto guard = Hold();
    const Orvex::tagAllDeviceInfo* pDevice = FindAllDeviceInfoByDevId(szDevID);
    if (!pDevice || !pDevInfo)
        return -1;
    *pDevInfo = pDevice->struDeviceInfo;
    return 0;
}

int CGroupData::GetDevIdByCallNumberAndIp(std::string_view szCallNumber, std::string_view szDevIp,
                                          std::string& strDevId) const
{
    const auto guard = Hold();
    const Orvex::tagDeviceInfo* pCalled =
        FirstDevice(m_struLoadOrgGroup, [&](const auto& device) { return device.szCallNum == szCallNumber; });
    if (pCalled && !pCalled->szID.empty())
        return HandOutId(pCalled, strDevId);
    return GetDevIdbyIp(szDevIp, strDevId) == 0 || pCalled ? 0 : -1;
}

int CGroupData::GetDevIdbyIp(std::string_view szDevIp, std::string& strDevId) const
{
    const auto guard = Hold();
    const auto match = [&](const auto& device) { return device.szDevIP == szDevIp; };
    return HandOutId(FirstDevice(m_struLoadOrgGroup, match), strDevId);
}

int CGroupData::GetDevIdbyIpandPort(std::string_view szDevIp, int nPort, std::string& strDevId) const
{
    const auto guard = Hold();
    const auto match = [&](const auto& device) {
        return device.szDevIP == szDevIp && device.nDevPort == nPort;
    };
    return HandOutId(FirstDevice(m_struLoadOrgGroup, match), strDevId);
}

int CGroupData::GetDevUnitNum(Orvex::Dev_Unit_Type_e nUnitType, int& nUnitNum)
{
    if (!IsServedUnit(nUnitType))
        return -1;
    nUnitNum = 1;
    return 0;
}

int CGroupData::GetChnlNum(std::string_view szDevID, Orvex::Dev_Unit_Type_e nUnitType, int nUnitNo) const
{
    const auto guard = Hold();
    const Orvex::tagAllDeviceInfo* pDevice = FindAllDeviceInfoByDevId(szDevID);
    if (!pDevice)
        return -1;
    return nUnitNo == 0 ? CountChannelsOf(pDevice->struAllChannelInfo, nUnitType) : 0;
}

int CGroupData::GetBayChnlNum(std::string_view szDevID, Orvex::Dev_Unit_Type_e nUnitType) const
{
    const auto guard = Hold();
    const Orvex::tagAllDeviceInfo* pDevice = FindAllDeviceInfoByDevId(szDevID);
    if (!pDevice)
        return -1;
    const size_t nCount = pDevice->struAllChannelInfo.vec_BayChannelInfo.size();
    return nUnitType == Orvex::DEV_UNIT_ENC ? static_cast<int>(nCount) : 0;
}

int CGroupData::GetDevDecMode(std::string_view szDevID, int nUnitNo, DGP_CORE::decode_mode_e* pDecMode,
                              Orvex::Dev_Unit_Type_e nUnitType) const
{
    const auto guard = Hold();
    const Orvex::tagAllDeviceInfo* pDevice = FindAllDeviceInfoByDevId(szDevID);
    if (!pDevice || !pDecMode || nUnitType != Orvex::DEV_UNIT_DEC || nUnitNo != 0)
        return -1;
    const auto& decoders = pDevice->struAllChannelInfo.vec_DecChannelInfo;
    if (decoders.empty())
        return -1;
    *pDecMode = static_cast<DGP_CORE::decode_mode_e>(decoders.front().enumDecodeMode);
    return 0;
}
