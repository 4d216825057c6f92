/// @file
/// Records of the FTP service.
#pragma once

#include "base.h"

/// What to do with a file on an FTP server.
enum orvex_operator_ftp_type_e : int32_t
{
    OP_FTP_TYPE_UNKNOW = 0,
    OP_FTP_TYPE_DOWN = 1,
    OP_FTP_TYPE_UP = 2,
    OP_FTP_TYPE_DELETE = 3,
};

/// A camera's picture on an FTP server.
typedef struct tagOneFtpPicInfo
{
    char szDevId[64];
    int32_t nChlNo;
    char szCapTime[64]; ///< When it was taken, as the platform writes it.
    char szFtpPath[256];
} One_Ftp_Pic_Info_t;

/// The answer to ORVEX_QueryFtpPic(). It takes nearly 100 KB: mind the stack.
typedef struct tagFtpPicInfo
{
    One_Ftp_Pic_Info_t oneFtpPicInfo[256];
    int32_t nSize; ///< The entries in use, 0 to 256.
} Ftp_Pic_Info_t;
