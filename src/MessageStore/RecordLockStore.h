#pragma once

#include "MessageStore/ResultStores.h"

#include <orvex/ORVEX_Core_Error.h>

/// The answers about locks on recorded video.
class RecordLockStore
{
public:
    void SetRecordLockInfo(int nSeq, std::string strInfo) { m_recordLockInfos.Put(nSeq, std::move(strInfo)); }

    /// Hands the answer to this query to the calling thread, for GetRecordLockInfo(), and gives its length.
    /// An answer that was not recognised as one about locks hands out the empty text.
    size_t TakeRecordLockInfoLength(int nSeq)
    {
        std::string strInfo = m_recordLockInfos.Take(nSeq).value_or("");
        const size_t nLength = strInfo.size();
        m_handedInfos.Set(std::move(strInfo));
        return nLength;
    }

    void ForgetRecordLockInfo() { m_handedInfos.Take(); }
    /// Runs `use` on the text that was last handed to the calling thread, which stays. False when none was.
    template <class User>
    bool WithRecordLockInfo(User use)
    {
        return m_handedInfos.With([&](const std::string& strInfo) { use(strInfo); });
    }

    void SetRecordLockOperationResult(int nSeq, int nResult)
    {
        m_mapRecordLockOperationResult.Put(nSeq, nResult);
    }

    int GetRecordLockOperationResult(int nSeq) const
    {
        return m_mapRecordLockOperationResult.Get(nSeq).value_or(ORVEX_CORE_ERROR_JSON_RETURN_FALSE);
    }

private:
    AnswerStore<std::string> m_recordLockInfos;
    PerThread<std::string> m_handedInfos;
    AnswerStore<int> m_mapRecordLockOperationResult;
};
