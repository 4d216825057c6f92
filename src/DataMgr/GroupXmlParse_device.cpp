#include "DataMgr/GroupXmlParse.h"

#include "Common/PugiXml.h"
#include "DataMgr/CommonFun.h"
#include "DataMgr/DeviceUnits.h"

namespace {

void WriteRights(uint64_t nMask, AttributeWriter attribute)
{
    char szBits[65];
    attribute("rights", kxI64toa(static_cast<long>(nMask), szBits, sizeof szBits, 2));
}

/// Always the platform's number plus 1, unlike in the public records.
int XmlCameraType(Orvex::camera_type_e nType)
{
    return static_cast<int>(static_cast<unsigned>(nType) + 1);
}

// ---- The attributes of a "Channel" element, by kind

void BaseChnlPacketXml(const Orvex::tagChannelInfo& channel, AttributeWriter attribute)
{
    attribute("id", channel.sChnlID);
    attribute("name", channel.m_strChnlName);
    attribute("desc", channel.m_strChnlDesc);
    attribute("status", channel.m_nStatus);
    attribute("channelType", channel.m_nChnlType);
    attribute("channelSN", channel.m_strChnlSN);
    WriteRights(channel.m_nRight, attribute);
    if (!channel.m_strExtension.empty())
        attribute("cmsXmlExt", enBase64(channel.m_strExtension));
}

void ChnlPacketXml(const Orvex::tagEncChannelInfo& channel, AttributeWriter attribute)
{
    BaseChnlPacketXml(channel, attribute);
    attribute("cameraType", XmlCameraType(channel.m_nCameraType));
    attribute("CtrlId", channel.m_strCtrlId);
    attribute("latitude", channel.m_strLatitude);
    attribute("longitude", channel.m_strLongitude);
    attribute("viewDomain", channel.m_strViewDomain);
    attribute("cameraFunctions", channel.m_cameraFunction);
    attribute("multicastIp", channel.m_strMulticastIp);
    attribute("multicastPort", channel.m_nMulticastPort);
    attribute("NvrChnlIp", channel.m_strNvrIp);
    attribute("channelRemoteType", channel.m_strChannelRemoteType);
    attribute("subMulticastIp", channel.m_subMulticastIp);
    attribute("subMulticastPort", channel.m_subMulticastPort);
}

void ChnlPacketXml(const Orvex::tagRemoteChannelInfo& channel, AttributeWriter attribute)
{
    ChnlPacketXml(static_cast<const Orvex::tagEncChannelInfo&>(channel), attribute);
    attribute("remoteName", channel.szName);
    attribute("remoteIP", channel.szIP);
    attribute("remotePort", channel.nPort);
    attribute("remoteUser", channel.szUser);
    attribute("remotePassword", channel.szPassword);
    attribute("remoteChnlNum", channel.nChnlNum);
    attribute("remoteProtocol", channel.emProtocol);
    attribute("remoteDefinition", channel.nDefinition);
    attribute("remoteVideoChnl", channel.nVideoChannel);
    attribute("remoteAudioChnl", channel.nAudioChannel);
}

void ChnlPacketXml(const Orvex::tagBayChannelInfo& channel, AttributeWriter attribute)
{
    ChnlPacketXml(static_cast<const Orvex::tagEncChannelInfo&>(channel), attribute);
    attribute("direct", channel.m_strDirect);
    attribute("record_location", channel.m_strRecLocation);
    size_t nLink = 0;
    for (const char* szName : {"linkChl1", "linkChl2", "linkChl3", "linkChl4"}) {
        attribute(szName, nLink < channel.m_vecLinkChl.size() ? channel.m_vecLinkChl[nLink].c_str() : "");
        ++nLink;
    }
}

void ChnlPacketXml(const Orvex::tagDecChannelInfo& channel, AttributeWriter attribute)
{
    BaseChnlPacketXml(channel, attribute);
    attribute("maxsplitscreen", channel.nMaxSplitNum);
}

void ChnlPacketXml(const Orvex::tagAlarmInChannelInfo& channel, AttributeWriter attribute)
{
    BaseChnlPacketXml(channel, attribute);
    attribute("alarmType", channel.nAlarmType);
    attribute("alarmLevel", channel.nAlarmLevel);
}

void ChnlPacketXml(const Orvex::tagAlarmOutChannelInfo& channel, AttributeWriter attribute)
{
    BaseChnlPacketXml(channel, attribute);
    attribute("alarmType", channel.nAlarmType);
}

void ChnlPacketXml(const Orvex::tagTvWallInChannelInfo& channel, AttributeWriter attribute)
{
    BaseChnlPacketXml(channel, attribute);
    attribute("cameraType", XmlCameraType(channel.m_nCameraType));
    attribute("CtrlId", channel.m_strCtrlId);
    attribute("channelRemoteType", channel.m_strChannelRemoteType);
}

void ChnlPacketXml(const Orvex::tagTvWallOutChannelInfo& channel, AttributeWriter attribute)
{
    BaseChnlPacketXml(channel, attribute);
}

void ChnlPacketXml(const Orvex::tagDoorCtrlChannelInfo& channel, AttributeWriter attribute)
{
    BaseChnlPacketXml(channel, attribute);
    attribute("DoorType", channel.strDoorType);
}

void ChnlPacketXml(const Orvex::tagVoiceChannelInfo& channel, AttributeWriter attribute)
{
    BaseChnlPacketXml(channel, attribute);
    attribute("voicechannelcn", channel.strChnlCN);
}

void ChnlPacketXml(const Orvex::tagDynChannelInfo& channel, AttributeWriter attribute)
{
    BaseChnlPacketXml(channel, attribute);
    attribute("code", channel.strCode);
    attribute("latitude", channel.strLatitude);
    attribute("mapID", channel.strMapID);
    attribute("longitude", channel.strLongitude);
}

void ChnlPacketXml(const Orvex::tagRoadGateChannelInfo& channel, AttributeWriter attribute)
{
    BaseChnlPacketXml(channel, attribute);
    attribute("sluiceType", channel.strSluiceType);
}

void ChnlPacketXml(const Orvex::tagLEDChannelInfo& channel, AttributeWriter attribute)
{
    BaseChnlPacketXml(channel, attribute);
    attribute("freeParkingSpace", channel.iFreeParkingSpace);
    attribute("LEDDesc", channel.strLEDChnlDesc);
}

// ---- The attributes that a "UnitNodes" element takes from its first channel, by kind

const char* StreamSubType(int nEncdevStream)
{
    constexpr int kMainStream = 1;
    constexpr int kSubStream = 2;
    if (nEncdevStream == kMainStream)
        return "0";
    return nEncdevStream == kSubStream ? "1" : "2";
}

const char* DecoderSubType(int nDecodeMode)
{
    if (nDecodeMode == Orvex::DECODE_MODE_PASSIVE)
        return "2";
    return nDecodeMode == Orvex::DECODE_MODE_PUSH ? "3" : "1";
}

void DescribeUnit(Orvex::Dev_Unit_Type_e nUnitType, const Orvex::tagChannelInfo&, AttributeWriter attribute)
{
    attribute("type", nUnitType);
}

void DescribeUnit(Orvex::Dev_Unit_Type_e nUnitType, const Orvex::tagEncChannelInfo& first,
                  AttributeWriter attribute)
{
    attribute("streamType", first.iTrackID);
    attribute("subType", StreamSubType(first.enumEncdevStream));
    attribute("type", nUnitType);
    attribute("zeroChnEncode", first.iZeroEncode != 0 ? "1" : "0");
}

void DescribeUnit(Orvex::Dev_Unit_Type_e nUnitType, const Orvex::tagDecChannelInfo& first,
                  AttributeWriter attribute)
{
    attribute("subType", DecoderSubType(first.enumDecodeMode));
    attribute("type", nUnitType);
}

void DescribeUnit(Orvex::Dev_Unit_Type_e nUnitType, const Orvex::tagTvWallOutChannelInfo& first,
                  AttributeWriter attribute)
{
    attribute("type", nUnitType);
    attribute("subType", DecoderSubType(first.enumDecodeMode));
}

void DescribeUnit(Orvex::Dev_Unit_Type_e nUnitType, const Orvex::tagDoorCtrlChannelInfo& first,
                  AttributeWriter attribute)
{
    attribute("type", nUnitType);
    attribute("DoorController", first.iThirdControl);
    attribute("fingerprintValidate", first.iFingerPrintValidate);
}

void DescribeUnit(Orvex::Dev_Unit_Type_e nUnitType, const Orvex::tagVoiceChannelInfo& first,
                  AttributeWriter attribute)
{
    attribute("type", nUnitType);
    attribute("voiceip", first.strVoiceIp);
    attribute("voiceport", first.iVoicePort);
    attribute("statusport", first.iStatusPort);
    attribute("voiceclientip", first.strClientIp);
}

void DescribeUnit(Orvex::Dev_Unit_Type_e nUnitType, const Orvex::tagDynChannelInfo& first,
                  AttributeWriter attribute)
{
    attribute("type", nUnitType);
    attribute("dynType", first.iDynType);
    attribute("name", first.strName);
    attribute("code", first.strUnitCode);
    attribute("desc", first.strDesc);
}

} // namespace

void CGroupXmlParse::DevPacketXml(const Orvex::tagAllDeviceInfo& entry, pugi::xml_node node)
{
    const Orvex::tagDeviceInfo& device = entry.struDeviceInfo;
    AttributeWriter attribute{node.append_child("Device")};
    attribute("id", device.szID);
    attribute("type", device.nType);
    attribute("name", device.szName);
    attribute("manufacturer", device.szManfac);
    attribute("model", device.szModel);
    attribute("ip", device.szIP);
    attribute("port", device.nPort);
    attribute("user", device.szUser);
    attribute("password", device.szPassword);
    attribute("desc", device.desc);
    attribute("status", device.m_nStatus);
    attribute("logintype", device.szLoginType);
    attribute("registDeviceCode", device.szRegID);
    attribute("proxyport", device.nProxyPort);
    attribute("unitnum", device.nUnitNum);
    attribute("deviceCN", device.szCN);
    attribute("deviceSN", device.szSN);
    attribute("deviceIp", device.szDevIP);
    attribute("devicePort", device.nDevPort);
    attribute("devMaintainer", device.dev_Maintainer);
    attribute("devMaintainerPh", device.dev_MaintainerPh);
    attribute("deviceLocation", device.dev_Location);
    attribute("deviceLocPliceStation", device.dev_LocalPolice);
    attribute("baudRate", device.dev_baudRate);
    attribute("comCode", device.dev_comCode);
    attribute("VideoType", device.szVideoType);
    attribute("shopName", device.szShopName);
    attribute("address", device.szAddress);
    attribute("firstOwner", device.szFirstOwner);
    attribute("firstPosition", device.szFirstPosition);
    attribute("firstPhone", device.szFirstPhone);
    attribute("firstTel", device.szFirstTel);
    attribute("serviceType", device.nServiceType);
    attribute("ownerGroup", device.szOwnerGroup);
    attribute("belong", device.szBelong);
    attribute("role", device.nRole);
    attribute("callNumber", device.szCallNum);
    WriteRights(device.nRight, attribute);
    UintPacketXml(entry.struAllChannelInfo, attribute.node);
}

void CGroupXmlParse::UintPacketXml(const Orvex::tagGroupChannelInfo& channels, pugi::xml_node node)
{
    // The delivered counts choose the units, the lists give their channels; the two need not agree.
    for (const auto& unit : channels.mapChnlCount) {
        if (unit.second < 1)
            continue;
        pugi::xml_node element = node.append_child("UnitNodes");
        AttributeWriter attribute{element};
        attribute("index", 0);
        attribute("channelnum", unit.second);
        ForEachChannelOf(channels, unit.first, [&](const auto& channel) {
            if (!element.first_child())
                DescribeUnit(unit.first, channel, attribute);
            ChnlPacketXml(channel, AttributeWriter{element.append_child("Channel")});
        });
    }
}
