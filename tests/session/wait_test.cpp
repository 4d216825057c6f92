#include "fixture/SdkTest.h"

#include <Calyx/ExtraMessages.h>
#include <Calyx/Session.h>

#include <deque>

namespace {

class Wait : public LoggedInTest
{
protected:
    int Call(int nTimeout) { return ORVEX_ReconnectToCMS(h, nTimeout); }
};

TEST_F(Wait, EveryFateOfARequestHasItsResult)
{
    const struct
    {
        sim::Reaction reaction;
        int nTimeout;
        int nExpected;
    } cases[] = {
        {sim::Refuse(), kPatience, ORVEX_CORE_ERROR_SYNCFUN_ERROR},
        {sim::Fail(-5), kPatience, ORVEX_CORE_ERROR_SYNCFUN_ERROR},
        {sim::Fail(ORVEX_RET_DEVICE_OFFLINE), kPatience, ORVEX_RET_DEVICE_OFFLINE},
        {sim::Fail(1000999), kPatience, 1000999},
        {sim::AnswerEarly(), kPatience, 0},
        {sim::AnswerTwice(), kPatience, 0},
        {sim::StaySilent(), kBrief, ORVEX_CORE_ERROR_TIMEOUT},
        {sim::StaySilent(), -1, ORVEX_CORE_ERROR_TIMEOUT},
    };
    for (const auto& test : cases) {
        platform->Script("ReconnectToCMS", test.reaction);
        EXPECT_EQ(Call(test.nTimeout), test.nExpected) << "case " << &test - cases;
    }
}

// A message wakes the caller of its sequence only when the intake acknowledges its command.
TEST_F(Wait, OnlyAcknowledgedCommandsWakeTheirCaller)
{
    using namespace Orvex;
    const struct
    {
        orvex_cmd_e command;
        orvex_msg_type_e type;
        int nRet;
        int nExpected;
    } cases[] = {
        {ORVEX_CMD_GET_GROUP, ORVEX_MSG_NOTIFY, 0, ORVEX_CORE_ERROR_TIMEOUT},
        {ORVEX_CMD_GET_GROUP, ORVEX_MSG_RESPONSE, 1000424, 1000424},
        {ORVEX_CMD_SHAREVIDEO, ORVEX_MSG_NOTIFY, 1000999, 1000999},
        {ORVEX_CMD_SAVE_OWNERFILE, ORVEX_MSG_RESPONSE, ORVEX_RET_DEVICE_OFFLINE, ORVEX_RET_DEVICE_OFFLINE},
        {ORVEX_CMD_CHANGE_PASSWORD, ORVEX_MSG_RESPONSE, -3, ORVEX_CORE_ERROR_SYNCFUN_ERROR},
        {ORVEX_CMD_SS_EXPECTION, ORVEX_MSG_RESPONSE, 0, ORVEX_CORE_ERROR_TIMEOUT},
        {ORVEX_CMD_PARKINGLOT_CHANGE, ORVEX_MSG_RESPONSE, 0, ORVEX_CORE_ERROR_TIMEOUT},
        {ORVEX_CMD_OPER_TALK_FILE, ORVEX_MSG_RESPONSE, 0, ORVEX_CORE_ERROR_TIMEOUT},
        {ORVEX_CMD_SAVE_TALK_FILE_INFO, ORVEX_MSG_RESPONSE, 0, ORVEX_CORE_ERROR_TIMEOUT},
        {ORVEX_CMD_QUERY_TALK_FILE_INFO, ORVEX_MSG_RESPONSE, 0, ORVEX_CORE_ERROR_TIMEOUT},
    };
    for (const auto& test : cases) {
        // The platform answers the call's own request with this message.
        platform->Script("ReconnectToCMS", sim::AnswerWith<ORVEXCBMessage>([&](ORVEXCBMessage& msg) {
                             msg.m_cmd = test.command;
                             msg.m_msgType = test.type;
                             msg.m_retVal = test.nRet;
                         }));
        EXPECT_EQ(Call(kBrief), test.nExpected) << test.command;
    }
}

TEST_F(Wait, ALateAnswerIsNotTakenForTheNextOne)
{
    platform->Script("ReconnectToCMS", sim::Hold());
    platform->Script("ReconnectToCMS", sim::StaySilent());
    EXPECT_EQ(Call(kBrief), ORVEX_CORE_ERROR_TIMEOUT);
    auto next = InBackground([&] { return Call(kPatience); });
    const int nSeq = platform->WaitForRequests("ReconnectToCMS", 2).back().sequence;
    platform->ReleaseHeld();
    Sync();

    EXPECT_EQ(ORVEX_CancelOperationBySeq(h, nSeq - 1), ORVEX_CORE_ERROR_INVALID_SEQ);
    while (ORVEX_CancelOperationBySeq(h, nSeq) != 0 &&
           next.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
        // The caller has sent its request but not begun to wait.
    }
    EXPECT_EQ(next.get(), ORVEX_CORE_ERROR_CANCELED);
}

TEST_F(Wait, AnAnswerWithoutItsDataIsNoSuccess)
{
    platform->Script("GetUserOrgInfo", sim::StaySilent());
    int32_t nLength = -1;
    auto call = InBackground([&] { return ORVEX_GetUserOrgInfoLen(h, &nLength, kPatience); });

    Orvex::ORVEXCBMessage bare;
    bare.m_cmd = Orvex::ORVEX_CMD_GET_USERORGINFO;
    bare.m_sequence = platform->WaitForRequests("GetUserOrgInfo").back().sequence;
    platform->Deliver(Orvex::ORVEX_FUNC_GENERAL, bare);
    EXPECT_EQ(call.get(), ORVEX_CORE_ERROR_SYNCFUN_ERROR);
}

// Each answer is taken by the call that sent its request, also when it comes before that call waits, and
// one that no request had is nobody's.
TEST_F(Wait, AnswersAheadOfTheirWaitsGoToTheirOwnCallsAndNoneToALaterOne)
{
    constexpr int kCalls = 1000;
    int nAnswer = 0;
    sim::Reaction early = sim::AnswerWith<Orvex::ORVEXCBMessage>(
        [&](Orvex::ORVEXCBMessage& msg) { msg.m_retVal = 1000000 + nAnswer++; });
    early.timing = sim::Reaction::Timing::Early;
    platform->Script("ReconnectToCMS", early, kCalls);
    for (int i = 0; i < kCalls; ++i)
        ASSERT_EQ(Call(kPatience), 1000000 + i);

    int32_t nSeq = 0;
    ASSERT_EQ(ORVEX_MakeSequence(h, nSeq), 0);
    Orvex::ORVEXCBMessage stray;
    stray.m_cmd = Orvex::ORVEX_CMD_RECONNECT_TO_CMS;
    stray.m_sequence = nSeq + 1; // the next call's, before it was sent
    stray.m_retVal = ORVEX_RET_DEVICE_OFFLINE;
    platform->Deliver(Orvex::ORVEX_FUNC_GENERAL, stray);
    platform->Script("ReconnectToCMS", sim::StaySilent());
    EXPECT_EQ(Call(kBrief), ORVEX_CORE_ERROR_TIMEOUT);
}

TEST_F(Wait, SimultaneousCallersEachGetTheirOwnAnswer)
{
    constexpr size_t kCallers = 150; // more than the pool of wait records keeps
    auto& texts = Keep<std::deque<std::string>>();
    sim::Reaction distinct = sim::AnswerWith<Orvex::UserOrgInfoMsg>(
        [&](auto& answer) { answer.pOrgInfo = texts.emplace_back(texts.size() + 1, 'x').c_str(); });
    distinct.timing = sim::Reaction::Timing::Held;
    platform->Script("GetUserOrgInfo", distinct, kCallers);

    std::vector<std::future<int32_t>> lengths;
    while (lengths.size() < kCallers) {
        lengths.push_back(InBackground([&] {
            int32_t nLength = 0;
            EXPECT_EQ(ORVEX_GetUserOrgInfoLen(h, &nLength, kPatience), 0);
            return nLength;
        }));
        platform->WaitForRequests("GetUserOrgInfo", lengths.size());
    }
    platform->ReleaseHeld();
    for (size_t i = 0; i < kCallers; ++i)
        EXPECT_EQ(lengths[i].get(), static_cast<int32_t>(i + 1));
}

TEST_F(Wait, ABlockedCallbackDoesNotStretchATimeOut)
{
    auto& gate = Keep<Gate>();
    const auto block = [](int32_t, int32_t, void* pGate) { return static_cast<Gate*>(pGate)->Pass(), 0; };
    ASSERT_EQ(ORVEX_SetORVEXStatusCallback(h, block, &gate), 0);
    platform->DropLogin();
    gate.WaitUntilReached();
    EXPECT_EQ(Call(kBrief), ORVEX_CORE_ERROR_TIMEOUT);
    gate.Open();
}

// Only the worker could hand the call its answer, and it is busy with the callback.
TEST_F(Wait, ACallInsideAWorkerCallbackEndsAtOnceWith1035)
{
    auto& results = Keep<Inbox<int>>();
    const auto call = [](int32_t nHandle, int, void* pResults) {
        Inbox<int>::Of(pResults).Push(ORVEX_ReconnectToCMS(nHandle, kPatience));
        int32_t nLength = 0;
        Inbox<int>::Of(pResults).Push(ORVEX_GetUserOrgInfoLen(nHandle, &nLength, kPatience));
        Inbox<int>::Of(pResults).Push(ORVEX_Logout(nHandle, kPatience));
        return 0;
    };
    ASSERT_EQ(ORVEX_SetBusScheduleChangeCallback(h, call, &results), 0);
    platform->Notify(Orvex::ORVEX_FUNC_EXTRA_M, sim::MakeNotice<Orvex::NotifyScheduleChangeMsg>(
                                                    Orvex::ORVEX_CMD_EXTRA_M_NOTITY_SCHEDULE_CHENGED));
    EXPECT_THAT(results.Wait(3),
                testing::ElementsAre(ORVEX_CORE_ERROR_CANCELED, ORVEX_CORE_ERROR_CANCELED, 0));
    EXPECT_EQ(Count("ReconnectToCMS"), 1U) << "the request is sent";
    Sync();
}

} // namespace
