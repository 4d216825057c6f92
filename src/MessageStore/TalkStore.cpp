#include "MessageStore/TalkStore.h"

#include <algorithm>

namespace {

template <class Talks>
auto FindOpenTalk(Talks& talks, int nSeq)
{
    return std::find_if(talks.begin(), talks.end(),
                        [&](const TalkInfo& talk) { return talk.m_bBusy && talk.m_nMsgSeq == nSeq; });
}

} // namespace

void TalkStore::AddTalkInfo(int nSeq, const char* szCameraId, orvex_talk_type_e talkType)
{
    const std::lock_guard lock(m_pMtxVecTalkInfo);
    GetFreeTalkInfo() = {szCameraId, talkType, nSeq, true};
}

TalkInfo& TalkStore::GetFreeTalkInfo()
{
    for (TalkInfo& talk : m_vecTalkInfo) {
        if (!talk.m_bBusy)
            return talk;
    }
    return m_vecTalkInfo.emplace_back();
}

std::optional<TalkInfo> TalkStore::GetTalkInfoBySeq(int nSeq) const
{
    const std::lock_guard lock(m_pMtxVecTalkInfo);
    const auto found = FindOpenTalk(m_vecTalkInfo, nSeq);
    return found == m_vecTalkInfo.end() ? std::nullopt : std::optional(*found);
}

std::vector<int> TalkStore::GetTalkMsqSeqsByCameraId(const char* szCameraId) const
{
    const std::lock_guard lock(m_pMtxVecTalkInfo);
    std::vector<int> sequences;
    for (const TalkInfo& talk : m_vecTalkInfo) {
        if (talk.m_bBusy && talk.m_strCarmId == szCameraId)
            sequences.push_back(talk.m_nMsgSeq);
    }
    return sequences;
}

void TalkStore::FreeTalkInfo(int nSeq)
{
    const std::lock_guard lock(m_pMtxVecTalkInfo);
    const auto found = FindOpenTalk(m_vecTalkInfo, nSeq);
    if (found == m_vecTalkInfo.end())
        return;
    if (m_vecTalkInfo.size() <= kKeptRecords)
        found->m_bBusy = false;
    else
        m_vecTalkInfo.erase(found);
}

void TalkStore::AddTalkConnectInfo(TalkConnectInfo connection)
{
    const std::lock_guard lock(m_mtxTalkConnectInfo);
    const int nSession = connection.cursessionid;
    m_mapTalkConnectInfo[nSession] = std::move(connection);
}

std::optional<int> TalkStore::GetTalkSessionByCameraId(const char* szCameraId) const
{
    const std::lock_guard lock(m_mtxTalkConnectInfo);
    for (const auto& [nKey, connection] : m_mapTalkConnectInfo) {
        if (connection.cameraid == szCameraId)
            return connection.cursessionid;
    }
    return std::nullopt;
}

void TalkStore::DelTalkConnectInfo(int nSession)
{
    const std::lock_guard lock(m_mtxTalkConnectInfo);
    m_mapTalkConnectInfo.erase(nSession);
}
