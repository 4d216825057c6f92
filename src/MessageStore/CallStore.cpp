#include "MessageStore/CallStore.h"

#include "Common/Text.h"
#include "DataMgr/CallRecords.h"

#include <orvex/ORVEX_Core_Error.h>

void CallStore::SetStartVtCallReturnParam(int nSeq, const StartVtCallParam_t& param)
{
    m_mapStartVtCallReturnParam.Put(nSeq, param);
}

int CallStore::GetStartVtCallReturnParam(int nSeq, StartVtCallParam_t& param)
{
    const auto kept = m_mapStartVtCallReturnParam.Take(nSeq);
    if (!kept)
        return ORVEX_CORE_ERROR_FOUND_FAIL;
    param = *kept;
    return ORVEX_RET_SUCCESS;
}

void CallStore::SetInviteVtCallParam(const Orvex::InviteVtCallMsg& msg)
{
    m_mapInviteVtCallParam.Put(msg.nSrcSeq, {msg.audioSessionid, msg.videoSessionId});
}

int CallStore::GetInviteVtCallParam(int nSeq, uint32_t& audioSessionId, uint32_t& videoSessionId)
{
    const auto kept = m_mapInviteVtCallParam.Take(nSeq);
    if (!kept)
        return ORVEX_CORE_ERROR_INVALID_PARAM;
    audioSessionId = kept->audioSessionId;
    videoSessionId = kept->videoSessionId;
    return ORVEX_RET_SUCCESS;
}

void CallStore::SetVtCallRetrunJson(int nSeq, std::string text)
{
    m_mapVtCallReturnJsonParam.Put(nSeq, std::move(text));
}

int CallStore::GetVtCallRetrunJson(int nSeq, char* szText)
{
    const auto kept = m_mapVtCallReturnJsonParam.Take(nSeq);
    if (!kept)
        return ORVEX_CORE_ERROR_FOUND_FAIL;
    if (kept->size() >= kVtCallJsonSize)
        return ORVEX_CORE_ERROR_ERROR_LEN;
    CopyWholeText(szText, *kept);
    return ORVEX_RET_SUCCESS;
}

void CallStore::SetCallParam(const Orvex::StartCallMsg& msg)
{
    m_mapStartCallParam.Put(msg.m_sequence, ToPublic(msg));
}

int CallStore::GetCallParam(int nSeq, StartCallParam_t& param)
{
    const auto kept = nSeq < 0 ? std::nullopt : m_mapStartCallParam.Take(nSeq);
    if (!kept)
        return ORVEX_CORE_ERROR_INVALID_PARAM;
    param = *kept;
    return ORVEX_RET_SUCCESS;
}

void CallStore::AddCallInfo(int nSeq, const char* szGroupId)
{
    m_vecCallInfo.With([&](std::vector<CallInfo>& calls) { calls.push_back({szGroupId, nSeq}); });
}
