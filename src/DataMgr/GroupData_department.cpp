#include "DataMgr/GroupData.h"

#include "DataMgr/PublicRecords.h"

namespace {

template <class T>
const T* EntryAt(const std::vector<T>& list, int nIndex)
{
    return nIndex >= 0 && static_cast<size_t>(nIndex) < list.size() ? &list[nIndex] : nullptr;
}

// Each of these takes null for a department that was not found.

const Orvex::tagAllOrgInfo* ChildAt(const Orvex::tagAllOrgInfo* pDepartment, int nIndex)
{
    return pDepartment ? EntryAt(pDepartment->vecAllOrgInfo, nIndex) : nullptr;
}

template <class Record>
int Describe(const Orvex::tagAllOrgInfo* pDepartment, Record* pRecord)
{
    if (!pDepartment || !pRecord)
        return -1;
    FillRecord(*pRecord, pDepartment->struSigOrgInfo);
    return 0;
}

int CountNodes(const Orvex::tagAllOrgInfo* pDepartment, DGP_CORE::node_type_e nNodeType)
{
    if (!pDepartment)
        return -1;
    switch (nNodeType) {
    case DGP_CORE::NODE_DEP:
        return static_cast<int>(pDepartment->vecAllOrgInfo.size());
    case DGP_CORE::NODE_DEV:
        return static_cast<int>(pDepartment->vecOwnerDeviceId.size());
    case DGP_CORE::NODE_CHANNEL:
        return static_cast<int>(pDepartment->vecOwnerChannelId.size());
    }
    return -1;
}

int MemberIdAt(const Orvex::tagAllOrgInfo* pDepartment, int nIndex, bool bChnl, std::string& strID)
{
    if (!pDepartment)
        return -1;
    const std::string* pId =
        EntryAt(bChnl ? pDepartment->vecOwnerChannelId : pDepartment->vecOwnerDeviceId, nIndex);
    if (!pId)
        return -1;
    strID = *pId;
    return 0;
}

} // namespace

bool CGroupData::HasLogicOrg() const
{
    const auto guard = Hold();
    return m_index.LogicRoot() != nullptr;
}

int CGroupData::GetRootDepInfo(Dep_Info_t* pGetInfo) const
{
    const auto guard = Hold();
    return Describe(GetDep(DGP_CORE::kMainRootCoding), pGetInfo);
}

int CGroupData::GetSecondRootDepInfo(Dep_Info_Ex_t* pDepInfoEx) const
{
    const auto guard = Hold();
    return Describe(m_index.LogicRoot(), pDepInfoEx);
}

int CGroupData::GetDepNodeNumInfo(std::string_view szDepCoding,
                                  DGP_CORE::tagDepNodeNumInfo* pDepNodeNumInfo) const
{
    const auto guard = Hold();
    const Orvex::tagAllOrgInfo* pDepartment = GetDep(szDepCoding);
    if (!pDepartment || !pDepNodeNumInfo)
        return -1;
    pDepNodeNumInfo->nDepCount = CountNodes(pDepartment, DGP_CORE::NODE_DEP);
    pDepNodeNumInfo->nDeviceCount = CountNodes(pDepartment, DGP_CORE::NODE_DEV);
    pDepNodeNumInfo->nChannelCount = CountNodes(pDepartment, DGP_CORE::NODE_CHANNEL);
    return 0;
}

int CGroupData::GetDepNodeNum(std::string_view szDepCoding, DGP_CORE::node_type_e nNodeType) const
{
    const auto guard = Hold();
    return CountNodes(GetDep(szDepCoding), nNodeType);
}

int CGroupData::GetSecondDepNodeNum(std::string_view szDepCoding, DGP_CORE::node_type_e nNodeType) const
{
    const auto guard = Hold();
    return CountNodes(m_index.LogicDepartment(szDepCoding), nNodeType);
}

int CGroupData::GetSubDepInfoByIndex(std::string_view szDepCoding, int nIndex,
                                     Orvex::tagSigOrgInfo& output) const
{
    const auto guard = Hold();
    const Orvex::tagAllOrgInfo* pChild = ChildAt(GetDep(szDepCoding), nIndex);
    if (!pChild)
        return -1;
    output = pChild->struSigOrgInfo;
    return 0;
}

int CGroupData::GetSecondSubDepInfoByIndex(std::string_view szDepCoding, int nIndex,
                                           Dep_Info_Ex_t* pDepInfoEx) const
{
    const auto guard = Hold();
    return Describe(ChildAt(m_index.LogicDepartment(szDepCoding), nIndex), pDepInfoEx);
}

int CGroupData::GetID(std::string_view szDepCoding, int nIndex, bool bChnl, std::string& strID) const
{
    const auto guard = Hold();
    return MemberIdAt(GetDep(szDepCoding), nIndex, bChnl, strID);
}

int CGroupData::GetSecondID(std::string_view szDepCoding, int nIndex, bool bChnl, std::string& strID) const
{
    const auto guard = Hold();
    return MemberIdAt(m_index.LogicDepartment(szDepCoding), nIndex, bChnl, strID);
}
