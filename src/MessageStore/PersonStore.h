#pragma once

#include <orvex/define/person.h>
#include <tevo/DMutex.h>

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The flat lists beside the organisation tree. The platform client's threads write them and the application's
// read them; each has a mutex of its own and calls nothing while it holds it. Results are the public codes.

/// An organisation with the database id by which the platform's notices name it.
struct tagDetailSingleOrgInfo : Org_Info_t
{
    char dbId[32];
};

/// A person with the database id by which the platform's notices name them.
struct tagSinglePersonInfo : Person_Info_t
{
    char szDbID[32];
};

/// Groups, departments, monitor areas and administrative areas, each kind in the order of its database ids.
class OrgCache
{
public:
    using List = std::vector<tagDetailSingleOrgInfo>;

    /// Adds or overwrites. Kinds 5 to 7 are accepted and not kept; any other gives 1009.
    int SetOrgInfo(orvex_org_node_e kind, const List& list);
    /// Makes the list the kind's whole content, in one step for the readers. Other kinds are ignored.
    void ReplaceOrgInfo(orvex_org_node_e kind, const List& list);
    /// Overwrites those that are kept, of whichever kind, and adds none.
    void ChangeOrgInfo(const List& list);
    /// Removes those that are kept, and completes their entries in the list with what was kept.
    void DeleteOrgInfo(List& list);
    /// Empties one kind, or all for 0. 1014 when there was nothing to remove.
    int ClearOrgInfo(int nKind);

    /// Counts those whose code begins with `code`. 1013, with nCount untouched, for a kind that is not kept.
    int GetOrgCount(orvex_org_node_e kind, std::string_view code, int& nCount) const;
    /// Copies the first nCapacity of them. 1013 as above; 1009 when one is due and the array is null.
    int GetOrgInfo(orvex_org_node_e kind, std::string_view code, Org_Info_t* pOrgInfo, int nCapacity) const;

private:
    using OrgInfoMap = std::map<std::string, Org_Info_t>;

    /// The map that holds this database id, or null.
    OrgInfoMap* FindHolder(const std::string& strDbId);

    mutable tevo::DMutex m_mtxMapOrg;
    std::array<OrgInfoMap, 4> m_maps; // by kind, the first for groups
};

/// The persons, in the order of their database ids. Only a deletion removes one.
class PersonCache
{
public:
    using List = std::vector<tagSinglePersonInfo>;

    /// Adds or overwrites.
    void SetPersonInfo(const List& list);
    /// For "changed", overwrites those that are kept. For "deleted", removes those that are kept and
    /// completes their entries in the list with what was kept; 1019 while nobody is kept. Other types do
    /// nothing.
    int ChangePersonInfo(orvex_zepht_change_type_e type, List& list);

    int GetPersonInfoCount() const;
    int CountPersonsOfDept(std::string_view deptCode) const;
    /// Fills the query's array and count. 1009 when a person is due and the array is null.
    int GetPersonInfo(Get_Person_Info_t& query) const;

private:
    mutable tevo::DMutex m_mtxAllPersonInfo;
    std::map<std::string, Person_Info_t> m_mapAllPersonInfo;
};

/// The department-to-area relations of the last load.
class DeptAreaRelationCache
{
public:
    void SetDetAreaRelation(std::vector<DeptArea_Relation_t> relations);

    int GetDetAreaRelationCount() const;
    /// Fills the query's array as far as it reaches. 1009 when a relation is due and the array is null.
    int GetDetAreaRelation(const Get_DeptArea_Relation_t& query) const;

private:
    mutable tevo::DMutex m_mtxDeptAreaRelation;
    std::vector<DeptArea_Relation_t> m_DeptAreaRelation;
};
