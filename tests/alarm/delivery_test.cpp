/*
 * Follows alarm notices from the simulated platform to the application's two alarm callbacks. The
 * first gets a camera id built from device, channel and alarm type, the second the device and the
 * channel number apart. A type without a camera id, or a filter, can hold an alarm back from one
 * or both. The tests compare what each callback recorded, including the extra data, the order
 * under load and the texts of two other notices.
 */
#include "fixture/SdkTest.h"

#include <Calyx/AlarmMessages.h>
#include <Calyx/SimOrganisation.h>

#include <thread>

using namespace Orvex;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Bytes = std::optional<std::string>;
// Stands in for the value of a callback that was not called.
constexpr const char* kDropped = "dropped";

tevo::DRef<ReportAlarmMsg> MakeAlarm(int nType, int nChannel = 3, const std::string& strDevice = "1000001")
{
    auto pAlarm = sim::MakeNotice<ReportAlarmMsg>(ORVEX_CMD_REPORT_ALARM);
    pAlarm->alarmType = nType;
    pAlarm->nChannel = nChannel;
    CopyText(pAlarm->strDeviceID, strDevice);
    return pAlarm;
}

// The two recorders are members with initialisers, which run before the constructor's body, so
// they exist when the callbacks are registered.
class AlarmDelivery : public LoggedInTest
{
protected:
    AlarmDelivery()
    {
        ORVEX_SetORVEXAlarmCallback(h, Calls::Record, &byId);
        ORVEX_SetORVEXNewAlarmCallback(h, Calls::Record, &byNumber);
    }

    /// The camera id that the first callback got and the channel number that the second got.
    Args Report(int nType, int nChannel = 3, const std::string& strDevice = "1000001")
    {
        // The counts are taken before the notice is sent, so that an older record is not mistaken
        // for this alarm's.
        const size_t nById = byId.Items().size();
        const size_t nByNumber = byNumber.Items().size();
        platform->Notify(ORVEX_FUNC_ALARM, MakeAlarm(nType, nChannel, strDevice));
        // Without this wait a callback that is still under way would be reported as dropped.
        Sync();
        // Argument 3 of the first callback is the camera id. The second has the device id there
        // and the channel number at 4.
        return {byId.Items().size() > nById ? byId.Items().back()[3].text : kDropped,
                byNumber.Items().size() > nByNumber ? byNumber.Items().back()[4].text : kDropped};
    }

    template <class Change>
    void Apply(Change change, const char* szCameras, std::vector<int> types)
    {
        const auto nCount = static_cast<int32_t>(types.size());
        // The spare entry keeps data() from being null when types is empty, because the filter
        // calls refuse a null array even with a count of 0.
        std::vector<orvex_alarm_type_e> array(nCount + 1);
        std::transform(types.begin(), types.end(), array.begin(),
                       [](int n) { return orvex_alarm_type_e{n}; });
        ASSERT_EQ(change(h, szCameras, array.data(), nCount), 0);
    }

    Calls& byId = Keep<Calls>();
    Calls& byNumber = Keep<Calls>();
};

TEST_F(AlarmDelivery, BothCallbacksGetEveryFieldCutToItsWidth)
{
    const auto pAlarm = MakeAlarm(100);
    CopyText(pAlarm->alarmID, "id");
    CopyText(pAlarm->deviceName, "device");
    CopyText(pAlarm->channelName, "channel");
    // Both fields are filled without a terminator; the callbacks must get texts of 63 and 4095
    // characters.
    std::memset(pAlarm->coding, 'c', sizeof pAlarm->coding);
    std::memset(pAlarm->message, 'm', sizeof pAlarm->message);
    pAlarm->eventType = 2;
    pAlarm->level = 4;
    pAlarm->deviceType = 6;
    pAlarm->time = 5000000000;
    // The lengths are shorter than the literals, so the "!" must not arrive: the length decides,
    // not the terminator.
    pAlarm->pAlarmData = "data!";
    pAlarm->nAlarmDataLen = 4;
    pAlarm->pPicData = "picture!";
    pAlarm->nPicDataLen = 7;
    platform->Notify(ORVEX_FUNC_ALARM, pAlarm);

    const std::string coding(63, 'c'), message(4095, 'm');
    EXPECT_THAT(byId.Wait(), ElementsAre(Args{h, "id", 6, "1000001$1$0$3", "device", "channel", coding,
                                              message, 100, 2, 4, 5000000000, "data", 4, "picture", 7}));
    EXPECT_THAT(byNumber.Wait(), ElementsAre(Args{h, "id", 6, "1000001", 3, "device", "channel", coding,
                                                  message, 100, 2, 4, 5000000000, "data", 4, "picture", 7}));
}

TEST_F(AlarmDelivery, TheTypeDecidesTheCameraId)
{
    // Many rows name the ends of a range, and the last row has neighbours just outside: 1201 and
    // 1299 give the bare device id, 1200 and 1300 the usual form. Type 1652 gives channel 1
    // although the alarm says 3. For the dropped types only the first callback is left out; the
    // second still gets channel 3.
    const std::pair<std::vector<int>, const char*> cases[] = {
        {{2,    17,   19,   81,   89,   109,  112,  220,  229,  1653,
          2602, 2699, 3102, 3129, 3201, 4199, 5201, 5249, 5301, 5399},
         "1000001$3$0$3"},
        {{40, 70}, "1000001$7$0$3"},
        {{1201, 1299, 4401, 4498, 4702, 5001, 5100}, "1000001"},
        {{4701}, "1000001$8$0$3"},
        {{1652}, "1000001$3$0$1"},
        {{4900, 5000}, ""},
        {{20, 25, 1800, 1868, 1880, 1906, 2000, 2400}, kDropped},
        {{-1,   1,    16,   26,   39,   71,   90,   113,  1200, 1300,
          1869, 1907, 2401, 2601, 3130, 4200, 4499, 4899, 5101, 5400},
         "1000001$1$0$3"},
    };
    for (const auto& [types, szExpected] : cases) {
        for (const int nType : types)
            EXPECT_EQ(Report(nType), (Args{szExpected, 3})) << nType;
    }
    // A negative channel leaves the bare device id for these types, while 4701 puts the -1 into
    // the id.
    for (const int nType : {2, 45, 100})
        EXPECT_EQ(Report(nType, -1)[0], "1000001") << nType;
    EXPECT_EQ(Report(4701, -1)[0], "1000001$8$0$-1");
    // The camera id holds 63 characters, so a device id of 70 leaves no room for the channel part.
    EXPECT_EQ(Report(100, 3, std::string(70, 'd'))[0], std::string(63, 'd'));
}

TEST_F(AlarmDelivery, APowerEnvironmentAlarmTakesItsIdFromTheOrganisation)
{
    // The id of type 1801 is looked up among the loaded channels, so the tree must be set on the
    // platform and then loaded before the first report. Channel 3 is in it and channel 4 is not,
    // which costs the first callback its alarm but not the second.
    tagLoadOrgGroupInfo tree = sim::BuiltInOrganisation();
    tree.mapDevIdToDevInfo["1000001"].struAllChannelInfo.vec_DynChannelInfo.emplace_back().sChnlID =
        "1000001$10$0$3";
    sim::SetOrganisation(*platform, tree);
    int32_t nLength = 0;
    ASSERT_EQ(ORVEX_LoadDGroupInfo(h, nLength, kPatience), 0);

    EXPECT_EQ(Report(1801, 3), (Args{"1000001$10$0$3", 3}));
    EXPECT_EQ(Report(1801, 4), (Args{kDropped, 4}));
}

TEST_F(AlarmDelivery, TheFilterHoldsBackItsTypesOfItsCameras)
{
    const Args passed{"b$1$0$3", 3}, dropped{kDropped, kDropped};
    // Empty items in the camera list are skipped. Camera and type must both match: type 102 of the
    // same camera passes, and so does type 100 of channel 4.
    Apply(ORVEX_FilterAlarm, "a$1$0$3,,b$1$0$3,", {100, 101});
    EXPECT_EQ(Report(100, 3, "b"), dropped);
    EXPECT_EQ(Report(102, 3, "b"), passed);
    EXPECT_EQ(Report(100, 4, "b"), (Args{"b$1$0$4", 4}));

    // Only the pair of this camera and type 100 is released; 101 stays blocked here and 100 stays
    // blocked for "a". An unknown camera or type is no error.
    Apply(ORVEX_NoFilterAlarm, "b$1$0$3,unknown", {100, 7});
    EXPECT_EQ(Report(100, 3, "b"), passed);
    EXPECT_EQ(Report(101, 3, "b"), dropped);
    EXPECT_EQ(Report(100, 3, "a"), dropped);
}

TEST_F(AlarmDelivery, TheSecondCallbackFollowsTheCameraIdOnlyWhileAFilterExists)
{
    // These two types show the difference: the camera id of 1652 has channel 1 instead of 5, and
    // 1801 has no camera id here, as no such channel was loaded.
    const auto channels = [&] { return Args{Report(1652, 5)[1].text, Report(1801, 5)[1].text}; };
    // A filter without types or without cameras counts as none, so the channel stays 5. One real
    // pair, even for an unrelated camera, switches the second callback over until it is removed.
    Apply(ORVEX_FilterAlarm, "other", {});
    Apply(ORVEX_FilterAlarm, ",,", {100});
    EXPECT_EQ(channels(), (Args{5, 5}));
    Apply(ORVEX_FilterAlarm, "other", {100});
    EXPECT_EQ(channels(), (Args{1, kDropped}));
    Apply(ORVEX_NoFilterAlarm, "other", {100});
    EXPECT_EQ(channels(), (Args{5, 5}));
}

TEST_F(AlarmDelivery, ACallbackMayFilterTheAlarmThatItIsGiven)
{
    // Calls back into the SDK from within a callback, which must not deadlock. The second callback
    // gets nothing, so the filter is consulted again after the first has returned.
    const auto filterIt = [](int32_t nHandle, const char*, uint32_t, const char* szCameraId, const char*,
                             const char*, const char*, const char*, uint32_t nType, auto...) {
        auto type = static_cast<orvex_alarm_type_e>(nType);
        return ORVEX_FilterAlarm(nHandle, szCameraId, &type, 1);
    };
    ORVEX_SetORVEXAlarmCallback(h, filterIt, nullptr);
    Report(100);
    EXPECT_THAT(byNumber.Items(), IsEmpty());
}

TEST_F(AlarmDelivery, ExtraDataDependsOnTheTypeAndEachCallbackHasItsOwnWholeCopy)
{
    using Payloads = Inbox<std::pair<Bytes, Bytes>>;
    // The callbacks differ in their leading arguments but end alike: data, its length, picture,
    // its length, user pointer. Counting from the end lets one lambda serve both.
    const auto record = [](auto... arguments) {
        const std::tuple all(arguments...);
        constexpr size_t n = sizeof...(arguments);
        const auto take = [](char* pBytes, uint32_t nLength) {
            const Bytes bytes = pBytes ? Bytes(std::in_place, pBytes, nLength) : Bytes();
            // Overwrites the buffer after copying it. If the callbacks shared one, the second
            // would record "#" characters.
            std::fill_n(pBytes, nLength, '#');
            return bytes;
        };
        Payloads::Of(std::get<n - 1>(all))
            .Push({take(std::get<n - 5>(all), std::get<n - 4>(all)),
                   take(std::get<n - 3>(all), std::get<n - 2>(all))});
        return 0;
    };
    auto& payloads = Keep<Payloads>();
    ORVEX_SetORVEXAlarmCallback(h, record, &payloads);
    ORVEX_SetORVEXNewAlarmCallback(h, record, &payloads);

    const std::string raw = "r\0w"s, picture = "\xFF\0\0\xD8"s;
    // The type chooses between the text field and the raw bytes. 15599 passes one byte of "73";
    // 15616 passes a block of 20 bytes, so "hot" is padded with 17 zeros and 30 letters are cut to
    // 19 and a terminator; 100 passes the raw bytes with the zero inside. A null pointer stays
    // null despite its nonzero length.
    const std::tuple<int, std::string, const char*, Bytes> cases[] = {
        {15599, "73", raw.data(), "7"},
        {15616, "hot", raw.data(), "hot" + std::string(17, '\0')},
        {15616, std::string(30, 'h'), raw.data(), std::string(19, 'h') + '\0'},
        {41, "12345678", raw.data(), "12345678"},
        {51, "", raw.data(), ""},
        {52, "9", raw.data(), "9"},
        {100, "ignored", raw.data(), raw},
        {100, "ignored", nullptr, std::nullopt},
    };
    size_t nSeen = 0;
    for (const auto& [nType, strText, pRaw, expected] : cases) {
        const auto pAlarm = MakeAlarm(nType);
        CopyText(pAlarm->alarmData, strText);
        pAlarm->pAlarmData = pRaw;
        pAlarm->nAlarmDataLen = raw.size();
        pAlarm->pPicData = pRaw ? picture.data() : nullptr;
        pAlarm->nPicDataLen = picture.size();
        platform->Deliver(ORVEX_FUNC_ALARM, *pAlarm);

        // Each alarm reaches both callbacks, so the total grows by two and the last two records
        // belong to this alarm.
        const auto items = payloads.Wait(nSeen += 2);
        EXPECT_EQ(items.back(), std::pair(expected, pRaw ? Bytes(picture) : Bytes())) << nType;
        EXPECT_EQ(items[nSeen - 2], items.back()) << nType;
    }
}

TEST_F(AlarmDelivery, AStormFromSeveralThreadsArrivesWholeAndInEachThreadsOrder)
{
    constexpr int kThreads = 4, kEach = 500;
    std::vector<std::thread> threads;
    for (int nThread = 0; nThread < kThreads; ++nThread) {
        threads.emplace_back([&, nThread] {
            // The thread number serves as the device id and the running number as the channel, so
            // each record tells whose it is and where it belongs in that thread's order.
            for (int i = 0; i < kEach; ++i)
                platform->Deliver(ORVEX_FUNC_ALARM, *MakeAlarm(100, i, std::to_string(nThread)));
        });
    }
    // Switches an unrelated filter on and off during the storm, so that changes to the filter
    // overlap with its use. No alarm comes from "other", so none may be lost.
    for (int i = 0; i < kEach; ++i)
        Apply(i % 2 ? ORVEX_FilterAlarm : ORVEX_NoFilterAlarm, "other", {100});
    for (std::thread& thread : threads)
        thread.join();

    std::map<std::string, int> next;
    // A new map entry starts at 0, so each device must count 0, 1, 2 and so on; a lost, repeated
    // or swapped alarm breaks the sequence. Order between threads is not checked.
    for (const Args& args : byNumber.Wait(kThreads * kEach))
        ASSERT_EQ(args[4], next[args[3].text]++);
    EXPECT_EQ(byId.Items().size(), kThreads * kEach);
}

TEST_F(AlarmDelivery, ChangeNoticesKeepTheirWholeTextsButAreTerminated)
{
    auto& schemes = Keep<Records<AlarmSchemeChg_t>>();
    auto& changes = Keep<Records<DataChange_t>>();
    ORVEX_SetAlarmSchemeCallback(h, Records<AlarmSchemeChg_t>::Record, &schemes);
    ORVEX_SetDataChangeCallback(h, Records<DataChange_t>::Record, &changes);

    const auto pScheme = sim::MakeNotice<CMSAlarmNotifyMsg>(ORVEX_CMD_NOTIFY_ALARMMSG);
    std::tie(pScheme->type, pScheme->id, pScheme->nParam1, pScheme->nParam2) =
        std::tuple(3, 1ULL << 40, 5, 6);
    std::memset(pScheme->szMsg, 's', sizeof pScheme->szMsg);
    platform->Notify(ORVEX_FUNC_ALARM, pScheme);
    const AlarmSchemeChg_t scheme = schemes.Wait()[0];
    EXPECT_EQ((Args{scheme.type, scheme.id, scheme.nParam1, scheme.nParam2, scheme.szMsg}),
              (Args{3, 1ULL << 40, 5, 6, std::string(2047, 's')}));

    const auto pChange = sim::MakeNotice<UserDateChangeMsg>(ORVXE_CMD_DATE_CHANGE_NOTIFY);
    std::tie(pChange->nParam1, pChange->nParam2) = std::tuple(-1, 2);
    // The zero inside shows that the field is copied as bytes, not as a string. For the same
    // reason the check below takes three characters explicitly.
    std::memcpy(pChange->szMsg1, "a\0b", 3);
    CopyText(pChange->szMsg2, "two");
    platform->Notify(ORVEX_FUNC_GENERAL, pChange);
    const DataChange_t change = changes.Wait()[0];
    EXPECT_EQ((Args{change.nParam1, change.nParam2, std::string(change.szMsg1, 3), change.szMsg2}),
              (Args{-1, 2, "a\0b"s, "two"}));
}

} // namespace
