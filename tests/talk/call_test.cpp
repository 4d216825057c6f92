/*
 * Drives group calls and intercom calls through the ORVEX functions against a simulated platform.
 * A test scripts the platform's answer to an operation, starts or accepts a call, and then
 * delivers media under a session number to see which Ear receives it. The starts write their
 * numbers into the fixture, and the later deliveries and endings read them from there, so a start
 * has to come first. Many of the tests are about who owns the media callback once a call has been
 * replaced, ended or has failed.
 */
#include "talk/Voice.h"

#include <Calyx/CallMessages.h>
#include <Calyx/SimOrganisation.h>

namespace {

using Orvex::ORVEX_FUNC_CALL;
using testing::ElementsAre;

// Sets the fields that the setup messages of group and intercom calls share. callId and dlgId
// differ, 21 and 22, so that a mix-up of the two shows in a comparison.
void Fill(Orvex::CallSetupMsg& msg, const std::string& address)
{
    msg.audioType = 4;
    msg.audioBit = 8;
    msg.sampleRate = 16000;
    msg.rtpServIP = address;
    msg.callId = 21;
    msg.dlgId = 22;
}

// Lists the fields in the order in which Fill() sets them, so a record that reached the
// application unchanged compares equal to {4, 8, 16000, address, 21, 22}.
template <class Record>
Args SetupOf(const Record& r)
{
    return {r.audioType, r.audioBit, r.sampleRate, r.rtpServIP, r.callId, r.dlgId};
}

// Keeps one default receiver and the outputs of the latest start. A second start overwrites nCall,
// so a test that still needs the earlier number copies it first.
class Call : public LoggedInTest
{
protected:
    // The receiver goes in as the user pointer, which Ear::Hear casts back to an Ear; any other
    // type behind that pointer would break the cast. The call's number ends up in nCall.
    int StartGroupCall(Ear& receiver, int nTimeout = kPatience)
    {
        return ORVEX_StartCall(h, nCall, CALL_TYPE_GROUP_CALL, "guards", Ear::Hear, &receiver, nTimeout);
    }

    // One start yields two sessions, nAudio and nVideo, and both report to the same ear. The
    // negotiated parameters go to started.
    int StartIntercom(int nTimeout = kPatience)
    {
        return ORVEX_StartVtCall(h, nAudio, nVideo, &started, CALL_TYPE_VT_CALL, "8001", Ear::Hear, &ear,
                                 nTimeout);
    }

    // Intercom sessions are unsigned but the simulation takes an int, so 4000000000 is delivered
    // as -294967296 and has to find its callback all the same. Tests read Items() right after this
    // call, without waiting.
    void Deliver(uint32_t nSession, const char* szData)
    {
        sim::DeliverVoice(*platform, ORVEX_FUNC_CALL, static_cast<int>(nSession), szData);
    }

    /// The dome camera gets the call number 8001.
    void LoadIntercomDevice()
    {
        // The changed tree is given to the platform before LoadOrganisation(), so that the load
        // sees the call number. at() throws if the built-in tree has no device 1000002, rather
        // than adding an empty one.
        auto tree = sim::BuiltInOrganisation();
        tree.mapDevIdToDevInfo.at("1000002").struDeviceInfo.szCallNum = "8001";
        sim::SetOrganisation(*platform, tree);
        LoadOrganisation();
    }

    Ear& ear = Keep<Ear>();
    int32_t nCall = -1;
    uint32_t nAudio = 0;
    uint32_t nVideo = 0;
    StartVtCallParam_t started{};
};

// Each row is called three times: answered normally, answered with failure 16, and refused. The
// timeout is the one parameter of the stored call, because the refused round uses a shorter one.
TEST_F(Call, RequestsCarryTheirArgumentsAndGiveThePlatformsResult)
{
    const struct
    {
        const char* szOperation;
        std::function<int(int nTimeout)> call;
        // The arguments as the platform sees them, whose order can differ from that of the
        // function: ORVEX_StopCall(h, 1, "g", t) has to arrive as {"g", 1}.
        Args args;
        // The result expected when the platform answers 16. The rows for SendScsMsg and
        // sendCancelVtCall set it to 0, since these functions report success even then.
        int nWhenFailed = 16;
        int nWhenRefused = ORVEX_CORE_ERROR_SYNCFUN_ERROR;
    } requests[] = {
        {"ConnectToSCS", [&](int t) { return ORVEX_ConnectToSCS(h, "scs", 1, t); }, {"scs", 1, ""}, 16, 1010},
        {"ConnectToSCS",
         [&](int t) { return ORVEX_ConnectToSCSWithCallNumber(h, "scs", 1, "7", t); },
         {"scs", 1, "7"},
         16,
         1010},
        {"StartCall", [&](int t) { return StartGroupCall(ear, t); }, {1, "guards"}},
        {"StopCall", [&](int t) { return ORVEX_StopCall(h, 1, "g", t); }, {"g", 1}},
        {"ByeCall", [&](int t) { return ORVEX_ByeCall(h, 1, "g", 2, t); }, {"g", 1, 2}},
        {"ModifyCallStatus",
         [&](int t) { return ORVEX_ModifyCallStatus(h, 1, "g", CALL_STATUS_ENDED, t); },
         {"g", 4, 1}},
        {"SendScsMsg", [&](int t) { return ORVEX_SendScsMsg(h, "g", "text", t); }, {"g", "text"}, 0},
        {"StartVtCall", [&](int t) { return StartIntercom(t); }, {2, "8001"}},
        {"StopVtCall", [&](int t) { return ORVEX_StopVtCall(h, "u", 1, 2, 3, 4, t); }, {"u", 1, 2, 3, 4}},
        {"ByeVtCall", [&](int t) { return ORVEX_ByeVtCall(h, "u", 1, 2, 3, t); }, {"u", 1, 2, 3}},
        {"ModifyVtCallStatus",
         [&](int t) { return ORVEX_ModifyVtCallStatus(h, "u", CALL_STATUS_ENDED, 1, 2, t); },
         {"u", 4, 1, 2}},
        {"sendRejectVtCall",
         [&](int t) { return ORVEX_SendRejectVtCall(h, "u", 1, 2, 3, t); },
         {"u", 1, 2, 3}},
        {"sendCancelVtCall",
         [&](int t) { return ORVEX_SendCancelVtCall(h, "u", 1, 2, 3, 4, t); },
         {"u", 1, 2, 3, 4},
         0},
    };
    for (const auto& request : requests) {
        SCOPED_TRACE(request.szOperation);
        EXPECT_EQ(request.call(kPatience), 0);
        EXPECT_EQ(LastArgs(request.szOperation), request.args);
        // A scripted reaction serves one request. The second ConnectToSCS row relies on this: it
        // begins with a success although the row before it ended with a refusal.
        platform->Script(request.szOperation, sim::Fail(16));
        EXPECT_EQ(request.call(kPatience), request.nWhenFailed);
        platform->Script(request.szOperation, sim::Refuse());
        EXPECT_EQ(request.call(kBrief), request.nWhenRefused);
    }
}

TEST_F(Call, BadArgumentsSendNothing)
{
    // Requests made before this point, such as those of the fixture, are left out of the
    // comparison at the end.
    const size_t nRequests = platform->Requests().size();
    InviteVtCallParam_t invitation{};
    char szAnswer[8];
    const auto type = CALL_TYPE_VT_CALL;
    // The entries cover null and empty texts, negative numbers, missing callbacks and records, and
    // the incomplete JSON "{". The result alone would not show that a request had gone out before
    // the check, hence the count below.
    EXPECT_THAT(
        (std::vector{ORVEX_ConnectToSCS(h, nullptr, 1, 0),
                     ORVEX_ConnectToSCSWithCallNumber(h, "scs", -1, "7", 0),
                     ORVEX_StartCall(h, nCall, type, "", Ear::Hear, &ear, 0),
                     ORVEX_StartCall(h, nCall, type, "g", nullptr, &ear, 0),
                     ORVEX_InviteCall(h, nCall, nullptr, Ear::Hear, &ear, 0),
                     ORVEX_StopCall(h, -1, "g", 0),
                     ORVEX_ByeCall(h, 1, "", 1, 0),
                     ORVEX_ModifyCallStatus(h, 1, nullptr, CALL_STATUS_ENDED, 0),
                     ORVEX_SendScsMsg(h, "g", nullptr, 0),
                     ORVEX_StartVtCall(h, nAudio, nVideo, nullptr, type, "u", Ear::Hear, &ear, 0),
                     ORVEX_StartVtCall(h, nAudio, nVideo, &started, type, nullptr, Ear::Hear, &ear, 0),
                     ORVEX_InviteVtCall(h, nAudio, nVideo, &invitation, type, nullptr, &ear, 0),
                     ORVEX_StopVtCall(h, nullptr, 1, 2, 3, 4, 0),
                     ORVEX_ByeVtCall(h, nullptr, 1, 2, 3, 0),
                     ORVEX_ModifyVtCallStatus(h, nullptr, CALL_STATUS_ENDED, 1, 2, 0),
                     ORVEX_SendRejectVtCall(h, nullptr, 1, 2, 3, 0),
                     ORVEX_SendCancelVtCall(h, nullptr, 1, 2, 3, 4, 0),
                     ORVEX_sendVtCallInfo(h, "{", szAnswer, 0),
                     ORVEX_sendVtCallInfo(h, "{}", nullptr, 0),
                     ORVEX_SetVtCallInviteCallback(h, nullptr, nullptr)}),
        testing::Each(ORVEX_CORE_ERROR_INVALID_PARAM));
    EXPECT_EQ(platform->Requests().size(), nRequests);
}

// Follows one start through its three outputs: the parameter callback, the sequence in nCall and
// the media callback. A failed start is then expected to use the first two as well.
TEST_F(Call, AGroupCallReportsItsParametersAndEchoes)
{
    auto& answers = Keep<Records<StartCallParam_t>>();
    ASSERT_EQ(ORVEX_SetStartCallParamCallback(h, answers.Record, &answers), 0);
    platform->Script("StartCall", sim::AnswerWith<Orvex::StartCallMsg>([](auto& answer) {
                         // Longer than the record's address field: of the 60 characters 47 remain,
                         // followed by the terminator.
                         Fill(answer, std::string(60, 'a'));
                         answer.sessionId = 31;
                         answer.talkMode = 32;
                         answer.transMode = 33;
                     }));
    ASSERT_EQ(StartGroupCall(ear), 0);
    const StartCallParam_t p = answers.Wait().front();
    EXPECT_EQ(SetupOf(p), (Args{4, 8, 16000, std::string(47, 'a'), 21, 22}));
    // The channel names, the port 20000 and the last three values are not scripted above; they
    // come from the simulation's own answer.
    EXPECT_EQ((Args{p.returnValue, p.seq, p.sessionId, p.szGroupId, p.strSendChnlID, p.strRecvChnlID,
                    p.rtpPort, p.talkMode, p.transMode, p.cmsaudioType, p.cmsaudioBit, p.cmssampleRate}),
              (Args{0, nCall, 31, "guards", "send", "receive", 20000, 32, 33, 2, 16, 8000}));

    // The simulation sends spoken audio back as media, so the block arrives under the call's
    // sequence, with the group as its node.
    Microphone::OfCalls(h).Say("hello");
    EXPECT_THAT(ear.Wait(), ElementsAre(Args{h, nCall, 5, "guards", "hello"}));

    platform->Script("StartCall", sim::Fail(16));
    EXPECT_EQ(StartGroupCall(ear), 16);
    // The application learns of the failure twice, from the return value and from a second record
    // with returnValue 16.
    EXPECT_EQ(answers.Wait(2).back().returnValue, 16);
    // nCall is written even though the start failed, and holds the sequence of the failed request.
    EXPECT_EQ(nCall, platform->Requests("StartCall").back().sequence);
    EXPECT_EQ(Count("GetAudioSendFunCallBack"), 2u);
}

// Two calls run at once and the later start takes over the media of both. Each is then ended from
// inside the callback, the first by a stop and the second by a bye.
TEST_F(Call, TheNewestCallbackGetsEveryGroupCallUntilThatCallEnds)
{
    auto& newest = Keep<Ear>();
    ASSERT_EQ(StartGroupCall(ear), 0);
    const int nFirst = nCall;
    // Ending a call inside its own callback has to return instead of waiting for that callback.
    // Ear notes a block after onBlock, so the block that ends the call is still counted.
    newest.onBlock = [&, nFirst](int nSeq) {
        EXPECT_EQ(nSeq == nFirst ? ORVEX_StopCall(h, nSeq, "guards", kPatience)
                                 : ORVEX_ByeCall(h, nSeq, "guards", 1, kPatience),
                  0);
    };
    ASSERT_EQ(StartGroupCall(newest), 0);

    // The first block of each pair ends its call and the second has to be dropped, which leaves
    // one item for each number.
    for (const int nSeq : {nFirst, nFirst, nCall, nCall})
        Deliver(nSeq, "a");
    EXPECT_THAT(ear.Items(), testing::IsEmpty());
    EXPECT_THAT(newest.Items(),
                ElementsAre(Args{h, nFirst, 5, "guards", "a"}, Args{h, nCall, 5, "guards", "a"}));
}

// All group calls share the callback given last; a stop of the call that gave it hands the media back to the
// call before it, or to none, as a failed start does.
TEST_F(Call, AStoppedCallGivesTheMediaBackToTheCallBeforeIt)
{
    auto& second = Keep<Ear>();
    auto& third = Keep<Ear>();
    ASSERT_EQ(StartGroupCall(ear), 0);
    const int nFirst = nCall;
    ASSERT_EQ(StartGroupCall(second), 0);
    const int nSecond = nCall;
    // The first call is still running, but its media now belongs to the callback of the second
    // start.
    Deliver(nFirst, "to the second");
    ASSERT_EQ(ORVEX_StopCall(h, nSecond, "guards", kPatience), 0);
    Deliver(nFirst, "back to the first");

    ASSERT_EQ(StartGroupCall(third), 0);
    const int nThird = nCall;
    ASSERT_EQ(ORVEX_ByeCall(h, nFirst, "guards", 1, kPatience), 0); // not the current one: it stays
    Deliver(nThird, "to the third");
    ASSERT_EQ(ORVEX_StopCall(h, nThird, "guards", kPatience), 0);
    // The first call ended with a bye and the second with a stop, so no earlier callback is left
    // to take over from the third.
    Deliver(nThird, "to none");

    EXPECT_THAT(second.Items(), ElementsAre(Args{h, nFirst, 5, "guards", "to the second"}));
    EXPECT_THAT(ear.Items(), ElementsAre(Args{h, nFirst, 5, "guards", "back to the first"}));
    EXPECT_THAT(third.Items(), ElementsAre(Args{h, nThird, 5, "guards", "to the third"}));
}

// Switches 40 times between a callback without a user pointer and one that needs it, while audio
// is echoed. Function and pointer have to change together, whichever moment a block arrives in.
TEST_F(Call, ACallbackIsNeverGivenTheUserPointerOfAnother)
{
    // Each function reveals a wrong pairing: the first expects a null pointer, and Ear::Hear would
    // dereference that null if it were handed over.
    static constexpr fMediaDataCallback kCallbacks[] = {
        [](int32_t, int32_t, int32_t, const char*, int32_t, char*, int32_t, void* pUser) {
            EXPECT_EQ(pUser, nullptr);
            return 0;
        },
        Ear::Hear};
    const Microphone microphone = Microphone::OfCalls(h);
    // Even rounds register the first function with null, odd rounds Ear::Hear with &ear. No call
    // is stopped in between, so every start replaces a live callback.
    for (int i = 0; i < 40; ++i) {
        ASSERT_EQ(ORVEX_StartCall(h, nCall, CALL_TYPE_GROUP_CALL, "g", kCallbacks[i % 2],
                                  i % 2 ? &ear : nullptr, kPatience),
                  0);
        // The echo of this block may still be under way when the next round swaps the callback.
        microphone.Say("a");
    }
    ear.Wait();
}

// Goes from the platform's notice to the application's record, and from that record to the request
// that accepts the call. The last part checks that an answer can also come in the form of a
// notice.
TEST_F(Call, AGroupInvitationIsDeliveredAndAccepted)
{
    auto& invitations = Keep<Records<InviteCallParam_t>>();
    ASSERT_EQ(ORVEX_SetInviteCallParamCallBack(h, invitations.Record, &invitations), 0);
    const auto pNotice = sim::MakeNotice<Orvex::CallInviteNotifyMsg>(Orvex::ORVEX_CMD_CALL_INVITE_NOTIFY);
    Fill(*pNotice, "10.0.0.1");
    pNotice->rtpPort = 30;
    pNotice->nCallType = CALL_TYPE_GROUP_CALL;
    pNotice->groupID = "group";
    pNotice->callerID = "caller";
    pNotice->sendChnlID = "send";
    pNotice->recvChnlID = "receive";
    pNotice->tid = 23;
    platform->Notify(ORVEX_FUNC_CALL, pNotice);
    const InviteCallParam_t p = invitations.Wait().front();
    EXPECT_EQ(SetupOf(p), (Args{4, 8, 16000, "10.0.0.1", 21, 22}));
    EXPECT_EQ((Args{p.rtpPort, p.nCallType, p.groupID, p.callerID, p.sendChnlID, p.recvChnlID, p.tid}),
              (Args{30, 1, "group", "caller", "send", "receive", 23}));

    Get_InviteCall_Info_t info{p.nCallType, {}, "receive", "10.0.0.1", p.rtpPort, p.callId, p.dlgId, p.tid};
    // Fills the whole array and leaves no terminator. The request has to carry exactly the 64
    // characters and must not read on into the next field.
    std::memset(info.szSendChnlId, 's', sizeof info.szSendChnlId);
    ASSERT_EQ(ORVEX_InviteCall(h, nCall, &info, Ear::Hear, &ear, kPatience), 0);
    EXPECT_EQ(LastArgs("InviteCall"), (Args{1, std::string(64, 's'), "receive", "10.0.0.1", 30, 21, 22, 23}));
    Microphone::OfCalls(h).Say("here");
    // An accepted call reports the receive channel as its node, where a started one reports the
    // group.
    EXPECT_THAT(ear.Wait(), ElementsAre(Args{h, nCall, 5, "receive", "here"}));

    // An invitation under a request's sequence counts as its answer.
    platform->Script("InviteCall", sim::StaySilent());
    // The silent platform leaves this call waiting, so it runs in the background while the test
    // sends the answer itself.
    auto accept = InBackground([&] { return ORVEX_InviteCall(h, nCall, &info, Ear::Hear, &ear, kPatience); });
    const auto pAnswer = sim::MakeNotice<Orvex::CallInviteNotifyMsg>(Orvex::ORVEX_CMD_CALL_INVITE_NOTIFY);
    // The second InviteCall is the one that waits; the first was answered above. Its sequence is
    // known only once the request has reached the platform.
    pAnswer->m_sequence = platform->WaitForRequests("InviteCall", 2).back().sequence;
    pAnswer->m_retVal = 16;
    platform->Notify(ORVEX_FUNC_CALL, pAnswer);
    EXPECT_EQ(accept.get(), 16);
}

// The answer carries a foreign sequence, so a start that matched answers by m_sequence alone would
// wait until its timeout.
TEST_F(Call, AnIntercomStartIsAnsweredUnderItsSourceSequence)
{
    LoadIntercomDevice();
    platform->Script("StartVtCall", sim::AnswerWith<Orvex::StartVtCallMsg>([](auto& answer) {
                         answer.m_sequence += 1000;
                         Fill(answer, "192.0.2.1");
                         answer.videoPort = 31;
                         answer.audioPort = 32;
                         answer.talkMode = 33;
                     }));
    ASSERT_EQ(StartIntercom(), 0);
    EXPECT_EQ(SetupOf(started), (Args{4, 8, 16000, "192.0.2.1", 21, 22}));
    // Ports 31 and 32 come from the scripted answer, 20000 and 20002 from the simulation. The
    // camera id is found through the call number 8001, which LoadIntercomDevice() gave to device
    // 1000002.
    EXPECT_EQ((Args{started.videoPort, started.audioPort, started.rtpAPort, started.rtpVPort,
                    started.talkMode, started.szCameraId}),
              (Args{31, 32, 20000, 20002, 33, "1000002$1$0$0"}));

    // Spoken audio returns under the audio session, while the picture is delivered under the video
    // session. Both name the called number as their node.
    Microphone::OfCalls(h).Say("voice");
    Deliver(nVideo, "picture");
    EXPECT_THAT(ear.Items(),
                ElementsAre(Args{h, nAudio, 5, "8001", "voice"}, Args{h, nVideo, 5, "8001", "picture"}));
}

// Each ending runs inside the callback of the first audio block. The video block and the second
// audio block that follow must find no callback.
TEST_F(Call, EveryWayToEndAnIntercomCallSilencesBothSessions)
{
    const std::function<int()> endings[] = {
        [&] { return ORVEX_StopVtCall(h, "8001", nAudio, nVideo, 1, 2, kPatience); },
        [&] { return ORVEX_ByeVtCall(h, "8001", nAudio, nVideo, 1, kPatience); },
        [&] { return ORVEX_SendCancelVtCall(h, "8001", nAudio, nVideo, 1, 2, kPatience); }};
    size_t nCalls = 0;
    for (const auto& end : endings) {
        ear.onBlock = [&](int) { EXPECT_EQ(end(), 0); };
        ASSERT_EQ(StartIntercom(), 0);
        for (const uint32_t nSession : {nAudio, nVideo, nAudio})
            Deliver(nSession, "a");
        // The ear is shared by the three rounds and gains one item in each, so the expected totals
        // are 1, 2 and 3.
        EXPECT_EQ(ear.Items().size(), ++nCalls);
    }
}

TEST_F(Call, AnIntercomInvitationNamesTheCallersCameraAndIsAccepted)
{
    LoadIntercomDevice();
    auto& invitations = Keep<Records<InviteVtCallParam_t>>();
    ASSERT_EQ(ORVEX_SetVtCallInviteCallback(h, invitations.Record, &invitations), 0);
    // The two notices differ in their address alone. The first address belongs to no known device,
    // so the camera id lacks its device part; the second leads to device 1000001.
    for (const char* szAddress : {"10.0.0.1", "192.0.2.1"}) {
        const auto pNotice =
            sim::MakeNotice<Orvex::VtCallInviteNotifyMsg>(Orvex::ORVEX_CMD_VT_CALL_INVITE_NOTIFY);
        Fill(*pNotice, szAddress);
        CopyText(pNotice->szUserId, "9000");
        pNotice->rtpAPort = 31;
        pNotice->rtpVPort = 32;
        pNotice->tid = 23;
        platform->Notify(ORVEX_FUNC_CALL, pNotice);
    }
    // Takes the second invitation, the one with a known camera, as the one to accept.
    InviteVtCallParam_t call = invitations.Wait(2).back();
    EXPECT_STREQ(invitations.Items().front().szCameraId, "$1$0$0");
    EXPECT_STREQ(call.szCameraId, "1000001$1$0$0");

    const auto accept = [&] {
        return ORVEX_InviteVtCall(h, nAudio, nVideo, &call, call.nCallType, Ear::Hear, &ear, kPatience);
    };
    // A failed acceptance must not use the invitation up: the same record is accepted successfully
    // right afterwards.
    platform->Script("InviteVtCall", sim::Fail(16));
    EXPECT_EQ(accept(), 16);
    platform->Script("InviteVtCall", sim::AnswerWith<Orvex::InviteVtCallMsg>([](auto& answer) {
                         answer.m_sequence += 1000;
                         answer.audioSessionid = 501;
                         // Above the largest signed 32-bit number, 2147483647, so the id survives
                         // only if it is handled as unsigned or converted without loss of bits.
                         answer.videoSessionId = 4000000000;
                     }));
    ASSERT_EQ(accept(), 0);
    EXPECT_EQ(LastArgs("InviteVtCall"), (Args{2, 21, 22, 23, 4, 8, 16000, "192.0.2.1", 31, 32, "9000"}));
    EXPECT_EQ((Args{nAudio, nVideo}), (Args{501, 4000000000}));
    Deliver(nAudio, "voice");
    Deliver(nVideo, "picture");
    EXPECT_EQ(ear.Items().size(), 2u);
}

// Talks, broadcasts and intercom sessions are numbered each on their own, so their numbers may meet.
TEST_F(Call, AnIntercomSessionNeverTakesTheMediaOfATalkOrBroadcast)
{
    // Each row starts one kind of media under its own number and names the media type and node to
    // expect. The broadcast has no node, so its text is empty.
    const struct
    {
        const char* szOperation;
        std::function<int(int32_t& nSeq, Ear& other)> start;
        int nMediaType;
        const char* szNodeId;
    } starts[] = {
        {"StartTalk",
         [&](int32_t& nSeq, Ear& other) {
             Get_TalkStream_Info_t info{"1000001$1$0$0",    Talk_Coding_PCM,   Talk_Type_Channel,
                                        Talk_Audio_Bits_16, Talk_Audio_Sam_8K, ORVEX_CORE_TRANSTYPE_TCP};
             return ORVEX_GetTalkStream(h, nSeq, &info, Ear::Hear, &other, kPatience);
         },
         3, "1000001$1$0$0"},
        {"StartBroadcast",
         [&](int32_t& nSeq, Ear& other) {
             return ORVEX_StartBroadcast(h, &nSeq, "{}", Ear::Hear, &other, kPatience);
         },
         6, ""},
    };
    for (const auto& start : starts) {
        SCOPED_TRACE(start.szOperation);
        auto& other = Keep<Ear>();
        auto& intercom = Keep<Ear>();
        int32_t nSeq = 0;
        ASSERT_EQ(start.start(nSeq, other), 0);
        // Gives both intercom sessions the number of the talk or broadcast that is already
        // running, which forces the collision.
        platform->Script("InviteVtCall", sim::AnswerWith<Orvex::InviteVtCallMsg>([nSeq](auto& answer) {
                             answer.audioSessionid = nSeq;
                             answer.videoSessionId = nSeq;
                         }));
        InviteVtCallParam_t call{};
        CopyText(call.szUserId, "9000");
        ASSERT_EQ(
            ORVEX_InviteVtCall(h, nAudio, nVideo, &call, CALL_TYPE_VT_CALL, Ear::Hear, &intercom, kPatience),
            0);
        // Makes sure that the numbers really meet; with different ones the checks below would pass
        // without proving anything.
        ASSERT_EQ(nAudio, static_cast<uint32_t>(nSeq));

        // The number is the same in both deliveries, so the function kind, talk here and call in
        // Deliver(), is what tells the receivers apart.
        sim::DeliverVoice(*platform, Orvex::ORVEX_FUNC_TALK, nSeq, "to the talk");
        Deliver(nAudio, "to the call");
        EXPECT_THAT(other.Items(),
                    ElementsAre(Args{h, nSeq, start.nMediaType, start.szNodeId, "to the talk"}));
        EXPECT_THAT(intercom.Items(), ElementsAre(Args{h, nSeq, 5, "9000", "to the call"}));

        // Ending the intercom call removes the callback under its own kind only. The other
        // receiver gets a second block, and the intercom stays at one.
        ASSERT_EQ(ORVEX_StopVtCall(h, "9000", nAudio, nVideo, 1, 2, kPatience), 0);
        sim::DeliverVoice(*platform, Orvex::ORVEX_FUNC_TALK, nSeq, "still open");
        Deliver(nAudio, "ended");
        EXPECT_EQ(other.Items().size(), 2u);
        EXPECT_EQ(intercom.Items().size(), 1u);
    }
}

// Also when the platform answers after the start has given up: the answer must not bring the callback back.
TEST_F(Call, AFailedStartForgetsItsCallback)
{
    // The first reaction fails at once. The second holds the answer back until the start has run
    // into its brief timeout.
    sim::Reaction failures[] = {sim::Fail(16), sim::Hold()};
    auto& failed = Keep<Ear>();

    ASSERT_EQ(StartGroupCall(ear), 0);
    const int nBegun = nCall;
    for (const sim::Reaction& failure : failures) {
        platform->Script("StartCall", failure);
        // Merely non-zero, because a failure from the platform and a timeout give different
        // results.
        EXPECT_NE(StartGroupCall(failed, kBrief), 0);
        // Lets a held answer arrive late, and Flush() has it processed before the deliveries
        // below. In the round that failed at once nothing is held.
        platform->ReleaseHeld();
        platform->Flush();
        Deliver(nCall, "to the failed call");
        Deliver(nBegun, "to the call that began");
    }
    EXPECT_THAT(failed.Items(), testing::IsEmpty());
    // One block in each of the two rounds, sent under the number of the call that began. The
    // blocks under the failed numbers reach neither receiver.
    EXPECT_EQ(ear.Items().size(), 2u);

    // Intercom starts are tried with the same two failures, since they register a callback for
    // sessions instead of one shared by all group calls.
    for (const sim::Reaction& failure : failures) {
        platform->Script("StartVtCall", failure);
        EXPECT_NE(ORVEX_StartVtCall(h, nAudio, nVideo, &started, CALL_TYPE_VT_CALL, "8001", Ear::Hear,
                                    &failed, kBrief),
                  0);
        platform->ReleaseHeld();
        platform->Flush();
        Deliver(nAudio, "audio");
        Deliver(nVideo, "video");
    }
    EXPECT_THAT(failed.Items(), testing::IsEmpty());
}

// The platform accepts the invitation, and then a step that follows fails: the call must not keep its
// callback, under the ids that the platform gave it nor under those that the caller's variables held.
TEST_F(Call, AnAcceptedInvitationWhoseNextStepFailsForgetsItsCallback)
{
    const struct
    {
        const char* szCase;
        bool bOfAnotherKind; // so that the answer wakes the call but leaves no session ids
        int nAudioFailure;
        int nResult;
    } cases[] = {
        {"its session ids are missing", true, 0, ORVEX_CORE_ERROR_FOUND_FAIL},
        {"the audio send function is refused", false, 9, 9},
    };
    InviteVtCallParam_t call{};
    CopyText(call.szUserId, "9000");
    for (const auto& test : cases) {
        SCOPED_TRACE(test.szCase);
        uint32_t given[2] = {};
        platform->Script("InviteVtCall", sim::AnswerWith<Orvex::InviteVtCallMsg>([&](auto& answer) {
                             // Notes the ids before the answer is changed, so that media can be
                             // sent under them even when the start never reports them.
                             given[0] = answer.audioSessionid;
                             given[1] = answer.videoSessionId;
                             if (test.bOfAnotherKind)
                                 answer.m_cmd = Orvex::ORVEX_CMD_REJECT_VT_CALL;
                         }));
        // A failure of 0 means that this step is left to succeed.
        if (test.nAudioFailure)
            platform->Script("GetIntercomAudioSendFunCallBack", sim::Fail(test.nAudioFailure));
        nAudio = 77; // of a call that the application has ended
        nVideo = 78;
        EXPECT_EQ(ORVEX_InviteVtCall(h, nAudio, nVideo, &call, CALL_TYPE_VT_CALL, Ear::Hear, &ear, kPatience),
                  test.nResult);
        // Tries the two stale numbers that the variables held before the call and the two that the
        // platform assigned; none may lead to the callback.
        for (const uint32_t nSession : {77U, 78U, given[0], given[1]})
            Deliver(nSession, "to the failed call");
    }
    EXPECT_THAT(ear.Items(), testing::IsEmpty());
}

// Three receivers compete: one call has begun, one start is still waiting, and two later starts
// fail. The media has to go to the waiting start, not back to the call that began.
TEST_F(Call, AFailedGroupCallStartGivesTheMediaBackToTheNewestStartThatHasNot)
{
    auto& pending = Keep<Ear>();
    auto& failed = Keep<Ear>();
    ASSERT_EQ(StartGroupCall(ear), 0);
    const int nBegun = nCall;

    platform->Script("StartCall", sim::Hold());
    auto start = InBackground([&] {
        // The background start needs a number of its own, because the failing starts below write
        // nCall from the test's thread.
        int32_t nSeq = -1;
        return ORVEX_StartCall(h, nSeq, CALL_TYPE_GROUP_CALL, "guards", Ear::Hear, &pending, kPatience);
    });
    // The request of the first call counts as one. Waiting for the second makes sure that the
    // waiting start has taken the held reaction before another is scripted.
    platform->WaitForRequests("StartCall", 2);
    platform->Script("StartCall", sim::Fail(16));
    EXPECT_EQ(StartGroupCall(failed), 16);
    // A refused request takes a different path from an answered failure, and has to restore the
    // callback just the same.
    platform->Script("StartCall", sim::Refuse());
    EXPECT_EQ(StartGroupCall(failed), ORVEX_CORE_ERROR_SYNCFUN_ERROR);
    Deliver(nBegun, "while the second start waits");
    platform->ReleaseHeld();
    EXPECT_EQ(start.get(), 0);
    Deliver(nBegun, "after it has begun");

    EXPECT_THAT(failed.Items(), testing::IsEmpty());
    EXPECT_THAT(ear.Items(), testing::IsEmpty());
    // One block while the start was waiting and one after it was answered.
    EXPECT_EQ(pending.Items().size(), 2u);
}

// Sends notices that belong to no request of the application and follows each to the callback set
// for its kind.
TEST_F(Call, RingsBusySignalsAndServerTextsReachTheirCallbacks)
{
    auto& rings = Keep<Records<RingInfo_t>>();
    auto& busy = Keep<Records<BusyVtCallInfo_t>>();
    auto& texts = Keep<Calls>();
    ASSERT_EQ(ORVEX_SetRingCallback(h, rings.Record, &rings), 0);
    ASSERT_EQ(ORVEX_SetBusyVtCallCallback(h, busy.Record, &busy), 0);
    ASSERT_EQ(ORVEX_SetGeneralJsonTransportCallback(h, Calls::Record, &texts), 0);

    const auto pRing = sim::MakeNotice<Orvex::RingResponseMsg>(Orvex::ORVEX_CMD_RING_NOTIFY);
    // Fills the field without a terminator. The record has to cut the text to 63 characters and
    // end it itself.
    std::memset(pRing->szUserId, 'u', sizeof pRing->szUserId);
    std::tie(pRing->callId, pRing->dlgId, pRing->tid) = std::tuple(1, 2, 3);
    platform->Notify(ORVEX_FUNC_CALL, pRing);
    const RingInfo_t ring = rings.Wait().front();
    EXPECT_EQ((Args{ring.szUserId, ring.callId, ring.dlgId, ring.tid}),
              (Args{std::string(63, 'u'), 1, 2, 3}));

    const auto pBusy = sim::MakeNotice<Orvex::BusyVtCallMsg>(Orvex::ORVEX_CMD_BUSY_VT_CALL);
    CopyText(pBusy->szUserId, "8001");
    std::tie(pBusy->callId, pBusy->dlgId) = std::tuple(4, 5);
    platform->Notify(ORVEX_FUNC_CALL, pBusy);
    const BusyVtCallInfo_t signal = busy.Wait().front();
    EXPECT_EQ((Args{signal.szUserId, signal.callId, signal.dlgId}), (Args{"8001", 4, 5}));

    // Both kinds of server text share one callback, which receives the styled JSON of rdata; the
    // differing kind values show which came first.
    const auto pMessage = sim::MakeNotice<Orvex::SCSMessageNotifyMsg>(Orvex::ORVEX_CMD_SCS_MESSAGE_NOTIFY);
    const auto pText = sim::MakeNotice<Orvex::SCSTextNotifyMsg>(Orvex::ORVEX_CMD_SCS_TEXT_NOTIFY);
    pMessage->rdata["kind"] = "message";
    pText->rdata["kind"] = "text";
    platform->Notify(ORVEX_FUNC_CALL, pMessage);
    platform->Notify(ORVEX_FUNC_CALL, pText);
    EXPECT_THAT(texts.Wait(2), ElementsAre(Args{h, pMessage->rdata.toStyledString()},
                                           Args{h, pText->rdata.toStyledString()}));
}

// Probes the edge of a 65536-byte buffer with answers whose length is known exactly, the line feed
// included.
TEST_F(Call, AnIntercomAnswerNeverOverrunsTheDocumentedBuffer)
{
    std::vector<char> answer(65536);
    // nAnswerLength counts two quotes and a line feed, so it must be at least 3. For 5 the message
    // is "xx", four characters, and the answer adds the line feed.
    const auto ask = [&](size_t nAnswerLength) {
        // The site repeats the message, and the styled text of a string adds a line feed.
        const std::string message = '"' + std::string(nAnswerLength - 3, 'x') + '"';
        // Clears what the previous answer left, so that the last check cannot be misled by old
        // text.
        answer[0] = '\0';
        return ORVEX_sendVtCallInfo(h, message.c_str(), answer.data(), kPatience);
    };
    EXPECT_EQ(ask(5), 0);
    EXPECT_STREQ(answer.data(), "\"xx\"\n");
    // The longest answer that fits: 65535 characters and the terminator fill the buffer
    // completely.
    EXPECT_EQ(ask(answer.size() - 1), 0);
    EXPECT_EQ(std::strlen(answer.data()), answer.size() - 1);
    // One character more would need 65537 bytes. The call has to report the length error and leave
    // an empty text, not a shortened one.
    EXPECT_EQ(ask(answer.size()), ORVEX_CORE_ERROR_ERROR_LEN);
    EXPECT_STREQ(answer.data(), "");
}

} // namespace
