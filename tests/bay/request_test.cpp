/*
 * Runs the exported bay functions against a scripted platform and checks what each call returns
 * and which request the platform received. A script set for a request's name decides how the next
 * one is answered: held back, refused, failed or answered with changed data. Callbacks arrive on
 * another thread, so they push what they saw into an Inbox on which the test thread waits. Several
 * tests hold an answer or a callback at a chosen moment to force an order of events that would
 * otherwise depend on timing.
 */
#include "BayTest.h"
#include "Fields.h"

namespace {

using BayRequests = BayTest;

TEST_F(BayRequests, BadArgumentsSendNothing)
{
    // Taken before the bad calls, since set-up may have sent requests of its own; only the
    // difference at the end counts.
    const size_t nRequests = Count("");
    // A count of 1 with no array behind it.
    Subscribe_Bay_Car_Info_t noArray{1, nullptr, 1};
    Subscribe_Traffic_Flow_Info_t negativeCount{-1, 15, nullptr, 1};
    // The record is otherwise blank, so only the picture count can cause the refusal. Another test
    // writes 6 pictures with success, which makes 7 the first count too many.
    const auto writeWithPictures = [&](int nPicNum) {
        Traffic_Violation_Info_t violation{};
        violation.nPicNum = nPicNum;
        return ORVEX_WriteTrafficViolationInfo(h, &violation, kBrief);
    };
    const fPicDataCallback ignore = [](int, const char*, char*, int, void*, orvex_picdata_notify_e) {
        return 0;
    };

    // The period of 20 is above the minimum of 15 and is still refused, so the rule is more than a
    // lower limit.
    const std::vector<int> results{
        ORVEX_StartPicMonitor(h, nullptr, ignore, nullptr, BAY_MONITOR_CAR, 0),
        ORVEX_StartPicMonitor(h, kBarrier, nullptr, nullptr, BAY_MONITOR_CAR, 0),
        ORVEX_SubscribeBayCarInfo(h, nullptr, kBrief),
        ORVEX_SubscribeBayCarInfo(h, &noArray, kBrief),
        ORVEX_SubscribeTrafficFlow(h, nullptr, kBrief),
        ORVEX_SubscribeTrafficFlow(h, &negativeCount, kBrief),
        SubscribeFlow(h, 1, {"A"}, 20),
        SubscribeFlow(h, 1, {"A"}, -15),
        ORVEX_GetTrafficViolationInfo(h, nullptr, kBrief),
        ORVEX_WriteTrafficViolationInfo(h, nullptr, kBrief),
        writeWithPictures(7),
        writeWithPictures(-1),
    };
    EXPECT_THAT(results, testing::Each(ORVEX_CORE_ERROR_INVALID_PARAM));
    EXPECT_EQ(Count(""), nRequests);
}

TEST_F(BayRequests, AMonitorSendsPicturesAndCannotDestroyItsInstance)
{
    struct Monitor : Inbox<Args>
    {
        int32_t h;
    };
    auto& monitor = Keep<Monitor>();
    // Set before the start, because the first picture may arrive before the start returns.
    monitor.h = h;
    const fPicDataCallback record = [](int nSession, const char* szCameraId, char* pData, int nLength,
                                       void* pUser, orvex_picdata_notify_e notify) {
        auto& self = *static_cast<Monitor*>(pUser);
        // Keeps at most two bytes of the picture, enough for the JPEG start marker FF D8, and
        // fewer when nLength is smaller. The attempt to destroy the instance is made here, inside
        // the callback, and its result travels with the other values to the test thread.
        self.Push(
            {nSession, szCameraId, notify, std::string(pData, std::min(nLength, 2)), ORVEX_Destroy(self.h)});
        return 0;
    };

    ASSERT_EQ(ORVEX_StartPicMonitor(h, kBarrier, record, &monitor, BAY_MONITOR_FACE, 99), 0);
    // The request carries the camera and one number; the 99 given above does not show up in it.
    EXPECT_EQ(LastArgs("StartPicMonitor"), (Args{kBarrier, 2}));
    const std::vector<Args> calls = monitor.Wait(3);
    // The start returns 0 and not the session, so the number is read from the first call and then
    // expected in the second.
    const int nSession = std::stoi(calls[0][0].text);
    EXPECT_EQ(calls[1],
              (Args{nSession, kBarrier, ORVEX_CORE_PICDATA_RECIVE, "\xFF\xD8", ORVEX_CORE_ERROR_UINIT_FAIL}));

    EXPECT_EQ(ORVEX_StopPicMonitor(h, nSession), 0);
    // The first stop has ended the session, so the same number is now unknown and gives an error.
    EXPECT_EQ(ORVEX_StopPicMonitor(h, nSession), 16);
}

/// A picture callback: notes the session of each call, and runs `inside` first.
struct Pictures : Inbox<int>
{
    static int Note(int nSession, const char*, char*, int, void* pUser, orvex_picdata_notify_e)
    {
        auto& self = *static_cast<Pictures*>(pUser);
        if (self.inside)
            std::exchange(self.inside, nullptr)(nSession);
        self.Push(nSession);
        return 0;
    }

    std::function<void(int nSession)> inside;
};

// The start is ended before the platform's answer, which comes afterwards and starts the pictures there.
TEST_F(BayRequests, AMonitorWhoseStartFailedStaysSilentWhenTheAnswerComesLate)
{
    auto& failed = Keep<Pictures>();
    platform->Script("StartPicMonitor", sim::Hold());
    auto starting = InBackground(
        [&] { return ORVEX_StartPicMonitor(h, kBarrier, Pictures::Note, &failed, BAY_MONITOR_CAR, 0); });
    const int nSeq = platform->WaitForRequests("StartPicMonitor").back().sequence;
    // A cancel gives an error until the caller is waiting, so it is repeated about every
    // millisecond. The second condition ends the loop if the start returns by itself; otherwise a
    // failure would hang the test.
    while (ORVEX_CancelOperationBySeq(h, nSeq) != 0 &&
           starting.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
        // The caller has sent its request but not begun to wait.
    }
    EXPECT_EQ(starting.get(), ORVEX_CORE_ERROR_CANCELED);
    platform->ReleaseHeld();

    // Silence cannot be waited for, so a second monitor shows that pictures are flowing while the
    // first gets none.
    auto& later = Keep<Pictures>();
    ASSERT_EQ(ORVEX_StartPicMonitor(h, kBarrier, Pictures::Note, &later, BAY_MONITOR_CAR, 0), 0);
    later.Wait(6); // by then the feed of the first has gone round twice as well
    EXPECT_THAT(failed.Items(), testing::IsEmpty());
}

TEST_F(BayRequests, AStopWaitsForTheRunningPictureCallbackAndEndsTheMonitor)
{
    auto& pictures = Keep<Pictures>();
    Gate& gate = Keep<Gate>();
    auto& bReturned = Keep<std::atomic<bool>>();
    // Holds the first picture's callback at the gate; the flag turns true only when the callback
    // is about to return.
    pictures.inside = [&](int) {
        gate.Pass();
        bReturned = true;
    };
    ASSERT_EQ(ORVEX_StartPicMonitor(h, kBarrier, Pictures::Note, &pictures, BAY_MONITOR_CAR, 0), 0);
    gate.WaitUntilReached();
    // The session has the sequence number of the start request, so it is known here although no
    // picture has been pushed yet.
    const int nSession = platform->WaitForRequests("StartPicMonitor").back().sequence;
    platform->Script("StopPicMonitor",
                     sim::AnswerEarly()); // not behind the pictures on the platform's thread
    auto stopping = InBackground([&] {
        const int nRet = ORVEX_StopPicMonitor(h, nSession);
        // Read once the stop has returned: true means that the callback got past the gate first.
        return std::pair(nRet, bReturned.load());
    });
    platform->WaitForRequests("StopPicMonitor");
    // Here the timeout is the wanted outcome: the stop request has reached the platform, yet the
    // call must not return while the callback is held.
    EXPECT_EQ(stopping.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
    gate.Open();
    EXPECT_EQ(stopping.get(), std::pair(0, true));
    // Compared across a flush, so a picture delivered after the stop would raise the count.
    const size_t nSeen = pictures.Items().size();
    platform->Flush();
    EXPECT_EQ(pictures.Items().size(), nSeen);
}

TEST_F(BayRequests, ThePlatformHearsOfTheFirstFlowSubscriptionAndTheLastRemoval)
{
    // A refused request subscribes nothing, so the next subscription is again the first and sends
    // a request.
    platform->Script("SubscribeTrafficFlow", sim::Refuse());
    EXPECT_EQ(SubscribeFlow(h, 1, {"refused"}), ORVEX_CORE_ERROR_SYNCFUN_ERROR);
    platform->Script("SubscribeTrafficFlow", sim::Fail(1000500));
    EXPECT_EQ(SubscribeFlow(h, 1, {"A"}), 1000500) << "and yet A is subscribed";
    EXPECT_EQ(SubscribeFlow(h, 1, {"B", "C"}, 0), 0);
    EXPECT_EQ(SubscribeFlow(h, 2, {"not added"}), 0);
    EXPECT_EQ(SubscribeFlow(h, 0, {"B"}), 0);
    // The two requests are the refused one and the one for A. B and C joined an existing
    // subscription, and removing B left A and C.
    EXPECT_EQ(Count("SubscribeTrafficFlow"), 2U);
    EXPECT_EQ(LastArgs("SubscribeTrafficFlow"), Args{1});

    // This empties the list and so sends the 0. Had the flag 2 above added its channel, one would
    // remain and the last request would still hold 1.
    EXPECT_EQ(SubscribeFlow(h, 0, {"A", "C"}), 0);
    EXPECT_EQ(LastArgs("SubscribeTrafficFlow"), Args{0});
}

TEST_F(BayRequests, AViolationIsWrittenAndReadBackFieldByField)
{
    Traffic_Violation_Info_t written{};
    Number(ViolationFields(written));
    written.ntype = 77;
    written.nPicNum = 6;
    Args expected = ValuesOf(ViolationFields(written));
    // ViolationFields leaves out ntype and nPicNum, so both are inserted where the request has
    // them. The order matters: position 21 already counts the 77 inserted at 4.
    expected.insert(expected.begin() + 4, 77);
    expected.insert(expected.begin() + 21, 6);

    Traffic_Violation_Info_t record = written;
    ASSERT_EQ(ORVEX_WriteTrafficViolationInfo(h, &record, kPatience), 0);
    EXPECT_EQ(LastArgs("WriteTrafficViolation"), expected);
    // The write changes the caller's record: the car number comes back empty, while the id and the
    // last picture name stay. Hence the copy made above.
    EXPECT_EQ((Args{record.szRecordId, record.szPicName[5], record.szCarNum}),
              (Args{written.szRecordId, written.szPicName[5], ""}));

    platform->Script("QueryTrafficViolation", sim::Fail(69));
    EXPECT_EQ(ORVEX_GetTrafficViolationInfo(h, &record, kPatience), 69);
    // A failed query leaves the record's id as it was.
    EXPECT_STREQ(record.szRecordId, written.szRecordId);

    // The answer claims 9 pictures, and the record must still come back with 6.
    platform->Script("QueryTrafficViolation", sim::AnswerWith<Orvex::QueryTrafficViolationMsg>(
                                                  [](auto& answer) { answer.violation.nPicNum = 9; }));
    ASSERT_EQ(ORVEX_GetTrafficViolationInfo(h, &record, kPatience), 0);
    EXPECT_EQ(ValuesOf(ViolationFields(record)), ValuesOf(ViolationFields(written)));
    EXPECT_EQ((Args{record.ntype, record.nPicNum}), (Args{77, 6}));
}

TEST_F(BayRequests, SimultaneousViolationQueriesGetTheirOwnAnswers)
{
    constexpr int kCallers = 8;
    // All eight queries are held, so they are open at once and an answer given to the wrong caller
    // would show.
    platform->Script("QueryTrafficViolation", sim::Hold(), kCallers);
    std::vector<std::future<std::string>> answers;
    for (int i = 0; i < kCallers; ++i) {
        answers.push_back(InBackground([this, i] {
            Traffic_Violation_Info_t record{};
            CopyText(record.szRecordId, std::to_string(i));
            EXPECT_EQ(ORVEX_GetTrafficViolationInfo(h, &record, kPatience), 0);
            return tevo::TextOf(record.szRecordId);
        }));
    }
    platform->WaitForRequests("QueryTrafficViolation", kCallers);
    platform->ReleaseHeld();
    for (int i = 0; i < kCallers; ++i)
        EXPECT_EQ(answers[i].get(), std::to_string(i));
}

TEST_F(BayRequests, TheBuiltInSiteSendsWhatIsSubscribed)
{
    pernix::HandBack();
    // The listeners are set before the subscriptions, so that the first samples find them in
    // place.
    auto& cars = Listen<Bay_Car_Info_t>(ORVEX_SetORVEXGetBayCarInfoCallback);
    auto& lanes = Listen<DevTrafficFlow_Info_t>(ORVEX_SetORVEXGetDevTrafficFlowCallback);
    auto& speeds = Listen<Area_Detect_Info_t>(ORVEX_SetORVEXGetAreaSpeedDetectCallback);
    ASSERT_EQ(SubscribeCars(h, 1, {kBarrier}), 0);
    ASSERT_EQ(SubscribeFlow(h, 1, {kBarrier}), 0);
    ASSERT_EQ(ORVEX_SubscribeAreaSpeedDetectInfo(h, 1, kPatience), 0);
    EXPECT_EQ(LastArgs("SubscribeAreaSpeedDetect"), Args{1});

    EXPECT_STREQ(cars.Wait()[0].szChannelId, kBarrier);
    EXPECT_EQ(lanes.Wait()[0].nTrafficLaneNum, 1);
    EXPECT_STREQ(speeds.Wait()[0].szEndChnId, kBarrier);
}

} // namespace
