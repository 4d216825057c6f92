#include "fixture/SdkTest.h"

#include <Calyx/Face.h>

namespace {

using namespace std::string_literals;
using Face = LoggedInTest;

constexpr const char* kCamera = "1000001$1$0$0";

TEST_F(Face, EveryRequestCarriesItsArgumentsInOrder)
{
    int nCount = 0;
    uint32_t nSession = 0;
    uint32_t nLength = 0;
    long nBytes = 0;
    char data[] = "a\0bc";
    const std::string sent = "a\0b"s;
    const auto expect = [&](int nRet, const char* szOperation, const Args& args) {
        EXPECT_EQ(nRet, 0) << szOperation;
        EXPECT_EQ(LastArgs(szOperation), args) << szOperation;
    };

    expect(ORVEX_OperateFaceLib(h, kCamera, 5000000001, 2, data, 3, kPatience), "OperateFaceLib",
           {kCamera, 5000000001, 2, sent});
    expect(ORVEX_QueryFaceCount(h, kCamera, 4, data, 3, &nCount, &nSession, kPatience), "QueryFaceCount",
           {kCamera, 4, sent});
    EXPECT_EQ((Args{nCount, nSession}), (Args{3, 1}));
    expect(ORVEX_QueryFaceDataLength(h, kCamera, 5, 1, 6, &nLength, kPatience), "QueryFaceData",
           {kCamera, 5, 1, 6});
    expect(ORVEX_StopFaceQuery(h, kCamera, 7, kPatience), "StopFaceQuery", {kCamera, 7});
    expect(ORVEX_QueryIvsfAlarmCount(h, kCamera, 8, 5000000009, 5000000010, "gate", 11, &nCount, &nSession,
                                     kPatience),
           "QueryIvsfAlarmCount", {kCamera, 8, 5000000009, 5000000010, "gate", 11});
    EXPECT_EQ((Args{nCount, nSession}), (Args{2, 1}));
    expect(ORVEX_QueryIvsfAlarmDataLength(h, kCamera, 12, 1, 13, &nLength, kPatience), "QueryIvsfAlarmData",
           {kCamera, 12, 1, 13});
    expect(ORVEX_StopIvsfAlarmQuery(h, kCamera, 14, kPatience), "StopIvsfAlarmQuery", {kCamera, 14});
    expect(ORVEX_ExtractFacePicDataLength(h, kCamera, 15, data, 3, 16, 17, &nBytes, kPatience),
           "ExtractFacePic", {kCamera, 15, sent, 16, 17});
    expect(ORVEX_GetIvsfAlarmPicLength(h, kCamera, 18, data, 3, &nBytes, kPatience), "GetIvsfAlarmPic",
           {kCamera, 18, sent});

    expect(ORVEX_OperateFaceLib(h, kCamera, 1, 2, nullptr, 0, kPatience), "OperateFaceLib",
           {kCamera, 1, 2, ""});
    EXPECT_EQ(ORVEX_OperateFaceLib(h, kCamera, 1, 2, nullptr, 3, kPatience), ORVEX_CORE_ERROR_INVALID_PARAM);
}

TEST_F(Face, ThePictureServerComesWithTheDataAndIsCutToItsBuffer)
{
    platform->Script("QueryFaceData", sim::AnswerWith<Orvex::QueryFaceDataMsg>(
                                          [](auto& answer) { answer.strPicServerIp.assign(60, 's'); }));
    uint32_t nLength = 0;
    ASSERT_EQ(ORVEX_QueryFaceDataLength(h, kCamera, 1, 0, 2, &nLength, kPatience), 0);

    std::vector<char> text(nLength);
    std::vector<char> server(48);
    ASSERT_EQ(ORVEX_QueryFaceData(h, nullptr, 0, 0, 0, text.data(), nLength, server.data(), 0), 0);
    EXPECT_THAT(std::string(text.data()), testing::EndsWith("</Page>"));
    EXPECT_EQ(server.data(), std::string(47, 's'));
}

/// The two calls of one kind of block.
struct Kind
{
    const char* szOperation;
    bool bText;
    int (*length)(int32_t h, long& nLength, int nTimeout);
    int (*data)(int32_t h, char* pBuffer, uint32_t nSize);
};

void PrintTo(const Kind& kind, std::ostream* pOut)
{
    *pOut << kind.szOperation;
}

template <auto kLengthCall>
int PageLength(int32_t h, long& nLength, int nTimeout)
{
    auto nNarrow = static_cast<uint32_t>(nLength);
    const int nRet = kLengthCall(h, kCamera, 1, 0, 1, &nNarrow, nTimeout);
    nLength = nNarrow;
    return nRet;
}

constexpr Kind kKinds[] = {
    {"QueryFaceData", true, PageLength<ORVEX_QueryFaceDataLength>,
     [](int32_t h, char* pBuffer, uint32_t nSize) {
         char szServer[48];
         return ORVEX_QueryFaceData(h, nullptr, 0, 0, 0, pBuffer, nSize, szServer, 0);
     }},
    {"QueryIvsfAlarmData", true, PageLength<ORVEX_QueryIvsfAlarmDataLength>,
     [](int32_t h, char* pBuffer, uint32_t nSize) {
         return ORVEX_QueryIvsfAlarmData(h, nullptr, 0, 0, 0, pBuffer, nSize, 0);
     }},
    {"ExtractFacePic", false,
     [](int32_t h, long& nLength, int nTimeout) {
         char picture[] = "picture";
         return ORVEX_ExtractFacePicDataLength(h, kCamera, 0, picture, sizeof picture, 1, 1, &nLength,
                                               nTimeout);
     },
     [](int32_t h, char* pBuffer, uint32_t nSize) {
         return ORVEX_ExtractFacePicData(h, nullptr, 0, nullptr, 0, 0, 0, pBuffer, nSize, 0);
     }},
    {"GetIvsfAlarmPic", false,
     [](int32_t h, long& nLength, int nTimeout) {
         return ORVEX_GetIvsfAlarmPicLength(h, kCamera, 0, "id", 2, &nLength, nTimeout);
     },
     [](int32_t h, char* pBuffer, uint32_t nSize) {
         return ORVEX_GetIvsfAlarmPic(h, nullptr, 0, nullptr, 0, pBuffer, nSize, 0);
     }},
};

class FaceBlock : public LoggedInTest, public testing::WithParamInterface<Kind>
{
protected:
    static sim::Reaction Block(const char* pData, int32_t nBytes)
    {
        return sim::AnswerWith<Orvex::BlockMsg>([=](auto& answer) {
            answer.pData = pData;
            answer.nLength = nBytes;
        });
    }

    int Ask(const sim::Reaction& reaction, int nTimeout = kPatience)
    {
        platform->Script(GetParam().szOperation, reaction);
        nLength = kUntouched;
        return GetParam().length(h, nLength, nTimeout);
    }

    int Fetch(uint32_t nSize)
    {
        buffer.assign(nSize, '?');
        return GetParam().data(h, buffer.data(), nSize);
    }

    static constexpr long kUntouched = 999;
    long nLength = kUntouched;
    std::string buffer;
};

TEST_P(FaceBlock, IsHandedOutOnceIntoABufferThatFits)
{
    EXPECT_EQ(Fetch(100), -1);
    ASSERT_EQ(Ask(Block("abcdefgh", 5)), 0);
    EXPECT_EQ(nLength, 5);

    EXPECT_EQ(Fetch(4), -1);
    ASSERT_EQ(Fetch(5), 0);
    EXPECT_EQ(buffer, GetParam().bText ? "abcd\0"s : "abcde");
    EXPECT_EQ(Fetch(5), -1);
}

TEST_P(FaceBlock, OnlyATextEndsAtAZeroByte)
{
    ASSERT_EQ(Ask(Block("ab\0de", 5)), 0);
    ASSERT_EQ(Fetch(6), 0);
    EXPECT_EQ(buffer, GetParam().bText ? "ab\0???"s : "ab\0de?"s);
}

TEST_P(FaceBlock, AnAnswerWithoutDataLeavesNoEarlierBlock)
{
    const std::pair<sim::Reaction, int> answers[] = {
        {Block("x", 0), 0}, {Block("x", -1), 0}, {Block(nullptr, 9), 0}, {sim::Fail(1000557), 1000557}};
    for (const auto& [reaction, nResult] : answers) {
        ASSERT_EQ(Ask(Block("old", 4)), 0);
        EXPECT_EQ(Ask(reaction), nResult);
        EXPECT_EQ(nLength, kUntouched);
        EXPECT_EQ(Fetch(100), -1);
    }
}

TEST_P(FaceBlock, ALateAnswerDoesNotReplaceTheBlockThatWasMeasured)
{
    EXPECT_EQ(Ask(sim::Refuse()), ORVEX_CORE_ERROR_SYNCFUN_ERROR);
    EXPECT_EQ(Ask(sim::Hold(), kBrief), ORVEX_CORE_ERROR_TIMEOUT);
    EXPECT_EQ(nLength, kUntouched);
    ASSERT_EQ(Ask(Block("new", 4)), 0);
    platform->ReleaseHeld();
    Sync();

    ASSERT_EQ(Fetch(4), 0);
    EXPECT_EQ(buffer, "new\0"s);
}

TEST_P(FaceBlock, EachThreadCopiesTheBlockWhoseLengthItWasTold)
{
    ASSERT_EQ(Ask(Block("mine", 5)), 0);
    InBackground([this] { EXPECT_EQ(Ask(Block("othe", 5)), 0); }).get();
    ASSERT_EQ(Fetch(5), 0);
    EXPECT_EQ(buffer, "mine\0"s);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FaceBlock, testing::ValuesIn(kKinds));

} // namespace
