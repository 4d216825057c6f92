/*
 * Answers a query for a camera's analysis rules and runs people count queries. A count query has
 * three steps: QueryPersonCount() opens a session and returns its number, QueryPersonCountBypage()
 * reads records by that number, and StopQueryPersonCount() closes it. A session holds only its
 * start and period length; the records are computed from these whenever a page is read.
 */
#include "Module.h"

#include <Calyx/Intelligent.h>

namespace Orvex::sim {
namespace {

/// Whatever its granularity, a query of people counts finds this many periods between its two times.
constexpr uint32_t kPeriods = 4;

struct CountQuery
{
    uint32_t nStartTime;
    uint32_t nPeriod;
};

// Periods adjoin, each starting where the one before ends. With a start of 1000 and a period of
// 900, index 2 covers 2800 to 3700 and has the counts 14 and 12.
PersonCountInfo CountsOf(const CountQuery& query, uint32_t nIndex)
{
    const uint32_t nStart = query.nStartTime + nIndex * query.nPeriod;
    return {0, "Entrance", nStart, nStart + query.nPeriod, 12 + nIndex, 10 + nIndex, 3, 7};
}

class SimIntelligent : public Module<IORVEXIntelligent, ORVEX_FUNC_INTELLIGENT>
{
public:
    using Module::Module;

    int GetIvsRule(const char* szCameraId, uint32_t nSessionId) override
    {
        return SendFor<GetIvsRuleMsg>(
            szCameraId, {"GetIvsRule", ORVEX_CMD_GET_IVSRULE, {szCameraId, nSessionId}},
            [](GetIvsRuleMsg& answer) { answer.strRule = R"({"rules":[{"type":"CrossLine"}]})"; });
    }

    int QueryPersonCount(const char* szCameraId, uint32_t nStartTime, uint32_t nEndTime,
                         int nGranularity) override
    {
        const Args args{szCameraId, nStartTime, nEndTime, nGranularity};
        return SendFor<QueryPersonCountMsg>(
            szCameraId, {"QueryPersonCount", ORVEX_CMD_QUERY_IVSPC_CONUT, args}, [&](auto& answer) {
                // Raised before use, so the first session is number 1.
                answer.nQuerySession = ++m_nLastSession;
                answer.nTotalCount = kPeriods;
                // From 1000 to 4600 each period lasts 3600 / 4 = 900; a remainder is dropped. If
                // the end lies before the start, std::min() makes the difference 0, where a plain
                // unsigned subtraction would wrap to a huge value.
                m_queries[m_nLastSession] = {nStartTime,
                                             (nEndTime - std::min(nStartTime, nEndTime)) / kPeriods};
            });
    }

    // A session that is not open has no records.
    int QueryPersonCountBypage(const char* szCameraId, uint32_t nQuerySession, uint32_t nIndex,
                               uint32_t nCount) override
    {
        const Args args{szCameraId, nQuerySession, nIndex, nCount};
        return SendFor<QueryPersonCountByPageMsg>(
            szCameraId, {"QueryPersonCountBypage", ORVEX_CMD_QUERY_IVSPC_BYPAGE, args}, [&](auto& answer) {
                const auto found = m_queries.find(nQuerySession);
                if (found == m_queries.end())
                    return;
                // Comparing i - nIndex with nCount avoids the sum nIndex + nCount, which could
                // overflow. Index 2 with count 10 gives records 2 and 3, and an index of 4 or more
                // gives none.
                for (uint32_t i = nIndex; i < kPeriods && i - nIndex < nCount; ++i)
                    answer.records.push_back(CountsOf(found->second, i));
            });
    }

    int StopQueryPersonCount(const char* szCameraId, uint32_t nQuerySession) override
    {
        const Args args{szCameraId, nQuerySession};
        // Closing a session that is not open does nothing and is not an error.
        return SendFor<ORVEXCBMessage>(szCameraId, {"StopQueryPersonCount", ORVEX_CMD_QUERY_IVSPC_STOP, args},
                                       [&](auto&) { m_queries.erase(nQuerySession); });
    }

private:
    // Under the site's lock:
    std::map<uint32_t, CountQuery> m_queries;
    uint32_t m_nLastSession = 0;
};

} // namespace

std::unique_ptr<ModuleCore> MakeIntelligent(Platform& platform)
{
    return std::make_unique<SimIntelligent>(platform);
}

} // namespace Orvex::sim
