#include "Instance/PDLLOrvex.h"

#include "Common/Text.h"
#include "DataMgr/CommonFun.h"
#include "DataMgr/GroupData.h"
#include "DataMgr/PublicRecords.h"

#include <Calyx/General.h>
#include <Calyx/Ptz.h>

#include <climits>

namespace {

/// Some queries pass on the store's own answer for a device or channel that it does not hold.
constexpr int kNotStored = -1;

/// Unlike GetDevIdByChnlId, which counts from the end and so allows a '$' in a device id.
std::string_view BeforeFirstDollar(std::string_view channelId, size_t nMaxLength = std::string_view::npos)
{
    return channelId.substr(0, std::min(channelId.find('$'), nMaxLength));
}

/// Fills the caller's array, of nCount entries, with the channels of one unit of a device.
template <class Channel, class Record>
int FillUnit(const CGroupData& groupData, std::string_view deviceId, Orvex::Dev_Unit_Type_e unit,
             Record* pRecords, uint32_t& nCount)
{
    const auto oneTree = groupData.Hold();
    const int nChannels = std::max(groupData.GetChnlNum(deviceId, unit, 0), 0);
    for (int i = 0; i < nChannels; ++i) {
        if (static_cast<uint32_t>(i) >= nCount)
            return ORVEX_CORE_ERROR_ERROR_LEN;
        if (!pRecords)
            return ORVEX_CORE_ERROR_INVALID_PARAM;
        Channel channel;
        if (groupData.GetChnlInfoByIndex(deviceId, unit, 0, i, &channel) == 0)
            FillRecord(pRecords[i], channel);
    }
    nCount = nChannels;
    return ORVEX_RET_SUCCESS;
}

} // namespace

int CPDLLOrvex::GetEncChannelCount(const char* szDeviceId, int& nCount)
{
    const int nFound = m_pGroupData->GetChnlNum(szDeviceId, Orvex::DEV_UNIT_ENC, 0);
    if (nFound < 0)
        return ORVEX_CORE_ERROR_GETDEVICEINFO_FAIL;
    nCount = nFound;
    return ORVEX_RET_SUCCESS;
}

int CPDLLOrvex::GetChannelInfo(Get_Channel_Info_t& query)
{
    const auto oneTree = m_pGroupData->Hold();
    const std::string_view deviceId = ViewOf(query.szDeviceId);
    const int nDue = static_cast<int>(std::min<int64_t>(
        m_pGroupData->GetChnlNum(deviceId, Orvex::DEV_UNIT_ENC, 0), query.nEncChannelChildCount));
    if (nDue > 0 && !query.pEncChannelnfo)
        return ORVEX_CORE_ERROR_INVALID_PARAM;
    query.nEncChannelChildCount =
        std::max(m_pGroupData->GetDevSubChnlInfo(deviceId, query.pEncChannelnfo, nDue), 0);
    return ORVEX_RET_SUCCESS;
}

int CPDLLOrvex::GetChannelInfoEx(Get_Channel_Info_Ex_t& query)
{
    return FillUnit<Orvex::tagEncChannelInfo>(*m_pGroupData, ViewOf(query.szDeviceId), Orvex::DEV_UNIT_ENC,
                                              query.pEncChannelnfo, query.nEncChannelChildCount);
}

int CPDLLOrvex::GetAlarmInChannelInfo(Get_AlarmInChannel_Info_t& query)
{
    return FillUnit<Orvex::tagChannelInfo>(*m_pGroupData, ViewOf(query.szDeviceId), Orvex::DEV_UNIT_ALARMIN,
                                           query.pAlarmInChannelnfo, query.nAlarmInChannelCount);
}

int CPDLLOrvex::GetChannelInfoById(const std::string& cameraId, Enc_Channel_Info_Ex_t& info)
{
    constexpr size_t kMaxDeviceId = 127;

    int nUnitType = 0;
    const std::string_view deviceId = BeforeFirstDollar(cameraId, kMaxDeviceId);
    const int nChnlNo = GetChnlNoByChnlId(cameraId);
    if (GetUnitTypeByChnlId(cameraId, nUnitType) != 0 || nUnitType != Orvex::DEV_UNIT_ENC ||
        deviceId.empty() || nChnlNo < 0)
        return ORVEX_CORE_ERROR_INVALID_PARAM;

    Orvex::tagEncChannelInfo channel;
    if (m_pGroupData->GetChnlInfoByChnlNo(deviceId, Orvex::DEV_UNIT_ENC, 0, nChnlNo, &channel) != 0)
        return kNotStored;
    FillRecord(info, channel);
    return ORVEX_RET_SUCCESS;
}

int CPDLLOrvex::GetChannelStatus(std::string_view cameraId, orvex_dev_status_e& nStatus)
{
    if (cameraId.find('$') == std::string_view::npos)
        return ORVEX_CORE_ERROR_INVALID_PARAM;

    const auto oneTree = m_pGroupData->Hold();
    Orvex::tagDeviceInfo device;
    if (m_pGroupData->GetDevInfo(BeforeFirstDollar(cameraId, kIdBufferSize - 1), &device) != 0)
        return kNotStored;
    if (device.nType == Orvex::DEV_TYPE_NVR)
        return m_pGroupData->GetChnlStatus(cameraId, Orvex::DEV_UNIT_ENC, &nStatus);
    nStatus = static_cast<orvex_dev_status_e>(device.m_nStatus);
    return ORVEX_RET_SUCCESS;
}

int CPDLLOrvex::GetChnlType(const char* szChannelId, orvex_dev_unit_type_e& type)
{
    type = static_cast<orvex_dev_unit_type_e>(CGroupData::GetChnlType(szChannelId));
    return ORVEX_RET_SUCCESS;
}

int CPDLLOrvex::GetDevIdByChnId(const char* szChannelId, char* szDeviceId)
{
    std::string deviceId;
    CGroupData::GetDevID(szChannelId, deviceId);
    CopyText(szDeviceId, kIdBufferSize, deviceId);
    return ORVEX_RET_SUCCESS;
}

int CPDLLOrvex::GetChnlIdBySn(const char* szSerialNumber, char* szChannelId)
{
    std::string channelId;
    if (m_pGroupData->GetChnlIdBySn(szSerialNumber, channelId) != 0)
        return ORVEX_CORE_ERROR_FOUND_FAIL;
    CopyText(szChannelId, kIdBufferSize, channelId);
    return ORVEX_RET_SUCCESS;
}

int CPDLLOrvex::GetChnlIDByChnlName(const char* szName, char* szChannelId)
{
    return m_pGroupData->GetFirstMatchedEncChnlID(szName, szChannelId, kIdBufferSize) == 0
               ? ORVEX_RET_SUCCESS
               : ORVEX_CORE_ERROR_FOUND_FAIL;
}

int CPDLLOrvex::GetCameraIdbyDevInfo(const char* szDevIp, int nPort, int nChnlNo, char* szChannelId,
                                     orvex_dev_unit_type_e type)
{
    const auto oneTree = m_pGroupData->Hold();
    std::string deviceId;
    if (m_pGroupData->GetDevIdbyIpandPort(szDevIp, nPort, deviceId) != 0)
        return ORVEX_CORE_ERROR_FOUND_FAIL;
    if (type != ORVEX_DEV_UNIT_ENC && type != ORVEX_DEV_UNIT_ALARMIN)
        return ORVEX_RET_SUCCESS;

    Orvex::tagChannelInfo channel;
    if (m_pGroupData->GetChnlInfoByChnlNo(deviceId, static_cast<Orvex::Dev_Unit_Type_e>(type), 0, nChnlNo,
                                          &channel) != 0)
        return ORVEX_CORE_ERROR_FOUND_FAIL;
    CopyText(szChannelId, kIdBufferSize, channel.sChnlID);
    return ORVEX_RET_SUCCESS;
}

int CPDLLOrvex::GetGroupChannel(CamStream_Tnfo_t& info)
{
    Orvex::tagEncChannelInfo channel;
    if (m_pGroupData->GetChnlInfo(ViewOf(info.camid), &channel) != 0)
        return ORVEX_RET_UNKNOW_CHANNEL;
    CopyText(info.param, tevo::Format("%s:%d", channel.m_strMulticastIp.c_str(), channel.m_nMulticastPort));
    return ORVEX_RET_SUCCESS;
}

int CPDLLOrvex::GetDeviceInfoById(std::string_view cameraId, int& nFactory)
{
    if (cameraId.empty())
        return ORVEX_CORE_ERROR_INVALID_PARAM;
    if (cameraId.find('$') == std::string_view::npos)
        return kNotStored;

    Orvex::tagDeviceInfo device;
    const int nRet = m_pGroupData->GetDevInfo(BeforeFirstDollar(cameraId), &device);
    nFactory = tevo::ToInt(device.szManfac);
    return nRet;
}

int CPDLLOrvex::GetDeviceInfoExById(const char* szDeviceId, Device_Info_Ex_t& info)
{
    const auto oneTree = m_pGroupData->Hold();
    Orvex::tagDeviceInfo device;
    if (m_pGroupData->GetDevInfo(szDeviceId, &device) != 0)
        return kNotStored;
    FillRecord(info, device);
    info.nEncChannelChildCount = m_pGroupData->GetChnlNum(szDeviceId, Orvex::DEV_UNIT_ENC, 0);
    info.iAlarmInChannelcount = m_pGroupData->GetChnlNum(szDeviceId, Orvex::DEV_UNIT_ALARMIN, 0);
    return ORVEX_RET_SUCCESS;
}

int CPDLLOrvex::GetDevTypeByDevId(const char* szDeviceId, orvex_dev_type_e& type)
{
    Orvex::tagDeviceInfo device;
    if (m_pGroupData->GetDevInfo(szDeviceId, &device) != 0)
        return ORVEX_CORE_ERROR_INVALID_PARAM;
    type = static_cast<orvex_dev_type_e>(device.nType);
    return ORVEX_RET_SUCCESS;
}

int CPDLLOrvex::GetDeviceInfoFromService(const char* szDeviceId, Device_Info_Ex_t& info, int nTimeout)
{
    const int nSeq = m_pSDKGeneral->GetDeviceInfo({szDeviceId});
    const int nRet = Await(nSeq, nTimeout);
    const std::optional<Device_Info_Ex_t> device =
        nSeq >= 0 ? m_pMessageQueue->TakeDeviceInfo(nSeq) : std::nullopt;
    if (device)
        info = *device;
    else if (nRet == ORVEX_RET_SUCCESS)
        return ORVEX_CORE_ERROR_FOUND_FAIL; // nothing answered this caller
    return nRet;
}

int CPDLLOrvex::QueryChnlIdBySiteCode(int nSiteCode, int nTimeout, int& nCount)
{
    const int nSeq = m_pSDKGeneral->GetChnlIdBySiteCode(nSiteCode);
    const int nRet = Await(nSeq, nTimeout);
    if (nSeq >= 0)
        nCount = m_pMessageQueue->ReportChnlIdCountBySiteCode(nSeq, nSiteCode, nRet == ORVEX_RET_SUCCESS);
    return nRet;
}

int CPDLLOrvex::GetChnlIdBySiteCode(int nSiteCode, ChnlIdBySiteCode_Info_t& info)
{
    return m_pMessageQueue->TakeChnlIdBySiteCodeInfo(nSiteCode, info);
}

int CPDLLOrvex::GetMapAddrInfo(Config_Emap_Addr_Info_t& address, int nTimeout)
{
    return Await(m_pSDKGeneral->GetConfigInfo(Orvex::GEN_GETCONFIG_EMAPADDR), nTimeout,
                 [&](int nSeq) { address = m_pMessageQueue->TakeEmapAddrInfo(nSeq); });
}

// Also on the platform's threads, when a recorder comes online.
int CPDLLOrvex::QueryNVRChnlStatus(const char* szDeviceId)
{
    // The recorder reports the channels from 0 up to a count, so gaps in the numbering must be covered.
    int nCount = 1;
    {
        const auto oneTree = m_pGroupData->Hold();
        const int nChannels = m_pGroupData->GetChnlNum(szDeviceId, Orvex::DEV_UNIT_ENC, 0);
        for (int i = 0; i < nChannels; ++i) {
            Orvex::tagChannelInfo channel;
            m_pGroupData->GetChnlInfoByIndex(szDeviceId, Orvex::DEV_UNIT_ENC, 0, i, &channel);
            nCount = std::max({nCount, nChannels, std::min(channel.m_nChnlNum, INT_MAX - 1) + 1});
        }
    }
    return Sent(m_pSDKPtz->QueryNVRChnlStatus(szDeviceId, nCount, false));
}
