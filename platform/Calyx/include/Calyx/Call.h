#pragma once

#include <Calyx/CallMessages.h>

namespace Orvex {

/// Group calls and video intercom.
class IORVEXCall : public IORVEXFuncBase
{
public:
    // Group calls. One is named by the sequence of the request that started or accepted it.

    virtual int StartCall(int nCallType, const char* szGroupId, fMediaDataCallback pFun, void* pUser) = 0;
    virtual int InviteCall(int nCallType, const char* szSendChnlId, const char* szRecvChnlId,
                           const char* szRtpServIP, int nRtpPort, int nCallId, int nDlgId, int nTid,
                           fMediaDataCallback pFun, void* pUser) = 0;
    virtual int StopCall(const char* szGroupId, int nCall) = 0;
    virtual int ByeCall(const char* szGroupId, int nCall, int nTid) = 0;
    virtual int ModifyCallStatus(const char* szGroupId, int nStatus, int nCall) = 0;
    virtual int SendScsMsg(const char* szGroupId, const char* szText) = 0;

    // Video intercom. A call has two sessions, and its media comes under their ids.

    /// Writes both ids when it sends the request.
    virtual int StartVtCall(int nCallType, uint32_t& nAudioSession, uint32_t& nVideoSession,
                            const char* szUserId, fMediaDataCallback pFun, void* pUser) = 0;
    /// The request stays the caller's.
    virtual int InviteVtCall(const InviteVtCallMsg& request) = 0;
    virtual int StopVtCall(const char* szUserId, uint32_t nAudioSession, uint32_t nVideoSession, int nCallId,
                           int nDlgId) = 0;
    virtual int ByeVtCall(const char* szUserId, uint32_t nAudioSession, uint32_t nVideoSession, int nTid) = 0;
    virtual int ModifyVtCallStatus(const char* szUserId, int nStatus, uint32_t nAudioSession,
                                   uint32_t nVideoSession) = 0;
    virtual int sendRejectVtCall(const char* szUserId, int nCallId, int nDlgId, int nTid) = 0;
    virtual int sendCancelVtCall(const char* szUserId, uint32_t nAudioSession, uint32_t nVideoSession,
                                 int nCallId, int nDlgId) = 0;
    virtual int sendVtCallInfo(const Json::Value& message) = 0;

    // The audio send functions of the two kinds of call; see IORVEXTalk::GetAudioFunCallBack().

    virtual int GetAudioSendFunCallBack(fAudioDataCallback& pFun, void* pUser) = 0;
    virtual int GetIntercomAudioSendFunCallBack(fAudioDataCallback& pFun, void* pUser) = 0;
};

} // namespace Orvex
