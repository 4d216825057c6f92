#pragma once

#include <orvex/define/talk.h>

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct TalkInfo
{
    std::string m_strCarmId;
    orvex_talk_type_e m_eTalkType = Talk_Type_Device;
    int m_nMsgSeq = 0;
    bool m_bBusy = false;
};

struct TalkConnectInfo
{
    int cursessionid = 0;
    int talktype = 0;
    int mediaprotocol = 0;
    int audiotype = 0;
    long callbackstate = -1;
    int64_t requestTime = 0;
    std::string cameraid;
    fMediaDataCallback callback = nullptr;
    void* user = nullptr;
    bool bState = false;
};

/// The open talks of an instance.
class TalkStore
{
public:
    void AddTalkInfo(int nSeq, const char* szCameraId, orvex_talk_type_e talkType);
    /// A copy, since another thread may stop the talk at any time.
    std::optional<TalkInfo> GetTalkInfoBySeq(int nSeq) const;
    std::vector<int> GetTalkMsqSeqsByCameraId(const char* szCameraId) const;
    void FreeTalkInfo(int nSeq);

    // Talks that are kept as connections

    void AddTalkConnectInfo(TalkConnectInfo connection);
    /// The camera's lowest session id.
    std::optional<int> GetTalkSessionByCameraId(const char* szCameraId) const;
    void DelTalkConnectInfo(int nSession);

private:
    /// Up to this many records, a freed one stays in place for the next talk.
    static constexpr size_t kKeptRecords = 64;

    /// With the mutex held. Appends a record when all are busy.
    TalkInfo& GetFreeTalkInfo();

    mutable std::mutex m_pMtxVecTalkInfo;
    std::vector<TalkInfo> m_vecTalkInfo;

    mutable std::mutex m_mtxTalkConnectInfo;
    std::map<int64_t, TalkConnectInfo> m_mapTalkConnectInfo;
};
