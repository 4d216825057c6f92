#pragma once

#include "MessageStore/PDLLDefine.h"

#include <Calyx/Ftp.h>

#include <string>

struct PDLLGetFtpRelativePath : tevo::DMessage
{
    using DMessage::DMessage;

    Orvex::FtpServer_ModuleType ftpType = Orvex::FTPSERVER_MODULETYPE_UNKNOW;
    std::string url;
    std::string user;
    std::string pwd;
};
