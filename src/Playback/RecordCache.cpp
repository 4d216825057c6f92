#include "Playback/RecordCache.h"

#include "Common/Text.h"

#include <orvex/ORVEX_Core_Error.h>

#include <set>
#include <tuple>

namespace {

// Without end and length, which grow from one answer to the next while the file is still being recorded.
auto IdentityOf(const Detail_Single_Record_Info_t& record)
{
    return std::tuple(record.uBeginTime, record.nSource, record.nRecordType, record.uSsId, record.uFileHandle,
                      ViewOf(record.szName), ViewOf(record.szDiskId), ViewOf(record.szDevId));
}

} // namespace

size_t tagDetailRecordInfo::Merge(const std::vector<Detail_Single_Record_Info_t>& more)
{
    const size_t nBefore = records.size();
    records.reserve(std::min(nBefore + more.size(), kMaxRecords)); // the identities point into the records
    std::set<decltype(IdentityOf(more.front()))> known;
    for (const Detail_Single_Record_Info_t& record : records)
        known.insert(IdentityOf(record));

    for (const Detail_Single_Record_Info_t& record : more) {
        if (records.size() < kMaxRecords && known.count(IdentityOf(record)) == 0)
            records.push_back(record);
    }
    return records.size() - nBefore;
}

size_t RecordCache::SetRecInfo(const Detail_Record_Info_t& found)
{
    const tevo::DMutexGuard guard(m_mtxRecordMap);
    const auto [entry, bNew] = m_mapRecord.try_emplace(found.strCameraId, found);
    if (!bNew)
        entry->second.Merge(found.records);
    return entry->second.records.size();
}

int RecordCache::GetRecInfoByCameraId(const std::string& strCameraId, Record_Info_t* pOut, int& nCount)
{
    const tevo::DMutexGuard guard(m_mtxRecordMap);
    const auto found = m_mapRecord.find(strCameraId);
    if (found == m_mapRecord.end())
        return ORVEX_CORE_ERROR_FOUND_FAIL;
    const std::vector<Detail_Single_Record_Info_t>& records = found->second.records;
    const auto nCached = static_cast<uint32_t>(records.size());
    nCount = static_cast<int>(nCached);
    if (!pOut)
        return ORVEX_RET_SUCCESS;

    const uint32_t nWanted = pOut->nBegin < nCached ? std::min(pOut->nCount, nCached - pOut->nBegin) : 0;
    if (nWanted > 0 && !pOut->pSingleRecord)
        return ORVEX_CORE_ERROR_INVALID_PARAM;
    CopyText(pOut->szCameraId, found->second.strCameraId);
    pOut->nRetCount = nWanted;
    for (uint32_t n = 0; n < nWanted; ++n) {
        const uint32_t nIndex = pOut->nBegin + n;
        const Detail_Single_Record_Info_t& record = records[nIndex];
        pOut->pSingleRecord[n] = {nIndex,          record.nSource, record.nRecordType, record.uBeginTime,
                                  record.uEndTime, record.uLength};
    }
    return ORVEX_RET_SUCCESS;
}

int RecordCache::GetDetailRecordInfoByFileIndex(const std::string& strCameraId, uint32_t nIndex,
                                                Detail_Single_Record_Info_t& record)
{
    const tevo::DMutexGuard guard(m_mtxRecordMap);
    const auto found = m_mapRecord.find(strCameraId);
    if (found == m_mapRecord.end())
        return ORVEX_CORE_ERROR_SIZE_ZERO;
    if (nIndex >= found->second.records.size())
        return ORVEX_CORE_ERROR_FOUND_FAIL;
    record = found->second.records[nIndex];
    return ORVEX_RET_SUCCESS;
}

int RecordCache::DelRecInfo(const std::string& strCameraId)
{
    const tevo::DMutexGuard guard(m_mtxRecordMap);
    return m_mapRecord.erase(strCameraId) > 0 ? ORVEX_RET_SUCCESS : ORVEX_CORE_ERROR_FOUND_FAIL;
}

int RecordCache::ClearRecInfo()
{
    const tevo::DMutexGuard guard(m_mtxRecordMap);
    return std::exchange(m_mapRecord, {}).empty() ? ORVEX_CORE_ERROR_SIZE_ZERO : ORVEX_RET_SUCCESS;
}
