#pragma once

#include "MessageStore/ResultStores.h"

#include <orvex/define/bay.h>
#include <tevo/DMutex.h>

#include <set>
#include <vector>

/// The checkpoint subscriptions, the vehicles counted between two reports, and the answers about violations.
/// None of its locks is held while the application is called.
class BayStore
{
public:
    void SetBayCarInfo(const Subscribe_Bay_Car_Info_t& info);
    void DelBayCarInfo(const Subscribe_Bay_Car_Info_t& info);
    /// The number of channels that are subscribed to car passes by name.
    size_t GetBayCarInfo() const;

    /// Keeps the traffic-flow channels as they are across several steps.
    [[nodiscard]] tevo::DMutexGuard HoldTrafficFlowInfo() const
    {
        return tevo::DMutexGuard(m_pMtxTrafficFlowInfo);
    }
    size_t GetTrafficFlowCount() const;

    void SetTrafficViolationInfo(int nSeq, const Traffic_Violation_Info_t& info)
    {
        m_ViolationInfo.Put(nSeq, info);
    }
    /// Hands an answer out once.
    std::optional<Traffic_Violation_Info_t> GetTrafficViolationInfo(int nSeq)
    {
        return m_ViolationInfo.Take(nSeq);
    }

protected:
    bool WantsCarPasses(std::string_view channelId) const;

    /// True when the report period has to begin anew.
    bool AddFlowChannels(const Subscribe_Traffic_Flow_Info_t& info);
    void RemoveFlowChannels(const Subscribe_Traffic_Flow_Info_t& info);
    bool WantsTrafficFlow(std::string_view channelId) const;
    /// Adds a subscribed channel's sample to its count.
    void CountTrafficFlow(const TrafficFlow_Info_t& sample);
    /// The counts by ascending channel id, which then start from 0. Nothing while no channel is subscribed.
    std::vector<TrafficFlow_Info_t> TakeTrafficFlow();

private:
    using ChannelIds = std::set<std::string, std::less<>>;

    mutable std::mutex m_pMtxBayCarInfo;
    ChannelIds m_setBayCarInfo;
    bool m_bAllCars = false;

    mutable tevo::DMutex m_pMtxTrafficFlowInfo;
    ChannelIds m_EncChannelnfoSet;
    int m_nInterval = 0;
    std::map<std::string, TrafficFlow_Info_t> m_mapCurTrafficFlow;

    AnswerStore<Traffic_Violation_Info_t> m_ViolationInfo;
};
