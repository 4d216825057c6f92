#pragma once

#include <Calyx/ChannelTypes.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

/// The channels of a device: plain values, empty and 0 by default, copied deep.
namespace Orvex {

/// The sort value of a device or channel within each department, by department coding.
using SortInfoMap = std::map<std::string, int>;

/// What every kind of channel has.
struct tagChannelInfo
{
    std::string sChnlID; ///< device id, unit type, unit number and channel number joined by '$'
    std::string m_strChnlName;
    std::string m_strChnlDesc;
    std::string m_strDevID;
    uint64_t m_nRight = 0;
    int m_nChnlNum = 0;
    int m_nUnitNo = 0;
    Dev_Unit_Type_e enumUnitType = DEV_UNIT_UNKOWN;
    chnl_type_e m_nChnlType = CHNL_TYPE_ENC_BEGIN;
    int m_nStatus = 0; ///< 0 unknown, 1 online, 2 offline
    std::string m_strChnlSN;
    std::string m_strExtension;
    std::string m_strExpiredDate;
    SortInfoMap m_sortMap;
    std::string m_strCode;
};
using ChannelInfo_t = tagChannelInfo;

/// A camera.
struct tagEncChannelInfo : tagChannelInfo
{
    camera_type_e m_nCameraType = CAMERA_TYPE_NORMAL;
    std::string m_strCtrlId;
    std::string m_strLatitude;
    std::string m_strLongitude;
    std::string m_strViewDomain;
    std::string m_cameraFunction;
    std::string m_strMulticastIp; ///< of the main stream
    int m_nMulticastPort = 0;
    std::string m_strNvrIp;
    std::string m_strChannelRemoteType;
    std::string m_subMulticastIp;
    int m_subMulticastPort = 0;
    int m_nHasPickup = 0; ///< non-zero with a microphone
    uint64_t m_nCapability = 0;
    std::string m_strBindChnlID;
    int iTrackID = 0;
    int enumEncdevStream = 0; ///< the stream kind of the encoder
    int iZeroEncode = 0;      ///< non-zero when zero-channel encoding is on
    std::string strAssosiatedDevId;
    uint64_t m_nUintCapability = 0;
};
using EncChannelInfo_t = tagEncChannelInfo;

/// A camera taken from another device; its own fields describe it on that device.
struct tagRemoteChannelInfo : tagEncChannelInfo
{
    std::string szName;
    std::string szIP;
    int nPort = 0;
    int nChnlNum = 0;
    std::string szUser;
    std::string szPassword;
    dgp_dev_protocol_e emProtocol = ORVEX_PROTOCOL_NORVO2;
    int nDefinition = 0;
    int nVideoChannel = 0;
    int nAudioChannel = 0;
};
using RemoteChannelInfo_t = tagRemoteChannelInfo;

/// The camera of a traffic checkpoint.
struct tagBayChannelInfo : tagEncChannelInfo
{
    std::vector<std::string> m_vecLinkChl; ///< ids of linked channels
    std::string m_strDirect;
    std::string m_strRecLocation;
};
using BayChannelInfo_t = tagBayChannelInfo;

struct tagDecChannelInfo : tagChannelInfo
{
    int nMaxSplitNum = 0;
    int enumDecodeMode = 0; ///< a decode_mode_e
    uint64_t m_nUintCapability = 0;
};
using DecChannelInfo_t = tagDecChannelInfo;

struct tagAlarmInChannelInfo : tagChannelInfo
{
    int nAlarmType = 0;
    int nAlarmLevel = 0;
};
using AlarmInChannelInfo_t = tagAlarmInChannelInfo;

struct tagAlarmOutChannelInfo : tagChannelInfo
{
    int nAlarmType = 0;
};
using AlarmOutChannelInfo_t = tagAlarmOutChannelInfo;

struct tagTvWallInChannelInfo : tagChannelInfo
{
    std::string m_strCtrlId;
    camera_type_e m_nCameraType = CAMERA_TYPE_NORMAL;
    std::string m_strChannelRemoteType;
};
using TvWallInChannelInfo_t = tagTvWallInChannelInfo;

struct tagTvWallOutChannelInfo : tagChannelInfo
{
    int enumDecodeMode = 0; ///< a decode_mode_e
};
using TvWallOutChannelInfo_t = tagTvWallOutChannelInfo;

struct tagDoorCtrlChannelInfo : tagChannelInfo
{
    std::string strDoorType;
    int iThirdControl = 0;
    int iFingerPrintValidate = 0;
    uint64_t m_nUintCapability = 0;
};
using DoorCtrlChannelInfo_t = tagDoorCtrlChannelInfo;

struct tagVoiceChannelInfo : tagChannelInfo
{
    std::string strChnlCN;
    std::string strVoiceIp;
    std::string strClientIp;
    int iVoicePort = 0;
    int iStatusPort = 0;
};
using VoiceChannelInfo_t = tagVoiceChannelInfo;

struct tagRoadGateChannelInfo : tagChannelInfo
{
    std::string strSluiceType;
};
using RoadGateChannelInfo_t = tagRoadGateChannelInfo;

/// A point of power and environment monitoring.
struct tagDynChannelInfo : tagChannelInfo
{
    std::string strCode;
    std::string strMapID;
    std::string strLatitude;
    std::string strLongitude;
    int iDynType = 0;
    std::string strName;
    std::string strDesc;
    std::string strUnitCode;
};
using DynChannelInfo_t = tagDynChannelInfo;

struct tagLEDChannelInfo : tagChannelInfo
{
    int iFreeParkingSpace = 0;
    std::string strLEDChnlDesc;
};
using LEDChannelInfo_t = tagLEDChannelInfo;

struct tagRFIDChannelInfo : tagChannelInfo
{};

struct tagDispatcherChannelInfo : tagChannelInfo
{
    std::string strCallNum;
};

/// All channels of one device. The first three lists together, in this order, are its encoder unit.
struct tagGroupChannelInfo
{
    std::vector<tagEncChannelInfo> vec_EncChannelInfo;
    std::vector<tagRemoteChannelInfo> vec_RemoteChannelInfo;
    std::vector<tagBayChannelInfo> vec_BayChannelInfo;
    std::vector<tagDecChannelInfo> vec_DecChannelInfo;
    std::vector<tagAlarmInChannelInfo> vec_AlarmInChannelInfo;
    std::vector<tagAlarmOutChannelInfo> vec_AlarmOutChannelInfo;
    std::vector<tagTvWallInChannelInfo> vec_TvWallInChannelInfo;
    std::vector<tagTvWallOutChannelInfo> vec_TvWallOutChannelInfo;
    std::vector<tagDoorCtrlChannelInfo> vec_DoorCtrlChannelInfo;
    std::vector<tagVoiceChannelInfo> vec_VoiceChannelInfo;
    std::vector<tagRoadGateChannelInfo> vec_RoadGateChannelInfo;
    std::vector<tagDynChannelInfo> vec_DynChannelInfo;
    std::vector<tagLEDChannelInfo> vec_LEDChannelInfo;
    std::vector<tagRFIDChannelInfo> vec_RFIDChannelInfo;
    std::vector<tagDispatcherChannelInfo> vec_DispatcherChannelInfo;
    std::map<Dev_Unit_Type_e, int> mapChnlCount; ///< need not agree with the lengths of the lists
};
using GroupChannelInfo_t = tagGroupChannelInfo;

} // namespace Orvex
