#pragma once

#include <Calyx/OrgRecords.h>

#include <string_view>
#include <unordered_map>

/// Finds departments by coding and channels by serial number without a walk.
///
/// It copies no text: keys and values point into the tree it was made of. They stay valid when that tree is
/// moved, and when devices or member ids are added to it, but not when a list of departments or channels
/// changes.
class GroupIndex
{
public:
    GroupIndex() = default;
    explicit GroupIndex(const Orvex::tagLoadOrgGroupInfo& tree);

    /// The first department so coded in pre-order, or null.
    const Orvex::tagAllOrgInfo* Department(std::string_view coding) const;
    /// The same within the logic organisation.
    const Orvex::tagAllOrgInfo* LogicDepartment(std::string_view coding) const;
    /// The first root whose coding is neither empty nor that of the main tree, or null.
    const Orvex::tagAllOrgInfo* LogicRoot() const { return m_pLogicRoot; }
    /// The id of the last channel with this serial number, or null.
    const std::string* ChannelId(std::string_view serialNumber) const;

private:
    using DepartmentMap = std::unordered_map<std::string_view, const Orvex::tagAllOrgInfo*>;

    static void AddSubtree(DepartmentMap& map, const Orvex::tagAllOrgInfo& department);
    void AddChannels(const Orvex::tagGroupChannelInfo& channels);

    DepartmentMap m_mapDepartments;
    DepartmentMap m_mapLogicDepartments;
    const Orvex::tagAllOrgInfo* m_pLogicRoot = nullptr;
    std::unordered_map<std::string_view, const std::string*> m_mapSnToChnlId;
};
