#include "DataMgr/GroupData.h"

#include "Common/Text.h"
#include "DataMgr/CommonFun.h"
#include "DataMgr/DeviceUnits.h"

#include <orvex/ORVEX_Core_Error.h>
#include <tevo/DPrintLog.h>

namespace {

template <class Channel>
void HandOut(const Channel& channel, CGroupData::ChannelOut out)
{
    const auto copy = [&](auto* pRecord) {
        if (!pRecord)
            return;
        if constexpr (std::is_base_of_v<std::remove_pointer_t<decltype(pRecord)>, Channel>)
            *pRecord = channel;
        else
            static_cast<Orvex::tagChannelInfo&>(*pRecord) = channel;
    };
    std::visit(copy, out);
}

bool HasNumber(const Orvex::tagChannelInfo& channel, int nChnlNo)
{
    int nNumber = 0;
    return GetIntByDollarStrFromEnd(channel.sChnlID.c_str(), kChannelNoField, &nNumber) && nNumber == nChnlNo;
}

} // namespace

int CGroupData::GetChnlInfoByIndex(std::string_view szDevID, Orvex::Dev_Unit_Type_e nUnitType, int nUnitNo,
                                   int nIndex, ChannelOut pChnlBuf) const
{
    const auto guard = Hold();
    const Orvex::tagAllDeviceInfo* pDevice = FindAllDeviceInfoByDevId(szDevID);
    if (!pDevice)
        return -1;
    // Here alone the encoder unit answers to any unit number.
    if (!IsServedUnit(nUnitType) || (nUnitNo != 0 && nUnitType != Orvex::DEV_UNIT_ENC))
        return 0;
    if (nIndex < 0)
        return -1;

    const bool bWrite = nUnitType == Orvex::DEV_UNIT_ENC || nUnitType == Orvex::DEV_UNIT_ALARMIN;
    auto nPosition = static_cast<size_t>(nIndex);
    const bool bFound = AnyListOf(pDevice->struAllChannelInfo, nUnitType, [&](const auto& list) {
        if (nPosition >= list.size()) {
            nPosition -= list.size();
            return false;
        }
        if (bWrite)
            HandOut(list[nPosition], pChnlBuf);
        return true;
    });
    return bFound ? 0 : -1;
}

int CGroupData::GetChnlInfoByChnlNo(std::string_view szDevlID, Orvex::Dev_Unit_Type_e nUnitType, int nUnitNo,
                                    int nChnlNo, ChannelOut pChnlBuf) const
{
    TEVO_LOG_INFO("[ORVEX_CORE]CGroupData::GetChnlInfoByChnlNo() szDevlID =%s, nUnitType = %d, nChnlNo = %d",
                  TextOf(szDevlID).c_str(), nUnitType, nChnlNo);

    const auto guard = Hold();
    const Orvex::tagAllDeviceInfo* pDevice = FindAllDeviceInfoByDevId(szDevlID);
    if (!pDevice)
        return -1;
    if (!IsServedUnit(nUnitType) || nUnitNo != 0)
        return 0;

    const bool bWrite = nUnitType == Orvex::DEV_UNIT_ENC || nUnitType == Orvex::DEV_UNIT_ALARMIN ||
                        nUnitType == Orvex::DEV_UNIT_TVWALLIN || nUnitType == Orvex::DEV_UNIT_PE;
    const bool bFound = AnyListOf(pDevice->struAllChannelInfo, nUnitType, [&](const auto& list) {
        const auto it = std::find_if(list.begin(), list.end(),
                                     [&](const auto& channel) { return HasNumber(channel, nChnlNo); });
        if (it != list.end() && bWrite)
            HandOut(*it, pChnlBuf);
        return it != list.end();
    });
    if (!bFound && nUnitType == Orvex::DEV_UNIT_ALARMIN)
        TEVO_LOG_ERROR("[ORVEX_CORE]CGroupData::GetChnlInfoByChnlNo() pChannelInfo = NULL");
    return bFound ? 0 : -1;
}

int CGroupData::GetChnlInfo(std::string_view szChnlID, Orvex::tagEncChannelInfo* pChnlBuf) const
{
    const std::string strId(szChnlID);
    std::string strDevId;
    int nUnitType = 0;
    int nUnitNo = 0;
    int nChnlNo = 0;
    if (GetDevIdByChnlId(strId, strDevId) != 0 ||
        !GetIntByDollarStrFromEnd(strId.c_str(), kUnitTypeField, &nUnitType) ||
        !GetIntByDollarStrFromEnd(strId.c_str(), kUnitNoField, &nUnitNo) ||
        !GetIntByDollarStrFromEnd(strId.c_str(), kChannelNoField, &nChnlNo))
        return -1;
    return GetChnlInfoByChnlNo(strDevId, static_cast<Orvex::Dev_Unit_Type_e>(nUnitType), nUnitNo, nChnlNo,
                               pChnlBuf);
}

int CGroupData::GetChnlStatus(std::string_view szId, Orvex::Dev_Unit_Type_e nChnlType,
                              orvex_dev_status_e* pStatus) const
{
    Orvex::tagEncChannelInfo channel;
    if (nChnlType != Orvex::DEV_UNIT_ENC || !pStatus || GetChnlInfo(szId, &channel) < 0)
        return ORVEX_RET_UNKNOW_CHANNEL;
    *pStatus = static_cast<orvex_dev_status_e>(channel.m_nStatus);
    return 0;
}

int CGroupData::GetChnlIdBySn(std::string_view strChnlSn, std::string& strChnlId) const
{
    const auto guard = Hold();
    const std::string* pId = m_index.ChannelId(strChnlSn);
    if (!pId)
        return -1;
    strChnlId = *pId;
    return 0;
}

int CGroupData::GetFirstMatchedEncChnlID(const char* szChnlName, char* szChnlID, unsigned int nLen) const
{
    if (!szChnlName || !szChnlID)
        return -1;
    const std::string_view name = szChnlName;

    const auto guard = Hold();
    for (const auto& [strDevId, device] : m_struLoadOrgGroup.mapDevIdToDevInfo) {
        for (const Orvex::tagEncChannelInfo& channel : device.struAllChannelInfo.vec_EncChannelInfo) {
            if (channel.m_strChnlName == name) {
                CopyText(szChnlID, nLen, channel.sChnlID);
                return 0;
            }
        }
    }
    return -1;
}

int CGroupData::GetChnlType(std::string_view strChnlID)
{
    int nUnitType = 0;
    return GetIntByDollarStrFromEnd(TextOf(strChnlID).c_str(), kUnitTypeField, &nUnitType) ? nUnitType : -1;
}

int CGroupData::GetDevID(std::string_view strChnlID, std::string& strDevID)
{
    return GetDevIdByChnlId(TextOf(strChnlID), strDevID);
}
