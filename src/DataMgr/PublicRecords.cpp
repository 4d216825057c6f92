#include "DataMgr/PublicRecords.h"

#include "Common/Text.h"
#include "DataMgr/DeviceUnits.h"

namespace {

template <class Record>
void FillDepartment(Record& record, const Orvex::tagSigOrgInfo& department)
{
    CopyText(record.szCoding, department.szCoding);
    CopyText(record.szDepName, department.szDepName);
    record.nDepSort = department.nDepSort;
    CopyText(record.szOrgID, department.szOrgID);
}

template <class Record>
void FillChannel(Record& record, const Orvex::tagChannelInfo& channel)
{
    CopyText(record.szId, channel.sChnlID);
    CopyText(record.szName, channel.m_strChnlName);
    record.nRight = channel.m_nRight;
    record.nChnlType = channel.m_nChnlType;
    record.nStatus = channel.m_nStatus;
}

} // namespace

orvex_camera_type_e PublicCameraType(Orvex::camera_type_e nType)
{
    const bool bStays = nType >= Orvex::CAMERA_TYPE_NORMAL_HD && nType <= Orvex::CAMERA_TYPE_HALFSD_HD;
    // Unsigned, so that no number from the platform can overflow.
    return static_cast<orvex_camera_type_e>(static_cast<unsigned>(nType) + (bStays ? 0 : 1));
}

void FillRecord(Dep_Info_t& record, const Orvex::tagSigOrgInfo& department)
{
    FillDepartment(record, department);
}

void FillRecord(Dep_Info_Ex_t& record, const Orvex::tagSigOrgInfo& department)
{
    FillDepartment(record, department);
    CopyText(record.szModifyTime, department.szModifyTime);
    CopyText(record.szSN, department.szSN);
    CopyText(record.szMemo, department.szMemo);
    record.nDepType = department.nDepType;
    record.nChargebooth = department.nChargebooth;
    record.nDepExtType = department.nDepExtType;
}

void FillRecord(Device_Info_Ex_t& record, const Orvex::tagDeviceInfo& device)
{
    CopyText(record.szId, device.szID);
    CopyText(record.szName, device.szName);
    record.nFactory = static_cast<orvex_device_factory_type_e>(tevo::ToInt(device.szManfac));
    record.szModel = tevo::ToInt(device.szModel);
    CopyText(record.szUser, device.szUser);
    CopyText(record.szPassword, device.szPassword);
    CopyText(record.szIP, device.szIP);
    record.nDevType = static_cast<orvex_dev_type_e>(device.nType);
    record.nPort = device.nPort;
    record.szLoginType = tevo::ToInt(device.szLoginType);
    CopyText(record.szRegID, device.szRegID);
    record.nProxyPort = device.nProxyPort;
    record.nUnitNum = device.nUnitNum;
    record.nStatus = static_cast<orvex_dev_status_e>(device.m_nStatus);
    CopyText(record.szCN, device.szCN);
    CopyText(record.szSN, device.szSN);
    record.nRight = device.nRight;
    CopyText(record.szDevIP, device.szDevIP);
    record.nDevPort = device.nDevPort;
    CopyText(record.dev_Maintainer, device.dev_Maintainer);
    CopyText(record.dev_MaintainerPh, device.dev_MaintainerPh);
    CopyText(record.dev_Location, device.dev_Location);
    CopyText(record.desc, device.desc);
    CopyText(record.szCallNum, device.szCallNum);
}

void FillRecord(Device_Info_Ex_t& record, const Orvex::tagAllDeviceInfo& device)
{
    FillRecord(record, device.struDeviceInfo);
    record.nEncChannelChildCount = CountChannelsOf(device.struAllChannelInfo, Orvex::DEV_UNIT_ENC);
    record.iAlarmInChannelcount = CountChannelsOf(device.struAllChannelInfo, Orvex::DEV_UNIT_ALARMIN);
}

void FillRecord(Enc_Channel_Info_t& record, const Orvex::tagEncChannelInfo& channel, int nSort)
{
    record.nCameraType = PublicCameraType(channel.m_nCameraType);
    CopyText(record.szId, channel.sChnlID);
    CopyText(record.szName, channel.m_strChnlName);
    record.nSort = nSort;
}

void FillRecord(Enc_Channel_Info_Ex_t& record, const Orvex::tagEncChannelInfo& channel)
{
    FillChannel(record, channel);
    record.nCameraType = PublicCameraType(channel.m_nCameraType);
    CopyText(record.szChnlSN, channel.m_strChnlSN);
    CopyText(record.szLatitude, channel.m_strLatitude);
    CopyText(record.szLongitude, channel.m_strLongitude);
    CopyText(record.szMulticastIp, channel.m_strMulticastIp);
    record.nMulticastPort = channel.m_nMulticastPort;
}

void FillRecord(AlarmIn_Channel_Info_t& record, const Orvex::tagChannelInfo& channel)
{
    FillChannel(record, channel);
}
