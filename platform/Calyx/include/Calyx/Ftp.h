#pragma once

#include <Calyx/Message.h>

#include <string>

namespace Orvex {

/// What an FTP folder is for.
enum FtpServer_ModuleType : int
{
    FTPSERVER_MODULETYPE_UNKNOW = 0,
    FTPSERVER_MODULETYPE_ALARM_IMAGE = 1,
    FTPSERVER_MODULETYPE_TAG_IMAGE = 2,
    FTPSERVER_MODULETYPE_DOOR_IMAGE = 3,
    FTPSERVER_MODULETYPE_TALK_FILE = 6,
    FTPSERVER_MODULETYPE_FTP_SX = 7,
    FTPSERVER_MODULETYPE_FTP_SX_P = 47,
    FTPTYPE_AUDIO_FILE = 62,
};

enum ftp_operation_e : int
{
    FTP_OPERATION_DOWNLOAD = 1,
    FTP_OPERATION_UPLOAD = 2,
    FTP_OPERATION_DELETE = 3,
};

struct tagChalInfo
{
    char szCameraId[64] = {};
};

struct tagRequFtpPicInfo_t
{
    char szPicPath[256] = {};
};

struct tagRespFtpPicInfo_t
{
    char szDevId[64] = {};
    int nChlNo = 0;
    char szCapTime[64] = {};
    char szFtpPath[256] = {};
};

/// ORVEX_CMD_GET_RELATIVE_FPT_PATH
struct FtpServerInfoMsg : ORVEXCBMessage
{
    FtpServer_ModuleType ftpType = FTPSERVER_MODULETYPE_UNKNOW;
    std::string url; ///< one address or several, joined by '|'
    std::string user;
    std::string pwd; ///< in the form that DecodeZephPassword() reads
};

/// ORVEX_CMD_SARNOTH_QUERY_FTPPIC_RESPONSE
struct QueryRespFtpPicMsg : ORVEXCBMessage
{
    tagRespFtpPicInfo_t respFtpPicInfo[256];
    int nSize = 0;
};

} // namespace Orvex
