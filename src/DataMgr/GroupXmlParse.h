#pragma once

#include "DataMgr/DataDefine.h"

#include <Calyx/OrgRecords.h>

#include <map>
#include <string>

namespace pugi {
class xml_node;
}

/// Writes the organisation XML that the application receives. It keeps no state and only reads what it is
/// given. The devices' passwords are part of the text, which therefore never goes to the log.
class CGroupXmlParse
{
public:
    using DeviceMap = std::map<std::string, Orvex::tagAllDeviceInfo>;

    // The three documents: 0, or -1 with outStr unchanged for a null department.

    /// A department's subtree, then every device of the map.
    static int ToStream(const Orvex::tagAllOrgInfo* pAllOrgInfo, const DeviceMap& mapDevIdToDevInfo,
                        std::string& outStr);
    /// A department's subtree alone.
    static int ToDevListStream(const Orvex::tagAllOrgInfo* pAllOrgInfo, std::string& outStr);
    /// Those of the listed devices that the map holds, in the order of the list; every device when none is
    /// listed.
    static int ToDevInfoStream(const DeviceMap& mapDevIdToDevInfo, const DGP_CORE::DeviceIdSlot* szDevicesId,
                               int nDevicesCount, std::string& outStr);

private:
    /// The text of the document that `list` ends, with these devices as that element's children.
    static std::string PrintWithDevices(pugi::xml_node list,
                                        const std::vector<const Orvex::tagAllDeviceInfo*>& devices);

    // Each appends its elements to `node`.
    static void DepPacketXml(const Orvex::tagAllOrgInfo& department, pugi::xml_node node);
    static void DevPacketXml(const Orvex::tagAllDeviceInfo& entry, pugi::xml_node node);
    static void UintPacketXml(const Orvex::tagGroupChannelInfo& channels, pugi::xml_node node);
};
