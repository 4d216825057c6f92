#pragma once

#include <Calyx/DeviceMessages.h>
#include <Calyx/Ftp.h>
#include <Calyx/FuncBase.h>
#include <Calyx/OrgMessages.h>
#include <Calyx/PersonMessages.h>
#include <Calyx/Picture.h>
#include <Calyx/Session.h>
#include <Calyx/Share.h>

#include <json/forwards.h>

namespace Orvex {

/// The server that a JSON request goes to. The application may name any other.
enum orvex_mdl_type_e : int
{
    ORVEX_MDL_CMS = 1,
    ORVEX_MDL_DMS = 3,
};

enum generaljson_trantype_e : int
{
    GENERALJSON_TRAN_REQUEST = 0,
};

/// The central management server.
class IORVEXGeneral : public IORVEXFuncBase
{
public:
    // Session

    virtual int Login(const Login_Info_t& login) = 0;
    virtual int Login(const Login_Info_t& login, bool bSingle) = 0;
    virtual int LoginWithEncryption(const Login_Info_t& login) = 0;
    virtual int Logout(int nSequence) = 0;
    virtual int ReconnectToCMS() = 0;
    virtual int ChangeUserPassword(unsigned int nUserId, const char* szOld, const char* szNew) = 0;
    virtual int GetUserOrgInfo() = 0;
    virtual int QueryServerList() = 0;
    virtual int SaveOptLog(const char* szCameraId, uint64_t nTime, int nType, const char* szDescription) = 0;
    /// These three send nothing.
    virtual int GetLocalIp(char* szAddress, int nSize) = 0;
    virtual int MakeSequence() = 0;
    virtual int SetSyncTimeOpen(bool bOpen) = 0;

    // JSON channel

    virtual int GeneralJsonTransport(Json::Value& request, orvex_mdl_type_e server,
                                     generaljson_trantype_e kind) = 0;
    /// Answered, like the above, with a GeneralJsonTransportMsg.
    virtual int GeneralJsonSendToCMS(const std::string& json) = 0;

    // Organisation, devices and persons

    virtual int GetGroup(const char* szCoding, orvex_getgroup_node_e node,
                         orvex_getgroup_operation_e operation) = 0;
    virtual int GetGroupByType(const char* szCoding, orvex_org_node_e kind,
                               orvex_org_node_subtype_e depth) = 0;
    virtual int GetDeviceInfo(const std::vector<std::string>& deviceIds) = 0;
    virtual int GetChnlIdBySiteCode(int nSiteCode) = 0;
    virtual int GetConfigInfo(orvex_getconfig_e kind) = 0;
    /// Sends nothing.
    virtual int SetSaveGroupFilePath(const char* szFolder) = 0;

    // FTP

    virtual int GetFtpRelativePath(FtpServer_ModuleType type) = 0;
    /// szLocalFile may be null for a deletion.
    virtual int OperatorFtpFile(const char* szLocalFile, const char* szFtpFile, const char* szName,
                                const char* szPwd, ftp_operation_e operation) = 0;
    virtual int QueryFtpPic(const tagChalInfo* pChannels, int nCount, uint64_t nBeginTime,
                            uint64_t nEndTime) = 0;
    virtual int DelFtpPic(const tagRequFtpPicInfo_t* pPictures, int nCount) = 0;

    // Calls

    /// szCallNumber may be null.
    virtual int ConnectToSCS(const char* szAddress, int nPort, const char* szCallNumber) = 0;

    // User files

    /// Answered with a GetOwnerFileMsg. The owner -1 is the user who is logged in.
    virtual int GetOwnerFile(const char* szName, int nOwner) = 0;
    /// The content is copied before this returns. The options 0, 0, 0, null, -1, -1 save a plain file of that
    /// user.
    virtual int SaveOwnerFile(const char* szName, const char* pContent, int nLength, int nOption1,
                              unsigned int nOption2, unsigned int nOption3, char* szOption4, int nOption5,
                              int nOption6) = 0;

    // Picture service

    virtual int GetServerInfo(server_type_info_e type) = 0;

    // Remote files and video sharing

    /// Answered with an OperatorRemoteFileMsg.
    virtual int UploadRemoteFile(const char* szRemotePath, const char* szLocalPath) = 0;
    virtual int SaveUploadFileInfo(const char* pJson, int nLength) = 0;
    virtual int ShareVideo(const tagShareVideoInfo* pVideos, int nVideoCount, const int* pUserIds,
                           int nUserCount, const char* szMsg) = 0;
};

} // namespace Orvex
