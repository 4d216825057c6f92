/*
 * Checks what is sent to decoders and what the instance remembers afterwards. Stored tasks are
 * pushed as text split up by decoder, while clears, splits, windows and sources are sent from the
 * instance's own copy of its screens. Most tests script the reaction to MapToTvWall, make a call
 * and then inspect the last control or read the copy back through Stored. A refused request, which
 * was never sent, and a failed answer are told apart, because they leave the copy in different
 * states. The last test drives the store directly.
 */
#include "tvwall/WallTest.h"

#include "MessageStore/TvWallStore.h"
#include "TVWallScheme/TVWallMonitorScheme.h"
#include "support/TempDir.h"

#include <Calyx/SimOrganisation.h>

#include <thread>

using namespace std::string_literals;

namespace {

class WallTasks : public WallTest
{
protected:
    // Scripts the stored text and maps it in one step; the result covers both fetching the text
    // and sending the controls.
    int Push(const std::string& text, uint32_t nKind = Orvex::TVWALL_SCHEME_TEXT)
    {
        ScriptTask(text, nKind);
        return ORVEX_MapTaskToTvWall(h, kWall, 1, kPatience);
    }

    // Wraps the screens in the smallest scheme with a single task, named n.
    static std::string SchemeOf(const std::string& screens)
    {
        return "<TVWallScheme><Tasks><Task name='n'>" + screens + "</Task></Tasks></TVWallScheme>";
    }

    /// The controls' decoders, in the order in which they were addressed.
    Args Addressed()
    {
        Args decoders;
        for (const sim::Request& request : platform->Requests("MapToTvWall"))
            decoders.push_back(request.args.at(1));
        return decoders;
    }

    /// Binding searches the walls of the list.
    void FetchList(uint32_t nWallId)
    {
        // The answer points at this local, which is enough because the call below waits for the
        // answer before the function ends.
        const Orvex::tagTvWallListInfo wall{nWallId};
        platform->Script("GetTvWallList", sim::AnswerWith<Orvex::GetTvWallListMsg>(
                                              [&](auto& answer) { answer.pList = &wall; }));
        uint32_t nCount = 0;
        ASSERT_EQ(ORVEX_GetTvWallListCount(h, &nCount, kPatience), 0);
    }
};

TEST_F(WallTasks, AStoredTaskReachesTheDecoderWithoutTheCharactersThatXmlForbids)
{
    ASSERT_EQ(
        Push(SchemeOf("<Screen decodeId='A' name='a&#1;b&#x1F;c&#9;d'>x&#2;y<![CDATA[\x01z]]></Screen>")), 0);
    std::string task = TaskOf(platform->Requests("MapToTvWall").at(0).args);
    // The control's text ends in a NUL, which xmllint would reject as content, so trailing NULs
    // are cut before the file is written.
    task.erase(task.find_last_not_of('\0') + 1);
    const TempDir dir;
    WriteFile(dir.Path("task.xml"), task);
    // An outside parser does the reading because it rejects forbidden characters. Characters 1 and
    // 1F are gone while the tab is kept; it must be written as a character reference, since a
    // literal tab in an attribute is read back as a space. The final newline is the tool's.
    EXPECT_EQ(RunTool("xmllint --xpath 'string(//Screen/@name)' " + dir.Path("task.xml")), "abc\td\n");
    EXPECT_EQ(RunTool("xmllint --xpath 'string(//Screen)' " + dir.Path("task.xml")), "xyz\n");
}

TEST_F(WallTasks, AStoredTaskGoesToEachDecoderWithOnlyItsScreens)
{
    ASSERT_EQ(Push("<?xml version='1.0'?><TVWallScheme><Tasks>"
                   "<Task name='n'><Screen decodeId='B'/><Screen/><Screen decodeId='A' x='1'/><Other/></Task>"
                   "<Task><Screen decodeId='B'/></Task></Tasks><Projects/></TVWallScheme>"),
              0);
    // B comes first in the text but A is addressed first. The screen without a decodeId goes to
    // neither of them.
    EXPECT_EQ(Addressed(), (Args{"A", "B"}));
    // Compares the exact bytes: the task name n becomes matrix, a task left without screens stays
    // as an empty element, and the text ends in a NUL. The s suffix is needed to keep that NUL in
    // the expected string.
    EXPECT_EQ(TaskOf(platform->Requests("MapToTvWall")[0].args),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
              "<TVWallScheme>\n"
              "\t<Tasks>\n"
              "\t\t<Task name=\"matrix\">\n"
              "\t\t\t<Screen decodeId=\"A\" x=\"1\" />\n"
              "\t\t\t<Other />\n"
              "\t\t</Task>\n"
              "\t\t<Task />\n"
              "\t</Tasks>\n"
              "\t<Projects />\n"
              "</TVWallScheme>\0"s);
    EXPECT_EQ(Find(LastTask(), "//@decodeId"), "B B");
}

TEST_F(WallTasks, APushEndsAtItsFirstFailure)
{
    std::string nested;
    for (int i = 0; i < 100; ++i)
        nested = "<a>" + nested + "</a>";
    // An empty text counts as success and, as the final check on Addressed shows, sends no
    // control.
    EXPECT_EQ(Push(""), 0);
    EXPECT_EQ(Push(SchemeOf("<Screen decodeId='A'/>"), 2), ORVEX_CORE_ERROR_FOUND_FAIL);
    // Three ways to fail before sending: broken XML, no screen that names a decoder, and elements
    // nested 100 deep. The last holds a screen for A, yet A is sent nothing.
    for (const std::string& text :
         {"<cut"s, SchemeOf("<Screen/>"), SchemeOf("<Screen decodeId='A'/>" + nested)})
        EXPECT_EQ(Push(text), ORVEX_RET_SERIALIZE_XML_FAILED);

    platform->Script("MapToTvWall", sim::Fail(kRefusal));
    EXPECT_EQ(Push(SchemeOf("<Screen decodeId='B'/><Screen decodeId='A'/>")), kRefusal);
    // A's failed answer ends the push, so B is never addressed.
    EXPECT_EQ(Addressed(), Args{"A"});
}

TEST_F(WallTasks, ATextOf64KiBAndMoreIsSentWhole)
{
    ASSERT_EQ(Push(SchemeOf("<Screen decodeId='A' pad='" + std::string(70000, 'x') + "'/>")), 0);
    // The closing tag followed by the NUL shows that the end of the text was not cut off.
    EXPECT_THAT(LastTask(), testing::EndsWith("</TVWallScheme>\0"s));

    Pip_TvWall_Screen_Info_t pip = ValidPip();
    // Repeated picture-in-picture calls add up in the copy of kNormal. Clearing kSpare then sends
    // all the screens of decoder A, so the task built from the copy also passes 64 KiB.
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(ORVEX_SetPipTvWallScreen(h, &pip, kNormal, kPatience), 0);
    ASSERT_EQ(ORVEX_ClearSingleScreen(h, kWall, kSpare, kPatience), 0);
    EXPECT_GT(LastTask().size(), 65536U);
    EXPECT_THAT(LastTask(), testing::EndsWith("</TVWallScheme>\0"s));
}

TEST_F(WallTasks, ClearingSendsOneEmptyWindowAndThenForgetsIt)
{
    ASSERT_EQ(Split(kCombined, 4), 0);
    ASSERT_EQ(Show(kCombined, 0), 0);
    ASSERT_EQ(Split(kDirect, 4), 0);

    ASSERT_EQ(ORVEX_ClearTvWallScreenByDecodeId(h, kWall, "A", kPatience), 0);
    EXPECT_EQ(Find(LastTask(), "//Screen/@screenMode"), "2 1 1");
    // Three values for three screens: one window of width 100 each and no channel, although
    // kCombined had four panes and a source before.
    EXPECT_EQ(Find(LastTask(), "//SubTv/@width | //Channel/@id"), "100 100 100");
    // The empty window exists for the control alone; once the clear has succeeded the copy has no
    // window left.
    EXPECT_EQ(Stored(kCombined, "SubTv/@id"), "");
    EXPECT_EQ(Show(kDirect, 3), 0) << "the other decoder keeps its panes";

    // Decoder A gets a normal answer and decoder B the failure, so the clear of the wall breaks
    // off halfway.
    platform->Script("MapToTvWall", sim::Reaction{});
    platform->Script("MapToTvWall", sim::Fail(kRefusal));
    EXPECT_EQ(ORVEX_ClearTvWallScreen(h, kWall, kPatience), kRefusal);
    EXPECT_EQ(Find(LastTask(), "//Screen/@screenId | //SubTv/@width | //Channel/@id"), "22 0 21 0");
    // After the failed clear the empty window of width 0 is still in the copy, even for A, whose
    // own answer was good. The successful repeat below removes it.
    EXPECT_EQ(Stored(kNormal, "SubTv/@width"), "0");
    EXPECT_EQ(ORVEX_ClearTvWallScreen(h, kWall, kPatience), 0);
    EXPECT_EQ(Stored(kNormal, "SubTv/@width"), "");
}

TEST_F(WallTasks, WhatIsNotSentLeavesTheCopyAsItWas)
{
    ASSERT_EQ(Split(kNormal, 4), 0);
    ASSERT_EQ(Show(kNormal, 0), 0);
    ASSERT_EQ(Split(kCombined, 4), 0);
    const std::pair<const char*, std::function<int()>> calls[] = {
        {"decoder", [&] { return ORVEX_ClearTvWallScreenByDecodeId(h, kWall, "A", kPatience); }},
        {"wall", [&] { return ORVEX_ClearTvWallScreen(h, kWall, kPatience); }},
        {"screen", [&] { return ORVEX_ClearSingleScreen(h, kWall, kNormal, kPatience); }},
        {"source", [&] { return Show(kNormal, 0, kCamera, ORVEX_CORE_STREAMTYPE_THIRD); }},
        {"window", [&] { return Open(kCombined); }},
    };
    for (const auto& [szWhat, call] : calls) {
        // Serves for one request, which call() uses up, so the controls that Stored sends get
        // normal answers again.
        platform->Script("MapToTvWall", sim::Refuse());
        EXPECT_NE(call(), 0) << szWhat;
        EXPECT_EQ(Stored(kNormal, "SubTv/@id"), "0 1 2 3") << szWhat;
        // The source was set with the sub stream, 2. The refused attempt with the third stream
        // would show as 3 if it had been kept.
        EXPECT_EQ(Stored(kNormal, "SubTv/Channel/@subStream"), "2") << szWhat;
        EXPECT_EQ(Stored(kCombined, "SubTv/@id"), "0 1 2 3") << szWhat;
    }

    const size_t nSent = Count("MapToTvWall");
    // An empty id matches no decoder, not even the screen that is bound to none, and nothing is
    // sent.
    EXPECT_EQ(ORVEX_ClearTvWallScreenByDecodeId(h, kWall, "", kPatience), ORVEX_CORE_ERROR_FOUND_FAIL);
    EXPECT_EQ(Count("MapToTvWall"), nSent);
}

// The operations that address several decoders in turn, and the clear of the second of them alone: decoder
// B's request is refused after decoder A's was answered.
TEST_F(WallTasks, ADecoderThatWasSentNothingKeepsItsCopy)
{
    const struct
    {
        const char* szWhat;
        std::function<int()> call;
        bool bAddressesA; // before B
        // The wall clear leaves A its one empty window, 0, because A was answered before B was
        // refused. A push does not touch the copy, and clearing B does not concern A, so both
        // leave all four panes.
        const char* szWindowsOfA;
    } calls[] = {
        {"wall", [&] { return ORVEX_ClearTvWallScreen(h, kWall, kPatience); }, true, "0"},
        {"push", [&] { return Push(SchemeOf("<Screen decodeId='B'/><Screen decodeId='A'/>")); }, true,
         "0 1 2 3"},
        {"decoder", [&] { return ORVEX_ClearTvWallScreenByDecodeId(h, kWall, "B", kPatience); }, false,
         "0 1 2 3"},
    };
    for (const auto& [szWhat, call, bAddressesA, szWindowsOfA] : calls) {
        // Split again in each round, because the round before may have left A with a single
        // window.
        ASSERT_EQ(Split(kNormal, 4), 0);
        ASSERT_EQ(Split(kDirect, 4), 0);
        // Without this condition the row that addresses B alone would use the normal reaction for
        // B, and the refusal would hit a later request.
        if (bAddressesA)
            platform->Script("MapToTvWall", sim::Reaction{});
        platform->Script("MapToTvWall", sim::Refuse());
        EXPECT_EQ(call(), ORVEX_CORE_ERROR_SYNCFUN_ERROR) << szWhat;
        EXPECT_EQ(Stored(kDirect, "SubTv/@id"), "0 1 2 3") << szWhat;
        EXPECT_EQ(Stored(kNormal, "SubTv/@id"), szWindowsOfA) << szWhat;
    }
}

// Every call that waits for more than one answer: its first answer comes late, and its second never. The call
// must end by its own time-out, not by that time-out after the first answer.
TEST_F(WallTasks, ACallThatWaitsForSeveralAnswersEndsByItsOwnTimeOut)
{
    using namespace std::chrono;
    constexpr int kTimeout = 1200;
    constexpr milliseconds kFirstAnswerAfter{800};
    const struct
    {
        const char* szWhat;
        const char* szFirst;  // the operation whose answer comes late
        const char* szSecond; // and the one whose answer never comes
        // Runs before the clock starts, so that the requests it makes do not count towards the
        // measured time.
        std::function<void()> prepare;
        std::function<int()> call;
    } calls[] = {
        {"wall clear", "MapToTvWall", "MapToTvWall",
         [&] {
             ASSERT_EQ(Split(kNormal, 4), 0);
             ASSERT_EQ(Split(kDirect, 4), 0);
         },
         [&] { return ORVEX_ClearTvWallScreen(h, kWall, kTimeout); }},
        {"stored task", "MapToTvWall", "MapToTvWall",
         [&] { ScriptTask(SchemeOf("<Screen decodeId='A'/><Screen decodeId='B'/>")); },
         [&] { return ORVEX_MapTaskToTvWall(h, kWall, 1, kTimeout); }},
        {"alarm scheme", "GetSchemeFile", "SaveSchemeFile",
         [&] {
             ASSERT_EQ(ORVEX_SaveSchemeFile(h, 7, "name", ORVEX_CORE_ALARM_SCHEME_OPEN, 2, "desc", "x", 1,
                                            false, kPatience),
                       0);
         },
         [&] {
             const AlarmSchemeInfo_t summary{ORVEX_CORE_ALARM_SCHEME_CLOSED, 7, "new", 1, "changed"};
             return ORVEX_SaveAlarmScheme(h, &summary, kTimeout);
         }},
    };
    for (const auto& [szWhat, szFirst, szSecond, prepare, call] : calls) {
        prepare();
        // Earlier rounds and prepare may have sent the same operation already, so the wait below
        // needs a count relative to this one.
        const size_t nBefore = Count(szFirst);
        platform->Script(szFirst, sim::Hold());
        // Where both names are MapToTvWall the two scripts queue up: the first request is held and
        // the second gets no answer.
        platform->Script(szSecond, sim::StaySilent());
        const auto start = steady_clock::now();
        auto result = InBackground(call);
        platform->WaitForRequests(szFirst, nBefore + 1);
        std::this_thread::sleep_until(start + kFirstAnswerAfter);
        platform->ReleaseHeld();
        // The held answer is released 800 ms after the start, leaving 400 ms of the 1,200. The
        // limit of 1,700 ms below lies between the right end at 1,200 and a restarted time-out at
        // 800 + 1,200 = 2,000.
        EXPECT_EQ(result.get(), ORVEX_CORE_ERROR_TIMEOUT) << szWhat;
        // The whole time-out again after the first answer would end it at 2,000 ms.
        EXPECT_LT(duration_cast<milliseconds>(steady_clock::now() - start).count(), kTimeout + 500) << szWhat;
        // Drops reactions that the call did not use, which would otherwise hit the next round.
        platform->ClearScripts();
    }
}

TEST_F(WallTasks, ADecoderIdLongerThanTheControlsFieldKeepsItsScreens)
{
    const std::string decoder(40, 'D');
    ASSERT_EQ(FetchLayout(6, "<tvwall id='6'><screen id='1' type='2' code='" + decoder +
                                 "' deviceType='1' seq='1'/><screen id='2' type='4' code='" + decoder +
                                 "' deviceType='1'/></tvwall>"),
              0);
    const std::pair<const char*, std::function<int()>> calls[] = {
        {"decoder", [&] { return ORVEX_ClearTvWallScreenByDecodeId(h, 6, decoder.c_str(), kPatience); }},
        {"wall", [&] { return ORVEX_ClearTvWallScreen(h, 6, kPatience); }},
        {"screen", [&] { return ORVEX_ClearSingleScreen(h, 6, 1, kPatience); }},
    };
    // All three calls must match screens by the full id of 40 characters. Each sends both screens,
    // the combined one first, and the task text carries the id uncut.
    for (const auto& [szWhat, call] : calls) {
        EXPECT_EQ(call(), 0) << szWhat;
        EXPECT_EQ(Find(LastTask(), "//Screen/@screenId"), "2 1") << szWhat;
        EXPECT_EQ(Find(LastTask(), "//Screen/@decodeId"), decoder + " " + decoder) << szWhat;
    }
}

TEST_F(WallTasks, ClearingAScreenAddressesItsOwnWallsDecoder)
{
    // Uses screen id 11 on a second wall too, bound to B instead of A, so the id alone does not
    // identify a screen.
    ASSERT_EQ(FetchLayout(5, "<tvwall id='5'><screen id='11' type='1' code='B' deviceType='1'/></tvwall>"),
              0);
    const auto clear = [&](uint32_t nWallId, uint32_t nScreenId) {
        EXPECT_EQ(ORVEX_ClearSingleScreen(h, nWallId, nScreenId, kPatience), 0);
        const Args control = LastArgs("MapToTvWall");
        return Args{control.at(1), control.at(2), control.at(4)}; // decoder, tvIndex, tvType
    };
    // A normal screen is addressed by its output, here 3, with tvType 0. A combined one is
    // addressed by its screen id, 11, with tvType 1. The unbound screen still gives a control,
    // with an empty decoder and zeros.
    EXPECT_EQ(clear(kWall, kNormal), (Args{"A", 3, 0}));
    EXPECT_EQ(clear(5, kNormal), (Args{"B", kNormal, 1}));
    EXPECT_EQ(clear(kWall, kUnbound), (Args{"", 0, 0}));
}

TEST_F(WallTasks, ASourceIsSentInItsWindowAlone)
{
    // The braced list runs from left to right: windows 0 to 3 are opened, then window 1 is closed.
    EXPECT_EQ((Args{Open(), Open(), Open(), Open(), Close(kCombined, 1)}), (Args{0, 1, 2, 3, 0}));
    ASSERT_EQ(Show(kCombined, 0), 0);
    ASSERT_EQ(Show(kCombined, 2, kOtherCamera), 0);
    const std::string task = LastTask();
    EXPECT_EQ(Find(task, "//Task/@*[position()<5]"), "0 signal 1 4");
    EXPECT_EQ(Find(task, "//Screen/@*[position()<10]"), "0 A 12 3 2 12 2 true combined");
    // Nine values, three for each window left. The one that gets the new source keeps its width of
    // 30; the others are sent with width 0, although the first already shows a camera.
    EXPECT_EQ(Find(task, "//SubTv/@id | //SubTv/@width | //SubTv/@zorder"), "0 0 0 2 30 2 2 0 0");
    EXPECT_EQ(Find(task, "//SubTv[2]/Channel/@*[position()<11]"), "R$1$0$1 2 15 -1 R 1 1 0 7 55");
    EXPECT_EQ(Find(task, "//Channel/@timeOffset | //Channel/@uniqueChannel"), "-1 -1");
    // Decoder A is passive, so the task gives it no device to fetch from.
    EXPECT_EQ(Find(task, "//ChnlExtern//@id"), "");
}

TEST_F(WallTasks, SourcesStayUntilTheyAreClosedOrRefused)
{
    ASSERT_EQ(Split(kNormal, 4), 0);
    EXPECT_THAT((std::array{Show(kNormal, 0), Show(kNormal, 0, kOtherCamera), Show(kNormal, 1),
                            Show(kNormal, 2), Show(kNormal, 0, kCamera, ORVEX_CORE_STREAMTYPE_THIRD)}),
                testing::Each(0));
    // Pane 0 holds two channels: the third call for it shows kCamera again and changes that entry
    // from 2 to 3, while kOtherCamera stays beside it. Panes 1 and 2 add the last two values.
    EXPECT_EQ(Stored(kNormal, "SubTv/Channel/@subStream"), "3 2 2 2");
    EXPECT_EQ(Stored(kNormal, "SubTv[1]/Channel/@trackID"), "701 55");

    platform->Script("MapToTvWall", sim::Fail(kRefusal));
    platform->Script("MapToTvWall", sim::Refuse());
    // A failed answer removes the camera that was to be shown, so pane 0 keeps kOtherCamera alone.
    // The refused request for pane 3 leaves that pane without a source.
    EXPECT_EQ(Show(kNormal, 0), kRefusal);
    EXPECT_EQ(Show(kNormal, 3), ORVEX_CORE_ERROR_SYNCFUN_ERROR);
    ASSERT_EQ(CloseSource(kNormal, 1), 0);
    // XPath counts from 1, so SubTv[1] is pane 0.
    EXPECT_EQ(Stored(kNormal, "SubTv[1]/Channel/@id"), kOtherCamera);
    EXPECT_EQ(Stored(kNormal, "SubTv[Channel]/@id"), "0 2");
    // This window id stands for all windows of the screen.
    ASSERT_EQ(CloseSource(kNormal, 0xFFFFFFFF), 0);
    EXPECT_EQ(Stored(kNormal, "SubTv[Channel]/@id"), "");
}

TEST_F(WallTasks, ASourceShownWhileTheTreeIsReloadedIsDescribedByOneTree)
{
    // The camera's track and its device's manufacturer are looked up one after the other.
    const auto treeOf = [](const char* szManufacturer, int nTrack) {
        Orvex::tagLoadOrgGroupInfo tree = Organisation();
        Orvex::tagAllDeviceInfo& recorder = tree.mapDevIdToDevInfo.at("R");
        recorder.struDeviceInfo.szManfac = szManufacturer;
        // Index 1 is the second camera, kOtherCamera, which is the one shown in the loop below.
        recorder.struAllChannelInfo.vec_EncChannelInfo.at(1).iTrackID = nTrack;
        return tree;
    };
    const Orvex::tagLoadOrgGroupInfo trees[] = {treeOf("7", 55), treeOf("8", 88)};
    ASSERT_EQ(Split(kNormal, 1), 0);
    const auto reloads = InBackground([&] {
        for (int32_t i = 0, nLen = 0; i < 200; ++i) {
            sim::SetOrganisation(*platform, trees[i % 2]);
            ASSERT_EQ(ORVEX_LoadDGroupInfo(h, nLen, kPatience), 0);
        }
    });
    // Polls without waiting, so that sources are shown for as long as the background thread swaps
    // the trees.
    while (reloads.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        ASSERT_EQ(Show(kNormal, 0, kOtherCamera), 0);
        const std::string described = Find(LastTask(), "//Channel/@manufacturerType | //Channel/@trackID");
        // Either pair is fine, depending on which tree was loaded at that moment. A mix such as "7
        // 88" would mean that a reload came between the two lookups.
        ASSERT_TRUE(described == "7 55" || described == "8 88") << described;
    }
}

TEST_F(WallTasks, ADecoderThatFetchesDirectlyIsGivenTheDevicesLogin)
{
    ASSERT_EQ(Split(kDirect, 1), 0);
    ASSERT_EQ(Show(kDirect, 0, kOtherCamera), 0);
    // The blank at the end is significant: the last attribute is empty and Find still puts a space
    // before it.
    const std::string external = "R$1$0$1 10.0.0.5 37001 operator device-secret 1 0 2 ";
    EXPECT_EQ(Find(LastTask(), "//ChnlExtern/Channel/@*"), external);
    EXPECT_EQ(Find(LastTask(), "//@visitorMode | //@connType"), "1 0");
    ASSERT_EQ(ORVEX_ClearSingleScreen(h, kWall, kOtherCombined, kPatience), 0);
    // Clearing the other screen sends this one from the copy, so the login details must have been
    // kept there.
    EXPECT_EQ(Find(LastTask(), "//ChnlExtern/Channel/@*"), external);
}

TEST_F(WallTasks, BindingReportsOnlyTheSearchForTheDecodersScreen)
{
    // Address, port 8000 and channel 2 lead to decoder B's output 2, which is kDirect. The three
    // 77s mark the result fields, so the first call, which fails, shows that it leaves them alone.
    tagQueryTvWallInfo query{"10.0.1.2", "", 8000, 2, "R$1$0$0", "192.168.0.9", 554, 77, 77, 77, false};
    const auto bind = [&] {
        const int nRet = BindTvWallInfo(h, &query);
        return Args{nRet, query.tvwallid_, query.screenid_, query.wndid_, query.bgood_};
    };
    EXPECT_EQ(bind(), (Args{ORVEX_CORE_ERROR_FOUND_FAIL, 77, 77, 77, true})) << "the wall is not listed yet";
    FetchList(kWall);
    EXPECT_EQ(bind(), (Args{0, kWall, kDirect, 0, true}));
    EXPECT_EQ(Count("MapToTvWall"), 0U) << "the screen has no window";

    ASSERT_EQ(Split(kDirect, 1), 0);
    // The result is the same as without a window, but now the source is sent as well, with the
    // address and port from the query.
    EXPECT_EQ(bind(), (Args{0, kWall, kDirect, 0, true}));
    EXPECT_EQ(Find(LastTask(), "//@subStream | //@timeSpan | //@connType | //@ip | //@port"),
              "1 30 2 192.168.0.9 554");

    // Channel -1 selects the decoder's combined screen instead of one of its outputs.
    query.channel_ = -1;
    EXPECT_EQ(bind(), (Args{0, kWall, kOtherCombined, 0, true}));
    query.port_ = 8001;
    // A search that finds nothing still returns 0; bgood_ and the zeroed ids tell the caller.
    EXPECT_EQ(bind(), (Args{0, 0, 0, 0, false}));
}

// No exported function reaches these operations.
TEST(WallStore, BuildsATaskOfBareScreensAndKeepsDecoderRecordsUntilCleared)
{
    TvWallStore store;
    ASSERT_EQ(store.SetTvWallLayoutInfo(1, "<tvwall id='4'><screen id='7' seq='6' unit='2'/></tvwall>"), 0);
    // Names the same wall 4, so it replaces the first layout: the count is 2, for screens 8 and 9,
    // and not 3.
    ASSERT_EQ(store.SetTvWallLayoutInfo(
                  2, "<tvwall id='4'><screen id='8' type='2' seq='3' code='A' deviceType='1'/>"
                     "<screen id='9'/></tvwall>"),
              0);
    uint32_t nScreens = 0;
    EXPECT_EQ(store.GetTvWallLayoutScreenCount(5, nScreens), ORVEX_CORE_ERROR_FOUND_FAIL);
    EXPECT_EQ(store.GetTvWallLayoutScreenCount(4, nScreens), 0);
    EXPECT_EQ(nScreens, 2U);

    TVWallMonitorScheme scheme;
    EXPECT_EQ(store.MakeTvWallTask(5, scheme), ORVEX_CORE_ERROR_FOUND_FAIL);
    ASSERT_EQ(store.MakeTvWallTask(4, scheme), 0);
    // Screen 9 has no decoder and is left out of the task.
    ASSERT_EQ(scheme.firstTask()->getScreenTVCount(), 1);
    const TVWallScreenTVInfo& info = scheme.firstTask()->getScreenTV(0)->info();
    EXPECT_EQ((Args{info.decodeId, info.tvIdx, info.splitNum, info.visitorMode}), (Args{"A", 8, 0, 2}));

    WndDecoder_Info_t decoder;
    // Screen 7 went with the first layout, but its decoder record, taken from seq and unit,
    // outlives it until ClearWindowInfo.
    ASSERT_EQ(store.GetWindDecoderInfo(7, decoder), 0);
    EXPECT_EQ((Args{decoder.nChannelNum, decoder.nUnitNum}), (Args{6, 2}));
    store.ClearWindowInfo();
    EXPECT_EQ(store.GetWindDecoderInfo(7, decoder), -1);
}

} // namespace
