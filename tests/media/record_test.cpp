#include "media/MediaTest.h"

#include <Calyx/Json.h>
#include <Calyx/Playback.h>

#include <json/reader.h>

#include <sstream>

namespace {

Json::Value Parsed(const std::string& text)
{
    Json::Value value;
    std::istringstream(text) >> value;
    return value;
}

class RecordTest : public MediaTest
{
protected:
    /// The next answer holds the records nFirst, nFirst + 1, ...; record n lasts from 10 n to 10 n + 10.
    void Page(uint32_t nFirst, uint32_t nLength, sim::Reaction reaction = {})
    {
        reaction.edit = [=](Orvex::ORVEXCBMessage& msg) {
            auto& entries = dynamic_cast<Orvex::QueryRecordMsg&>(msg).records;
            entries.clear();
            for (uint32_t n = nFirst; n < nFirst + nLength; ++n)
                entries.push_back({0xFF, 6, 10 * n, 10 * n + 10, "", 0x80000000 + n, 0, 0, "", n, "", {}});
        };
        platform->Script("QueryRecord", reaction);
    }

    int Query(int nTimeout = kPatience) { return ORVEX_QueryRecord(h, &query, nCount, nTimeout); }

    int Read(uint32_t nBegin, uint32_t nRoom, const char* szId = "cam")
    {
        records.assign(nRoom, {});
        Record_Info_t page{"", nBegin, nRoom, 0, records.data()};
        CopyText(page.szCameraId, szId);
        const int nRet = ORVEX_GetRecordInfo(h, &page);
        records.resize(page.nRetCount);
        return nRet;
    }

    void AnswerJson(const std::string& text)
    {
        platform->Script("GeneralJsonTransport", sim::AnswerWith<Orvex::GeneralJsonTransportMsg>(
                                                     [text](auto& answer) { answer.rdata = Parsed(text); }));
    }

    Json::Value LastJson() const { return Parsed(LastArgs("GeneralJsonTransport")[0].text); }

    Query_Record_Info_t query{"cam", {},     ORVEX_CORE_RECSOURCE_PLATFORM, ORVEX_CORE_PB_RECORD_TIMER,
                              0,     1000000};
    int32_t nCount = -1;
    std::vector<Single_Record_Info_t> records;
};

TEST_F(RecordTest, EveryCameraHasTheLastDay)
{
    query.uEndTime = now + 3600;
    ASSERT_EQ(Query(), 0);
    ASSERT_EQ(Read(0, 100), 0);
    ASSERT_EQ(records.size(), static_cast<size_t>(nCount));
    EXPECT_LE(records.front().uBeginTime, std::time(nullptr) - 86400U);
    EXPECT_GE(records.back().uEndTime, now);

    char days[128] = {};
    int32_t nLength = 0;
    const std::time_t hourAgo = now - 3600;
    ASSERT_EQ(ORVEX_QueryRecordDaysofTheMonth(h, "1000001$1$0$0", query.nSource, query.nRecordType, hourAgo,
                                              days, &nLength, kPatience),
              0);
    EXPECT_THAT(days, testing::HasSubstr(std::to_string(std::gmtime(&hourAgo)->tm_mday)));
}

TEST_F(RecordTest, TheCacheIsReadByPagesUntilTheNextQueryOrTheLogout)
{
    Page(0, 25);
    ASSERT_EQ(Query(), 0);
    EXPECT_EQ(nCount, 25);
    ASSERT_EQ(Read(10, 20), 0);
    ASSERT_EQ(records.size(), 15U);
    const Single_Record_Info_t& last = records.back();
    EXPECT_EQ(
        (Args{last.nFileIndex, last.nSource, last.nRecordType, last.uBeginTime, last.uEndTime, last.uLength}),
        (Args{24, 255, 6, 240, 250, 0x80000018U}));
    EXPECT_EQ(Read(UINT32_MAX, 20), 0);
    EXPECT_EQ(records.size(), 0U);
    Record_Info_t noArray{"cam", 0, 1, 0, nullptr};
    EXPECT_EQ(ORVEX_GetRecordInfo(h, &noArray), ORVEX_CORE_ERROR_INVALID_PARAM);

    Page(0, 0);
    ASSERT_EQ(Query(), 0);
    EXPECT_EQ(nCount, 0);
    EXPECT_EQ(Read(0, 1), 0);
    ORVEX_Logout(h, kPatience);
    EXPECT_EQ(Read(0, 1), ORVEX_CORE_ERROR_FOUND_FAIL);
}

TEST_F(RecordTest, AllPagesAreGatheredWithNoRecordTwice)
{
    Page(0, 500);
    Page(499, 500, sim::AnswerEarly());
    Page(997, 10);
    ASSERT_EQ(ORVEX_QueryRecordByStreamType(h, &query, ORVEX_CORE_STREAMTYPE_SUB, nCount, kPatience), 0);
    EXPECT_EQ(nCount, 1007);
    EXPECT_EQ(LastArgs("QueryRecord"), (Args{"cam", 3, 6, 9990, 1000000, 2}));
    ASSERT_EQ(Read(0, 2000), 0);
    for (const Single_Record_Info_t& record : records)
        ASSERT_EQ(record.uBeginTime, record.nFileIndex * 10U);
}

TEST_F(RecordTest, EveryPageAsksForTheStreamsOfItsQuery)
{
    const std::pair<std::function<int()>, int> cases[] = {
        {[&] { return Query(); }, 0}, // all streams
        {[&] {
             return ORVEX_QueryRecordByStreamType(h, &query, ORVEX_CORE_STREAMTYPE_MAIN, nCount, kPatience);
         },
         ORVEX_CORE_STREAMTYPE_MAIN},
    };
    for (const auto& [ask, nStreamType] : cases) {
        const size_t nBefore = Count("QueryRecord");
        Page(0, 500);
        Page(500, 10);
        ASSERT_EQ(ask(), 0);
        EXPECT_EQ(nCount, 510);
        const std::vector<sim::Request> sent = platform->Requests("QueryRecord");
        ASSERT_EQ(sent.size() - nBefore, 2U);
        EXPECT_EQ(sent[nBefore].args, (Args{"cam", 3, 6, 0, 1000000, nStreamType}));
        EXPECT_EQ(sent[nBefore + 1].args, (Args{"cam", 3, 6, 5000, 1000000, nStreamType}));
    }
}

TEST_F(RecordTest, PagingEnds)
{
    const struct
    {
        const char* szWhy;
        std::vector<std::pair<uint32_t, uint32_t>> pages;
        int nExpected;
    } cases[] = {
        {"the cache is full", {{0, 3000}, {3000, 3000}}, 5000},
        {"one page is too long", {{0, 6000}}, 5000},
        {"nothing new comes", {{0, 500}, {0, 500}}, 500},
        {"the range is used up", {{99800, 500}}, 500},
    };
    for (const auto& c : cases) {
        const size_t nBefore = Count("QueryRecord");
        for (const auto& [nFirst, nLength] : c.pages)
            Page(nFirst, nLength);
        EXPECT_EQ(Query(), 0) << c.szWhy;
        EXPECT_EQ(nCount, c.nExpected) << c.szWhy;
        EXPECT_EQ(Count("QueryRecord") - nBefore, c.pages.size()) << c.szWhy;
    }
}

TEST_F(RecordTest, AMissingPageFailsTheWholeQuery)
{
    for (const auto& [reaction, nResult] :
         {std::pair<sim::Reaction, int>(sim::StaySilent(), ORVEX_CORE_ERROR_TIMEOUT),
          {sim::Refuse(), ORVEX_CORE_ERROR_SYNCFUN_ERROR}}) {
        ASSERT_EQ(Query(), 0);
        Page(0, 500, sim::AnswerEarly());
        platform->Script("QueryRecord", reaction);
        EXPECT_EQ(Query(kBrief), nResult);
        EXPECT_EQ(Read(0, 1), ORVEX_CORE_ERROR_FOUND_FAIL);
    }
}

TEST_F(RecordTest, AllPagesShareOneTimeout)
{
    for (uint32_t n = 0; n < 10; ++n)
        Page(500 * n, 500, sim::AnswerAfter(std::chrono::milliseconds(60)));
    EXPECT_EQ(Query(200), ORVEX_CORE_ERROR_TIMEOUT);
}

TEST_F(RecordTest, TwoQueriesAtOnceShareTheEntry)
{
    Page(0, 30, sim::Hold());
    Page(20, 30);
    int32_t nHeldCount = 0;
    auto held = InBackground([&] { return ORVEX_QueryRecord(h, &query, nHeldCount, kPatience); });
    platform->WaitForRequests("QueryRecord");
    EXPECT_EQ(Query(), 0);
    platform->ReleaseHeld();
    EXPECT_EQ(held.get(), 0);
    EXPECT_EQ(nHeldCount, 50);
}

TEST_F(RecordTest, TheAlarmQueryIsSentOnce)
{
    platform->Script("QueryAlarmRecord", sim::AnswerWith<Orvex::QueryAlarmRecordMsg>(
                                             [](auto& answer) { answer.records.resize(600); }));
    ASSERT_EQ(ORVEX_QueryAlarmRecord(h, "alarm", nCount, kPatience), 0);
    EXPECT_EQ(nCount, 600);
    EXPECT_EQ(Count("QueryAlarmRecord"), 1U);
    EXPECT_EQ(Read(0, 1, "alarm"), 0);
}

TEST_F(RecordTest, TheDaysNeverOverrunTheirBuffer)
{
    platform->Script("QueryRecordDate", sim::AnswerWith<Orvex::QueryRecordDateMsg>([](auto& answer) {
                         std::fill(std::begin(answer.days), std::end(answer.days), '1');
                     }));
    char days[128];
    int32_t nLength = 0;
    ASSERT_EQ(ORVEX_QueryRecordDaysofTheMonth(h, "1000001$1$0$0", query.nSource, query.nRecordType, 42, days,
                                              &nLength, kPatience),
              0);
    EXPECT_EQ(LastArgs("QueryRecordDate"), (Args{"1000001$1$0$0", 3, 6, 42}));
    EXPECT_EQ(nLength, 127);
    EXPECT_EQ(days, std::string(127, '1'));
}

TEST_F(RecordTest, AFileIsFoundByItsId)
{
    char szCamera[64] = {};
    char szPath[1024] = {};
    uint64_t uBegin = 0;
    uint64_t uEnd = 0;
    const uint64_t uHour = now / 3600 - 2;
    const std::string strId = "cam@" + std::to_string(uHour);
    EXPECT_EQ(ORVEX_QueryRecordByFileId(h, "cam@1", szCamera, uBegin, uEnd, szPath, kPatience),
              ORVEX_CORE_ERROR_FOUND_FAIL);
    ASSERT_EQ(ORVEX_QueryRecordByFileId(h, strId.c_str(), szCamera, uBegin, uEnd, szPath, kPatience), 0);
    EXPECT_EQ((Args{szCamera, uBegin, uEnd, szPath}),
              (Args{"cam", uHour * 3600, uHour * 3600 + 3600, "/disk1/" + strId + ".ts"}));
}

TEST_F(RecordTest, ModifyingAndDeletingATagSendItsId)
{
    Tag_Info_t tag{ORVEX_CORE_RECSOURCE_DEVICE, 99, "cam", 3, 4, "subject", "content", 5, 6, "url"};
    platform->Script("OperatorTagInfo", sim::Fail(7));
    EXPECT_EQ(ORVEX_OperatorTagInfo(h, &tag, ORVEX_CORE_OP_ADD, kPatience), 7);
    EXPECT_EQ(tag.tagid, 99U);

    platform->Script("OperatorTagInfo",
                     sim::AnswerWith<Orvex::OperatorTagInfoMsg>([](auto& answer) { answer.tagId = 41; }));
    for (const auto& [operation, nSentId] :
         {std::pair(ORVEX_CORE_OP_ADD, 0), {ORVEX_CORE_OP_MODIFY, 41}, {ORVEX_CORE_OP_DELETE, 41}}) {
        EXPECT_EQ(ORVEX_OperatorTagInfo(h, &tag, operation, kPatience), 0);
        EXPECT_EQ(LastArgs("OperatorTagInfo"),
                  (Args{2, nSentId, "cam", 3, 4, "subject", "content", 5, 6, "url", operation}));
    }
}

TEST_F(RecordTest, TheLocksAreFetchedInTwoCallsAndPassNoJsonCallback)
{
    auto& calls = Keep<Calls>();
    ASSERT_EQ(ORVEX_SetGeneralJsonTransportCallback(h, Calls::Record, &calls), 0);
    Record_Lock_Query_Info_t locks{"c\"am", 0, UINT64_MAX};
    int32_t nLength = 0;
    ASSERT_EQ(ORVEX_QueryRecordLock(h, &locks, &nLength, kPatience), 0);
    EXPECT_EQ(LastJson()["params"], Parsed(R"({"BeginTime": "1970-01-01 08:00:00", "ChannelId": "c\"am",
        "EndTime": "9999-12-31 23:59:59", "OwnerId": 0, "Reason": "", "RecordSource": 3})"));

    std::vector<char> text(nLength + 1, 'x');
    EXPECT_EQ(ORVEX_GetRecordLockInfo(h, text.data(), nLength - 1), ORVEX_CORE_ERROR_ERROR_LEN);
    ASSERT_EQ(ORVEX_GetRecordLockInfo(h, text.data(), nLength), 0);
    EXPECT_EQ(Parsed(text.data())["id"], LastJson()["id"]);
    Sync();
    EXPECT_THAT(calls.Items(), testing::IsEmpty());
}

TEST_F(RecordTest, EachThreadFetchesTheLocksOfItsOwnQuery)
{
    const auto queryLocks = [this](const char* szMark) {
        AnswerJson(tevo::Format(R"({"method": "record.queryLockInfo", "mark": "%s"})", szMark));
        Record_Lock_Query_Info_t locks{"cam", 0, 1};
        int32_t nLength = -1;
        EXPECT_EQ(ORVEX_QueryRecordLock(h, &locks, &nLength, kPatience), 0);
        return nLength;
    };
    const int32_t nMine = queryLocks("mine");
    const int32_t nOther = InBackground([&] { return queryLocks("the other thread's"); }).get();
    ASSERT_NE(nMine, nOther);

    std::vector<char> text(nMine + 1, 'x');
    ASSERT_EQ(ORVEX_GetRecordLockInfo(h, text.data(), nMine), 0);
    EXPECT_EQ(Parsed(text.data())["mark"], "mine");
    EXPECT_EQ(ORVEX_GetRecordLockInfo(h, text.data(), nOther), ORVEX_CORE_ERROR_ERROR_LEN);
}

TEST_F(RecordTest, LockingAndUnlocking)
{
    Record_Lock_Operation_Info_t info{"cam",     ORVEX_CORE_RECORD_CMD_LOCK, 1700000000, 1700000060, 17,
                                      "evidence"};
    for (const auto& [lockType, szDbId, szReason] :
         {std::tuple(ORVEX_CORE_RECORD_CMD_LOCK, "", "evidence"), {ORVEX_CORE_RECORD_CMD_UNLOCK, "17", ""}}) {
        info.nLockType = lockType;
        ASSERT_EQ(ORVEX_RecordLockOperation(h, &info, kPatience), 0);
        Json::Value params = LastJson()["params"];
        EXPECT_EQ(params["OperatorTime"].asString().size(), 19U);
        params.removeMember("OperatorTime");
        EXPECT_EQ(params, Parsed(tevo::Format(
                              R"({"ChannelList": [{"BeginTime": "2023-11-15 06:13:20", "ChannelId": "cam",
            "EndTime": "2023-11-15 06:14:20", "DBId": "%s", "StreamId": ""}], "OperatingType": %d, "OwnerId": 1,
            "OwnerIp": "127.0.0.1", "Reason": "%s", "RecordSource": 3})",
                              szDbId, lockType, szReason)));
    }

    for (const auto& [szAnswer, nResult] :
         {std::pair(R"({"result": true})", 0),
          {R"({"method": "record.lockOperation", "result": false})", 1009002},
          {R"({"method": "record.lockOperation", "result": [true]})", 1009002},
          {R"({"method": "other", "result": true})", 1009002},
          {"[1]", 1009002}}) {
        AnswerJson(szAnswer);
        EXPECT_EQ(ORVEX_RecordLockOperation(h, &info, kPatience), nResult) << szAnswer;
    }

    const size_t nSent = Count("GeneralJsonTransport");
    info.nLockType = static_cast<orvex_record_locktype_e>(3);
    EXPECT_EQ(ORVEX_RecordLockOperation(h, &info, kPatience), ORVEX_CORE_ERROR_INVALID_PARAM);
    EXPECT_EQ(Count("GeneralJsonTransport"), nSent);
}

TEST_F(RecordTest, NullPointersAreRejected)
{
    char text[8];
    uint64_t uTime = 0;
    EXPECT_THAT((std::vector{
                    ORVEX_GetRealStream(h, nCount, nullptr, Viewer::OnMedia, nullptr, 0),
                    ORVEX_SaveRealStream(h, nCount, &live, ORVEX_CORE_FX_TS, nullptr, 0),
                    ORVEX_GetIvsRuleSzLen(h, nullptr, 1, &nCount, 0),
                    ORVEX_QueryAlarmRecord(h, nullptr, nCount, 0),
                    ORVEX_QueryRecordByFileId(h, "id", text, uTime, uTime, nullptr, 0),
                    ORVEX_OperatorTagInfo(h, nullptr, ORVEX_CORE_OP_ADD, 0),
                    ORVEX_SaveRecordStreamByTime(h, nCount, &past, ORVEX_CORE_FX_TS, nullptr, 0),
                    ORVEX_GetRecordLockInfo(h, text, -1),
                }),
                testing::Each(ORVEX_CORE_ERROR_INVALID_PARAM));
}

} // namespace
