#pragma once

#include <Calyx/BlockMessage.h>

#include <string>

namespace Orvex {

/// An answer that opens a query.
struct FaceQueryMsg : ORVEXCBMessage
{
    int nCount = 0;
    uint32_t nQuerySession = 0;
};

/// ORVEX_CMD_QUERY_FACE_COUNT
struct QueryFaceCountMsg : FaceQueryMsg
{};

/// ORVEX_CMD_QUERY_IVSFALARM_COUNT
struct QueryIvsfAlarmCountMsg : FaceQueryMsg
{};

/// ORVEX_CMD_QUERY_FACE_DATA: a text.
struct QueryFaceDataMsg : BlockMsg
{
    std::string strPicServerIp;
};

/// ORVEX_CMD_QUERY_IVSFALARM_DATA: a text.
struct QueryIvsfAlarmDataMsg : BlockMsg
{};

/// ORVEX_CMD_EXTRACT_FACEPIC: bytes.
struct ExtractFacePicMsg : BlockMsg
{};

/// ORVEX_CMD_GET_IVSFALARM_PIC: bytes.
struct GetIvsfAlarmPicMsg : BlockMsg
{};

} // namespace Orvex
