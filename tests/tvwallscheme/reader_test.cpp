/*
 * Feeds XML to a scheme or to a single task and checks the tree that results, the return codes and
 * the error texts. Small helpers wrap a fragment in the outer elements, so a test spells out just
 * the part it is about. The fixture keeps one scheme for the length of a test, and many tests
 * depend on what an earlier call left in it. A plain read starts the tasks and projects afresh, a
 * merge adds to the tasks, and external channels outlast both kinds of text read.
 */
#include "TVWallScheme/TVWallMonitorScheme.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::Pair;

namespace {

std::string InScheme(const std::string& strContent)
{
    return "<TVWallScheme>" + strContent + "</TVWallScheme>";
}

std::string InTasks(const std::string& strTasks)
{
    return InScheme("<Tasks>" + strTasks + "</Tasks>");
}

std::string TaskWithPane(const std::string& strPane)
{
    return "<Task screen='1'><Screen>" + strPane + "</Screen></Task>";
}

std::string Repeated(const std::string& strPiece, size_t nTimes)
{
    std::string strText;
    for (size_t i = 0; i < nTimes; ++i)
        strText += strPiece;
    return strText;
}

// Looks at screen 0 alone, which must exist because the pointer is used unchecked.
std::vector<std::pair<int, std::string>> PaneIdsAndNames(TVWallTask& task)
{
    std::vector<std::pair<int, std::string>> panes;
    for (const auto& pPane : task.getScreenTV(0)->subTvs())
        panes.emplace_back(pPane->getSubTVID(), pPane->info().name);
    return panes;
}

class SchemeReader : public testing::Test
{
protected:
    int Read(const std::string& strText) { return m_scheme.fromStream(strText.c_str(), false); }
    int Merge(const std::string& strText) { return m_scheme.fromStream(strText.c_str(), true); }
    // Asks for no screens, and gives null once the scheme has no id left to hand out.
    TVWallTask* AddTask() { return m_scheme.addTask("new", 0, 0, 0, 0); }

    TVWallMonitorScheme m_scheme;
};

TEST_F(SchemeReader, FailureLeavesTasksAndProjectsCleared)
{
    // The root counts as a level: nested(64) is the root plus 63 inner elements and is still read,
    // while nested(65) is refused. A depth of zero would wrap the unsigned subtraction.
    const auto nested = [](size_t nDepth) {
        return InScheme(Repeated("<a>", nDepth - 1) + Repeated("</a>", nDepth - 1));
    };
    const char* szParseFailed = "Document Parse Data Failed, Maybe Invalid XML Format";
    // Text that does not parse and text that parses but has another root give different codes,
    // though both end with the tasks and projects cleared.
    const std::tuple<std::string, int, const char*> cases[] = {
        {"", XML_ERROR_FAILED, szParseFailed},
        {"<TVWallScheme><Tasks></TVWallScheme>", XML_ERROR_FAILED, szParseFailed},
        {"<Task/>", XML_ERROR_NO_ROOT, "Not Found Root Node"},
        {nested(65), XML_ERROR_FAILED, szParseFailed},
        {nested(200000), XML_ERROR_FAILED, szParseFailed},
    };
    for (const auto& [strText, nCode, szError] : cases) {
        // The trace is cut because the deepest case is about 1.4 million characters long.
        SCOPED_TRACE(strText.substr(0, 60));
        AddTask();
        m_scheme.addProject("P", TIMING_PROJECT);
        EXPECT_EQ(Read(strText), nCode);
        EXPECT_STREQ(m_scheme.getErrorMsg(), szError);
        EXPECT_EQ(m_scheme.firstTask(), nullptr);
        EXPECT_EQ(m_scheme.firstProject(), nullptr);
    }
    EXPECT_EQ(Read(nested(64)), 0);

    // A null argument is refused before anything is cleared, so this task stays. It is still there
    // when the first file below fails to load, which shows that a failed load does clear.
    AddTask();
    EXPECT_EQ(m_scheme.fromStream(nullptr, false), XML_ERROR_INVALID_PARAM);
    EXPECT_EQ(m_scheme.loadFile(nullptr), XML_ERROR_INVALID_PARAM);
    EXPECT_NE(m_scheme.firstTask(), nullptr);

    const TempDir dir;
    WriteFile(dir.Path("deep.xml"), nested(65));
    for (const char* szName : {"missing.xml", "deep.xml", "."}) {
        EXPECT_EQ(m_scheme.loadFile(dir.Path(szName).c_str()), XML_ERROR_FAILED) << szName;
        EXPECT_STREQ(m_scheme.getErrorMsg(), "Load File Failed");
        EXPECT_EQ(m_scheme.firstTask(), nullptr);
    }
}

TEST_F(SchemeReader, RefusesCountsBeyondAnyWallAndAddsNothingOfTheText)
{
    // Counts are limited whether an attribute announces them or repeated elements make them up. In
    // the fourth text the negative number must not offset the rest: 100 screens of 1000 panes
    // still come to 100,000.
    const std::string tasks[] = {
        "<Task screen='2000000000'/>",
        "<Task screen='1'><Screen splitNum='2000000000'/></Task>",
        TaskWithPane("<SubTv subWinNum='2000000000'/>"),
        "<Task screen='1'><Screen splitNum='-2000000000'/>" + Repeated("<Screen splitNum='1000'/>", 100) +
            "</Task>",
        TaskWithPane("<SubTv>" + Repeated("<Channel/>", kMaxTVWallChannels + 1) + "</SubTv>"),
    };
    AddTask();
    for (const std::string& strTask : tasks) {
        SCOPED_TRACE(strTask.substr(0, 60));
        // The valid task 5 stands before the bad one, so finding just the task from AddTask()
        // shows that a refused merge keeps no part of the text.
        EXPECT_EQ(Merge(InTasks("<Task id='5'/>" + strTask)), XML_ERROR_FAILED);
        EXPECT_NE(m_scheme.firstTask(), nullptr);
        EXPECT_EQ(m_scheme.nextTask(), nullptr);

        TVWallTask task;
        EXPECT_EQ(task.fromStream(strTask.c_str()), XML_ERROR_FAILED);
        EXPECT_EQ(task.getScreenTVCount(), 0);
    }

    // Areas are added up over all tasks of a document: two tasks with half the limit each are
    // accepted, and a single further screen is too much.
    const std::string strHalf = "<Task screen='" + std::to_string(kMaxTVWallAreas / 2) + "'/>";
    EXPECT_EQ(Read(InTasks(strHalf + strHalf)), 0);
    EXPECT_EQ(Read(InTasks(strHalf + strHalf + "<Task screen='1'/>")), XML_ERROR_FAILED);
    EXPECT_EQ(Read(InTasks(Repeated("<Task/>", kMaxTVWallTasks + 1))), XML_ERROR_FAILED);
}

TEST_F(SchemeReader, NoTaskIdIsGivenOutTwice)
{
    // The next id follows the highest one read, not the last one: after 9 and 4 comes 10.
    ASSERT_EQ(Read(InTasks("<Task id='9'/><Task id='4'/>")), 0);
    EXPECT_EQ(AddTask()->getId(), 10);

    // Neither deleting task 10 nor merging a lower id frees a number for reuse, and the failed
    // merge after that does not set the count back either.
    m_scheme.delTask(10, false);
    ASSERT_EQ(Merge(InTasks("<Task id='2'/>")), 0);
    EXPECT_EQ(AddTask()->getId(), 11);
    ASSERT_EQ(Merge("<Other/>"), XML_ERROR_NO_ROOT);
    EXPECT_EQ(AddTask()->getId(), 12);

    // A task that brings its own id counts as well, so 21 follows 20.
    m_scheme.addTask(std::make_unique<TVWallTask>(20));
    ASSERT_EQ(Merge(InTasks("")), 0);
    EXPECT_EQ(AddTask()->getId(), 21);

    // There is no int above 2147483647, so adding fails instead of wrapping. A plain read of an
    // empty list starts again at 0.
    ASSERT_EQ(Merge(InTasks("<Task id='2147483647'/>")), 0);
    EXPECT_EQ(AddTask(), nullptr);
    ASSERT_EQ(Read(InTasks("")), 0);
    EXPECT_EQ(AddTask()->getId(), 0);
}

TEST_F(SchemeReader, PanesAreChosenByOrderInADocumentAndByIdInASingleTask)
{
    // Screens are matched by wndNo, where a missing one means 0 and 5 lies outside the two
    // announced. In a document the SubTv elements fill the panes in order and bring their ids
    // along: panes 0 and 1 become 3 and 7, while 2 and 3 keep their own. Screen 1 has no splitNum
    // and gets one pane, so its second SubTv is dropped.
    const std::string strTask =
        "<Task id='8' screen='2'><Screen wndNo='5' splitNum='9'/>"
        "<Screen splitNum='4'><SubTv id='3' name='a'/><SubTv name='b' id='7'/></Screen>"
        "<Screen wndNo='1'><SubTv/><SubTv id='1'/></Screen></Task>";
    ASSERT_EQ(Read(InTasks(strTask)), 0);
    EXPECT_THAT(PaneIdsAndNames(*m_scheme.getTask(8)),
                ElementsAre(Pair(3, "a"), Pair(7, "b"), Pair(2, ""), Pair(3, "")));
    EXPECT_EQ(m_scheme.getTask(8)->getScreenTV(1)->subTvs().Count(), 1);

    // Read on its own, a task keeps its id and its pane ids. The element with id 3 fills pane 3,
    // and id 7 finds no pane.
    TVWallTask task(1);
    ASSERT_EQ(task.fromStream(strTask.c_str()), 0);
    EXPECT_EQ(task.getId(), 1);
    EXPECT_THAT(PaneIdsAndNames(task), ElementsAre(Pair(0, ""), Pair(1, ""), Pair(2, ""), Pair(3, "a")));

    // Another root is no error here, unlike in a scheme: the screens go, but the announced number
    // stays at 2.
    ASSERT_EQ(task.fromStream("<Other/>"), 0);
    EXPECT_EQ(task.getScreenTVCount(), 0);
    EXPECT_EQ(task.info().screenNum, 2);
}

TEST_F(SchemeReader, MissingAndMalformedAttributesTakeTheirDefaults)
{
    // Numbers are read from the front, so a space, a plus sign and a trailing unit do no harm. A
    // missing flag becomes -1, whereas an unreadable one becomes 0.
    ASSERT_EQ(Read(InTasks(
                  TaskWithPane("<SubTv subWinNum='1' left=' +1.5px' top='x' isOpenAudio='x'><Channel/>"
                               "<SubWindow id='1'><Channel/></SubWindow>"
                               "<SubWindow><Channel corridorMode='1' timeSpan='-1'/></SubWindow></SubTv>"))),
              0);
    TVWallSubTV& pane = *m_scheme.firstTask()->getScreenTV(0)->getSubTv(0);
    const TVWallSubTVInfo& info = pane.info();
    EXPECT_EQ(std::tie(info.left, info.top, info.isHighLight, info.isOpenAudio),
              std::tuple(1.5F, 0.0F, -1, 0));

    const TVWallChannel& bare = *pane.firstChannel();
    EXPECT_EQ(std::tie(bare._channelNo, bare._presetPos, bare._trackID, bare._devType, bare._timeOffset,
                       bare._uniqueChannel),
              std::tuple(0, 0, 701, 1, -1, -1));

    // Windows are matched by id, a missing one meaning 0. With one window announced, the element
    // with id 1 is dropped and the second one fills the window. Its corridorMode is ignored, and
    // -1 wraps round in the unsigned timeSpan.
    TVWallSubWindow& window = *pane.firstSubWin();
    ASSERT_EQ(window.getChannelNum(), 1);
    EXPECT_EQ(window.firstChannel()->_corridorMode, 0);
    EXPECT_EQ(window.firstChannel()->_timeSpan, UINT32_MAX);
}

TEST_F(SchemeReader, LongTextsAreCut)
{
    const std::string strLong(3000, 'x');
    ASSERT_EQ(Read(InTasks(TaskWithPane("<SubTv name='" + strLong + "'><Channel OsdText='" + strLong +
                                        "'/></SubTv>"))),
              0);
    TVWallSubTV& pane = *m_scheme.firstTask()->getScreenTV(0)->getSubTv(0);
    EXPECT_EQ(pane.info().name, strLong.substr(0, 127));
    EXPECT_EQ(pane.firstChannel()->_osdText, strLong.substr(0, 2111));
}

TEST_F(SchemeReader, ProjectsAndItemsInheritFromTheOneBefore)
{
    // The first project has no name to inherit and leaves no item, yet its type passes on to the
    // next two. A span is inherited within one project: item 2 takes 30 from item 1, while item 3
    // starts a new project at 0.
    ASSERT_EQ(Read(InScheme("<Projects><Project type='1'><ITask id='9'/></Project>"
                            "<Project name='P1'><ITask id='1' span='30'/><ITask id='2'/></Project>"
                            "<Project><ITask id='3'/></Project></Projects>")),
              0);
    std::vector<std::pair<int, int>> idsAndSpans;
    for (TVWallProject* pProject = m_scheme.firstProject(); pProject; pProject = m_scheme.nextProject()) {
        EXPECT_STREQ(pProject->getName(), "P1");
        EXPECT_EQ(pProject->getType(), RELATIVE_TIME_PROJECT);
        for (const auto& pItem : pProject->taskItems())
            idsAndSpans.emplace_back(pItem->_id, pItem->m_span);
    }
    EXPECT_THAT(idsAndSpans, ElementsAre(Pair(1, 30), Pair(2, 30), Pair(3, 0)));
}

TEST_F(SchemeReader, ExternalChannelsAccumulateAndTheFirstOfAnIdWins)
{
    // An entry without an id is skipped. The second read leaves A at port 1, and B keeps the -1 of
    // its first entry, which names no port, although a later one gives 4.
    ASSERT_EQ(Read(InScheme("<ChnlExtern><Channel id='A' port='1'/><Channel port='2'/></ChnlExtern>")), 0);
    ASSERT_EQ(
        Read(InScheme("<ChnlExtern><Channel id='A' port='3'/><Channel id='B'/><Channel id='B' port='4'/>"
                      "</ChnlExtern>")),
        0);
    std::vector<std::pair<std::string, int>> idsAndPorts;
    for (const auto* pEntry = m_scheme.firstChnlInfoItem(); pEntry; pEntry = m_scheme.nextChnlInfoItem())
        idsAndPorts.emplace_back(pEntry->_id, pEntry->_port);
    EXPECT_THAT(idsAndPorts, ElementsAre(Pair("A", 1), Pair("B", -1)));
}

} // namespace
