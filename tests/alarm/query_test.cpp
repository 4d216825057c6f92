#include "fixture/SdkTest.h"

#include <Calyx/AlarmMessages.h>
#include <Calyx/Ftp.h>
#include <tevo/DNetUtil.h>

#include <json/reader.h>

using namespace Orvex;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class AlarmHistory : public LoggedInTest
{
protected:
    template <class Call>
    std::vector<Args> Page(uint32_t nRoom, Call call)
    {
        std::vector<Single_Alarm_Info_t> entries(nRoom);
        Alarm_Info_t info{nRoom, UINT32_MAX, entries.data()};
        EXPECT_EQ(call(info), 0);
        std::vector<Args> page;
        for (uint32_t i = 0; i < info.nRetCount; ++i) {
            const Single_Alarm_Info_t& e = entries.at(i);
            page.push_back({e.nAlarmType, e.nEventType, e.szDevId, e.uChannel, e.uAlarmTime, e.nDealWith,
                            e.szPicUrl, e.szSwLabel, e.szElecLabel, e.szMessage});
        }
        return page;
    }

    std::vector<Args> Alarms(uint32_t nRoom, int nFirst = 0)
    {
        return Page(nRoom, [&](Alarm_Info_t& info) {
            return ORVEX_QueryAlarmInfo(h, &query, &info, nFirst, 10, kPatience);
        });
    }

    std::vector<Args> RfidAlarms(const char* szJson, std::vector<ADSRFIDAlarmInfo> delivered = {})
    {
        platform->Script("QueryRFIDAlarm", sim::AnswerWith<QueryRFIDAlarmMsg>([=](QueryRFIDAlarmMsg& answer) {
                             ASSERT_TRUE(Json::Reader().parse(szJson, answer.rdata));
                             answer.alarms = delivered;
                         }));
        return Page(4, [&](Alarm_Info_t& info) {
            return ORVEX_QueryRFIDAlarmInfo(h, &query, &info, 1, 2, "sw", "el", kPatience);
        });
    }

    Alarm_Query_Info_t query{"1000001$1$0$0", 5, 9000000000, ORVEX_CORE_ALARM_TYPE_UNKNOWN, true, false};
};

TEST_F(AlarmHistory, APageIsCutToTheCallersRoom)
{
    int32_t nCount = 0;
    ASSERT_EQ(ORVEX_QueryAlarmCount(h, &query, nCount, kPatience), 0);
    EXPECT_EQ(nCount, 3);
    EXPECT_EQ(Alarms(8).size(), 3U);
    EXPECT_EQ(Alarms(0).size(), 0U);
    EXPECT_THAT(Alarms(1, 1), ElementsAre(Alarms(8)[1]));
    Alarms(1, 2);
    EXPECT_EQ(LastArgs("QueryAlarm"), (Args{"1000001$1$0$0", 5, 9000000000, 0, true, false, 2, 10, ""}));
}

TEST_F(AlarmHistory, OnlyAFloatingObjectCarriesALabelInItsDeviceId)
{
    platform->Script("QueryAlarm", sim::AnswerWith<QueryAlarmMsg>([](QueryAlarmMsg& answer) {
                         answer.alarms = {{15599, 2, "abc$12$3", 4, 5000000000, 8, "url", "text"},
                                          {15599, 1, "abc"},
                                          {100, 1, "abc$12"}};
                     }));
    EXPECT_THAT(Alarms(3), ElementsAre(Args{15599, 2, "abc", 4, 5000000000, 8, "url", "12$3", "", "text"},
                                       Args{15599, 1, "abc", 0, 0, 0, "", "", "", ""},
                                       Args{100, 1, "abc$12", 0, 0, 0, "", "", "", ""}));
}

TEST_F(AlarmHistory, SimultaneousQueriesOfOneCameraGetTheirOwnPages)
{
    const std::vector<Args> all = Alarms(3);
    platform->Script("QueryAlarm", sim::Hold(), 2);
    auto first = InBackground([&] { return Alarms(1, 0); });
    auto last = InBackground([&] { return Alarms(1, 2); });
    platform->WaitForRequests("QueryAlarm", 3);
    platform->ReleaseHeld();
    EXPECT_THAT(first.get(), ElementsAre(all[0]));
    EXPECT_THAT(last.get(), ElementsAre(all[2]));
}

TEST_F(AlarmHistory, AnRfidPageIsReadFromJsonOfAnyShape)
{
    EXPECT_THAT(
        RfidAlarms(R"({"result":"true","params":[{"AlarmType":7,"Status":2,"DevId":"d","ChannelNo":3,
                    "Time":5000000000,"HandleStat":4,"PicPath":"p","ElecLabel":"e","Message":"m",
                    "SwLabel":"0123456789012345678901234567890123"}]})"),
        ElementsAre(Args{7, 2, "d", 3, 5000000000, 4, "p", "0123456789012345678901234567890", "e", "m"}));
    EXPECT_EQ(LastArgs("QueryRFIDAlarm"),
              (Args{"1000001$1$0$0", 5, 9000000000, 0, true, false, 1, 2, "sw", "el"}));

    const Args blank{0, 0, "", 0, 0, 0, "", "", "", ""};
    EXPECT_THAT(RfidAlarms(R"({"result":true,"params":[5,{"AlarmType":[],"DevId":{},"Time":1e99}]})"),
                ElementsAre(blank, blank));
    for (const char* szJson : {R"({"result":"false","params":[{}]})", R"({"result":"true","params":{"a":1}})",
                               R"({"result":[]})", "[1]"})
        EXPECT_THAT(RfidAlarms(szJson), IsEmpty()) << szJson;

    EXPECT_THAT(RfidAlarms(R"({"result":"false"})", {{{7, 1, "d"}, "s", "e"}}),
                ElementsAre(Args{7, 1, "d", 0, 0, 0, "", "s", "e", ""}));
}

TEST_F(AlarmHistory, APictureIsLookedForBelowTheAlarmImageServer)
{
    const auto fetch = [&](const std::string& strUrl, int nTimeout = kPatience) {
        return ORVEX_QueryIvsbAlarmPicture(h, OP_FTP_TYPE_DOWN, "1000001$1$0$0", strUrl.c_str(), "local.jpg",
                                           nTimeout);
    };
    EXPECT_EQ(fetch("a.jpg"), ORVEX_CORE_ERROR_WITHOUT_INIT);

    const std::string strHost = "127.0.21.1";
    const tevo::DInProcessServer server(strHost, 21);
    const auto pServers = sim::MakeNotice<FtpServerInfoMsg>(ORVEX_CMD_GET_RELATIVE_FPT_PATH);
    pServers->ftpType = FTPSERVER_MODULETYPE_ALARM_IMAGE;
    pServers->url = "ftp://" + strHost + "/";
    pServers->user = "user";
    pServers->pwd = "7077";
    platform->Notify(ORVEX_FUNC_GENERAL, pServers);
    Sync();

    ASSERT_EQ(fetch("a.jpg"), 0);
    const Args args = LastArgs("QueryIvsbAlarmPic");
    EXPECT_THAT(args[2].text, testing::MatchesRegex("ftp://" + strHost + "(/[^/]+)*/a.jpg"));
    EXPECT_EQ(args, (Args{1, "1000001$1$0$0", args[2].text, "local.jpg", "user", "7077"}));
    ASSERT_EQ(fetch(std::string(3000, 'u')), 0);
    EXPECT_EQ(LastArgs("QueryIvsbAlarmPic")[2].text.size(), 2047U);
    platform->Script("QueryIvsbAlarmPic", sim::Refuse());
    EXPECT_EQ(fetch("a.jpg", kBrief), ORVEX_CORE_ERROR_TIMEOUT);
}

class AlarmSchemes : public LoggedInTest
{
protected:
    int Save(uint32_t nId, const std::string& file, bool bNotifyAll = false)
    {
        return ORVEX_SaveSchemeFile(h, nId, "name", ORVEX_CORE_ALARM_SCHEME_OPEN, 2, "desc", file.data(),
                                    file.size(), bNotifyAll, kPatience);
    }

    int32_t Length(int32_t nId)
    {
        int32_t nLength = -1;
        EXPECT_EQ(ORVEX_GetSchemeFileDataLen(h, nId, &nLength, kPatience), 0);
        return nLength;
    }

    /// The result, the record, and all of a buffer of nRoom bytes.
    Args Fetch(int32_t nId, size_t nRoom)
    {
        std::string buffer(nRoom, '.');
        AlarmSchemeFileInfo_t info{};
        info.data = buffer.data();
        const int nRet = ORVEX_GetSchemeFile(h, nId, &info, kPatience);
        return {nRet, info.id, info.status, info.schemeName, info.templateId, info.desc, info.len, buffer};
    }
};

TEST_F(AlarmSchemes, AreSavedListedAndDeleted)
{
    auto& changes = Keep<Records<AlarmSchemeChg_t>>();
    ORVEX_SetAlarmSchemeCallback(h, Records<AlarmSchemeChg_t>::Record, &changes);
    ASSERT_EQ(Save(7, "seven"), 0);
    ASSERT_EQ(Save(8, "eight", true), 0);
    uint32_t nCount = 0;
    ASSERT_EQ(ORVEX_GetAlarmSchemeCount(h, &nCount, kPatience), 0);
    EXPECT_EQ(nCount, 3U);

    AlarmSchemeInfo_t list[4] = {};
    ASSERT_EQ(ORVEX_GetAlarmSchemeList(h, list, 2, 0), 0);
    EXPECT_EQ(
        (Args{list[1].id, list[1].status, list[1].schemeName, list[1].templateId, list[1].desc, list[2].id}),
        (Args{7, 1, "name", 2, "desc", 0}));
    ASSERT_EQ(ORVEX_GetAlarmSchemeList(h, list, 4, 0), 0);
    EXPECT_EQ((Args{list[2].id, list[3].id}), (Args{8, 0}));

    ASSERT_EQ(ORVEX_DelSchemeFile(h, 7, true, kPatience), 0);
    EXPECT_NE(Fetch(7, 1)[0], 0);
    const auto seen = changes.Wait(2);
    EXPECT_EQ((Args{seen[0].type, seen[0].id, seen[1].type, seen[1].id}), (Args{4, 8, 6, 7}));
}

TEST_F(AlarmSchemes, AFileIsWrittenOnlyWithinTheLengthReportedForIt)
{
    const Args refused{ORVEX_CORE_ERROR_ERROR_LEN, 0, 0, "", 0, "", 0, "...."};
    ASSERT_EQ(Save(7, "a\0b"s), 0);
    EXPECT_EQ(Fetch(7, 4), refused);
    EXPECT_EQ(Length(7), 3);
    EXPECT_GT(Length(1), 4);
    EXPECT_EQ(Fetch(7, 4), (Args{0, 7, 1, "name", 2, "desc", 3, "a\0b."s}));
    ASSERT_EQ(Save(7, "four"), 0);
    EXPECT_EQ(Fetch(7, 4), refused);
}

TEST_F(AlarmSchemes, ANewSummaryKeepsTheFileAndIsNotSavedWithoutOne)
{
    const AlarmSchemeInfo_t summary{ORVEX_CORE_ALARM_SCHEME_CLOSED, 7, "new", 1, "changed"};
    ASSERT_EQ(Save(7, "a\0b"s), 0);
    ASSERT_EQ(ORVEX_SaveAlarmScheme(h, &summary, kPatience), 0);
    EXPECT_EQ(LastArgs("SaveSchemeFile"), (Args{7, "new", 0, 1, "changed", "a\0b"s, 3, false}));

    platform->Script("GetSchemeFile",
                     sim::AnswerWith<GetSchemeFileMsg>([](auto& answer) { answer.data = nullptr; }));
    platform->Script("GetSchemeFile", sim::Fail(22));
    EXPECT_EQ(ORVEX_SaveAlarmScheme(h, &summary, kPatience), ORVEX_CORE_ERROR_FOUND_FAIL);
    EXPECT_EQ(ORVEX_SaveAlarmScheme(h, &summary, kPatience), 22);
    EXPECT_EQ(Count("SaveSchemeFile"), 2U);
}

TEST_F(AlarmSchemes, TemplatesAreWrittenOnlyWithinTheReportedCount)
{
    TimeTemplateInfo_t templates[3] = {};
    EXPECT_EQ(ORVEX_GetCustomTimeTemplate(h, 0, templates, kPatience), ORVEX_CORE_ERROR_ERROR_LEN);
    EXPECT_EQ(templates[0].id, 0U);
    ASSERT_EQ(ORVEX_GetCustomTimeTemplate(h, 1, templates, kPatience), 0);
    EXPECT_EQ((Args{templates[0].id, templates[0].name, templates[0].remark, templates[0].flag}),
              (Args{1, "Always", "Around the clock", "00:00:00-23:59:59"}));

    uint32_t nCount = 0;
    ASSERT_EQ(ORVEX_GetCustomTimeTemplateCount(h, &nCount, kPatience), 0);
    EXPECT_EQ(nCount, 2U);
    ASSERT_EQ(ORVEX_GetCustomTimeTemplate(h, 0, templates, kPatience), 0);
    EXPECT_EQ(templates[1].id, 2U);

    platform->Script("GetCustomTimeTemplate",
                     sim::AnswerWith<TimeTemplateMsg>([](auto& answer) { answer.templates.push_back({3}); }));
    EXPECT_EQ(ORVEX_GetCustomTimeTemplate(h, 0, templates, kPatience), ORVEX_CORE_ERROR_ERROR_LEN);
    EXPECT_EQ(templates[2].id, 0U);
}

// What another thread was told of a larger answer does not give this thread's array more room.
TEST_F(AlarmSchemes, AnotherThreadsReportLeavesThisThreadsRoom)
{
    ASSERT_EQ(Save(7, "abc"), 0);
    ASSERT_EQ(Length(7), 3);
    ASSERT_EQ(Save(7, "longer"), 0);
    ASSERT_EQ(InBackground([&] { return Length(7); }).get(), 6);
    EXPECT_EQ(Fetch(7, 3), (Args{ORVEX_CORE_ERROR_ERROR_LEN, 0, 0, "", 0, "", 0, "..."}));

    uint32_t nCount = 0;
    ASSERT_EQ(ORVEX_GetCustomTimeTemplateCount(h, &nCount, kPatience), 0);
    ASSERT_EQ(nCount, 2U);
    platform->Script("GetCustomTimeTemplate",
                     sim::AnswerWith<TimeTemplateMsg>([](auto& answer) { answer.templates.push_back({3}); }),
                     2);
    EXPECT_EQ(InBackground([&] {
                  uint32_t nOther = 0;
                  EXPECT_EQ(ORVEX_GetCustomTimeTemplateCount(h, &nOther, kPatience), 0);
                  return nOther;
              }).get(),
              3U);
    std::vector<TimeTemplateInfo_t> templates(nCount);
    EXPECT_EQ(ORVEX_GetCustomTimeTemplate(h, 0, templates.data(), kPatience), ORVEX_CORE_ERROR_ERROR_LEN);
}

} // namespace
