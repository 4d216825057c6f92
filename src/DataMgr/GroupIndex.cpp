#include "DataMgr/GroupIndex.h"

#include "DataMgr/DataDefine.h"
#include "DataMgr/DeviceUnits.h"

namespace {

template <class Map>
typename Map::mapped_type Find(const Map& map, std::string_view key)
{
    const auto it = map.find(key);
    return it != map.end() ? it->second : nullptr;
}

} // namespace

GroupIndex::GroupIndex(const Orvex::tagLoadOrgGroupInfo& tree)
{
    for (const Orvex::tagAllOrgInfo& root : tree.vecOrgGroupInfo) {
        AddSubtree(m_mapDepartments, root);
        const std::string& strCoding = root.struSigOrgInfo.szCoding;
        if (!m_pLogicRoot && !strCoding.empty() && strCoding != DGP_CORE::kMainRootCoding) {
            m_pLogicRoot = &root;
            AddSubtree(m_mapLogicDepartments, root);
        }
    }
    for (const auto& [strDevId, device] : tree.mapDevIdToDevInfo)
        AddChannels(device.struAllChannelInfo);
}

const Orvex::tagAllOrgInfo* GroupIndex::Department(std::string_view coding) const
{
    return Find(m_mapDepartments, coding);
}

const Orvex::tagAllOrgInfo* GroupIndex::LogicDepartment(std::string_view coding) const
{
    return Find(m_mapLogicDepartments, coding);
}

const std::string* GroupIndex::ChannelId(std::string_view serialNumber) const
{
    return Find(m_mapSnToChnlId, serialNumber);
}

void GroupIndex::AddSubtree(DepartmentMap& map, const Orvex::tagAllOrgInfo& department)
{
    map.try_emplace(department.struSigOrgInfo.szCoding, &department);
    for (const Orvex::tagAllOrgInfo& child : department.vecAllOrgInfo)
        AddSubtree(map, child);
}

void GroupIndex::AddChannels(const Orvex::tagGroupChannelInfo& channels)
{
    const auto add = [this](const Orvex::tagChannelInfo& channel) {
        m_mapSnToChnlId[channel.m_strChnlSN] = &channel.sChnlID;
    };
    for (const Orvex::Dev_Unit_Type_e nUnitType : kServedUnits)
        ForEachChannelOf(channels, nUnitType, add);
    // Of the two lists that belong to no served unit, only this one is indexed.
    for (const Orvex::tagChannelInfo& channel : channels.vec_DispatcherChannelInfo)
        add(channel);
}
