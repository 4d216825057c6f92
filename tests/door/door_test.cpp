#include "fixture/SdkTest.h"

#include <Calyx/Door.h>

namespace {

using Door = LoggedInTest;

sim::Reaction Document(const char* pData, int32_t nLength)
{
    return sim::AnswerWith<Orvex::GetLinkResourceMsg>([=](auto& answer) {
        answer.pData = pData;
        answer.nLength = nLength;
    });
}

TEST_F(Door, ACommandReachesThePlatformAndTheDoorReportsItsState)
{
    auto& calls = Keep<Calls>();
    ASSERT_EQ(ORVEX_SetPecDoorStatusCallback(h, Calls::Record, &calls), 0);
    SetDoorCmd_Request_t request{"1000004$7$0$0", CORE_DOOR_CMD_ALWAYS_OPEN, 5000000001, 5000000002};

    ASSERT_EQ(ORVEX_SetDoorCmd(h, &request, kPatience), 0);
    EXPECT_EQ(LastArgs("SetDoorCmd"), (Args{"1000004$7$0$0", 7, 5000000001, 5000000002}));
    EXPECT_THAT(calls.Wait().at(0), testing::ElementsAre(h, "1000004$7$0$0", 1, testing::_));
}

TEST_F(Door, AReportKeepsItsWholeTimeAndAnIdWithoutTerminator)
{
    auto& calls = Keep<Calls>();
    ASSERT_EQ(ORVEX_SetPecDoorStatusCallback(h, Calls::Record, &calls), 0);
    EXPECT_EQ(ORVEX_SetPecDoorStatusCallback(h, nullptr, nullptr), ORVEX_CORE_ERROR_INVALID_PARAM);

    const auto pReport = sim::MakeNotice<Orvex::DCtrlReportMsg>(Orvex::ORVEX_CMD_PEC_DOOR_REPORT);
    std::fill(std::begin(pReport->szCameraId), std::end(pReport->szCameraId), 'd');
    pReport->doorStatus = Orvex::DOOR_STATUS_DISCONNECT;
    pReport->time = 5000000003;
    platform->Notify(Orvex::ORVEX_FUNC_PEC, pReport);
    EXPECT_EQ(calls.Wait().at(0), (Args{h, std::string(64, 'd'), 2, 5000000003}));
}

TEST_F(Door, TheLinkedResourcesAreHandedOutOnceIntoABufferThatFits)
{
    uint32_t nLen = 0;
    ASSERT_EQ(ORVEX_QueryLinkResource(h, &nLen, kPatience), 0);
    std::vector<char> buffer(nLen, '?');
    const auto get = [&](char* pData, uint32_t nSize) {
        GetLinkResource_Responce_t response{pData, nSize};
        return ORVEX_GetLinkResource(h, &response);
    };

    EXPECT_EQ(get(nullptr, nLen), ORVEX_CORE_ERROR_INVALID_PARAM);
    EXPECT_EQ(get(buffer.data(), 0), ORVEX_CORE_ERROR_INVALID_PARAM);
    EXPECT_EQ(get(buffer.data(), nLen - 1), -1);
    ASSERT_EQ(get(buffer.data(), nLen), 0);
    EXPECT_THAT(std::string(buffer.data()), testing::EndsWith("</LinkResource>"));
    EXPECT_EQ(get(buffer.data(), nLen), -1);
}

TEST_F(Door, AnAnswerWithoutADocumentDoesNotReportTheEarlierOne)
{
    for (const sim::Reaction& empty : {Document("x", 0), Document("x", -1), Document(nullptr, 9)}) {
        uint32_t nLen = 0;
        ASSERT_EQ(ORVEX_QueryLinkResource(h, &nLen, kPatience), 0);
        platform->Script("GetLinkResource", empty);
        EXPECT_EQ(ORVEX_QueryLinkResource(h, &nLen, kPatience), -1);

        std::vector<char> buffer(nLen);
        GetLinkResource_Responce_t response{buffer.data(), nLen};
        EXPECT_EQ(ORVEX_GetLinkResource(h, &response), -1);
    }
}

} // namespace
