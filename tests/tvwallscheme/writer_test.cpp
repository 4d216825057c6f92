/*
 * Compares the output of the writers character by character with text spelled out here, then reads
 * that text and writes it again. Sample() builds in code the tree that the constants describe, so
 * a change to one needs the same change in the other. Further tests cover which screens and tasks
 * a selection lets through, what a short buffer receives and which errors are reported. Outline()
 * reduces a document to names and numbers where the exact text does not matter.
 */
#include "TVWallScheme/TVWallMonitorScheme.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <pugixml.hpp>

#include <sstream>

using testing::ElementsAre;

namespace {

// A -1 in either half selects all tasks, whatever the other half says.
constexpr std::pair<int, int> kEveryTask{-1, -1};
const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// Neighbouring values differ, so that a swapped pair of attributes shows.
// clang-format off
const std::string kTask =
    R"(<Task id="0" name="Day &amp; night" screen="1" tvWallCfgId="4000000000" desc="Lobby" isOnlineSend="true")"
    R"( isAlarmTime="3" prefTime="4" recordType="5" taskType="2" isDevAutoCycle="false" planType="6">)" "\n"
    "\t" R"(<Screen wndNo="0" decodeId="D1" tvIdx="7" splitNum="1" visitorMode="8" screenId="9" screenMode="2")"
    R"( isCombined="true" name="Left" left="0.5" top="1.5" width="33.3333321" height="100")"
    R"( screenAlarmWall="10" screenSeq="11">)" "\n"
    "\t\t" R"(<SubTv id="0" left="1" top="2" width="3" height="4" parLeft="6" parTop="7" parWidth="8")"
    R"( parHeight="9" name="Pane" zorder="5" isAlarm="10" isHighLight="11" isOpenAudio="12" subWinNum="1">)" "\n"
    "\t\t\t" R"(<SubWindow id="0">)" "\n"
    "\t\t\t\t" R"(<Channel id="W" subStream="2" timeSpan="4000000000" presetPos="-1" deviceId="dev" no="1")"
    R"( devType="7" alarmType="6" manufacturerType="4" trackID="5" OsdText="text" osdBackgroundRect="rect")"
    R"( osdFont="font" osdFrontColor="colour" enableOsd="true" connType="8" patrolMode="9" OsdSwitch="12")"
    R"( OsdLeft="0.25" OsdTop="0.75" OsdRed="13" OsdGreen="14" OsdBlue="15" fishFitMode="0" fishShowMode="0")"
    R"( groupId="group" cameraIdentifier="ident" encodeType="10" beginTime="5000000000" endTime="-6000000000")"
    R"( timeOffset="11" uniqueChannel="17" />)" "\n"
    "\t\t\t</SubWindow>\n"
    "\t\t\t" R"(<Channel id="P" subStream="0" timeSpan="0" presetPos="0" deviceId="" no="0" devType="1")"
    R"( alarmType="0" manufacturerType="0" trackID="701" OsdText="" osdBackgroundRect="" osdFont="")"
    R"( osdFrontColor="" enableOsd="false" connType="0" patrolMode="0" OsdSwitch="0" OsdLeft="0" OsdTop="0")"
    R"( OsdRed="0" OsdGreen="0" OsdBlue="0" fishFitMode="1" fishShowMode="2" corridorMode="3" groupId="")"
    R"( cameraIdentifier="" encodeType="0" beginTime="0" endTime="0" timeOffset="-1" uniqueChannel="-1" />)" "\n"
    "\t\t</SubTv>\n"
    "\t\t" R"(<CombinedScreenTV tvIdx="1" screenId="2" left="3" top="4" width="5" height="6")"
    R"( screenAlarmWall="7" screenSeq="8" />)" "\n"
    "\t</Screen>\n"
    "</Task>\n";

// The end time is unsigned and is written as 4294967295, while the begin time is signed and stays
// -1. The password holds characters that have to be escaped inside an attribute.
const std::string kAfterTasks =
    "\t<Projects>\n"
    "\t\t" R"(<Project name="Week" type="1">)" "\n"
    "\t\t\t" R"(<ITask id="0" beginTime="-1" endTime="4294967295" span="30" />)" "\n"
    "\t\t</Project>\n"
    "\t</Projects>\n"
    "\t<ChnlExtern>\n"
    "\t\t" R"(<Channel id="P" ip="10.0.0.5" port="8000" username="user" password="a&lt;&quot;b" no="1" type="2")"
    R"( channelNum="3" channelName="Gate" />)" "\n"
    "\t</ChnlExtern>\n";
// clang-format on

std::string WholeText()
{
    // kTask is laid out as a document of its own, so inside Tasks each of its lines moves two tabs
    // to the right.
    std::string strText = kDeclaration + "<TVWallScheme>\n\t<Tasks>\n";
    std::istringstream lines(kTask);
    for (std::string strLine; std::getline(lines, strLine);)
        strText += "\t\t" + strLine + "\n";
    return strText + "\t</Tasks>\n" + kAfterTasks + "</TVWallScheme>\n";
}

/// The readers take these two attributes of a combined screen as 0.
std::string AsReadBack(std::string strText)
{
    // The values 7 and 8 tell the combined screen from its parent, which has 10 and 11 in the same
    // attributes. If the text is not found, replace() throws, so this literal must follow any
    // change in kTask.
    const std::string strWritten = R"(screenAlarmWall="7" screenSeq="8")";
    return strText.replace(strText.find(strWritten), strWritten.size(),
                           R"(screenAlarmWall="0" screenSeq="0")");
}

TVWallMonitorScheme Sample()
{
    TVWallMonitorScheme scheme;
    // The wall id is larger than a signed 32-bit number can hold, so a signed conversion on the
    // way would show up in the text.
    TVWallTask& task = *scheme.addTask("Day & night", 1, 4000000000, 2, 3);
    TVWallTaskInfo taskInfo;
    // The info is fetched first because setting it replaces the whole structure, including the
    // name, type and alarm time that addTask() has just stored.
    task.getTVWallTaskInfo(taskInfo);
    CopyText(taskInfo.desc, "Lobby");
    taskInfo.isOnlineSend = true;
    taskInfo.prefTime = 4;
    taskInfo.recordType = 5;
    taskInfo.planType = 6;
    task.setTVWallTaskInfo(taskInfo);

    TVWallScreenTV& screen = *task.getScreenTV(0);
    // The fields are given by position, in an order that differs from the order of the attributes.
    // The width is a third of 100 as a float and is written as 33.3333321, with nine significant
    // digits, enough to read the same float back.
    screen.setTVWallScreenTVInfo(
        {"D1", 7, true, OPENWND_MODE, 1, 8, 9, 0.5F, 1.5F, 100.0F / 3, 100, 10, 11, "Left", {}});
    screen.addCombinedScreenInfo({1, 2, 3, 4, 5, 6, 7, 8});
    screen.createSubTv(1);

    TVWallSubTV& pane = *screen.getSubTv(0);
    // The closing 1 announces a window but does not create it; createSubWin() does that below.
    pane.setSubTVInfo({1, 2, 3, 4, 5, 6, 7, 8, 9, "Pane", 10, 11, 12, 1});
    TVWallAddChannelInfo channel;
    channel.strId = "P";
    channel.nFishFitMode = 1;
    channel.nFishShowMode = 2;
    channel.nCorridorMode = 3;
    pane.addChannel(channel);
    pane.createSubWin(1);
    // The window takes its channel through the long parameter list, which has no fish or corridor
    // modes. The text therefore shows 0 for the fish modes and no corridorMode at all. The preset
    // UINT32_MAX is written as -1 although the large time span stays positive, and both times need
    // more than 32 bits.
    pane.firstSubWin()->addChannel("W", "dev", 1, 2, 4000000000, UINT32_MAX, 4, 5, 6, 7, "text", true, 8, 9,
                                   "group", "ident", 10, 5000000000, -6000000000, 11, 12, 0.25F, 0.75F, 13,
                                   14, 15, "rect", "font", "colour", 17);

    scheme.addProject("Week", RELATIVE_TIME_PROJECT)->addTaskItem(0, -1, UINT32_MAX, 30);
    scheme.addChnlInfo("P", "10.0.0.5", 8000, "user", "a<\"b", 1, 2, 3, "Gate");
    return scheme;
}

/// The text that a toStream() leaves in a buffer that is large enough.
template <class Document, class... Selection>
std::string Streamed(Document& document, Selection... selection)
{
    // The filler makes the first zero byte the terminator that was written, so its place can be
    // checked against nLength, which does not count it.
    std::string buffer(8192, '#');
    int nLength = 0;
    EXPECT_EQ(document.toStream(buffer.data(), static_cast<int>(buffer.size()), nLength, selection...), 0);
    EXPECT_EQ(buffer.find('\0'), static_cast<size_t>(nLength));
    return buffer.substr(0, nLength);
}

/// Each written task as its name followed by the numbers of its written screens.
std::vector<std::string> Outline(const std::string& strText)
{
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(strText.c_str()));
    std::vector<std::string> tasks;
    // If there is no Tasks element, pugixml gives an empty node and the loop runs zero times.
    for (const pugi::xml_node task : doc.first_element_by_path("TVWallScheme/Tasks")) {
        tasks.emplace_back(task.attribute("name").value());
        for (const pugi::xml_node screen : task)
            tasks.back() += screen.attribute("wndNo").value();
    }
    return tasks;
}

TEST(SchemeWriter, EveryWriterGivesTheExactText)
{
    // The one screen of the sample belongs to decoder D1, so choosing by that decoder and choosing
    // all tasks must give the same text.
    TVWallMonitorScheme scheme = Sample();
    EXPECT_EQ(scheme.toString("D1"), WholeText());
    EXPECT_EQ(Streamed(scheme, "D1"), WholeText());
    EXPECT_EQ(Streamed(scheme, kEveryTask), WholeText());
    // A task written alone gets the declaration too, but neither TVWallScheme nor Tasks around it.
    EXPECT_EQ(Streamed(*scheme.firstTask()), kDeclaration + kTask);
    // A scheme without tasks leaves out the Tasks element. Where tasks exist and none is selected,
    // an empty one is written, as the selection test shows.
    EXPECT_EQ(TVWallMonitorScheme().toString("D1"), kDeclaration + "<TVWallScheme />\n");

    const TempDir dir;
    ASSERT_EQ(scheme.saveFile(dir.Path("scheme.xml").c_str()), 0);
    EXPECT_EQ(ReadFile(dir.Path("scheme.xml")), WholeText());
}

TEST(SchemeWriter, WhatIsReadBackIsWrittenTheSame)
{
    TVWallMonitorScheme scheme;
    ASSERT_EQ(scheme.fromStream(WholeText().c_str(), false), 0);
    EXPECT_EQ(scheme.toString(kEveryTask), AsReadBack(WholeText()));

    const TempDir dir;
    WriteFile(dir.Path("scheme.xml"), WholeText());
    // Loading a file drops the external channels that were there, unlike fromStream(), which keeps
    // them. If this entry survived, the text below would differ.
    scheme.addChnlInfo("old", "", 0, "", "", 0, 0, 0, "");
    ASSERT_EQ(scheme.loadFile(dir.Path("scheme.xml").c_str()), 0);
    EXPECT_EQ(scheme.toString(kEveryTask), AsReadBack(WholeText()));

    // A task read on its own does not take over the id from the text, so the match relies on a new
    // task having id 0, as in kTask.
    TVWallTask task;
    ASSERT_EQ(task.fromStream(kTask.c_str()), 0);
    EXPECT_EQ(Streamed(task), AsReadBack(kDeclaration + kTask));
}

TEST(SchemeWriter, SelectsScreensByDecoderOrTasksByWallAndId)
{
    TVWallMonitorScheme scheme;
    TVWallTask& first = *scheme.addTask("a", 3, 5, 0, 0);
    first.getScreenTV(0)->setDecodeId("D1");
    first.getScreenTV(2)->setDecodeId("D2");
    // Its two panes exceed the number announced, so adding it leaves an empty slot at index 3,
    // which the writers have to pass over.
    TVWallScreenTV unclonable;
    unclonable.createSubTv(2);
    first.addScreenTVToTask(&unclonable);
    scheme.addTask("b", 1, 5, 0, 0)->getScreenTV(0)->setDecodeId("D1");

    // A decoder filters screens, not tasks: with D2, task b is still written but has no screen.
    // Case counts, so d1 finds nothing.
    EXPECT_THAT(Outline(scheme.toString("D1")), ElementsAre("a0", "b0"));
    EXPECT_THAT(Outline(scheme.toString("D2")), ElementsAre("a2", "b"));
    EXPECT_THAT(Outline(scheme.toString("d1")), ElementsAre("a", "b"));
    EXPECT_THAT(Outline(scheme.toString("")), ElementsAre("a", "b"));

    // The pair is the wall id and then the task id. Both have to match, which picks b alone, since
    // a has id 0. No task is on wall 6, yet all of them appear as soon as the other half is -1.
    EXPECT_THAT(Outline(scheme.toString({5, 1})), ElementsAre("b0"));
    EXPECT_THAT(Outline(scheme.toString({6, -1})), ElementsAre("a012", "b0"));
    EXPECT_THAT(Outline(scheme.toString({-1, 1})), ElementsAre("a012", "b0"));
    EXPECT_EQ(scheme.toString({6, 1}), kDeclaration + "<TVWallScheme>\n\t<Tasks />\n</TVWallScheme>\n");
}

TEST(SchemeWriter, LongTextIsCutInABufferAndWholeAsAString)
{
    TVWallMonitorScheme scheme = Sample();
    // The screen still announces one pane, but the writer goes by the panes present, and 500 more
    // push the text past 65,536 characters.
    scheme.firstTask()->getScreenTV(0)->createSubTv(500);
    const std::string strText = scheme.toString("D1");
    EXPECT_GT(strText.size(), 65536U);
    EXPECT_THAT(strText, testing::EndsWith("</TVWallScheme>\n"));

    char szBuffer[10];
    int nLength = 0;
    // A text that does not fit is no error: the buffer gets nine characters and a terminator. The
    // length reported is that of the whole text, so a caller can compare it with the buffer size
    // to notice the cut.
    ASSERT_EQ(scheme.toStream(szBuffer, sizeof(szBuffer), nLength, "D1"), 0);
    EXPECT_EQ(szBuffer, strText.substr(0, 9));
    EXPECT_EQ(static_cast<size_t>(nLength), strText.size());
}

TEST(SchemeWriter, ReportsBadArgumentsAndFilesThatCannotBeWritten)
{
    TVWallMonitorScheme scheme = Sample();
    char szBuffer[1];
    int nLength = 0;
    EXPECT_EQ(scheme.toStream(nullptr, 10, nLength, "D1"), XML_ERROR_INVALID_PARAM);
    EXPECT_EQ(scheme.toStream(szBuffer, 0, nLength, kEveryTask), XML_ERROR_INVALID_PARAM);
    EXPECT_EQ(scheme.saveFile(nullptr), XML_ERROR_INVALID_PARAM);
    EXPECT_STREQ(scheme.getErrorMsg(), "Invalid Param");
    // Each object keeps its own message, so a failure in the task is read from the task and not
    // from the scheme.
    EXPECT_EQ(scheme.firstTask()->toStream(nullptr, 10, nLength), XML_ERROR_INVALID_PARAM);
    EXPECT_STREQ(scheme.firstTask()->getErrorMsg(), "Invalid Param");

    // The parent directory does not exist, and saving does not create it. The unnamed TempDir
    // lives to the end of the statement and so outlasts the call.
    EXPECT_EQ(scheme.saveFile(TempDir().Path("missing/scheme.xml").c_str()), XML_ERROR_FAILED);
    EXPECT_STREQ(scheme.getErrorMsg(), "Save File Failed");
    // So short a text meets the full disk only when the file is closed.
    EXPECT_EQ(TVWallMonitorScheme().saveFile("/dev/full"), XML_ERROR_FAILED);
}

} // namespace
