#pragma once

#include "MessageStore/ResultStores.h"

#include <orvex/define/counting.h>

#include <vector>

/// The answers of people counting.
class CountingStore
{
public:
    // The two getters give 0 and forget the answer, or 1013.

    void SetQuerySessionandTotalCount(int nSeq, uint32_t nQuerySeq, uint32_t totalCount);
    int GetQuerySessionandTotalCount(int nSeq, uint32_t& nQuerySeq, uint32_t& totalCount);

    void SetPersonCountInfo(int nSeq, std::vector<Person_Count_Info_t> page);
    /// A page of more than nCapacity records is cut.
    int GetPersonCountInfo(int nSeq, Person_Count_Info_t* pPersonInfo, size_t nCapacity);

    /// A summary that no answer of the platform fills.
    void SetPeopleCount(uint32_t nEnterCount, uint32_t nExitCount);
    void GetPeopleCount(uint32_t& nEnterCount, uint32_t& nExitCount) const;

private:
    struct Query
    {
        uint32_t QuerySession;
        uint32_t totalCount;
    };
    struct Summary
    {
        uint32_t nEnterCount;
        uint32_t nExitCount;
    };

    AnswerStore<Query> m_mapPersonCount;
    AnswerStore<std::vector<Person_Count_Info_t>> m_mapPersonCountInfo;
    CurrentValue<Summary> m_peopleCount;
};
