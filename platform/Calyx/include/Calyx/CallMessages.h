#pragma once

#include <Calyx/FuncBase.h>

#include <json/value.h>

#include <cstdint>
#include <string>

namespace Orvex {

/// What the messages that set a call up have in common.
struct CallSetupMsg : ORVEXCBMessage
{
    int audioType = 0;
    int audioBit = 0;
    uint32_t sampleRate = 0;
    std::string rtpServIP;
    int callId = 0;
    int dlgId = 0;
};

// Group calls

struct StartCallMsg : CallSetupMsg
{
    uint32_t sessionId = 0;
    char szGroupId[64] = {};
    std::string strSendChnlID;
    std::string strRecvChnlID;
    int rtpPort = 0;
    int talkMode = 0;
    int transMode = 0;
    int cmsaudioType = 0; ///< this and the next two: the format on the central server's side
    int cmsaudioBit = 0;
    uint32_t cmssampleRate = 0;
};

struct CallInviteNotifyMsg : CallSetupMsg
{
    int rtpPort = 0;
    int nCallType = 0;
    std::string groupID;
    std::string callerID;
    std::string sendChnlID;
    std::string recvChnlID;
    int tid = 0;
};

struct SCSMessageNotifyMsg : ORVEXCBMessage
{
    Json::Value rdata;
};

struct SCSTextNotifyMsg : ORVEXCBMessage
{
    Json::Value rdata;
};

// Video intercom

struct VtCallSetupMsg : CallSetupMsg
{
    char szUserId[64] = {};
    int rtpAPort = 0;
    int rtpVPort = 0;
};

struct StartVtCallMsg : VtCallSetupMsg
{
    int videoPort = 0;
    int audioPort = 0;
    int talkMode = 0;
    int nSrcSeq = 0; ///< the sequence of the request, which m_sequence need not be
};

struct VtCallInviteNotifyMsg : VtCallSetupMsg
{
    int tid = 0;
};

/// The request that accepts an invitation, and its answer.
struct InviteVtCallMsg : VtCallSetupMsg
{
    int nCallType = 0;
    int tid = 0;
    fMediaDataCallback funCB = nullptr;
    void* pCBParam = nullptr;

    // In the answer only.
    uint32_t audioSessionid = 0;
    uint32_t videoSessionId = 0;
    int nSrcSeq = 0; ///< the sequence of the request, which m_sequence need not be
};

struct RingResponseMsg : ORVEXCBMessage
{
    char szUserId[64] = {};
    int callId = 0;
    int dlgId = 0;
    int tid = 0;
};

struct BusyVtCallMsg : ORVEXCBMessage
{
    char szUserId[64] = {};
    int callId = 0;
    int dlgId = 0;
};

struct VtCallInfoMsg : ORVEXCBMessage
{
    Json::Value rdata;
};

} // namespace Orvex
