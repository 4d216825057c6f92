/*
 * Builds organisation trees for the tests piece by piece, with the device and channel builders
 * returning references so that a caller can set further fields.
 */
#pragma once

#include <Calyx/OrgRecords.h>

#include <string>
#include <utility>
#include <vector>

inline Orvex::tagAllOrgInfo Department(const std::string& strCoding, const std::string& strName,
                                       std::vector<Orvex::tagAllOrgInfo> children = {})
{
    Orvex::tagAllOrgInfo department;
    department.struSigOrgInfo.szCoding = strCoding;
    department.struSigOrgInfo.szDepName = strName;
    department.vecAllOrgInfo = std::move(children);
    return department;
}

/* An id already in the map gives back its existing record. */
inline Orvex::tagAllDeviceInfo& AddDevice(Orvex::tagLoadOrgGroupInfo& tree, const std::string& strId)
{
    Orvex::tagAllDeviceInfo& device = tree.mapDevIdToDevInfo[strId];
    device.struDeviceInfo.szID = strId;
    return device;
}

/* The reference holds until the list next grows, so finish one channel before adding another. */
template <class Channel>
Channel& AddChannel(std::vector<Channel>& list, const std::string& strId, const std::string& strName = "")
{
    Channel& channel = list.emplace_back();
    channel.sChnlID = strId;
    channel.m_strChnlName = strName;
    return channel;
}
