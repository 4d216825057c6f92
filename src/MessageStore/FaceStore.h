#pragma once

#include "MessageStore/AnswerBlock.h"

/// The answers about the face library and the face alarms. Each Get...Length() claims its answer's block for
/// the getter that follows it.
class FaceStore
{
public:
    struct Query
    {
        int nCount = 0;
        uint32_t nSession = 0;
    };

    void SetQueryFaceData(int nSeq, Query query) { m_faceQueries.Put(nSeq, query); }
    Query GetQueryFaceData(int nSeq) { return m_faceQueries.Take(nSeq).value_or(Query()); }

    void SetQueryIvsfAlarmData(int nSeq, Query query) { m_ivsfAlarmQueries.Put(nSeq, query); }
    Query GetQueryIvsfAlarmData(int nSeq) { return m_ivsfAlarmQueries.Take(nSeq).value_or(Query()); }

    void SetFaceData(int nSeq, std::string_view text, const std::string& strPicServerIp);
    std::optional<size_t> GetFaceDataLength(int nSeq);
    /// szPicServerIp has room for 48 bytes.
    int GetFaceData(char* pData, size_t nSize, char* szPicServerIp);

    void SetIvsfAlarmData(int nSeq, std::string_view text) { m_IvsfAlarmPersonData.Put(nSeq, text); }
    std::optional<size_t> GetIvsfAlarmDataLength(int nSeq) { return m_IvsfAlarmPersonData.Claim(nSeq); }
    int GetIvsfAlarmData(char* pData, size_t nSize) { return m_IvsfAlarmPersonData.TakeText(pData, nSize); }

    void SetIvsfAlarmPicData(int nSeq, std::string_view bytes) { m_IvsfAlarmPicData.Put(nSeq, bytes); }
    std::optional<size_t> GetIvsfAlarmPicDataLength(int nSeq) { return m_IvsfAlarmPicData.Claim(nSeq); }
    int GetIvsfAlarmPicData(char* pData, size_t nSize) { return m_IvsfAlarmPicData.TakeBytes(pData, nSize); }

    void SetExtractFacePicData(int nSeq, std::string_view bytes) { m_ExtractFacePicData.Put(nSeq, bytes); }
    std::optional<size_t> GetExtractFacePicDataLength(int nSeq) { return m_ExtractFacePicData.Claim(nSeq); }
    int GetExtractFacePicData(char* pData, size_t nSize)
    {
        return m_ExtractFacePicData.TakeBytes(pData, nSize);
    }

private:
    AnswerStore<Query> m_faceQueries;
    AnswerStore<Query> m_ivsfAlarmQueries;

    std::mutex m_mtxFaceData; // keeps the person block and its server together; taken before their own
    AnswerBlock m_personData;
    AnswerStore<std::string> m_picServerIps{AnswerBlock::kMaxUnclaimed};
    PerThread<std::string> m_picServers; // of the calling thread's person block

    AnswerBlock m_IvsfAlarmPersonData;
    AnswerBlock m_IvsfAlarmPicData;
    AnswerBlock m_ExtractFacePicData;
};
