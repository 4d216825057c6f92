/*
 * Drives the alarm host calls against a simulated platform and checks what the caller's buffers
 * and callbacks receive. Queried zones are kept under the login handle until a call hands them all
 * out, so the order of the calls in a test matters. The helpers turn a result and the zones
 * written into one list of arguments that can be compared at once.
 */
#include "fixture/SdkTest.h"

#include <Calyx/AlarmHost.h>

using namespace Orvex;
using testing::ElementsAre;

namespace {

class AlarmHost : public LoggedInTest
{
protected:
    /// The result and the id of each zone that `call` wrote.
    template <class Call>
    Args Zones(int32_t nRoom, Call call)
    {
        // The buffer has exactly nRoom entries and starts zeroed, so an entry that the call did
        // not write has no id and is skipped below.
        std::vector<orvex_AHostDefenceStatus_t> zones(nRoom);
        Args seen{call(zones.data())};
        for (const orvex_AHostDefenceStatus_t& zone : zones) {
            if (zone.szNodeID[0] != '\0')
                seen.emplace_back(zone.szNodeID);
        }
        return seen;
    }

    Args Query(const char* szDevice, int32_t nRoom)
    {
        return Zones(nRoom, [&](auto* pZones) {
            return ORVEX_QueryNetAlarmHostStatus(h, szDevice, nRoom, pZones, kPatience);
        });
    }

    Args Kept(int32_t nRoom)
    {
        return Zones(nRoom, [&](auto* pZones) { return ORVEX_GetNetAlarmHostStatus(h, nRoom, pZones); });
    }

    static Args AllOf(const std::string& id)
    {
        // The leading 0 is the call's result; the rest are the four zones, numbered from 0, that
        // the simulated host reports.
        return {0, id + "$3$0$0", id + "$3$0$1", id + "$3$0$2", id + "$3$0$3"};
    }
};

TEST_F(AlarmHost, ZonesAreHandedOutOnceAndOnlyWhole)
{
    const Args tooSmall{ORVEX_CORE_ERROR_INVALID_PARAM}, nothing{0};
    int32_t nCount = 0;
    ASSERT_EQ(ORVEX_QueryNetAlarmHostChannelCount(h, "a", &nCount, kPatience), 0);
    EXPECT_EQ(LastArgs("QueryAHostDefenceInfo"), (Args{"a", 0}));
    EXPECT_EQ(nCount, 4);
    // Four zones do not fit into three entries. The refusal must not use them up, since the next
    // line still expects all four; a second fetch then finds none.
    EXPECT_EQ(Kept(3), tooSmall);
    EXPECT_EQ(Kept(5), AllOf("a"));
    EXPECT_EQ(Kept(5), nothing);

    // A query with too little room fails as well, yet its zones stay to be fetched. One that
    // succeeds has handed them out itself, so nothing is left afterwards.
    EXPECT_EQ(Query("b", 3), tooSmall);
    EXPECT_EQ(Kept(4), AllOf("b"));
    EXPECT_EQ(Query("c", 4), AllOf("c"));
    EXPECT_EQ(Kept(4), nothing);
}

TEST_F(AlarmHost, SimultaneousQueriesGetTheirOwnZones)
{
    // Both answers are held until both requests have arrived, which makes the queries really
    // overlap. Mixed-up answers would show as ids of the other host.
    platform->Script("QueryAHostDefenceInfo", sim::Hold(), 2);
    auto a = InBackground([&] { return Query("a", 4); });
    auto b = InBackground([&] { return Query("b", 4); });
    platform->WaitForRequests("QueryAHostDefenceInfo", 2);
    platform->ReleaseHeld();
    EXPECT_EQ(a.get(), AllOf("a"));
    EXPECT_EQ(b.get(), AllOf("b"));
}

TEST_F(AlarmHost, OnlyZonesThatAreReallyThereAreCounted)
{
    // The answer has three entries, whatever count it claims. 1000 must not read past them, 2 must
    // leave out "y", and -1 must give no zone but still succeed.
    for (const auto& [nReported, expected] :
         {std::pair{1000, Args{0, "x", "y"}}, {2, Args{0, "x"}}, {-1, Args{0}}}) {
        platform->Script("QueryAHostDefenceInfo",
                         sim::AnswerWith<QueryDefInfoMsg>([n = nReported](auto& answer) {
                             answer.defences = {{"x"}, {""}, {"y"}};
                             answer.defenceNum = n;
                         }));
        EXPECT_EQ(Query("a", 2), expected);
    }
}

TEST_F(AlarmHost, CommandsReachTheHostsAndTheirReportsTheCallbacks)
{
    auto &networked = Keep<Calls>(), &video = Keep<Calls>(), &grid = Keep<Calls>();
    ORVEX_SetNetAlarmHostStatusCallback(h, Calls::Record, &networked);
    ORVEX_SetVideoAlarmHostStatusCallback(h, Calls::Record, &video);
    ORVEX_SetPowerGridReportCallback(h, Calls::Record, &grid);

    // 5000000000 does not fit into 32 bits, so the comparison below would reveal a narrowed
    // parameter.
    ASSERT_EQ(ORVEX_ControlNetAlarmHostCmd(h, "a$3$0$1", 2, 3, -5, 5000000000, kPatience), 0);
    EXPECT_EQ(LastArgs("SetAlarmHostCmd"), (Args{"a$3$0$1", 2, 3, -5, 5000000000}));
    EXPECT_THAT(networked.Wait(), ElementsAre(Args{h, "a$3$0$1", 0, 2, 3}));
    orvex_AHostDefenceStatus_t zones[4] = {};
    ASSERT_EQ(ORVEX_QueryNetAlarmHostStatus(h, "a", 4, zones, kPatience), 0);
    // The command named the zone ending in 1, so the bypass shows in zones[1] alone.
    EXPECT_EQ((Args{zones[0].bByPass, zones[1].bByPass, zones[1].bDefend}), (Args{false, true, false}));

    ASSERT_EQ(ORVEX_ControlVideoAlarmHost(h, "1000001", 2, 5, kPatience), 0);
    EXPECT_THAT(video.Wait(), ElementsAre(Args{h, "1000001", 2, 5}));

    const auto pReport = sim::MakeNotice<PowerGridReportMsg>(ORVEX_CMD_PEC_POWERGRID_REPORT);
    CopyText(pReport->szId, "grid");
    // The field is filled to its last byte and has no terminator; the callback must still get a
    // terminated text, here of 63 characters.
    std::memset(pReport->szData, 'd', sizeof pReport->szData);
    platform->Notify(ORVEX_FUNC_PEC, pReport);
    EXPECT_THAT(grid.Wait(), ElementsAre(Args{h, "grid", std::string(63, 'd')}));
}

TEST_F(AlarmHost, ASubscriptionIgnoresTheTimeOutAndIsOverwrittenOnlyOnSuccess)
{
    orvex_phone_subscribe_alarm_t phone{1, "phone", 2, "push", 3, "en", "fmt", 4};
    // Captures by reference, so each call reads phone anew: after the failure it must still equal
    // what was sent, after the success it must hold the answer.
    const auto fields = [&] {
        return Args{phone.iUserId,       phone.szPhoneId,  phone.iAppId,    phone.szPush_type,
                    phone.iIs_subscribe, phone.szLanguage, phone.szTimefmt, phone.iDbOper};
    };
    platform->Script("SetPhoneSubscribeAlarm", sim::Fail(22));
    EXPECT_EQ(ORVEX_PhoneSubscribeAlarm(h, phone, 0), 22);
    EXPECT_EQ(LastArgs("SetPhoneSubscribeAlarm"), fields());

    sim::Reaction late = sim::AnswerWith<SetPhoneSubscribeMsg>(
        [](auto& answer) { answer.m_PhoneParam = {5, "p", 6, "t", 7, "l", "f", 8}; });
    // With a time-out of 0 an answer this late would be missed if the argument counted.
    late.delay = std::chrono::milliseconds(kBrief);
    platform->Script("SetPhoneSubscribeAlarm", late);
    ASSERT_EQ(ORVEX_PhoneSubscribeAlarm(h, phone, 0), 0);
    EXPECT_EQ(fields(), (Args{5, "p", 6, "t", 7, "l", "f", 8}));
}

} // namespace
