#include "media/MediaTest.h"

#include <Calyx/Intelligent.h>
#include <Calyx/Real.h>
#include <Calyx/SimOrganisation.h>

namespace {

using testing::ElementsAre;
using RealTest = MediaTest;

TEST_F(RealTest, TheCameraPlaysUntilItIsClosed)
{
    auto& viewer = Keep<Viewer>();
    const int nSeq = OpenLive(viewer);
    viewer.Wait(5);
    EXPECT_EQ(ORVEX_CloseRealStreamBySeq(h, nSeq, kPatience), 0);
    EXPECT_EQ(LastArgs("CloseVideo"), Args{nSeq});
    EXPECT_EQ(ORVEX_CloseRealStreamBySeq(h, nSeq, kPatience), ORVEX_CORE_ERROR_INVALID_SEQ);

    WriteFile(dir.Path("live.ts"), viewer.Bytes());
    EXPECT_EQ(FramesIn(dir.Path("live.ts")), static_cast<int>(viewer.Items().size()));
}

TEST_F(RealTest, TheApplicationGetsThePlatformsOwnBuffer)
{
    sim::MuteCameras(*platform);
    const auto onMedia = [](int32_t nHandle, int32_t nSeq, int32_t nKind, const char* szNode, int32_t nParam,
                            char* pData, int32_t nLen, void* pUser) -> int32_t {
        *static_cast<Args*>(pUser) = {nHandle, nSeq, nKind, szNode, nParam, reinterpret_cast<intptr_t>(pData),
                                      nLen};
        throw std::runtime_error("the application's own");
    };
    Args seen;
    int32_t nSeq = -1;
    ASSERT_EQ(ORVEX_GetRealStream(h, nSeq, &live, onMedia, &seen, kPatience), 0);

    sim::MediaFeed feed = Feed(nSeq);
    feed.nParam = 7;
    char block[16] = {};
    EXPECT_EQ(feed.Send(block, sizeof block), 0);
    EXPECT_EQ(seen, (Args{h, nSeq, 1, kCamera, 7, reinterpret_cast<intptr_t>(block), 16}));
}

TEST_F(RealTest, OnlyKnownTracksAreNamed)
{
    auto& viewer = Keep<Viewer>();
    for (const auto& [nTrack, szText] : {std::pair(0, ""), {1, ""}, {101, "101"}, {701, "701"}, {902, ""}}) {
        live.nTrackID = nTrack;
        OpenLive(viewer);
        EXPECT_EQ(LastArgs("OpenVideo"), (Args{kCamera, 2, 3, 1, szText, "h264", "CIF", 12, 512, 0}));
    }

    // A camera whose id fills its field, without a terminator.
    Orvex::tagLoadOrgGroupInfo tree = sim::BuiltInOrganisation();
    Orvex::tagAllOrgInfo& root = tree.vecOrgGroupInfo.at(0);
    const std::string longId =
        sim::AddCamera(sim::AddDevice(tree, root, std::string(58, 'x'), Orvex::DEV_TYPE_IPC, "Long"), root,
                       "Long")
            .sChnlID;
    ASSERT_EQ(longId.size(), sizeof live.szCameraId);
    sim::SetOrganisation(*platform, tree);

    int32_t nSeq = -1;
    auto& preview = Keep<Viewer>();
    std::copy(longId.begin(), longId.end(), live.szCameraId);
    ASSERT_EQ(ORVEX_GetRealStreamPreview(h, nSeq, &live, 4, Viewer::OnMedia, &preview, kPatience), 0);
    EXPECT_EQ(LastArgs("OpenVideoPreview"), (Args{longId, 2, 3, 1, 4}));
    preview.Wait();
}

TEST_F(RealTest, AFailedOpenIsTakenBackAndGetsNoMedia)
{
    sim::MuteCameras(*platform);
    auto& viewer = Keep<Viewer>();
    platform->Script("CloseVideo", sim::Refuse(), sim::Control::kAlways);

    const struct
    {
        int nAnswer;
        bool bHeld;
        int nResult;
    } cases[] = {
        {10, false, 10}, {-1, false, ORVEX_CORE_ERROR_SYNCFUN_ERROR}, {0, true, ORVEX_CORE_ERROR_TIMEOUT}};
    for (const auto& c : cases) {
        sim::Reaction reaction = c.bHeld ? sim::Hold() : sim::Reaction();
        reaction.edit = [&](Orvex::ORVEXCBMessage& answer) { answer.m_retVal = c.nAnswer; };
        platform->Script("OpenVideo", reaction);
        int32_t nSeq = -1;
        EXPECT_EQ(ORVEX_GetRealStream(h, nSeq, &live, Viewer::OnMedia, &viewer, c.bHeld ? kBrief : kPatience),
                  c.nResult);
        EXPECT_EQ(LastArgs("CloseVideo"), Args{nSeq});
        EXPECT_EQ(ORVEX_CloseRealStreamBySeq(h, nSeq, kPatience), ORVEX_CORE_ERROR_INVALID_SEQ);

        OpenLive(viewer); // takes over what the failed one has left
        platform->ReleaseHeld();
        platform->Flush();
        Feed(nSeq).Send("late");
    }
    EXPECT_THAT(viewer.Items(), testing::IsEmpty());
}

TEST_F(RealTest, WhatOvertakesTheRequestIsNotLost)
{
    sim::MuteCameras(*platform);
    platform->Script("GetStreamUrl", sim::AnswerEarly());
    Get_RealStreamUrl_Info_t url{};
    CopyText(url.szCameraId, kCamera);
    ASSERT_EQ(ORVEX_GetRealStreamUrl(h, &url, 0), 0);
    EXPECT_THAT(url.szUrl, testing::HasSubstr(kCamera));
    EXPECT_EQ(url.nToken, platform->Requests("GetStreamUrl")[0].sequence);
    EXPECT_EQ(url.nTrackId, ORVEX_CORE_TRACKIDTYPE_TS);

    auto& viewer = Keep<Viewer>();
    SendDuringRequest("OpenVideo", {"one", "two"});
    Feed(OpenConverted(viewer, ORVEX_CORE_FX_NONE)).Send("three");
    EXPECT_EQ(viewer.Bytes(), "onetwothree");
}

TEST_F(RealTest, AnotherRequestsAnswerDuringTheSendIsNotTaken)
{
    sim::Reaction reaction = sim::Hold();
    reaction.edit = [this](Orvex::ORVEXCBMessage& own) {
        Orvex::ORVEXCBMessage other;
        other.m_sequence = own.m_sequence + 1;
        platform->Deliver(Orvex::ORVEX_FUNC_REAL, other);
    };
    platform->Script("LockVideo", reaction);
    EXPECT_EQ(ORVEX_LockVideo(h, kCamera, ORVEX_CORE_VIDEO_CMD_LOCK, kBrief), ORVEX_CORE_ERROR_TIMEOUT);
    EXPECT_EQ(ORVEX_LockVideo(h, kCamera, ORVEX_CORE_VIDEO_CMD_UNLOCK_ONE, kPatience), 0);
    EXPECT_EQ(LastArgs("LockVideo"), (Args{kCamera, 2}));
}

TEST_F(RealTest, AFailedCloseLeavesTheStreamOpen)
{
    sim::MuteCameras(*platform);
    auto& viewer = Keep<Viewer>();
    platform->Script("OpenVideo", sim::AnswerTwice()); // must not count as the answer to the close
    const int nSeq = OpenLive(viewer);
    platform->Flush();

    platform->Script("CloseVideo", sim::StaySilent());
    platform->Script("CloseVideo", sim::Fail(68));
    EXPECT_EQ(ORVEX_CloseRealStreamBySeq(h, nSeq, kBrief), ORVEX_CORE_ERROR_TIMEOUT);
    EXPECT_EQ(ORVEX_CloseRealStreamBySeq(h, nSeq, kPatience), 68);
    const sim::MediaFeed feed = Feed(nSeq);
    feed.Send("open");
    EXPECT_EQ(ORVEX_CloseRealStreamBySeq(h, nSeq, kPatience), 0);
    feed.Send("closed");
    EXPECT_THAT(viewer.Items(), ElementsAre("open"));
}

TEST_F(RealTest, ARefusedCloseEndsTheCallbacksAllTheSame)
{
    sim::MuteCameras(*platform);
    auto& viewer = Keep<Viewer>();
    const int nSeq = OpenLive(viewer);
    platform->Script("CloseVideo", sim::Refuse());
    EXPECT_EQ(ORVEX_CloseRealStreamBySeq(h, nSeq, kPatience), ORVEX_CORE_ERROR_SYNCFUN_ERROR);
    EXPECT_EQ(ORVEX_CloseRealStreamBySeq(h, nSeq, kPatience), ORVEX_CORE_ERROR_SYNCFUN_ERROR);
    EXPECT_EQ(Count("CloseVideo"), 1U);

    const sim::MediaFeed feed = Feed(nSeq);
    feed.Send("closed");
    ASSERT_EQ(ORVEX_Destroy(h), 0);
    feed.Send("destroyed");
    EXPECT_THAT(viewer.Items(), testing::IsEmpty());
}

// Without a login the platform cannot be told of a close; the close ends the stream here all the same.
TEST_F(RealTest, ACloseAfterALogoutEndsTheStreamHere)
{
    sim::MuteCameras(*platform);
    auto& watched = Keep<Viewer>();
    auto& played = Keep<Viewer>();
    const struct
    {
        int nSeq;
        int32_t (*close)(int32_t, int32_t, int32_t);
    } streams[] = {{OpenLive(watched), ORVEX_CloseRealStreamBySeq},
                   {Play(played), ORVEX_CloseRecordStreamBySeq}};
    ASSERT_EQ(ORVEX_Logout(h, kPatience), 0);

    for (const auto& stream : streams) {
        const sim::MediaFeed feed = Feed(stream.nSeq);
        EXPECT_EQ(stream.close(h, stream.nSeq, kPatience), SERVER_RET_CMS_ERR_NO_CONNECTION);
        feed.Send("closed");
        EXPECT_EQ(stream.close(h, stream.nSeq, kPatience), ORVEX_CORE_ERROR_INVALID_SEQ);
    }
    EXPECT_THAT(watched.Items(), testing::IsEmpty());
    EXPECT_THAT(played.Items(), testing::IsEmpty());
}

TEST_F(RealTest, AConvertedStreamIsWholeAfterItsClose)
{
    const std::vector<std::string> blocks = RecordThenMute(2);
    for (const auto scType : {ORVEX_CORE_FX_FLV_STREAM, ORVEX_CORE_FX_MP4_NOSEEK}) {
        auto& viewer = Keep<Viewer>();
        const int nSeq = OpenConverted(viewer, scType);
        for (const std::string& block : blocks)
            Feed(nSeq).Send(block);
        ASSERT_EQ(ORVEX_CloseRealStreamBySeq(h, nSeq, kPatience), 0);
        WriteFile(dir.Path("converted"), viewer.Bytes());
        EXPECT_EQ(FramesIn(dir.Path("converted")), 2 * kFramesPerSecond) << scType;
    }
}

TEST_F(RealTest, RawFramesComeOneByOne)
{
    auto& viewer = Keep<Viewer>();
    live.nMediaType = ORVEX_CORE_MEDIATYPE_VIDEO;
    OpenConverted(viewer, ORVEX_CORE_FX_RAW);
    EXPECT_THAT(viewer.Wait(3), testing::Each(testing::StartsWith(std::string("\0\0\0\1", 4))));
}

TEST_F(RealTest, ConvertedMediaTellsWhatThePlatformSaidOfItsLatestBlock)
{
    const std::vector<std::string> blocks = RecordThenMute(1);
    const auto onMedia = [](int32_t nHandle, int32_t nSeq, int32_t nKind, const char* szNode, int32_t nParam,
                            char*, int32_t nLen, void* pUser) -> int32_t {
        Inbox<Args>::Of(pUser).Push({nHandle, nSeq, nKind, szNode, nParam, nLen > 0});
        return 0;
    };
    for (const auto scType : {ORVEX_CORE_FX_NONE, ORVEX_CORE_FX_RAW}) {
        auto& seen = Keep<Inbox<Args>>();
        int32_t nSeq = -1;
        ASSERT_EQ(ORVEX_GetRealStreamEx(h, nSeq, &live, scType, onMedia, &seen, kPatience), 0);
        sim::MediaFeed feed = Feed(nSeq);
        const Args first{h, nSeq, feed.kind, kCamera, 0, true};
        const Args second{h, nSeq, Orvex::ORVEX_MEDIA_CALL, "relay-2", -7, true};

        // The converter hands out what it has made while it is fed, so each part tells the block that is in.
        const size_t nHalf = blocks.size() / 2;
        for (size_t i = 0; i < nHalf; ++i)
            feed.Send(blocks[i]);
        const size_t nFirst = seen.Items().size();
        feed.kind = Orvex::ORVEX_MEDIA_CALL;
        feed.strNodeId = "relay-2";
        feed.nParam = -7;
        for (size_t i = nHalf; i < blocks.size(); ++i)
            feed.Send(blocks[i]);
        const std::vector<Args> parts = seen.Items();

        ASSERT_GT(nFirst, 0U) << scType;
        ASSERT_GT(parts.size(), nFirst) << scType;
        for (size_t i = 0; i < parts.size(); ++i)
            EXPECT_EQ(parts[i], i < nFirst ? first : second) << scType << " part " << i;
        EXPECT_EQ(ORVEX_CloseRealStreamBySeq(h, nSeq, kPatience), 0);
    }
}

TEST_F(RealTest, AConverterThatCannotBeOpenedFailsTheOpen)
{
    int32_t nSeq = -5;
    const std::string strKept = dir.Path("kept.mp4");
    EXPECT_EQ(ORVEX_SaveRealStream(h, nSeq, &live, ORVEX_CORE_FX_MP4_FILE, dir.Path("no/such.mp4").c_str(),
                                   kPatience),
              ORVEX_CORE_ERROR_FLUVIA_FAIL);
    EXPECT_EQ(LastArgs("CloseVideo"), Args{platform->Requests("OpenVideo")[0].sequence});
    EXPECT_EQ(ORVEX_GetRealStreamEx(h, nSeq, &live, static_cast<orvex_stream_convertor_type_e>(99),
                                    Viewer::OnMedia, &Keep<Viewer>(), kPatience),
              ORVEX_CORE_ERROR_FLUVIA_FAIL);

    WriteFile(strKept, "an earlier recording");
    platform->Script("OpenVideo", sim::Refuse());
    EXPECT_EQ(ORVEX_SaveRealStream(h, nSeq, &live, ORVEX_CORE_FX_MP4_FILE, strKept.c_str(), kPatience),
              ORVEX_CORE_ERROR_SYNCFUN_ERROR);
    EXPECT_EQ(ReadFile(strKept), "an earlier recording");
    EXPECT_EQ(Count("CloseVideo"), 2U);
    EXPECT_EQ(nSeq, -5);
}

TEST_F(RealTest, TheExternalAddressIsAlwaysAskedForInH264)
{
    Get_ExternalRealStreamUrl_Info_t info{"1000001$1$0$0",
                                          ORVEX_CORE_STREAMTYPE_SUB,
                                          ORVEX_CORE_MEDIATYPE_ALL,
                                          ORVEX_CORE_TRANSTYPE_UDP,
                                          ORVEX_CORE_TRACKIDTYPE_PS,
                                          true,
                                          ORVEX_CORE_VIDEOCODEC_JPEG,
                                          ORVEX_CORE_RESOLUTION_D1,
                                          20,
                                          800,
                                          {}};
    platform->Script("GetExternalStreamUrl", sim::Hold());
    EXPECT_EQ(ORVEX_GetExternalRealStreamUrl(h, &info, kBrief), ORVEX_CORE_ERROR_TIMEOUT);
    platform->ReleaseHeld();
    platform->Flush();
    EXPECT_STREQ(info.szUrl, "");

    EXPECT_EQ(ORVEX_GetExternalRealStreamUrl(h, &info, kPatience), 0);
    EXPECT_EQ(LastArgs("GetExternalStreamUrl"), (Args{kCamera, 2, 3, 0, 501, true, 1, 4, 20, 800}));
    EXPECT_THAT(info.szUrl, testing::StartsWith("rtsp://"));
    EXPECT_EQ(Count("CloseVideo"), 0U);
}

TEST_F(RealTest, TheRuleIsFetchedAndThenCopied)
{
    platform->Script("OpenVideo",
                     sim::AnswerWith<Orvex::OpenVideoMsg>([](auto& answer) { answer.sessionId = 77; }));
    const int nSeq = OpenLive(Keep<Viewer>());
    char szRule[16] = {};
    EXPECT_EQ(ORVEX_GetIvsRule(h, kCamera, nSeq, szRule, sizeof szRule, 0), ORVEX_CORE_ERROR_SYNCFUN_ERROR);

    int32_t nSize = 0;
    for (const char* szAnswer : {"tripwire", ""}) { // no rule leaves the kept one
        platform->Script("GetIvsRule", sim::AnswerWith<Orvex::GetIvsRuleMsg>(
                                           [&](auto& answer) { answer.strRule = szAnswer; }));
        EXPECT_EQ(ORVEX_GetIvsRuleSzLen(h, kCamera, nSeq, &nSize, kPatience), 0);
        EXPECT_EQ(nSize, 9);
    }
    EXPECT_EQ(LastArgs("GetIvsRule"), (Args{kCamera, 77}));
    EXPECT_EQ(ORVEX_GetIvsRule(h, kCamera, nSeq, szRule, 5, 0), 0);
    EXPECT_STREQ(szRule, "trip");
    EXPECT_EQ(ORVEX_GetIvsRule(h, kCamera, nSeq, szRule, -1, 0), ORVEX_CORE_ERROR_INVALID_PARAM);
}

TEST_F(RealTest, ARuleQueryOutlivesTheCloseOfItsStream)
{
    const int nSeq = OpenLive(Keep<Viewer>());
    int32_t nSize = 0;
    platform->Script("GetIvsRule", sim::Hold());
    auto query = InBackground([&] { return ORVEX_GetIvsRuleSzLen(h, kCamera, nSeq, &nSize, kPatience); });
    platform->WaitForRequests("GetIvsRule");
    EXPECT_EQ(ORVEX_CloseRealStreamBySeq(h, nSeq, kPatience), 0);
    platform->ReleaseHeld();
    EXPECT_EQ(query.get(), 0);
    EXPECT_GT(nSize, 1);
    EXPECT_EQ(ORVEX_GetIvsRuleSzLen(h, kCamera, nSeq, &nSize, kPatience), ORVEX_CORE_ERROR_SYNCFUN_ERROR);
}

TEST_F(RealTest, ALostStreamIsReportedAndCanBeClosedThere)
{
    const int nSeq = OpenLive(Keep<Viewer>());
    auto& calls = Keep<Calls>();
    const auto onLost = [](int32_t nHandle, int nStream, int nMode, void* pUser) {
        Calls::Of(pUser).Push({nStream, nMode, ORVEX_CloseRealStreamBySeq(nHandle, nStream, kPatience)});
        return 0;
    };
    EXPECT_EQ(ORVEX_SetVideoRTSPDisConnectCallback(h, nullptr, &calls), ORVEX_CORE_ERROR_INVALID_PARAM);
    ASSERT_EQ(ORVEX_SetVideoRTSPDisConnectCallback(h, onLost, &calls), 0);

    const auto pNotice =
        sim::MakeNotice<Orvex::VideoRtspDisconnectMsg>(Orvex::ORVEX_CMD_VIDEO_RTSP_DISCONNECT);
    pNotice->nSessionId = nSeq;
    pNotice->nMediaType = 1;
    platform->Notify(Orvex::ORVEX_FUNC_REAL, pNotice);
    EXPECT_THAT(calls.Wait(), ElementsAre(Args{nSeq, 1, 0}));
}

} // namespace
