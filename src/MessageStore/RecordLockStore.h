#pragma once

#include "MessageStore/ResultStores.h"

#include <orvex/ORVEX_Core_Error.h>

/// The answers about locks on recorded video.
class RecordLockStore
{
public:
    void SetRecordLockInfo(int nSeq, const std::string& strInfo)
    {
        m_strRecordLockInfo.Set(strInfo);
        m_recordLockInfoLengths.Put(nSeq, strInfo.size());
    }

    /// The last answer to a query.
    std::string GetRecordLockInfo() const { return m_strRecordLockInfo.Get(); }

    /// Of the answer to this query; of the last one when that was not recognised as an answer about locks.
    size_t TakeRecordLockInfoLength(int nSeq)
    {
        const std::optional<size_t> nLength = m_recordLockInfoLengths.Take(nSeq);
        return nLength ? *nLength : GetRecordLockInfo().size();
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
    CurrentValue<std::string> m_strRecordLockInfo;
    AnswerStore<size_t> m_recordLockInfoLengths;
    AnswerStore<int> m_mapRecordLockOperationResult;
};
