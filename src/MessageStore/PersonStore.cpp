#include "MessageStore/PersonStore.h"

#include "Common/Text.h"

#include <orvex/ORVEX_Core_Error.h>

#include <algorithm>

namespace {

bool IsKept(int nKind)
{
    return nKind >= ORVEX_CORE_ORG_NODE_TYPE_GROUP && nKind <= ORVEX_CORE_ORG_NODE_TYPE_ADM_AREA;
}

size_t IndexOf(int nKind)
{
    return nKind - ORVEX_CORE_ORG_NODE_TYPE_GROUP;
}

auto AtOrBelow(std::string_view code)
{
    return [code](const auto& entry) { return ViewOf(entry.second.szCode).substr(0, code.size()) == code; };
}

auto InDepartment(std::string_view deptCode)
{
    return [deptCode](const auto& entry) { return ViewOf(entry.second.szDeptCode) == deptCode; };
}

/// Copies the map's matching records to pOut until nCount are there, and sets nCount to their number.
template <class Map, class Predicate>
int CopyMatches(const Map& map, Predicate matches, typename Map::mapped_type* pOut, uint32_t& nCount)
{
    uint32_t nWritten = 0;
    for (auto it = map.begin(); it != map.end() && nWritten < nCount; ++it) {
        if (!matches(*it))
            continue;
        if (!pOut)
            return ORVEX_CORE_ERROR_INVALID_PARAM;
        pOut[nWritten++] = it->second;
    }
    nCount = nWritten;
    return ORVEX_RET_SUCCESS;
}

} // namespace

int OrgCache::SetOrgInfo(orvex_org_node_e kind, const List& list)
{
    if (kind < ORVEX_CORE_ORG_NODE_TYPE_GROUP || kind > ORVEX_CORE_ORG_NODE_TYPE_DEPAREAREL)
        return ORVEX_CORE_ERROR_INVALID_PARAM;

    tevo::DMutexGuard guard(m_mtxMapOrg);
    if (IsKept(kind)) {
        for (const tagDetailSingleOrgInfo& org : list)
            m_maps[IndexOf(kind)][TextOf(org.dbId)] = org;
    }
    return ORVEX_RET_SUCCESS;
}

void OrgCache::ReplaceOrgInfo(orvex_org_node_e kind, const List& list)
{
    if (!IsKept(kind))
        return;
    tevo::DMutexGuard guard(m_mtxMapOrg);
    ClearOrgInfo(kind);
    SetOrgInfo(kind, list);
}

void OrgCache::ChangeOrgInfo(const List& list)
{
    tevo::DMutexGuard guard(m_mtxMapOrg);
    for (const tagDetailSingleOrgInfo& org : list) {
        const std::string strDbId = TextOf(org.dbId);
        if (OrgInfoMap* pMap = FindHolder(strDbId))
            pMap->at(strDbId) = org;
    }
}

void OrgCache::DeleteOrgInfo(List& list)
{
    tevo::DMutexGuard guard(m_mtxMapOrg);
    for (tagDetailSingleOrgInfo& org : list) {
        const std::string strDbId = TextOf(org.dbId);
        if (OrgInfoMap* pMap = FindHolder(strDbId))
            static_cast<Org_Info_t&>(org) = pMap->extract(strDbId).mapped();
    }
}

int OrgCache::ClearOrgInfo(int nKind)
{
    tevo::DMutexGuard guard(m_mtxMapOrg);
    if (std::all_of(m_maps.begin(), m_maps.end(), [](const OrgInfoMap& map) { return map.empty(); }))
        return ORVEX_CORE_ERROR_SIZE_ZERO;

    if (nKind == 0) {
        m_maps = {};
    } else if (IsKept(nKind)) {
        if (m_maps[IndexOf(nKind)].empty())
            return ORVEX_CORE_ERROR_SIZE_ZERO;
        m_maps[IndexOf(nKind)].clear();
    }
    return ORVEX_RET_SUCCESS;
}

int OrgCache::GetOrgCount(orvex_org_node_e kind, std::string_view code, int& nCount) const
{
    if (!IsKept(kind))
        return ORVEX_CORE_ERROR_FOUND_FAIL;

    tevo::DMutexGuard guard(m_mtxMapOrg);
    const OrgInfoMap& map = m_maps[IndexOf(kind)];
    nCount = static_cast<int>(std::count_if(map.begin(), map.end(), AtOrBelow(code)));
    return ORVEX_RET_SUCCESS;
}

int OrgCache::GetOrgInfo(orvex_org_node_e kind, std::string_view code, Org_Info_t* pOrgInfo,
                         int nCapacity) const
{
    if (!IsKept(kind))
        return ORVEX_CORE_ERROR_FOUND_FAIL;

    tevo::DMutexGuard guard(m_mtxMapOrg);
    uint32_t nCount = std::max(nCapacity, 0);
    return CopyMatches(m_maps[IndexOf(kind)], AtOrBelow(code), pOrgInfo, nCount);
}

OrgCache::OrgInfoMap* OrgCache::FindHolder(const std::string& strDbId)
{
    // Database ids may repeat between kinds; this order decides which one a notice means.
    for (const int nKind : {ORVEX_CORE_ORG_NODE_TYPE_GROUP, ORVEX_CORE_ORG_NODE_TYPE_DEPARTMENT,
                            ORVEX_CORE_ORG_NODE_TYPE_ADM_AREA, ORVEX_CORE_ORG_NODE_TYPE_MONITOR_AREA}) {
        if (OrgInfoMap& map = m_maps[IndexOf(nKind)]; map.count(strDbId) > 0)
            return &map;
    }
    return nullptr;
}

void PersonCache::SetPersonInfo(const List& list)
{
    tevo::DMutexGuard guard(m_mtxAllPersonInfo);
    for (const tagSinglePersonInfo& person : list)
        m_mapAllPersonInfo[TextOf(person.szDbID)] = person;
}

int PersonCache::ChangePersonInfo(orvex_zepht_change_type_e type, List& list)
{
    tevo::DMutexGuard guard(m_mtxAllPersonInfo);
    if (type == ZEPHT_GROUP_CHANGE_PERSON_DELETED && m_mapAllPersonInfo.empty())
        return ORVEX_CORE_ERROR_WITHOUT_LOADGROUP;

    for (tagSinglePersonInfo& person : list) {
        const auto it = m_mapAllPersonInfo.find(TextOf(person.szDbID));
        if (it == m_mapAllPersonInfo.end())
            continue;
        if (type == ZEPHT_GROUP_CHANGE_PERSON_CHANGED)
            it->second = person;
        else if (type == ZEPHT_GROUP_CHANGE_PERSON_DELETED)
            static_cast<Person_Info_t&>(person) = m_mapAllPersonInfo.extract(it).mapped();
    }
    return ORVEX_RET_SUCCESS;
}

int PersonCache::GetPersonInfoCount() const
{
    tevo::DMutexGuard guard(m_mtxAllPersonInfo);
    return static_cast<int>(m_mapAllPersonInfo.size());
}

int PersonCache::CountPersonsOfDept(std::string_view deptCode) const
{
    tevo::DMutexGuard guard(m_mtxAllPersonInfo);
    return static_cast<int>(
        std::count_if(m_mapAllPersonInfo.begin(), m_mapAllPersonInfo.end(), InDepartment(deptCode)));
}

int PersonCache::GetPersonInfo(Get_Person_Info_t& query) const
{
    tevo::DMutexGuard guard(m_mtxAllPersonInfo);
    return CopyMatches(m_mapAllPersonInfo, InDepartment(ViewOf(query.szDeptCoding)), query.pPersonInfo,
                       query.nPersonCount);
}

void DeptAreaRelationCache::SetDetAreaRelation(std::vector<DeptArea_Relation_t> relations)
{
    tevo::DMutexGuard guard(m_mtxDeptAreaRelation);
    m_DeptAreaRelation = std::move(relations);
}

int DeptAreaRelationCache::GetDetAreaRelationCount() const
{
    tevo::DMutexGuard guard(m_mtxDeptAreaRelation);
    return static_cast<int>(m_DeptAreaRelation.size());
}

int DeptAreaRelationCache::GetDetAreaRelation(const Get_DeptArea_Relation_t& query) const
{
    tevo::DMutexGuard guard(m_mtxDeptAreaRelation);
    const size_t nDue = std::min<size_t>(m_DeptAreaRelation.size(), query.nCount);
    if (nDue > 0 && !query.pDeptAreaRelation)
        return ORVEX_CORE_ERROR_INVALID_PARAM;
    std::copy_n(m_DeptAreaRelation.begin(), nDue, query.pDeptAreaRelation);
    return ORVEX_RET_SUCCESS;
}
