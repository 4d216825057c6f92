/*
 * Exercises the in-memory scheme with no XML involved: tasks, projects, task windows, splits and
 * the channel tour of a window. A scheme hands out the ids of its tasks, and projects refer to
 * tasks by id alone, so deleting a task has to reach into the projects too. Most tests run one
 * object through a chain of calls, so an expectation often depends on the calls before it, and
 * reordering them changes the result.
 */
#include "MonitorScheme/XMLMonitorScheme.h"

#include <gtest/gtest.h>

namespace {

/// The first slots of a task, as "x" for a window and "." for none.
std::string Slots(const XMLTask& task)
{
    std::string strSlots;
    // Eight is one slot more than the seven windows expected at most below, so a string also shows
    // where the windows end.
    for (int i = 0; i < 8; ++i)
        strSlots += task.getWindow(i) ? 'x' : '.';
    return strSlots;
}

TEST(SchemeModel, TaskIdsAreNeverReusedUntilTheTasksAreCleared)
{
    XMLMonitorScheme scheme;
    EXPECT_EQ(scheme.addTask("a", 4, "")->getId(), 1U);
    // Neither of the two refused calls uses up an id: the next accepted task gets 2.
    EXPECT_EQ(scheme.addTask(nullptr, 1, ""), nullptr);
    EXPECT_EQ(scheme.addTask(std::unique_ptr<XMLTask>()), -1);
    EXPECT_EQ(scheme.delTask("a"), 0);
    // The id 77 the task brings along is replaced by the scheme's next one. Its name of 64
    // characters is cut to 63, so a lookup by the full name fails afterwards.
    EXPECT_EQ(scheme.addTask(std::make_unique<XMLTask>(77, std::string(64, 'n').c_str(), 0, "", 0)), 0);
    EXPECT_EQ(scheme.firstTask()->getId(), 2U);
    EXPECT_EQ(scheme.nextTask(), nullptr);
    EXPECT_TRUE(scheme.isTaskExist(std::string(63, 'n').c_str()));
    EXPECT_FALSE(scheme.isTaskExist(std::string(64, 'n').c_str()));
    EXPECT_FALSE(scheme.isTaskExist(nullptr));
    scheme.clearTasks();
    EXPECT_EQ(scheme.addTask("b", 0, "")->getId(), 1U);
}

TEST(SchemeModel, ADeletedTaskLeavesEveryProject)
{
    XMLMonitorScheme scheme;
    scheme.addTask("a", 0, "");
    scheme.addTask("b", 0, "");
    for (XMLProject* pProject : {scheme.addProject("p"), scheme.addProject("q", 5U)}) {
        // Task 1 appears three times, twice in a row, so a deletion loop that skips the element
        // after an erased one would leave an item behind. No task has id 9, yet its item is
        // accepted and outlives the deletion.
        for (const uint32_t nTask : {1, 1, 2, 1, 9})
            pProject->addTaskItem(nTask, 0, 0, 0);
    }
    EXPECT_EQ(scheme.delTask(1U), 0);
    EXPECT_EQ(scheme.delTask(9U), -1);
    for (XMLProject* pProject = scheme.firstProject(); pProject; pProject = scheme.nextProject()) {
        ASSERT_EQ(pProject->taskItems().size(), 2U);
        EXPECT_EQ(pProject->firstTaskItem()->_id, 2U);
        EXPECT_EQ(pProject->nextTaskItem()->_id, 9U);
    }
}

TEST(SchemeModel, ProjectsAndTheirItemsAreFoundAndDeleted)
{
    XMLMonitorScheme scheme;
    EXPECT_EQ(scheme.addProject("p", 0U), nullptr);
    XMLProject* pProject = scheme.addProject("p");
    EXPECT_EQ(scheme.getProject(0U), nullptr);
    EXPECT_EQ(scheme.delProject(0U), -1);
    // An id that matches no project still counts as success, whereas id 0 is refused.
    EXPECT_EQ(scheme.delProject(99U), 0);

    // The two items differ only in their last value, 30 and 0, and a lookup by 5 and 100 matches
    // just the one with 0.
    pProject->addTaskItem(5, 100, 200, 30);
    EXPECT_FALSE(pProject->isTaskItemExist(5, 100));
    const XMLItemTask* pItem = pProject->addTaskItem(5, 100, 200, 0);
    EXPECT_EQ(pProject->getTaskItem(5, 100), pItem);
    EXPECT_EQ(pProject->delTaskItem(5, 100), 0);
    EXPECT_EQ(pProject->delTaskItem(5, 100), -1);
    // One item is left here. Copying adds to what the project holds, so copying it onto itself
    // gives 2, which the clone then shows.
    EXPECT_EQ(pProject->copy(pProject), 0);
    EXPECT_EQ(pProject->clone()->taskItems().size(), 2U);

    EXPECT_EQ(scheme.delProject("p"), 0);
    EXPECT_FALSE(scheme.isProjectExist("p"));
}

TEST(SchemeModel, CreatingWindowsKeepsTheSurplusAndChangingDeletesIt)
{
    XMLTask task(1, "t", 0, "", 0);
    EXPECT_EQ(task.createWindows(6), 0);
    EXPECT_EQ(task.createWindows(257), -1);
    EXPECT_EQ(task.changeWindows(257), -1);
    EXPECT_EQ(task.changeWindows(-1), -1);
    EXPECT_EQ(task.getWndCount(), 6);
    // Only the count drops to 3 and the six windows stay in their slots. A clone goes by the count
    // and gets three.
    task.createWindows(3);
    EXPECT_EQ(Slots(task), "xxxxxx..");
    EXPECT_EQ(Slots(*task.clone()), "xxx.....");
    task.changeWindows(7);
    EXPECT_EQ(Slots(task), "xxxxxxx.");
    task.changeWindows(2);
    EXPECT_EQ(Slots(task), "xx......");

    // Valid slots run from 0 to 255, and slot 1 is already taken.
    for (const int nRefused : {-1, 1, 256})
        EXPECT_EQ(task.addWindow(std::make_unique<XMLWindow>(nRefused)), -1);
    EXPECT_EQ(task.addWindow(std::make_unique<XMLWindow>(4)), 0);
    EXPECT_EQ(Slots(task), "xx..x...");
    EXPECT_EQ(task.getWindow(256), nullptr);
}

TEST(SchemeModel, ATaskKeepsItsFirstSplitAndACloneOwnsItsOwn)
{
    XMLTask task(1, "t", 0, "", 0);
    EXPECT_EQ(task.createSplit(0, 2, 4), nullptr);
    // In 32 bits 65536 * 65536 wraps to 0, so a limit tested on the wrapped product would let this
    // through.
    EXPECT_EQ(task.createSplit(65536, 65536, 1), nullptr);
    XMLSplit* pSplit = task.createSplit(2, 3, 6);
    EXPECT_EQ(task.createSplit(3, 3, 9), pSplit);
    pSplit->createSplitWindow();
    pSplit->getSplitWindow(5)->setSplitWindow(true, 1, 2, 3, 4, 5);

    const auto pClone = task.clone();
    // The original split goes before the clone is read, so a shared pointer to it would dangle.
    task.clearSplit();
    EXPECT_EQ(pClone->getSplit()->splitWindows().size(), 6U);
    EXPECT_EQ(pClone->getSplit()->getSplitWindow(5)->_y2, 5);
}

TEST(SchemeModel, TheTourOfAWindowWrapsBothWaysAndSurvivesADeletion)
{
    XMLWindow window(0);
    EXPECT_EQ(window.cycleNextChannel("x"), nullptr);
    for (const char* szId : {"A", "B", "C"})
        window.addChannel(szId, 0, 0, 0, 0, 0);

    std::string strTour;
    // "x" is no channel of this window and simply moves the tour one on, while an empty id starts
    // it again at A, in either direction. Forwards this gives A B C A B, then A, B.
    for (const char* szCurrent : {"x", "x", "x", "x", "x", "", "x"})
        strTour += window.cycleNextChannel(szCurrent)->_id;
    for (const char* szCurrent : {"", "x", "x", "x", "x"})
        strTour += window.cyclePreviousChannel(szCurrent)->_id;
    // The tour stands on C at this point, so its position must be brought back into range, and the
    // next channel is A.
    EXPECT_EQ(window.delChannel("C"), 0);
    EXPECT_EQ(window.delChannel("C"), -1);
    strTour += window.cycleNextChannel("x")->_id;
    EXPECT_EQ(strTour, "ABCABAB"
                       "ACBAC"
                       "A");
}

} // namespace
