/*
 * Builds tasks, screens, panes, windows and channels through their own methods, without XML, and
 * checks how they are numbered, walked, deleted and copied. Each container keeps a position for
 * its first and next calls, so the order of those calls matters. Copying compares the children
 * present with the number announced in the info, which creating children does not raise.
 */
#include "TVWallScheme/TVWallTask.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

TVWallAddChannelInfo Camera(const std::string& strId)
{
    TVWallAddChannelInfo info;
    info.strId = strId;
    return info;
}

std::vector<int> PaneIds(TVWallScreenTV& screen)
{
    std::vector<int> ids;
    for (const TVWallSubTV* pPane = screen.firstSubTv(); pPane; pPane = screen.nextSubTv())
        ids.push_back(pPane->getSubTVID());
    return ids;
}

void SetSplit(TVWallScreenTV& screen, int nSplit)
{
    TVWallScreenTVInfo info = screen.info();
    info.splitNum = nSplit;
    screen.setTVWallScreenTVInfo(info);
}

TEST(TaskTree, ScreensAreReplacedWhilePanesAndWindowsAreAppended)
{
    TVWallTask task;
    task.createScreenTVs(5);
    // Creating screens again replaces them, so the count is 3 and not 8.
    task.createScreenTVs(3);
    EXPECT_EQ(task.getScreenTVCount(), 3);
    EXPECT_EQ(task.info().screenNum, 3);
    EXPECT_EQ(task.getScreenTV(3), nullptr);
    EXPECT_EQ(task.getScreenTV(-1), nullptr);

    TVWallScreenTV& screen = *task.getScreenTV(2);
    EXPECT_EQ(screen.getScreenNo(), 2);
    // Each call numbers its panes from 0 again, so ids can repeat, and a negative count adds
    // nothing. Deleting id 1 removes the first match and leaves the second.
    screen.createSubTv(2);
    screen.createSubTv(-1);
    screen.createSubTv(2);
    EXPECT_THAT(PaneIds(screen), ElementsAre(0, 1, 0, 1));
    EXPECT_EQ(screen.delSubTv(1), 0);
    EXPECT_EQ(screen.delSubTv(2), -1);
    EXPECT_THAT(PaneIds(screen), ElementsAre(0, 0, 1));

    TVWallSubTV& pane = *screen.getSubTv(0);
    pane.createSubWin(2);
    pane.firstSubWin()->setSubWinID(5);
    pane.nextSubWin()->setSubWinID(7);
    // getSubWinById() goes by position while delSubWin() goes by the id that was set: position 1
    // holds window 7, but there is no window with id 1 to delete.
    EXPECT_EQ(pane.getSubWinById(1)->getSubWinID(), 7);
    EXPECT_EQ(pane.delSubWin(1), -1);
    EXPECT_EQ(pane.delSubWin(5), 0);
    EXPECT_EQ(pane.getSubWinById(0)->getSubWinID(), 7);
}

TEST(TaskTree, ToursWrapRestartAndSurviveDeletion)
{
    TVWallSubTV pane;
    EXPECT_EQ(pane.cycleNextChannel("A"), nullptr);
    pane.addChannel(Camera("A"));
    pane.addChannel(Camera("B"));
    // Adding channels does not start a walk, so there is no next channel before firstChannel() is
    // called.
    EXPECT_EQ(pane.nextChannel(), nullptr);

    std::string strTour;
    // The tour keeps its own place. An id that is not in the list moves it on, from A to B and
    // round to A, and the fourth call starts it over.
    for (const char* szCurrent : {"x", "x", "x", "", "x"})
        strTour += pane.cycleNextChannel(szCurrent)->_id;
    EXPECT_EQ(strTour, "ABAAB");
    pane.delChannel("B");
    EXPECT_STREQ(pane.cycleNextChannel("B")->_id, "A");

    TVWallScreenTV screen;
    screen.createSubTv(3);
    std::vector<int> panes;
    // Here 0 restarts the tour and the other numbers merely advance it: the last three calls pass
    // 1 each time and get panes 1, 2 and 0.
    for (const int nCurrent : {9, 9, 0, 1, 1, 1})
        panes.push_back(screen.cycleNextSubTv(nCurrent)->getSubTVID());
    EXPECT_THAT(panes, ElementsAre(0, 1, 0, 1, 2, 0));
}

TEST(TaskTree, LongTextsAreCutAndChannelKeysWithThem)
{
    TVWallSubWindow window;
    const std::string strId(200, 'c');
    // Ids are cut to 127 characters, and so is the key given for deletion. The full 200 characters
    // therefore find the channel, while 126 do not. Of two equal ids one is removed.
    EXPECT_EQ(window.addChannel(Camera(strId))->_id, strId.substr(0, 127));
    window.addChannel(Camera(strId));
    EXPECT_EQ(window.delChannel(strId.substr(0, 126).c_str()), -1);
    EXPECT_EQ(window.delChannel(strId.c_str()), 0);
    EXPECT_EQ(window.getChannelNum(), 1);

    TVWallAddChannelInfo channel;
    channel.strOsdBackgroundRect.assign(3000, 'r');
    EXPECT_EQ(window.addChannel(channel)->_osdBackgroundRect.size(), 2111U);

    TVWallTaskInfo info;
    // The array is filled to its end without a terminator, and the setter still has to store a
    // terminated name.
    std::fill(std::begin(info.name), std::end(info.name), 'n');
    TVWallTask task;
    task.setTVWallTaskInfo(info);
    EXPECT_EQ(task.info().name, std::string(63, 'n'));

    char szOut[8] = "-------";
    // The size means different things: getName() copies three characters and adds no terminator,
    // while getDes() counts the terminator and so gives two.
    task.getName(szOut, 3);
    EXPECT_STREQ(szOut, "nnn----");
    task.setDes("description", 6);
    EXPECT_STREQ(task.info().desc, "descr");
    task.getDes(szOut, 3);
    EXPECT_STREQ(szOut, "de");
}

TEST(TaskTree, OnlyAPaneTakesACorridorMode)
{
    TVWallAddChannelInfo channel;
    channel.nCorridorMode = 1;
    EXPECT_EQ(TVWallSubTV().addChannel(channel)->_corridorMode, 1);
    EXPECT_EQ(TVWallSubWindow().addChannel(channel)->_corridorMode, 0);
}

TEST(TaskTree, CloneIsDeepAndFillsUpToTheSplitNumber)
{
    TVWallTask task(4);
    task.createScreenTVs(1);
    TVWallScreenTV& screen = *task.getScreenTV(0);
    // Three panes and two windows are announced but one of each is created, so the clone has to
    // add the rest, empty. Its panes are numbered by position, which is why id 9 does not come
    // back.
    SetSplit(screen, 3);
    screen.createSubTv(1);
    TVWallSubTV& pane = *screen.getSubTv(0);
    TVWallSubTVInfo paneInfo;
    paneInfo.subWinNum = 2;
    pane.setSubTVInfo(paneInfo);
    pane.setSubTVID(9);
    pane.createSubWin(1);
    pane.addChannel(Camera("A"))->_devInfo = "dome";
    pane.firstSubWin()->addChannel(Camera("B"));

    ASSERT_EQ(task.copy(&task), 0);
    const auto pClone = task.clone();
    // Emptying the source before the checks shows that the clone owns its whole tree.
    task.clearScreenTVs();

    EXPECT_EQ(pClone->getId(), 4);
    EXPECT_THAT(PaneIds(*pClone->getScreenTV(0)), ElementsAre(0, 1, 2));
    TVWallSubTV& clonedPane = *pClone->getScreenTV(0)->getSubTv(0);
    EXPECT_EQ(clonedPane.firstChannel()->_devInfo, "dome");
    EXPECT_STREQ(clonedPane.firstSubWin()->firstChannel()->_id, "B");
    EXPECT_EQ(clonedPane.nextSubWin()->getChannelNum(), 0);
}

TEST(TaskTree, MoreChildrenThanAnnouncedCannotBeCopied)
{
    TVWallScreenTV crowded;
    SetSplit(crowded, 2);
    crowded.createSubTv(3);

    TVWallScreenTV receiver;
    receiver.createSubTv(1);
    // A refused copy has already taken over the info, but the receiver keeps its own panes.
    EXPECT_EQ(receiver.copy(&crowded), -1);
    EXPECT_EQ(receiver.info().splitNum, 2);
    EXPECT_THAT(PaneIds(receiver), ElementsAre(0));

    TVWallTask task;
    EXPECT_EQ(task.addScreenTVToTask(nullptr), -1);
    // The crowded screen cannot be cloned, yet it takes up index 0 as an empty slot. Cloning the
    // task leaves that slot out.
    EXPECT_EQ(task.addScreenTVToTask(&crowded), 0);
    EXPECT_EQ(task.addScreenTVToTask(&receiver), 1);
    EXPECT_EQ(task.getScreenTV(0), nullptr);
    EXPECT_EQ(task.clone()->getScreenTVCount(), 1);

    TVWallSubTV pane;
    pane.createSubWin(1);
    EXPECT_EQ(pane.clone(), nullptr);
}

} // namespace
