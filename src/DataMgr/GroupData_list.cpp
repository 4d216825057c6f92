#include "DataMgr/GroupData.h"

#include "DataMgr/CommonFun.h"
#include "DataMgr/DeviceUnits.h"
#include "DataMgr/PublicRecords.h"

#include <tevo/DPrintLog.h>

namespace {

/// A caller's array, filled from the front and never beyond its capacity.
template <class Record>
class RecordArray
{
public:
    RecordArray(Record* pRecords, int nCapacity) : m_pRecords(pRecords), m_nCapacity(pRecords ? nCapacity : 0)
    {}

    bool IsFull() const { return m_nWritten >= m_nCapacity; }
    int Written() const { return m_nWritten; }

    /// Fills the next record from the arguments; null when there is no room.
    template <class... Source>
    Record* Add(const Source&... source)
    {
        if (IsFull())
            return nullptr;
        Record* pRecord = m_pRecords + m_nWritten++;
        FillRecord(*pRecord, source...);
        return pRecord;
    }

private:
    Record* const m_pRecords;
    const int m_nCapacity;
    int m_nWritten = 0;
};

int SortValueIn(const Orvex::tagAllOrgInfo& department, const Orvex::SortInfoMap& sortMap)
{
    const auto it = sortMap.find(department.struSigOrgInfo.szCoding);
    return it != sortMap.end() ? it->second : 0;
}

/// A large tree does not fit the processor's caches, and a walk then spends its time waiting for memory.
/// Departments mostly list a device's cameras in order, so the next one can be on its way meanwhile.
void Prefetch(const Orvex::tagEncChannelInfo& camera)
{
    constexpr size_t kCacheLine = 64;
    for (size_t nOffset = 0; nOffset < sizeof camera; nOffset += kCacheLine)
        __builtin_prefetch(reinterpret_cast<const char*>(&camera) + nOffset);
}

template <class Channel>
const Orvex::tagEncChannelInfo* FindChannelInfo(const std::vector<Channel>& vecChannelInfo,
                                                const std::string& strChnlId)
{
    for (const Channel& channel : vecChannelInfo) {
        if (channel.sChnlID != strChnlId)
            continue;
        if (&channel != &vecChannelInfo.back())
            Prefetch(*(&channel + 1));
        return &channel;
    }
    return nullptr;
}

bool IsChildDevIdOfDep(const Orvex::tagAllOrgInfo& department, const std::string& szDeviceID)
{
    const std::vector<std::string>& members = department.vecOwnerDeviceId;
    return std::find(members.begin(), members.end(), szDeviceID) != members.end();
}

} // namespace

const Orvex::tagEncChannelInfo* CGroupData::FindCamera(const std::string& strChnlId) const
{
    std::string strDevId;
    if (GetDevIdByChnlId(strChnlId, strDevId) != 0)
        return nullptr;
    const Orvex::tagAllDeviceInfo* pDevice = FindAllDeviceInfoByDevId(strDevId);
    if (!pDevice)
        return nullptr;

    const Orvex::tagGroupChannelInfo& channels = pDevice->struAllChannelInfo;
    if (const auto* pCamera = FindChannelInfo(channels.vec_EncChannelInfo, strChnlId))
        return pCamera;
    if (const auto* pCamera = FindChannelInfo(channels.vec_RemoteChannelInfo, strChnlId))
        return pCamera;
    return FindChannelInfo(channels.vec_BayChannelInfo, strChnlId);
}

int CGroupData::GetSubDepInfo(std::string_view szDepCoding, Dep_Info_t* pDepInfo, int nCount) const
{
    const auto guard = Hold();
    const Orvex::tagAllOrgInfo* pDepartment = GetDep(szDepCoding);
    if (!pDepartment)
        return -1;
    RecordArray records(pDepInfo, nCount);
    for (const Orvex::tagAllOrgInfo& child : pDepartment->vecAllOrgInfo)
        records.Add(child.struSigOrgInfo);
    return records.Written();
}

int CGroupData::GetSubDevInfo(std::string_view szDepCoding, Device_Info_Ex_t* pDeviceInfo, int nCount) const
{
    const auto guard = Hold();
    const Orvex::tagAllOrgInfo* pDepartment = GetDep(szDepCoding);
    if (!pDepartment)
        return -1;
    RecordArray records(pDeviceInfo, nCount);
    for (const std::string& strDevId : pDepartment->vecOwnerDeviceId) {
        const Orvex::tagAllDeviceInfo* pDevice = FindAllDeviceInfoByDevId(strDevId);
        if (Device_Info_Ex_t* pRecord = pDevice ? records.Add(*pDevice) : nullptr)
            pRecord->nSort = SortValueIn(*pDepartment, pDevice->struDeviceInfo.m_sortMap);
    }
    return records.Written();
}

int CGroupData::GetDevSubChnlInfo(std::string_view szDevID, Enc_Channel_Info_t* pChnlBuf, int nCount) const
{
    const auto guard = Hold();
    const Orvex::tagAllDeviceInfo* pDevice = FindAllDeviceInfoByDevId(szDevID);
    if (!pDevice)
        return -1;
    RecordArray records(pChnlBuf, nCount);
    ForEachChannelOf(pDevice->struAllChannelInfo, Orvex::DEV_UNIT_ENC, [&](const auto& channel) {
        if constexpr (kIsCamera<decltype(channel)>)
            records.Add(channel, 0);
    });
    return records.Written();
}

int CGroupData::GetDepSubChnlInfo(std::string_view szDepCoding, Enc_Channel_Info_t* pChnlBuf,
                                  int nCount) const
{
    const auto guard = Hold();
    const Orvex::tagAllOrgInfo* pDepartment = GetDep(szDepCoding);
    if (!pDepartment)
        return -1;
    RecordArray records(pChnlBuf, nCount);
    for (const std::string& strChnlId : pDepartment->vecOwnerChannelId) {
        if (const Orvex::tagEncChannelInfo* pCamera = FindCamera(strChnlId))
            records.Add(*pCamera, SortValueIn(*pDepartment, pCamera->m_sortMap));
    }
    return records.Written();
}

int CGroupData::GetDepSubChnlInfoEx(std::string_view szDepCoding, Enc_Channel_Info_Ex_t* pChnlBuf,
                                    int nCount) const
{
    const auto guard = Hold();
    const Orvex::tagAllOrgInfo* pDepartment = GetDep(szDepCoding);
    if (!pDepartment)
        return -1;
    RecordArray records(pChnlBuf, nCount);
    for (const std::string& strChnlId : pDepartment->vecOwnerChannelId) {
        if (records.IsFull())
            break;
        std::string strDevId;
        if (GetDevIdByChnlId(strChnlId, strDevId) != 0) {
            TEVO_LOG_ERROR("[ORVEX_CORE]GetDevIdByChnlId failed strChnlId = %s", strChnlId.c_str());
            continue;
        }
        const Orvex::tagAllDeviceInfo* pDevice = FindAllDeviceInfoByDevId(strDevId);
        if (!pDevice) {
            TEVO_LOG_ERROR("[ORVEX_CORE]FindAllDeviceInfoByDevId failed strDevId = %s", strDevId.c_str());
            continue;
        }
        int nUnitType = 0;
        if (GetUnitTypeByChnlId(strChnlId, nUnitType) != 0) {
            TEVO_LOG_ERROR("[ORVEX_CORE]GetUnitTypeByChnlId FAILED ChannelID = %s", strChnlId.c_str());
            continue;
        }
        if (nUnitType != Orvex::DEV_UNIT_ENC)
            continue;
        const Orvex::tagGroupChannelInfo& channels = pDevice->struAllChannelInfo;
        if (const auto* pCamera = FindChannelInfo(channels.vec_EncChannelInfo, strChnlId))
            records.Add(*pCamera);
        if (const auto* pCamera = FindChannelInfo(channels.vec_BayChannelInfo, strChnlId))
            records.Add(*pCamera);
    }
    return records.Written();
}

int CGroupData::GetDepChnlInfoByIndex(std::string_view szDepCoding, int nIndex,
                                      Enc_Channel_Info_t* pChnlBuf) const
{
    const auto guard = Hold();
    std::string strChnlId;
    std::string strDevId;
    if (!pChnlBuf || GetID(szDepCoding, nIndex, true, strChnlId) != 0 ||
        GetDevIdByChnlId(strChnlId, strDevId) != 0)
        return -1;
    const Orvex::tagAllOrgInfo& department = *GetDep(szDepCoding);
    const Orvex::tagEncChannelInfo* pCamera = FindCamera(strChnlId);
    if (!pCamera || IsChildDevIdOfDep(department, strDevId))
        return -1;
    FillRecord(*pChnlBuf, *pCamera, SortValueIn(department, pCamera->m_sortMap));
    return 0;
}
