#include "DataMgr/GroupXmlParse.h"

#include "Common/PugiXml.h"
#include "Common/XmlWriters.h"

namespace {

pugi::xml_node BeginDocument(pugi::xml_document& document)
{
    AttributeWriter declaration{document.append_child(pugi::node_declaration)};
    declaration("version", "1.0");
    declaration("encoding", "utf-8");
    return document.append_child("Organization");
}

std::string Print(const pugi::xml_document& document)
{
    tevo::pugi::xml_string_writer writer;
    document.print(writer, "\t", pugi::format_indent, pugi::encoding_auto);
    return std::move(writer.m_result);
}

} // namespace

int CGroupXmlParse::ToStream(const Orvex::tagAllOrgInfo* pAllOrgInfo, const DeviceMap& mapDevIdToDevInfo,
                             std::string& outStr)
{
    if (!pAllOrgInfo)
        return -1;
    pugi::xml_document document;
    const pugi::xml_node root = BeginDocument(document);
    DepPacketXml(*pAllOrgInfo, root);
    DevPacketXml(mapDevIdToDevInfo, root);
    outStr = Print(document);
    return 0;
}

int CGroupXmlParse::ToDevListStream(const Orvex::tagAllOrgInfo* pAllOrgInfo, std::string& outStr)
{
    if (!pAllOrgInfo)
        return -1;
    pugi::xml_document document;
    DepPacketXml(*pAllOrgInfo, BeginDocument(document));
    outStr = Print(document);
    return 0;
}

int CGroupXmlParse::ToDevInfoStream(const DeviceMap& mapDevIdToDevInfo,
                                    const DGP_CORE::DeviceIdSlot* szDevicesId, int nDevicesCount,
                                    std::string& outStr)
{
    pugi::xml_document document;
    DevPacketXml(mapDevIdToDevInfo, szDevicesId, nDevicesCount, BeginDocument(document));
    outStr = Print(document);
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

void CGroupXmlParse::DevPacketXml(const DeviceMap& mapDevIdToDevInfo, pugi::xml_node node)
{
    const pugi::xml_node list = node.append_child("Devices");
    for (const auto& [strDevId, device] : mapDevIdToDevInfo)
        DevPacketXml(device, list);
}

void CGroupXmlParse::DevPacketXml(const DeviceMap& mapDevIdToDevInfo,
                                  const DGP_CORE::DeviceIdSlot* szDevicesId, int nDevicesCount,
                                  pugi::xml_node node)
{
    // Readers of this document expect the list to be named like its entries.
    const pugi::xml_node list = node.append_child("Device");
    if (!szDevicesId || nDevicesCount <= 0) {
        for (const auto& [strDevId, device] : mapDevIdToDevInfo)
            DevPacketXml(device, list);
        return;
    }
    for (int i = 0; i < nDevicesCount; ++i) {
        const auto it = mapDevIdToDevInfo.find(TextOf(szDevicesId[i]));
        if (it != mapDevIdToDevInfo.end())
            DevPacketXml(it->second, list);
    }
}
