#include "DataMgr/CallRecords.h"

#include "Common/Text.h"

namespace {

template <class Record>
Record FromSetup(const Orvex::CallSetupMsg& msg)
{
    Record record{};
    record.audioType = msg.audioType;
    record.audioBit = msg.audioBit;
    record.sampleRate = msg.sampleRate;
    CopyText(record.rtpServIP, msg.rtpServIP);
    record.callId = msg.callId;
    record.dlgId = msg.dlgId;
    return record;
}

} // namespace

StartCallParam_t ToPublic(const Orvex::StartCallMsg& msg)
{
    auto param = FromSetup<StartCallParam_t>(msg);
    param.sessionId = msg.sessionId;
    CopyText(param.szGroupId, msg.szGroupId);
    CopyText(param.strSendChnlID, msg.strSendChnlID);
    CopyText(param.strRecvChnlID, msg.strRecvChnlID);
    param.rtpPort = msg.rtpPort;
    param.talkMode = msg.talkMode;
    param.transMode = msg.transMode;
    param.cmsaudioType = msg.cmsaudioType;
    param.cmsaudioBit = msg.cmsaudioBit;
    param.cmssampleRate = msg.cmssampleRate;
    return param;
}

InviteCallParam_t ToPublic(const Orvex::CallInviteNotifyMsg& msg)
{
    auto param = FromSetup<InviteCallParam_t>(msg);
    param.rtpPort = msg.rtpPort;
    param.nCallType = static_cast<orvex_call_type_e>(msg.nCallType);
    CopyText(param.groupID, msg.groupID);
    CopyText(param.callerID, msg.callerID);
    CopyText(param.sendChnlID, msg.sendChnlID);
    CopyText(param.recvChnlID, msg.recvChnlID);
    param.tid = msg.tid;
    return param;
}

StartVtCallParam_t ToPublic(const Orvex::StartVtCallMsg& msg)
{
    auto param = FromSetup<StartVtCallParam_t>(msg);
    param.videoPort = msg.videoPort;
    param.audioPort = msg.audioPort;
    param.rtpAPort = msg.rtpAPort;
    param.rtpVPort = msg.rtpVPort;
    param.talkMode = msg.talkMode;
    return param;
}

InviteVtCallParam_t ToPublic(const Orvex::VtCallInviteNotifyMsg& msg)
{
    auto param = FromSetup<InviteVtCallParam_t>(msg);
    param.rtpAPort = msg.rtpAPort;
    param.rtpVPort = msg.rtpVPort;
    param.nCallType = CALL_TYPE_VT_CALL;
    CopyText(param.szUserId, msg.szUserId);
    param.tid = msg.tid;
    return param;
}

RingInfo_t ToPublic(const Orvex::RingResponseMsg& msg)
{
    RingInfo_t info{{}, msg.callId, msg.dlgId, msg.tid};
    CopyText(info.szUserId, msg.szUserId);
    return info;
}

BusyVtCallInfo_t ToPublic(const Orvex::BusyVtCallMsg& msg)
{
    BusyVtCallInfo_t info{{}, msg.callId, msg.dlgId};
    CopyText(info.szUserId, msg.szUserId);
    return info;
}
