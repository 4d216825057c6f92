#include "Common/Text.h"
#include "Intake/CommandTable.h"

#include <Calyx/Counting.h>

namespace intake {
namespace {

Person_Count_Info_t PublicCounts(const Orvex::PersonCountInfo& source)
{
    Person_Count_Info_t record{};
    record.nChannelID = source.nChannelID;
    CopyText(record.szRuleName, source.szRuleName);
    record.nStartTime = source.nStartTime;
    record.nEndTime = source.nEndTime;
    record.nEnteredSubTotal = source.nEnteredSubTotal;
    record.nExitedSubtotal = source.nExitedSubtotal;
    record.nAvgInside = source.nAvgInside;
    record.nMaxInside = source.nMaxInside;
    return record;
}

void OnCountQuery(Context& context, const Orvex::QueryPersonCountMsg& msg)
{
    if (msg.m_retVal == ORVEX_RET_SUCCESS)
        context.store.SetQuerySessionandTotalCount(msg.m_sequence, msg.nQuerySession, msg.nTotalCount);
    PlainAck(context, msg);
}

void OnCountPage(Context& context, const Orvex::QueryPersonCountByPageMsg& msg)
{
    if (msg.m_retVal == ORVEX_RET_SUCCESS) {
        std::vector<Person_Count_Info_t> page(msg.records.size());
        std::transform(msg.records.begin(), msg.records.end(), page.begin(), PublicCounts);
        context.store.SetPersonCountInfo(msg.m_sequence, std::move(page));
    }
    PlainAck(context, msg);
}

} // namespace

void AddCountingCommands(CommandTable& table)
{
    using namespace Orvex;
    table.Add({ORVEX_CMD_QUERY_IVSPC_CONUT}, OnCountQuery);
    table.Add({ORVEX_CMD_QUERY_IVSPC_BYPAGE}, OnCountPage);
    table.Add({ORVEX_CMD_QUERY_IVSPC_STOP}, PlainAck);
}

} // namespace intake
