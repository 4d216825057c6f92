#pragma once

#include "MessageStore/ResultStores.h"

#include <orvex/define/call.h>

#include <vector>

namespace Orvex {
struct InviteVtCallMsg;
struct StartCallMsg;
} // namespace Orvex

/// What the answers to call requests carried. Each getter takes its answer out of the store.
class CallStore
{
public:
    // Video intercom

    void SetStartVtCallReturnParam(int nSeq, const StartVtCallParam_t& param);
    /// 0, or 1013.
    int GetStartVtCallReturnParam(int nSeq, StartVtCallParam_t& param);

    void SetInviteVtCallParam(const Orvex::InviteVtCallMsg& msg);
    /// 0, or 1009.
    int GetInviteVtCallParam(int nSeq, uint32_t& audioSessionId, uint32_t& videoSessionId);

    void SetVtCallRetrunJson(int nSeq, std::string text);
    /// 0; 1013; or 1020 for a text that kVtCallJsonSize bytes would not hold.
    int GetVtCallRetrunJson(int nSeq, char* szText);

    // Group calls

    void SetCallParam(const Orvex::StartCallMsg& msg);
    /// 0, or 1009.
    int GetCallParam(int nSeq, StartCallParam_t& param);
    void AddCallInfo(int nSeq, const char* szGroupId);

private:
    /// The caller's buffer has no size, so the public header promises that this one is enough.
    static constexpr size_t kVtCallJsonSize = 65536;

    struct InviteVtCallSessionId
    {
        uint32_t audioSessionId;
        uint32_t videoSessionId;
    };
    struct CallInfo
    {
        std::string szGroupId;
        int m_nMsgSeq;
    };

    AnswerStore<StartVtCallParam_t> m_mapStartVtCallReturnParam;
    AnswerStore<InviteVtCallSessionId> m_mapInviteVtCallParam;
    AnswerStore<std::string> m_mapVtCallReturnJsonParam;
    AnswerStore<StartCallParam_t> m_mapStartCallParam;
    CurrentValue<std::vector<CallInfo>> m_vecCallInfo;
};
