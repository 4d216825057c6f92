#include "DataMgr/GroupData.h"

#include "DataMgr/GroupXmlParse.h"

#include <utility>

namespace {

/// All departments of one list are compared before any of their children.
int AddDeviceToOrg(std::string_view strCode, const std::vector<std::string>& vecDevId,
                   std::vector<Orvex::tagAllOrgInfo>& vecOrgGroupInfo)
{
    for (Orvex::tagAllOrgInfo& department : vecOrgGroupInfo) {
        if (department.struSigOrgInfo.szOrgID == strCode) {
            std::vector<std::string>& members = department.vecOwnerDeviceId;
            members.insert(members.end(), vecDevId.begin(), vecDevId.end());
            return 0;
        }
    }
    for (Orvex::tagAllOrgInfo& department : vecOrgGroupInfo) {
        if (AddDeviceToOrg(strCode, vecDevId, department.vecAllOrgInfo) == 0)
            return 0;
    }
    return -1;
}

} // namespace

void CGroupData::SetLoadOrgGroupInfo(Orvex::tagLoadOrgGroupInfo struLoadOrgGroup)
{
    // The new tree is indexed before the lock is taken, and the old one is freed after its release.
    GroupIndex index(struLoadOrgGroup);
    const auto guard = Hold();
    Exchange(struLoadOrgGroup, index);
}

void CGroupData::Clear()
{
    // Declared before the guard, so that the old content is freed after its release.
    Orvex::tagLoadOrgGroupInfo bareRoots;
    GroupIndex index;

    const auto guard = Hold();
    for (const Orvex::tagAllOrgInfo& root : m_struLoadOrgGroup.vecOrgGroupInfo)
        bareRoots.vecOrgGroupInfo.emplace_back().struSigOrgInfo = root.struSigOrgInfo;
    index = GroupIndex(bareRoots);
    Exchange(bareRoots, index);
}

void CGroupData::Exchange(Orvex::tagLoadOrgGroupInfo& tree, GroupIndex& index)
{
    DropKeptStream();
    m_struLoadOrgGroup.vecOrgGroupInfo.swap(tree.vecOrgGroupInfo);
    m_struLoadOrgGroup.mapDevIdToDevInfo.swap(tree.mapDevIdToDevInfo);
    std::swap(m_index, index);
}

int CGroupData::AddDeviceInfo(const Orvex::tagAllDeviceInfo& DeviceInfo)
{
    const auto guard = Hold();
    if (m_struLoadOrgGroup.mapDevIdToDevInfo.try_emplace(DeviceInfo.struDeviceInfo.szID, DeviceInfo).second)
        DropKeptStream();
    return 0;
}

int CGroupData::AddDeviceIdtoOrg(std::string_view strCode, const std::vector<std::string>& vecDevId)
{
    const auto guard = Hold();
    DropKeptStream();
    return AddDeviceToOrg(strCode, vecDevId, m_struLoadOrgGroup.vecOrgGroupInfo);
}

int CGroupData::ToStream(std::string& outStr)
{
    const auto guard = Hold();
    return WriteStream(GetStreamRoot(), outStr);
}

int CGroupData::ToStream(std::string& outStr, std::string_view szDepCoding)
{
    const auto guard = Hold();
    return WriteStream(GetDep(szDepCoding), outStr);
}

size_t CGroupData::PrepareStream()
{
    const auto guard = Hold();
    return KeepStream(GetStreamRoot());
}

size_t CGroupData::PrepareStream(std::string_view szDepCoding)
{
    const auto guard = Hold();
    return KeepStream(GetDep(szDepCoding));
}

int CGroupData::ToDevListStream(std::string& outStr) const
{
    const auto guard = Hold();
    return CGroupXmlParse::ToDevListStream(GetStreamRoot(), outStr);
}

int CGroupData::ToDevInfoStream(const DGP_CORE::DeviceIdSlot* szDevicesId, int nDevicesCount,
                                std::string& outStr) const
{
    const auto guard = Hold();
    return CGroupXmlParse::ToDevInfoStream(m_struLoadOrgGroup.mapDevIdToDevInfo, szDevicesId, nDevicesCount,
                                           outStr);
}

const Orvex::tagAllOrgInfo* CGroupData::GetStreamRoot() const
{
    // By coding, so an earlier department that shares the logic root's coding is written in its place.
    const Orvex::tagAllOrgInfo* pLogicRoot = m_index.LogicRoot();
    return pLogicRoot ? GetDep(pLogicRoot->struSigOrgInfo.szCoding) : GetDep(DGP_CORE::kMainRootCoding);
}

int CGroupData::WriteStream(const Orvex::tagAllOrgInfo* pDepartment, std::string& outStr)
{
    if (!pDepartment || pDepartment != m_kept.pDepartment)
        return CGroupXmlParse::ToStream(pDepartment, m_struLoadOrgGroup.mapDevIdToDevInfo, outStr);
    outStr.swap(m_kept.text);
    DropKeptStream();
    return 0;
}

size_t CGroupData::KeepStream(const Orvex::tagAllOrgInfo* pDepartment)
{
    std::string text;
    if (WriteStream(pDepartment, text) != 0)
        return 0;
    m_kept = {pDepartment, std::move(text)};
    return m_kept.text.size();
}

void CGroupData::DropKeptStream()
{
    m_kept.pDepartment = nullptr;
    std::string().swap(m_kept.text); // assigning an empty text would keep the memory
}
