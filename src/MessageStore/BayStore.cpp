#include "MessageStore/BayStore.h"

#include "Common/Text.h"

#include <tevo/DPrintLog.h>

namespace {

template <class Ids, class Subscription>
void InsertChannels(Ids& ids, const Subscription& info)
{
    for (int i = 0; i < info.nChnlCount; ++i)
        ids.insert(TextOf(info.pEncChannelnfo[i].szId));
}

template <class Ids, class Subscription>
void EraseChannels(Ids& ids, const Subscription& info)
{
    for (int i = 0; i < info.nChnlCount; ++i)
        ids.erase(TextOf(info.pEncChannelnfo[i].szId));
}

} // namespace

void BayStore::SetBayCarInfo(const Subscribe_Bay_Car_Info_t& info)
{
    TEVO_LOG_INFO("CPDLLMessageQueue::SetBayCarInfo():pSetInfo->nChnlCount= %d", info.nChnlCount);
    const std::lock_guard lock(m_pMtxBayCarInfo);
    if (info.nChnlCount == 0)
        m_bAllCars = true;
    InsertChannels(m_setBayCarInfo, info);
}

void BayStore::DelBayCarInfo(const Subscribe_Bay_Car_Info_t& info)
{
    const std::lock_guard lock(m_pMtxBayCarInfo);
    if (info.nChnlCount == 0)
        m_bAllCars = false;
    EraseChannels(m_setBayCarInfo, info);
}

size_t BayStore::GetBayCarInfo() const
{
    const std::lock_guard lock(m_pMtxBayCarInfo);
    return m_setBayCarInfo.size();
}

bool BayStore::WantsCarPasses(std::string_view channelId) const
{
    const std::lock_guard lock(m_pMtxBayCarInfo);
    return m_bAllCars || m_setBayCarInfo.count(channelId) > 0;
}

bool BayStore::AddFlowChannels(const Subscribe_Traffic_Flow_Info_t& info)
{
    const auto guard = HoldTrafficFlowInfo();
    const bool bNewPeriod = m_EncChannelnfoSet.empty() || info.nInterval != m_nInterval;
    InsertChannels(m_EncChannelnfoSet, info);
    m_nInterval = info.nInterval;
    return bNewPeriod;
}

void BayStore::RemoveFlowChannels(const Subscribe_Traffic_Flow_Info_t& info)
{
    const auto guard = HoldTrafficFlowInfo();
    EraseChannels(m_EncChannelnfoSet, info);
}

size_t BayStore::GetTrafficFlowCount() const
{
    const auto guard = HoldTrafficFlowInfo();
    return m_EncChannelnfoSet.size();
}

bool BayStore::WantsTrafficFlow(std::string_view channelId) const
{
    const auto guard = HoldTrafficFlowInfo();
    return m_EncChannelnfoSet.count(channelId) > 0;
}

void BayStore::CountTrafficFlow(const TrafficFlow_Info_t& sample)
{
    const auto guard = HoldTrafficFlowInfo();
    if (!WantsTrafficFlow(ViewOf(sample.szChannelId)))
        return;
    if (const auto [entry, bNew] = m_mapCurTrafficFlow.try_emplace(TextOf(sample.szChannelId), sample); !bNew)
        entry->second.nTrafficFlow += sample.nTrafficFlow;
}

std::vector<TrafficFlow_Info_t> BayStore::TakeTrafficFlow()
{
    const auto guard = HoldTrafficFlowInfo();
    std::vector<TrafficFlow_Info_t> counts;
    if (m_EncChannelnfoSet.empty())
        return counts;
    counts.reserve(m_mapCurTrafficFlow.size());
    for (auto& [strChannelId, count] : m_mapCurTrafficFlow) {
        counts.push_back(count);
        count.nTrafficFlow = 0;
    }
    return counts;
}
