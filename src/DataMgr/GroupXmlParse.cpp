#include "DataMgr/GroupXmlParse.h"

#include "Common/PugiXml.h"

namespace {

pugi::xml_node BeginDocument(pugi::xml_document& document)
{
    AttributeWriter declaration{document.append_child(pugi::node_declaration)};
    declaration("version", "1.0");
    declaration("encoding", "utf-8");
    return document.append_child("Organization");
}

std::vector<const Orvex::tagAllDeviceInfo*> ChooseDevices(const CGroupXmlParse::DeviceMap& mapDevIdToDevInfo,
                                                          const DGP_CORE::DeviceIdSlot* szDevicesId = nullptr,
                                                          int nDevicesCount = 0)
{
    std::vector<const Orvex::tagAllDeviceInfo*> devices;
    if (!szDevicesId || nDevicesCount <= 0) {
        for (const auto& [strDevId, device] : mapDevIdToDevInfo)
            devices.push_back(&device);
        return devices;
    }
    for (int i = 0; i < nDevicesCount; ++i) {
        const auto it = mapDevIdToDevInfo.find(TextOf(szDevicesId[i]));
        if (it != mapDevIdToDevInfo.end())
            devices.push_back(&it->second);
    }
    return devices;
}

} // namespace

int CGroupXmlParse::ToStream(const Orvex::tagAllOrgInfo* pAllOrgInfo, const DeviceMap& mapDevIdToDevInfo,
                             std::string& outStr)
{
    if (!pAllOrgInfo)
        return -1;
    pugi::xml_document document;
    pugi::xml_node root = BeginDocument(document);
    DepPacketXml(*pAllOrgInfo, root);
    outStr = PrintWithDevices(root.append_child("Devices"), ChooseDevices(mapDevIdToDevInfo));
    return 0;
}

int CGroupXmlParse::ToDevListStream(const Orvex::tagAllOrgInfo* pAllOrgInfo, std::string& outStr)
{
    if (!pAllOrgInfo)
        return -1;
    pugi::xml_document document;
    DepPacketXml(*pAllOrgInfo, BeginDocument(document));
    outStr = PrintToString(document);
    return 0;
}

int CGroupXmlParse::ToDevInfoStream(const DeviceMap& mapDevIdToDevInfo,
                                    const DGP_CORE::DeviceIdSlot* szDevicesId, int nDevicesCount,
                                    std::string& outStr)
{
    pugi::xml_document document;
    // Readers of this document expect the list to be named like its entries.
    const pugi::xml_node list = BeginDocument(document).append_child("Device");
    outStr = PrintWithDevices(list, ChooseDevices(mapDevIdToDevInfo, szDevicesId, nDevicesCount));
    return 0;
}

void CGroupXmlParse::DepPacketXml(const Orvex::tagAllOrgInfo& department, pugi::xml_node node)
{
    pugi::xml_node element = node.append_child("Department");
    const Orvex::tagSigOrgInfo& info = department.struSigOrgInfo;
    AttributeWriter attribute{element};
    attribute("coding", info.szCoding);
    attribute("name", info.szDepName);
    attribute("modifytime", info.szModifyTime);
    attribute("sn", info.szSN);
    attribute("memo", info.szMemo);
    attribute("deptype", info.nDepType);
    attribute("depsort", info.nDepSort);
    attribute("chargebooth", info.nChargebooth);
    attribute("OrgNum", info.szOrgID);

    for (const std::string& strDevId : department.vecOwnerDeviceId)
        AttributeWriter{element.append_child("Device")}("id", strDevId);
    for (const std::string& strChnlId : department.vecOwnerChannelId)
        AttributeWriter{element.append_child("Channel")}("id", strChnlId);
    for (const Orvex::tagAllOrgInfo& child : department.vecAllOrgInfo)
        DepPacketXml(child, element);
}

// As nodes the devices take three times the memory of their text, so only one at a time is in the document.
std::string CGroupXmlParse::PrintWithDevices(pugi::xml_node list,
                                             const std::vector<const Orvex::tagAllDeviceInfo*>& devices)
{
    constexpr unsigned int kDeviceDepth = 2;
    if (devices.empty())
        return PrintToString(list.root());

    const std::string placeholder = PrintToString(list.append_child("Device"), kDeviceDepth);
    const std::string frame = PrintToString(list.root());
    const size_t nGap = frame.rfind(placeholder);

    std::vector<std::string> pieces;
    size_t nLength = frame.size();
    for (const Orvex::tagAllDeviceInfo* pDevice : devices) {
        pugi::xml_document scratch;
        DevPacketXml(*pDevice, scratch);
        nLength += pieces.emplace_back(PrintToString(scratch.first_child(), kDeviceDepth)).size();
    }

    std::string text;
    text.reserve(nLength);
    text.append(frame, 0, nGap);
    for (const std::string& piece : pieces)
        text += piece;
    text.append(frame, nGap + placeholder.size());
    return text;
}
