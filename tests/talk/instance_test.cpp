// The talk and call operations that no exported function reaches.

#include "Instance/PDLLOrvex.h"
#include "fixture/AnyAnswer.h"
#include "talk/Voice.h"

#include <Calyx/CallMessages.h>

namespace {

using testing::ElementsAre;

class TalkInstance : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(sdk.Init(nullptr), 0);
        call.emplace(sdk.Waits()); // as an exported function registers
        platform = sim::Control::LastCreated();
        ASSERT_EQ(sdk.Login(DemoLogin(), false, kPatience), 0);
    }

    Ear ear;
    CPDLLOrvex sdk;
    std::optional<WaitTable::Call> call;
    std::shared_ptr<sim::Control> platform;
};

TEST_F(TalkInstance, PausesAndResumes)
{
    int nSeq = 0;
    ASSERT_EQ(sdk.StartTalk(nSeq, "1000001", Talk_Type_Device, Talk_Coding_PCM, Talk_Audio_Bits_8,
                            Talk_Audio_Sam_8K, ORVEX_CORE_TRANSTYPE_UDP, Ear::Hear, &ear, kPatience),
              0);
    const void* pFun = nullptr;
    const AudioUserParam_t* pUser = nullptr;
    ASSERT_EQ(sdk.GetSdkAudioCallback(pFun), 0);
    ASSERT_EQ(sdk.GetSdkAudioUser(pUser), 0);
    const Microphone microphone(pFun, pUser);

    EXPECT_EQ(sdk.PauseTalkByCameralId("1000001", kPatience), 0);
    microphone.Say("paused");
    EXPECT_EQ(sdk.ResumeTalkByCameralId("1000001", kPatience), 0);
    microphone.Say("by camera");
    EXPECT_GT(sdk.PauseTalk(nSeq), nSeq);
    microphone.Say("paused");
    EXPECT_GT(sdk.ResumeTalk(nSeq), nSeq);
    microphone.Say("without waiting");
    EXPECT_THAT(ear.Wait(2), ElementsAre(Args{sdk.Handle(), nSeq, 3, "1000001", "by camera"},
                                         Args{sdk.Handle(), nSeq, 3, "1000001", "without waiting"}));

    EXPECT_EQ(sdk.PauseTalkByCameralId("1000002", kPatience), ORVEX_CORE_ERROR_SYNCFUN_ERROR);
    platform->Script("PauseTalk", sim::Refuse());
    EXPECT_EQ(sdk.PauseTalkBySeq(nSeq, kBrief), ORVEX_CORE_ERROR_TIMEOUT);
}

TEST_F(TalkInstance, KeepsAConnectionUntilItsStopSucceeds)
{
    int nSeq = 0;
    ASSERT_EQ(sdk.StartTalk("1000001", nSeq, 1, 2, 16, 8000, 1, Ear::Hear, &ear, kPatience), 0);
    EXPECT_EQ(sdk.StopTalkBySeq(nSeq, kPatience), ORVEX_CORE_ERROR_INVALID_SEQ);
    sim::DeliverVoice(*platform, Orvex::ORVEX_FUNC_TALK, nSeq, "heard");

    platform->Script("StopTalk", sim::Fail(16));
    EXPECT_EQ(sdk.StopTalk("1000001", 1, kPatience), 16);
    sim::DeliverVoice(*platform, Orvex::ORVEX_FUNC_TALK, nSeq, "dropped");
    EXPECT_EQ(ear.Items().size(), 1u);
    EXPECT_EQ(sdk.StopTalk("1000001", 1, kPatience), 0);
    EXPECT_EQ(sdk.StopTalk("1000001", 1, kPatience), ORVEX_CORE_ERROR_SYNCFUN_ERROR);
}

TEST(AudioCodes, MapToTheirValuesOrToZero)
{
    const auto map = [](int (*judge)(int), std::vector<int> codes) {
        std::transform(codes.begin(), codes.end(), codes.begin(), judge);
        return codes;
    };
    EXPECT_THAT(map(CPDLLOrvex::JudgeSoundChannel, {-1, 1, 3, 4}), ElementsAre(0, 1, 3, 0));
    EXPECT_THAT(map(CPDLLOrvex::JudgeG711, {10, 12, 14, 15}), ElementsAre(1, 0, 2, 0));
    EXPECT_THAT(map(CPDLLOrvex::JudgeSampleRate, {0, 1, 9, 10}), ElementsAre(0, 4000, 48000, 0));
    EXPECT_THAT(map(CPDLLOrvex::JudgeBitRateDblChl, {16000, 44100, 48000}), ElementsAre(96, 0, 128));
    EXPECT_THAT(map(CPDLLOrvex::JudgeBitRateSglChl, {8000, 11025, 32000}), ElementsAre(32, 0, 128));
}

TEST(CallStore, HandsAStartAnswerOutOnce)
{
    const auto pAnswer = tevo::MakeRef<Orvex::StartCallMsg>();
    pAnswer->m_sequence = 5;
    pAnswer->sessionId = 9;
    CallStore store;
    const AnyAnswer intake;
    store.SetCallParam(*pAnswer);

    StartCallParam_t param{};
    EXPECT_EQ(store.GetCallParam(5, param), 0);
    EXPECT_EQ(param.sessionId, 9u);
    EXPECT_EQ(store.GetCallParam(5, param), ORVEX_CORE_ERROR_INVALID_PARAM);
}

} // namespace
