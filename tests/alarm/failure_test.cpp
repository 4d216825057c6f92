/*
 * Runs the alarm calls through their failures: an error answer, a request that the platform
 * refuses, and arguments that are wrong from the start. The first test needs valid arguments, so
 * that each request gets as far as the platform; the second spoils them and expects that nothing
 * is sent. Both share the fixture's structures, which the calls would fill on success.
 */
#include "fixture/SdkTest.h"

namespace {

// The nines are marks: an output that a failed call wrote to would no longer be 9 at the end of
// the first test.
class AlarmFailures : public LoggedInTest
{
protected:
    Alarm_Enable_Info_t noSources{};
    Alarm_Enable_By_Dep_Info_t noDepartments{};
    Alarm_Query_Info_t query{};
    Alarm_Info_t page{0, 9, nullptr};
    char byte = 0;
    AlarmSchemeFileInfo_t file{{}, 9, "", 0, "", &byte, 0};
    AlarmSchemeInfo_t summary{};
    TimeTemplateInfo_t timeTemplate{9, "", "", ""};
    orvex_AHostDefenceStatus_t zone{};
    orvex_alarm_type_e type{};
    int32_t nSigned = 9;
    uint32_t nUnsigned = 9;
};

TEST_F(AlarmFailures, AFailedOrRefusedRequestGivesItsCodeAndWritesNothing)
{
    // Most calls report a refusal at once. Three, the two alarm queries and the scheme count,
    // instead wait for an answer that never comes and end with the time-out code.
    constexpr int kAtOnce = ORVEX_CORE_ERROR_SYNCFUN_ERROR, kWaitedOut = ORVEX_CORE_ERROR_TIMEOUT;
    // Each call takes its time-out as a parameter, because it runs twice with different ones. The
    // index printed on a failure is the position in this table.
    const std::pair<std::function<int(int)>, int> calls[] = {
        {[&](int t) { return ORVEX_EnableAlarm(h, &noSources, t); }, kAtOnce},
        {[&](int t) { return ORVEX_EnableAlarmByDepartment(h, &noDepartments, t); }, kAtOnce},
        {[&](int t) { return ORVEX_EnableAlarmBySchemeFile(h, "x", 1, t); }, kAtOnce},
        {[&](int t) { return ORVEX_DisableAlarm(h, t); }, kAtOnce},
        {[&](int t) { return ORVEX_QueryAlarmInfo(h, &query, &page, 0, 1, t); }, kWaitedOut},
        {[&](int t) { return ORVEX_QueryRFIDAlarmInfo(h, &query, &page, 0, 1, nullptr, nullptr, t); },
         kWaitedOut},
        {[&](int t) { return ORVEX_QueryAlarmCount(h, &query, nSigned, t); }, kAtOnce},
        {[&](int t) { return ORVEX_GetAlarmSchemeCount(h, &nUnsigned, t); }, kWaitedOut},
        {[&](int t) { return ORVEX_GetSchemeFileDataLen(h, 1, &nSigned, t); }, kAtOnce},
        {[&](int t) { return ORVEX_GetSchemeFile(h, 1, &file, t); }, kAtOnce},
        {[&](int t) { return ORVEX_SaveSchemeFile(h, 1, "", {}, 0, "", nullptr, 0, false, t); }, kAtOnce},
        {[&](int t) { return ORVEX_SaveAlarmScheme(h, &summary, t); }, kAtOnce},
        {[&](int t) { return ORVEX_DelSchemeFile(h, 1, false, t); }, kAtOnce},
        {[&](int t) { return ORVEX_NotifySchemeInvalidate(h, 1, 2, t); }, kAtOnce},
        {[&](int t) { return ORVEX_GetCustomTimeTemplateCount(h, &nUnsigned, t); }, kAtOnce},
        {[&](int t) { return ORVEX_GetCustomTimeTemplate(h, 1, &timeTemplate, t); }, kAtOnce},
        {[&](int t) { return ORVEX_ControlNetAlarmHostCmd(h, "a", 1, 1, 0, 0, t); }, kAtOnce},
        {[&](int t) { return ORVEX_QueryNetAlarmHostChannelCount(h, "a", &nSigned, t); }, kAtOnce},
        {[&](int t) { return ORVEX_QueryNetAlarmHostStatus(h, "a", 1, &zone, t); }, kAtOnce},
        {[&](int t) { return ORVEX_ControlVideoAlarmHost(h, "a", 0, 1, t); }, kAtOnce},
    };
    for (size_t i = 0; i < std::size(calls); ++i) {
        // The platform's own code, 22, must come through unchanged.
        platform->SetPolicy([](const sim::Request&) { return sim::Fail(22); });
        EXPECT_EQ(calls[i].first(kPatience), 22) << i;
        platform->SetPolicy([](const sim::Request&) { return sim::Refuse(); });
        // Calls that wait out a refusal use up their whole time-out, so it is kept brief here.
        EXPECT_EQ(calls[i].first(kBrief), calls[i].second) << i;
    }
    // Checked once after the loop, since a wrong write by one of the calls would still be visible
    // here.
    EXPECT_EQ((Args{page.nRetCount, nSigned, nUnsigned, file.id, timeTemplate.id}), (Args{9, 9, 9, 9, 9}));
}

TEST_F(AlarmFailures, BadArgumentsSendNothing)
{
    // Taken first, because logging in has already sent requests of its own.
    const size_t nSent = platform->Requests().size();
    // A count of 1 while the array pointer is still null. With a count of 0 the same structures
    // are valid, as the first test shows.
    noSources.nCount = noDepartments.nCount = 1;
    // Has room for one entry but no array. The null array of page is accepted in the first test
    // because its room is 0.
    Alarm_Info_t missingArray{1, 0, nullptr};
    // Now the only fault of the GetSchemeFile call below, which passes with &byte in the first
    // test.
    file.data = nullptr;
    // Each call has a fault of its own: a null pointer, a negative count or start, or a length of
    // 0. A null type array is refused even with a count of 0, whereas SaveSchemeFile accepts null
    // data of length 0 and refuses it only with length 1.
    const int results[] = {
        ORVEX_EnableAlarm(h, nullptr, 0),
        ORVEX_EnableAlarm(h, &noSources, 0),
        ORVEX_EnableAlarmByDepartment(h, &noDepartments, 0),
        ORVEX_EnableAlarmBySchemeFile(h, nullptr, 1, 0),
        ORVEX_EnableAlarmBySchemeFile(h, "x", 0, 0),
        ORVEX_FilterAlarm(h, nullptr, &type, 1),
        ORVEX_FilterAlarm(h, "a", nullptr, 0),
        ORVEX_NoFilterAlarm(h, "a", &type, -1),
        ORVEX_SendAlarmToServer(h, nullptr, 0),
        ORVEX_QueryAlarmInfo(h, nullptr, &page, 0, 1, 0),
        ORVEX_QueryAlarmInfo(h, &query, &missingArray, 0, 1, 0),
        ORVEX_QueryAlarmInfo(h, &query, &page, 0, -1, 0),
        ORVEX_QueryRFIDAlarmInfo(h, &query, nullptr, 0, 1, "", "", 0),
        ORVEX_QueryRFIDAlarmInfo(h, &query, &page, -1, 1, "", "", 0),
        ORVEX_QueryAlarmCount(h, nullptr, nSigned, 0),
        ORVEX_QueryIvsbAlarmPicture(h, OP_FTP_TYPE_DOWN, "a", nullptr, "b", 0),
        ORVEX_GetAlarmSchemeCount(h, nullptr, 0),
        ORVEX_GetAlarmSchemeList(h, nullptr, 1, 0),
        ORVEX_GetSchemeFileDataLen(h, 1, nullptr, 0),
        ORVEX_GetSchemeFile(h, 1, &file, 0),
        ORVEX_SaveSchemeFile(h, 1, nullptr, {}, 0, "", "x", 1, false, 0),
        ORVEX_SaveSchemeFile(h, 1, "", {}, 0, "", nullptr, 1, false, 0),
        ORVEX_SaveAlarmScheme(h, nullptr, 0),
        ORVEX_GetCustomTimeTemplateCount(h, nullptr, 0),
        ORVEX_GetCustomTimeTemplate(h, 1, nullptr, 0),
        ORVEX_SetORVEXAlarmCallback(h, nullptr, nullptr),
        ORVEX_ControlNetAlarmHostCmd(h, nullptr, 1, 1, 0, 0, 0),
        ORVEX_QueryNetAlarmHostChannelCount(h, "a", nullptr, 0),
        ORVEX_QueryNetAlarmHostStatus(h, "a", -1, &zone, 0),
        ORVEX_GetNetAlarmHostStatus(h, 1, nullptr),
        ORVEX_ControlVideoAlarmHost(h, nullptr, 0, 1, 0),
    };
    EXPECT_THAT(results, testing::Each(ORVEX_CORE_ERROR_INVALID_PARAM));
    // The code alone would not show that the check comes before the sending; the unchanged number
    // of requests does.
    EXPECT_EQ(platform->Requests().size(), nSent);
}

} // namespace
