#include "MessageStore/CountingStore.h"

#include <orvex/ORVEX_Core_Error.h>

#include <algorithm>

void CountingStore::SetQuerySessionandTotalCount(int nSeq, uint32_t nQuerySeq, uint32_t totalCount)
{
    m_mapPersonCount.Put(nSeq, {nQuerySeq, totalCount});
}

int CountingStore::GetQuerySessionandTotalCount(int nSeq, uint32_t& nQuerySeq, uint32_t& totalCount)
{
    const std::optional<Query> query = m_mapPersonCount.Take(nSeq);
    if (!query)
        return ORVEX_CORE_ERROR_FOUND_FAIL;
    nQuerySeq = query->QuerySession;
    totalCount = query->totalCount;
    return ORVEX_RET_SUCCESS;
}

void CountingStore::SetPersonCountInfo(int nSeq, std::vector<Person_Count_Info_t> page)
{
    m_mapPersonCountInfo.Put(nSeq, std::move(page));
}

int CountingStore::GetPersonCountInfo(int nSeq, Person_Count_Info_t* pPersonInfo, size_t nCapacity)
{
    const auto page = m_mapPersonCountInfo.Take(nSeq);
    if (!page)
        return ORVEX_CORE_ERROR_FOUND_FAIL;
    std::copy_n(page->begin(), std::min(page->size(), nCapacity), pPersonInfo);
    return ORVEX_RET_SUCCESS;
}

void CountingStore::SetPeopleCount(uint32_t nEnterCount, uint32_t nExitCount)
{
    m_peopleCount.Set({nEnterCount, nExitCount});
}

void CountingStore::GetPeopleCount(uint32_t& nEnterCount, uint32_t& nExitCount) const
{
    const Summary summary = m_peopleCount.Get();
    nEnterCount = summary.nEnterCount;
    nExitCount = summary.nExitCount;
}
