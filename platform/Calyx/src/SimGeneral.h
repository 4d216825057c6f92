#pragma once

#include "Module.h"

#include <Calyx/General.h>

#include <chrono>

namespace Orvex::sim {

/// Each feature's operations are in its own SimGeneral_<feature>.cpp.
class SimGeneral : public Module<IORVEXGeneral, ORVEX_FUNC_GENERAL>
{
public:
    using Module::Module;

    // Session

    int Login(const Login_Info_t& login) override;
    int Login(const Login_Info_t& login, bool bSingle) override;
    int LoginWithEncryption(const Login_Info_t& login) override;
    int Logout(int nSequence) override;
    int ReconnectToCMS() override;
    int ChangeUserPassword(unsigned int nUserId, const char* szOld, const char* szNew) override;
    int GetUserOrgInfo() override;
    int QueryServerList() override;
    int SaveOptLog(const char* szCameraId, uint64_t nTime, int nType, const char* szDescription) override;
    int GetLocalIp(char* szAddress, int nSize) override;
    int MakeSequence() override;
    int SetSyncTimeOpen(bool bOpen) override;

    // JSON channel

    int GeneralJsonTransport(Json::Value& request, orvex_mdl_type_e server,
                             generaljson_trantype_e kind) override;
    int GeneralJsonSendToCMS(const std::string& json) override;

    // Organisation, devices and persons

    int GetGroup(const char* szCoding, orvex_getgroup_node_e node,
                 orvex_getgroup_operation_e operation) override;
    int GetGroupByType(const char* szCoding, orvex_org_node_e kind, orvex_org_node_subtype_e depth) override;
    int GetDeviceInfo(const std::vector<std::string>& deviceIds) override;
    int GetChnlIdBySiteCode(int nSiteCode) override;
    int GetConfigInfo(orvex_getconfig_e kind) override;
    int SetSaveGroupFilePath(const char* szFolder) override;

    // FTP

    int GetFtpRelativePath(FtpServer_ModuleType type) override;
    int OperatorFtpFile(const char* szLocalFile, const char* szFtpFile, const char* szName, const char* szPwd,
                        ftp_operation_e operation) override;
    int QueryFtpPic(const tagChalInfo* pChannels, int nCount, uint64_t nBeginTime,
                    uint64_t nEndTime) override;
    int DelFtpPic(const tagRequFtpPicInfo_t* pPictures, int nCount) override;

    // Calls

    int ConnectToSCS(const char* szAddress, int nPort, const char* szCallNumber) override;

    // User files

    int GetOwnerFile(const char* szName, int nOwner) override;
    int SaveOwnerFile(const char* szName, const char* pContent, int nLength, int nOption1,
                      unsigned int nOption2, unsigned int nOption3, char* szOption4, int nOption5,
                      int nOption6) override;

    // Picture service

    int GetServerInfo(server_type_info_e type) override;

    // Remote files and video sharing

    int UploadRemoteFile(const char* szRemotePath, const char* szLocalPath) override;
    int SaveUploadFileInfo(const char* pJson, int nLength) override;
    int ShareVideo(const tagShareVideoInfo* pVideos, int nVideoCount, const int* pUserIds, int nUserCount,
                   const char* szMsg) override;

private:
    int SendLogin(Request request, const Login_Info_t& login);
    /// From a site function: the server closes this login, the nLogin-th that it accepted, after a while.
    void CloseLater(unsigned int nLogin, std::chrono::seconds lifetime);
};

} // namespace Orvex::sim
