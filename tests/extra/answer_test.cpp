// What the calls hand back of their answers.

#include "fixture/SdkTest.h"

#include <Calyx/CallMessages.h>
#include <Calyx/ExtraMessages.h>
#include <Calyx/Json.h>

namespace {

using namespace Orvex;
using ExtraAnswer = LoggedInTest;

// The reaction holds its own copy of the value but only the pointer of the key, so pass a literal.
// Just the one member is set and the rest of the answer stays: JsonWith("name", ...) further down
// still yields a text with "result" : true.
sim::Reaction JsonWith(const char* szKey, const Json::Value& value)
{
    return sim::AnswerWith<GeneralJsonTransportMsg>([=](auto& answer) { answer.rdata[szKey] = value; });
}

/// Puts a text into whichever kind of answer this is.
void Mark(ORVEXCBMessage& answer, const std::string& text)
{
    // The kind is found by casting, so one reaction can serve every operation of a table. The last
    // branch casts to a reference and throws std::bad_cast for a kind without a branch, so a new
    // kind of answer needs its own line here.
    if (auto* pArea = dynamic_cast<AddAreaMsg*>(&answer))
        pArea->areaId = text;
    else if (auto* pGps = dynamic_cast<AskForLastGpsStatusMsg*>(&answer))
        pGps->status = text;
    else if (auto* pBus = dynamic_cast<BusInfoMsg*>(&answer))
        pBus->rdata["mark"] = text;
    else
        dynamic_cast<GeneralJsonTransportMsg&>(answer).rdata["deviceID"] = text;
}

/// Makes the text that this kind of answer leaves for its caller the padding, in whatever frame it has.
void Pad(ORVEXCBMessage& answer, const std::string& padding)
{
    // Where rdata is a JSON value, assigning the padding replaces the whole value by a string, so
    // the text that reaches the caller is the padding plus whatever the writer puts around it. The
    // test measures that frame instead of assuming its length.
    if (auto* pGps = dynamic_cast<AskForLastGpsStatusMsg*>(&answer))
        pGps->status = padding;
    else if (auto* pBus = dynamic_cast<BusInfoMsg*>(&answer))
        pBus->rdata = padding;
    else if (auto* pCall = dynamic_cast<VtCallInfoMsg*>(&answer))
        pCall->rdata = padding;
    else
        dynamic_cast<GeneralJsonTransportMsg&>(answer).rdata = padding;
}

// Each call whose buffer has no size copies an answer that just fills its bound whole, and refuses one byte
// more without writing. The buffers have exactly the bound's size, so that a copy past it shows under ASan.
TEST_F(ExtraAnswer, AnswersIntoBuffersWithoutSizeKeepToTheirBound)
{
    constexpr int t = kPatience;
    constexpr size_t kAnswer = ORVEX_ANSWER_TEXT_SIZE;
    // This call is held to a bound of its own, so the table carries the bound for each row.
    constexpr size_t kVtCall = 65536;
    const std::tuple<const char*, size_t, std::function<int(char*)>> calls[] = {
        {"AskForLastGpsStatus", kAnswer, [&](char* out) { return ORVEX_AskForLastGpsStatus(h, out, t); }},
        {"GetLastStationsInfo", kAnswer, [&](char* out) { return ORVEX_GetLastStationsInfo(h, 1, out, t); }},
        {"GetOwnLineInfo", kAnswer, [&](char* out) { return ORVEX_GetOwnLineInfo(h, out, t); }},
        {"GetBusScheduleInfo", kAnswer,
         [&](char* out) { return ORVEX_GetBusScheduleInfo(h, 1, 2, nullptr, 0, out, t); }},
        {"GeneralJsonSendToCMS", kAnswer,
         [&](char* out) { return ORVEX_SendCammandToCMSByJson(h, "{}", out, t); }},
        {"GeneralJsonSendToDMS", kAnswer,
         [&](char* out) { return ORVEX_SendCammandToDMSByJson(h, "{}", "d", out, t); }},
        {"sendVtCallInfo", kVtCall, [&](char* out) { return ORVEX_sendVtCallInfo(h, "{}", out, t); }},
    };
    for (const auto& [szOperation, nBound, call] : calls) {
        SCOPED_TRACE(szOperation);
        // In C++17 a lambda cannot capture structured bindings, hence the captures that name them
        // anew.
        const auto answer = [&, szName = szOperation, &call = call, nBound = nBound](size_t nPadding) {
            platform->Script(szName, sim::AnswerWith<ORVEXCBMessage>(
                                         [=](auto& msg) { Pad(msg, std::string(nPadding, 'x')); }));
            // The filler differs from the padding and from a terminator, so a byte that was never
            // written can be told from one that was.
            std::vector<char> out(nBound, '#');
            const int nRet = call(out.data());
            return std::pair(nRet, std::move(out));
        };
        // An empty padding leaves just the frame, and its length gives the padding that fills the
        // buffer to the last byte. Were the frame 3 bytes long, a bound of 65536 would give 65536
        // - 1 - 3 = 65532, the 1 being the terminator. The assertion comes first because strlen
        // needs a text that was really copied.
        const auto [nFramed, framed] = answer(0);
        ASSERT_EQ(nFramed, 0);
        const size_t nFull = nBound - 1 - std::strlen(framed.data());

        const auto [nWhole, whole] = answer(nFull);
        EXPECT_EQ(nWhole, 0);
        // The first terminator sits in the very last byte: nothing was cut off and no room is
        // left. The count below then shows that the padding arrived complete.
        EXPECT_EQ(std::find(whole.begin(), whole.end(), '\0'), whole.end() - 1);
        EXPECT_EQ(std::count(whole.begin(), whole.end(), 'x'), static_cast<long>(nFull));

        const auto [nLonger, longer] = answer(nFull + 1);
        EXPECT_EQ(nLonger, ORVEX_CORE_ERROR_ERROR_LEN);
        // A refusal must not write even a terminator, so all of the filler is still there.
        EXPECT_EQ(std::count(longer.begin(), longer.end(), '#'), static_cast<long>(nBound));
    }
}

// The first caller is woken only after a second answer of the same kind has been stored.
TEST_F(ExtraAnswer, EachOfTwoCallersGetsItsOwn)
{
    constexpr int t = kPatience;
    Area_Info_t area{};
    const std::pair<const char*, std::function<int(char*)>> calls[] = {
        {"AddAreaInfo", [&](char* out) { return ORVEX_AddAreaInfo(h, &area, nullptr, 0, out, 32, t); }},
        {"AskForLastGpsStatus", [&](char* out) { return ORVEX_AskForLastGpsStatus(h, out, t); }},
        {"GetLastStationsInfo", [&](char* out) { return ORVEX_GetLastStationsInfo(h, 1, out, t); }},
        {"GetOwnLineInfo", [&](char* out) { return ORVEX_GetOwnLineInfo(h, out, t); }},
        {"GetBusScheduleInfo",
         [&](char* out) { return ORVEX_GetBusScheduleInfo(h, 1, 2, nullptr, 0, out, t); }},
        {"GeneralJsonSendToCMS", [&](char* out) { return ORVEX_SendCammandToCMSByJson(h, "{}", out, t); }},
        {"GeneralJsonSendToDMS",
         [&](char* out) { return ORVEX_SendCammandToDMSByJson(h, "{}", "d", out, t); }},
        {"GeneralJsonTransport",
         [&](char* out) { return ORVEX_GetCameraIDbyStopSectionandWay(h, "", "", out, t); }},
    };

    for (const auto& row : calls) {
        SCOPED_TRACE(row.first);
        // While the worker is held, answers can come in but no caller is woken. Each round takes
        // its own gate and must open it before it asks for the results, or both callers would sit
        // out their time-outs.
        Gate& gate = HoldWorker();

        // Starts one caller whose answer carries the mark, and returns only when its request has
        // reached the platform.
        const auto start = [&](const char* szMark) {
            // Counted before the caller starts, because earlier requests of the operation are in
            // the count too.
            const size_t nSent = Count(row.first);
            platform->Script(row.first,
                             sim::AnswerWith<ORVEXCBMessage>([=](auto& answer) { Mark(answer, szMark); }));
            auto text = InBackground([&] {
                char out[1024] = "";
                EXPECT_EQ(row.second(out), 0);
                return std::string(out);
            });
            // Without this wait the second call could overtake the first and take the mark meant
            // for it, and the test would fail although nothing was mixed up.
            platform->WaitForRequests(row.first, nSent + 1);
            return text;
        };
        auto first = start("first");
        auto second = start("second");
        // Both answers have to be on their way before the gate opens. Otherwise the first caller
        // might be woken while its own answer is still the only one, and a mix-up would go
        // unnoticed.
        platform->Flush();
        gate.Open();

        EXPECT_THAT(first.get(), testing::HasSubstr("first"));
        EXPECT_THAT(second.get(), testing::HasSubstr("second"));
    }
}

TEST_F(ExtraAnswer, AreaIdIsCutToItsBuffer)
{
    Area_Info_t area{};
    char szId[8] = "-------";
    // A size of 4 leaves room for three characters and the terminator. Comparing seven bytes, with
    // the length given because of the embedded zero, also shows that the bytes behind the fourth
    // were not touched.
    EXPECT_EQ(ORVEX_AddAreaInfo(h, &area, nullptr, 0, szId, 4, kPatience), 0);
    EXPECT_EQ(std::string(szId, 7), std::string("are\0---", 7));
}

TEST_F(ExtraAnswer, RecordTimeIsWrittenOnceTheRequestIsSent)
{
    const auto at = [](int64_t nTime, int nResult) {
        return sim::AnswerWith<RecordOperateMsg>([=](auto& answer) {
            answer.stCurTime = nTime;
            answer.m_retVal = nResult;
        });
    };
    // The time comes from the answer whatever its result, as 77 with a failure shows. Silence
    // gives 0, and a request that could not be sent leaves the caller's -1 alone. The first time
    // does not fit into 32 bits, so a narrowing on the way would show.
    const std::tuple<sim::Reaction, int, int64_t> cases[] = {
        {at(5000000000, 0), 0, 5000000000},
        {at(77, 1000400), 1000400, 77},
        {sim::StaySilent(), 1010, 0},
        {sim::Refuse(), 1011, -1},
    };
    for (const auto& [reaction, nResult, nTime] : cases) {
        // The silent case has to run into its time-out, so it gets the short one; the others
        // return as soon as they are answered or refused.
        const int nTimeout = nResult == 1010 ? kBrief : kPatience;
        int64_t nStart = -1, nStop = -1;
        platform->Script("StartRecord", reaction);
        platform->Script("StopRecord", reaction);
        EXPECT_EQ(ORVEX_StartRecordWithTimeRet(h, "c", nStart, ORVEX_CORE_STREAMTYPE_MAIN, nTimeout),
                  nResult);
        EXPECT_EQ(ORVEX_StopRecordWithTimeRet(h, "c", nStop, nTimeout), nResult);
        EXPECT_EQ(nStart, nTime);
        EXPECT_EQ(nStop, nTime);
    }
}

// Both answers are in before the worker wakes the caller.
TEST_F(ExtraAnswer, TheFirstOfTwoRecordAnswersGivesBothResultAndTime)
{
    Gate& gate = HoldWorker();

    // The platform gives no answer of its own, so the two delivered by hand below are the only
    // ones that the call can see.
    platform->Script("StartRecord", sim::StaySilent());
    auto call = InBackground([this] {
        int64_t nTime = -1;
        const int nRet = ORVEX_StartRecordWithTimeRet(h, "c", nTime, ORVEX_CORE_STREAMTYPE_MAIN, kPatience);
        return std::pair(nRet, nTime);
    });
    // An answer finds its call by the sequence, so both carry the one of this request.
    const int nSeq = platform->WaitForRequests("StartRecord").back().sequence;
    // The first pair fixes the type, which lets the second be written as bare braces.
    for (const auto& [nResult, nTime] : {std::pair(1000400, 77), {0, 88}}) {
        RecordOperateMsg answer;
        answer.m_cmd = ORVEX_CMD_EXTRA_M_START_RECORD;
        answer.m_msgType = ORVEX_MSG_RESPONSE;
        answer.m_sequence = nSeq;
        answer.m_retVal = nResult;
        answer.stCurTime = nTime;
        platform->Deliver(ORVEX_FUNC_EXTRA_M, answer);
    }
    gate.Open();
    // Result and time must come from the same answer. Had the second one overwritten either, the
    // pair would read (0, 77), (1000400, 88) or (0, 88).
    EXPECT_EQ(call.get(), std::pair(1000400, int64_t{77}));
}

TEST_F(ExtraAnswer, GpsStatusNeverPassesTheCallersCount)
{
    platform->Script("AskForLastGpsStatus",
                     sim::AnswerWith<ORVEXCBMessage>([](auto& answer) { Mark(answer, "0123456789"); }));
    int nLength = 0;
    EXPECT_EQ(ORVEX_AskForLastGpsStatusXMLStrCount(h, &nLength, kPatience), 0);
    EXPECT_EQ(nLength, 10);

    // The reported length leaves out the terminator, while the count passed for the copy includes
    // it. So 9 is refused without writing, 10 copies nine characters, and only 11 brings all ten.
    // One count serves all three rounds: neither a refusal nor a copy uses up the kept text.
    for (const auto& [nCount, nResult, szText] :
         {std::tuple(9, 1009, "-"), std::tuple(10, 0, "012345678"), std::tuple(11, 0, "0123456789")}) {
        char out[16] = "-";
        EXPECT_EQ(ORVEX_AskForLastGpsStatusXMLStr(h, out, nCount), nResult);
        EXPECT_STREQ(out, szText);
    }
}

// A failed count leaves the thread nothing, neither the text of its own answer nor that of its count before.
TEST_F(ExtraAnswer, AFailedGpsCountLeavesNothingToCopy)
{
    // Scripted reactions are used up in order: the first count gets the ten digits, the second the
    // failure that carries a text as well.
    platform->Script("AskForLastGpsStatus",
                     sim::AnswerWith<ORVEXCBMessage>([](auto& answer) { Mark(answer, "0123456789"); }));
    platform->Script("AskForLastGpsStatus", sim::AnswerWith<AskForLastGpsStatusMsg>([](auto& answer) {
                         answer.m_retVal = 1000400;
                         answer.status = "abc";
                     }));
    int nLength = 0;
    EXPECT_EQ(ORVEX_AskForLastGpsStatusXMLStrCount(h, &nLength, kPatience), 0);
    EXPECT_EQ(ORVEX_AskForLastGpsStatusXMLStrCount(h, &nLength, kPatience), 1000400);
    // The failed count did not write to the caller's length, so this is still the value of the
    // first.
    EXPECT_EQ(nLength, 10);

    char out[16] = "-";
    // Each count would do for one of the texts that must be gone: 4 for "abc" with its terminator,
    // 11 for the ten digits.
    for (const int nCount : {4, 11}) {
        EXPECT_EQ(ORVEX_AskForLastGpsStatusXMLStr(h, out, nCount), ORVEX_CORE_ERROR_ERROR_LEN);
        EXPECT_STREQ(out, "-");
    }
}

TEST_F(ExtraAnswer, JsonServicesGoByTheResultAndIdInTheText)
{
    // A long id is cut to the 63 characters that the buffer takes, and one that is not a text
    // comes out empty, still as a success. A result that is not true fails the call. An answer
    // with a foreign or non-numeric id is not taken as the call's own, so the call times out.
    // Another method is an error, a null one is accepted. Where "-" is expected, the buffer must
    // stay untouched.
    const std::tuple<sim::Reaction, int, std::string> cases[] = {
        {JsonWith("deviceID", std::string(100, 'c')), 0, std::string(63, 'c')},
        {JsonWith("deviceID", Json::arrayValue), 0, ""},
        {JsonWith("result", false), 1009002, "-"},
        {JsonWith("result", Json::objectValue), 1009002, "-"},
        {JsonWith("id", 999999), 1010, "-"},
        {JsonWith("id", Json::arrayValue), 1010, "-"},
        {JsonWith("method", "Cu.IntrusionDetection"), 1017, "-"},
        {JsonWith("method", Json::nullValue), 0, "1000001$1$0$0"},
        {sim::Fail(1000400), 1000400, "-"},
        {sim::Fail(0), 1009002, "-"},
    };
    for (const auto& [reaction, nResult, camera] : cases) {
        char szCamera[64] = "-";
        platform->Script("GeneralJsonTransport", reaction);
        EXPECT_EQ(
            ORVEX_GetCameraIDbyStopSectionandWay(h, "s", "w", szCamera, nResult == 1010 ? kBrief : kPatience),
            nResult);
        EXPECT_EQ(szCamera, camera);
    }

    // The other service goes by the result in the text as well, not only by that of the message.
    platform->Script("GeneralJsonTransport", JsonWith("result", false));
    EXPECT_EQ(ORVEX_OpenIntrusionDetection(h, "d$1$0$0", true, kPatience), 1009002);
}

TEST_F(ExtraAnswer, AnIdOfTheApplicationsWakesNoOtherCall)
{
    // The text is put together by hand so that the application's id is one that the library is
    // already using for a call of its own.
    const auto passThrough = [&](const std::string& method, int nId) {
        const std::string text = R"({"method":")" + method + R"(","id":)" + std::to_string(nId) + "}";
        return ORVEX_GeneralJsonTransport(h, text.c_str(), ORVEX_MDL_CMS, GENERALJSON_TRAN_REQUEST,
                                          kPatience);
    };
    char szCamera[64] = "-";
    const std::pair<const char*, std::function<int()>> victims[] = {
        {"GeneralJsonTransport",
         [&] { return ORVEX_GetCameraIDbyStopSectionandWay(h, "s", "w", szCamera, kPatience); }},
        {"DelAreaInfo", [&] { return ORVEX_DelAreaInfo(h, "a", kPatience); }},
    };
    // The victim's answer is held back and carries a result that neither pass-through gives, so
    // 1000400 can only come from its own answer.
    sim::Reaction heldFailure = sim::Hold();
    heldFailure.result = 1000400;

    for (const auto& [szOperation, call] : victims) {
        SCOPED_TRACE(szOperation);
        int nLast = 0;
        // Tells where the sequence stands, which makes nLast + 1 the one the victim will wait on.
        // No other call may come between here and the victim.
        ASSERT_EQ(ORVEX_MakeSequence(h, nLast), 0);
        platform->Script(szOperation, heldFailure);
        auto victim = InBackground(call);
        // Waiting for the first request is enough, since neither operation has been sent in this
        // test before its victim starts.
        platform->WaitForRequests(szOperation, 1);

        // Whichever kind of call the victim is, it waits on the next sequence.
        EXPECT_EQ(passThrough("Cu.GetDeviceIDEX", nLast + 1), 0);
        platform->Script("GeneralJsonTransport", JsonWith("result", false));
        EXPECT_EQ(passThrough("Cu.IntrusionDetection", nLast + 1), 1009002);

        platform->ReleaseHeld();
        EXPECT_EQ(victim.get(), 1000400);
    }
}

TEST_F(ExtraAnswer, PassThroughHandsOnlySuccessesToBothCallbacks)
{
    auto& calls = Keep<Calls>();
    ORVEX_SetGeneralJsonTransportCallback(h, Calls::Record, nullptr);
    ORVEX_SetGeneralJsonTransportCallbackEx(h, Calls::Record, &calls); // its user pointer serves both
    const auto send = [&] {
        return ORVEX_GeneralJsonTransport(h, R"({"method":"m","params":{"GroupID":7}})", ORVEX_MDL_CMS,
                                          GENERALJSON_TRAN_REQUEST, kPatience);
    };
    // Only one failure is scripted, so the second send gets the platform's ordinary answer.
    platform->Script("GeneralJsonTransport", sim::Fail(1000400));
    EXPECT_EQ(send(), 1000400);
    EXPECT_EQ(send(), 0);

    Json::Value answer;
    answer["method"] = "m";
    answer["result"] = true;
    answer["params"]["GroupID"] = 7;
    const std::string text = answer.toStyledString();
    // Two sends but just two calls, one for each callback: had the failed answer been handed on,
    // its calls would stand first in the list. The Ex callback gets the length of the text as
    // well.
    EXPECT_THAT(calls.Wait(2), testing::ElementsAre(Args{h, text}, Args{h, text, text.size()}));
}

TEST_F(ExtraAnswer, JsonTextsKeepBytesThatAreNotUtf8)
{
    const std::string name = "\xD5\xE3\x41\xB3\xB5"; // GB18030
    const std::string text = "{\n\t\"name\" : \"" + name + "\",\n\t\"result\" : true\n}\n";

    char out[64] = "";
    platform->Script("GeneralJsonSendToCMS", JsonWith("name", name));
    EXPECT_EQ(ORVEX_SendCammandToCMSByJson(h, "{}", out, kPatience), 0);
    EXPECT_EQ(out, text);

    // Emptied so that the next comparison cannot pass on what the call before left here.
    out[0] = '\0';
    EXPECT_EQ(ORVEX_sendVtCallInfo(h, text.c_str(), out, kPatience), 0); // the site repeats the message
    EXPECT_EQ(out, text);

    auto& calls = Keep<Calls>();
    ORVEX_SetGeneralJsonTransportCallback(h, Calls::Record, &calls);
    // The two notices come in by different functions, yet both end at the one callback set above.
    const auto pNotice = sim::MakeNotice<GeneralJsonTransportMsg>(ORVEX_CMD_GENERALJSONTRANSPORT);
    const auto pCallText = sim::MakeNotice<SCSTextNotifyMsg>(ORVEX_CMD_SCS_TEXT_NOTIFY);
    pNotice->rdata["name"] = pCallText->rdata["name"] = name;
    pNotice->rdata["result"] = pCallText->rdata["result"] = true;
    platform->Notify(ORVEX_FUNC_GENERAL, pNotice);
    platform->Notify(ORVEX_FUNC_CALL, pCallText);
    EXPECT_THAT(calls.Wait(2), testing::ElementsAre(Args{h, text}, Args{h, text}));

    Save_File_Info file{};
    CopyText(file.szCaseName, name);
    EXPECT_EQ(ORVEX_SaveRemoteFile(h, file, kPatience), 0);
    // The description is JSON that the library builds itself, so here the bytes pass through its
    // writer on the way out.
    EXPECT_THAT(LastArgs("SaveUploadFileInfo").at(0).text, testing::HasSubstr(name));
}

} // namespace
