#pragma once

#include <memory>
#include <string>

/// A channel that a decoder opens on the device itself. It carries the device's login: never log it.
struct TVWallChnlInfo
{
    std::unique_ptr<TVWallChnlInfo> clone() const { return std::make_unique<TVWallChnlInfo>(*this); }

    char _id[128] = {}; ///< camera id; a table finds the entry by the id that it was added with
    std::string _ip;
    int _port = 0;
    int _chnlNo = -1;
    std::string _userName;
    std::string _password;
    int _type = 0;
    int _videoChannelNum = 0; ///< of the whole device
    std::string _chnlName;
};
