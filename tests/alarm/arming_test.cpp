/*
 * Checks arming, where each call sends the platform a complete scheme document instead of a
 * change. The SDK remembers the armed sources under the login, so a document also names those of
 * earlier calls until a disarming succeeds. The tests read back the text sent last, either as a
 * string or through XMLAlarmParser. The last two tests cover the alarms that the simulated site
 * raises in return and those that the application sends itself.
 */
#include "fixture/SdkTest.h"

#include <Calyx/AlarmScheme.h>

using namespace Orvex;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

namespace {

constexpr orvex_alarm_type_e kMotion{100};

class Arming : public LoggedInTest
{
protected:
    int Arm(std::vector<Alarm_Single_Enable_Info_t> sources)
    {
        // info only points into sources, which lives until the call returns. An empty list is
        // valid and sends the remembered sources again, which the tests use to look at them.
        Alarm_Enable_Info_t info{static_cast<uint32_t>(sources.size()), sources.data()};
        return ORVEX_EnableAlarm(h, &info, kPatience);
    }

    int ArmDepartment(Alarm_Single_Enable_By_Dep_Info_t source)
    {
        Alarm_Enable_By_Dep_Info_t info{1, &source};
        return ORVEX_EnableAlarmByDepartment(h, &info, kPatience);
    }

    std::string SentText() const { return LastArgs("SetAlarmEnable")[0].text; }

    /// The entries and the periods of the document that was sent last.
    Args SentCounts() const
    {
        // Parsing the text back also proves that it is well formed, even for ids that need
        // escaping.
        AlarmManager document;
        EXPECT_EQ(XMLAlarmParser(document).FromStream(SentText()), 0);
        return {document.Enables().size(), document.Periods().size()};
    }
};

TEST_F(Arming, TheDocumentNamesEachSourceAndTheWholeDay)
{
    // A channel or input of -1 leaves its element out, so "b" becomes an empty Device element. All
    // the checks below read the document of the second call, which must therefore still name both
    // devices.
    ASSERT_EQ(Arm({{"a<\"", 1, 2, kMotion}, {"b", -1, -1, ALARM_URGENCY}}), 0);
    ASSERT_EQ(ArmDepartment({"001", 5, 6, kMotion}), 0);
    EXPECT_THAT(
        SentText(),
        HasSubstr(
            R"(<Device id="a&lt;&quot;"><Channel no="1"/><Input no="2"/></Device><AlarmType type="100")"));
    EXPECT_THAT(SentText(), HasSubstr(R"(<Device id="b"/><AlarmType type="220")"));
    EXPECT_THAT(SentText(),
                HasSubstr(R"(<Enable alarmId="0"><Department code="001"/><AlarmType type="100")"));
    EXPECT_THAT(
        SentText(),
        HasSubstr(
            R"(beginHour="0" beginMin="0" beginSec="0" endHour="23" endMin="59" endSec="59" grade="1")"));
    // The terminator is sent as part of the text.
    EXPECT_THAT(SentText(), EndsWith(std::string("</AlarmScheme>") + '\0'));
}

TEST_F(Arming, SourcesAccumulateUntilTheDisarming)
{
    ASSERT_EQ(Arm({{"a", 0, -1, kMotion}}), 0);
    // The length 3 cuts "own file" to "own". This document is the caller's and adds nothing to the
    // remembered sources.
    ASSERT_EQ(ORVEX_EnableAlarmBySchemeFile(h, "own file", 3, kPatience), 0);
    EXPECT_EQ(LastArgs("SetAlarmEnable"), (Args{"own", 3}));
    ASSERT_EQ(Arm({{"b", 0, -1, kMotion}}), 0);
    ASSERT_EQ(Arm({}), 0);
    // Two entries, "a" and "b", but three periods: one for each Arm(), even the one without
    // sources.
    EXPECT_EQ(SentCounts(), (Args{2, 3}));

    ASSERT_EQ(ORVEX_DisableAlarm(h, kPatience), 0);
    EXPECT_EQ(LastArgs("NotifySchemeInvalidate"), (Args{0, 7}));
    ASSERT_EQ(Arm({{"c", 0, -1, kMotion}}), 0);
    EXPECT_EQ(SentCounts(), (Args{1, 1}));
}

TEST_F(Arming, ARequestThatIsNotSentChangesNoSource)
{
    ASSERT_EQ(Arm({{"a", 0, -1, kMotion}}), 0);
    // Neither refusal may leave a trace: "b" is not remembered, and the refused disarming does not
    // forget "a". The two periods come from the first and the last Arm().
    platform->Script("SetAlarmEnable", sim::Refuse());
    EXPECT_EQ(Arm({{"b", 0, -1, kMotion}}), ORVEX_CORE_ERROR_SYNCFUN_ERROR);
    platform->Script("NotifySchemeInvalidate", sim::Refuse());
    EXPECT_EQ(ORVEX_DisableAlarm(h, kPatience), ORVEX_CORE_ERROR_SYNCFUN_ERROR);
    ASSERT_EQ(Arm({}), 0);
    EXPECT_EQ(SentCounts(), (Args{1, 2}));
    EXPECT_THAT(SentText(), Not(HasSubstr(R"(<Device id="b")")));
}

TEST_F(Arming, ADocumentBeyondTheUsualBufferIsSentWhole)
{
    Alarm_Single_Enable_Info_t source{"", 0, 0, kMotion};
    // The id fills its field without a terminator, and 12000 such entries push the document past 2
    // MiB. Equal sources are not merged, and one call gives one period.
    std::memset(source.szAlarmDevId, 'd', sizeof source.szAlarmDevId);
    ASSERT_EQ(Arm(std::vector(12000, source)), 0);
    EXPECT_GT(SentText().size(), 2097152U);
    EXPECT_EQ(SentCounts(), (Args{12000, 1}));
}

TEST_F(Arming, OfSimultaneousCallsTheLastDocumentHasEverySource)
{
    std::vector<std::future<int>> calls;
    for (int i = 0; i < 8; ++i)
        calls.push_back(InBackground([this, i] { return Arm({{"a", i, -1, kMotion}}); }));
    for (std::future<int>& call : calls)
        EXPECT_EQ(call.get(), 0);
    EXPECT_EQ(SentCounts(), (Args{8, 8}));
}

TEST_F(Arming, TheSiteRaisesOneAlarmForEachNewlyArmedSourceAndRemembersIt)
{
    auto& alarms = Keep<Calls>();
    ORVEX_SetORVEXAlarmCallback(h, Calls::Record, &alarms);
    ASSERT_EQ(Arm({{"1000001", 2, -1, kMotion}}), 0);
    ASSERT_EQ(ArmDepartment({"001001001", -1, -1, kMotion}), 0);
    ASSERT_EQ(Arm({{"1000001", -1, 0, ORVEX_CORE_ALARM_TYPE_EXTERNAL_ALARM}}), 0);

    std::vector<Args> sources;
    // Each document repeats the earlier sources, but only the new one may raise an alarm.
    // Arguments 3, 4 and 6 are the camera id, the device name and the coding.
    for (const Args& args : alarms.Wait(3))
        sources.push_back({args[3].text, args[4].text, args[6].text});
    EXPECT_THAT(sources, ElementsAre(Args{"1000001$1$0$2", "Recorder", "001001"},
                                     Args{"1000002$1$0$0", "Dome", "001001001"},
                                     Args{"1000001$3$0$0", "Recorder", "001001"}));

    // The time range is wide open, so only the camera and the type narrow the count: one of the
    // three alarms.
    Alarm_Query_Info_t query{"1000001$1$0$2", 0, UINT64_MAX, kMotion, false, false};
    int32_t nCount = 0;
    ASSERT_EQ(ORVEX_QueryAlarmCount(h, &query, nCount, kPatience), 0);
    EXPECT_EQ(nCount, 1);
}

TEST_F(Arming, TheApplicationsOwnAlarmIsSentWithoutWaiting)
{
    Client_Alarm_Info_t alarm{"camera", kMotion, ORVEX_CORE_EVENT_TYPE_DISAPPEAR, 77, "text"};
    // The reactions are used in order. The unanswered first request must still give 0, while the
    // second is refused at once and gives a code of its own.
    platform->Script("SendAlarmToServer", sim::StaySilent());
    platform->Script("SendAlarmToServer", sim::Refuse());
    EXPECT_EQ(ORVEX_SendAlarmToServer(h, &alarm, kPatience), 0);
    EXPECT_EQ(LastArgs("SendAlarmToServer"), (Args{"camera", 100, 2, 77, "text"}));
    EXPECT_EQ(ORVEX_SendAlarmToServer(h, &alarm, kPatience), ORVEX_CORE_ERROR_INVALID_SEQ);
}

} // namespace
