#include "TVWallScheme/TVWallMonitorScheme.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

TVWallTask* AddTask(TVWallMonitorScheme& scheme, const char* szName, int nScreens = 0)
{
    return scheme.addTask(szName, nScreens, 1, 0, 0);
}

TVWallChnlInfo* AddExternal(TVWallChnlExtern& table, const std::string& strId, int nPort)
{
    return table.addChnlInfo(strId.c_str(), nullptr, nPort, nullptr, nullptr, 0, 0, 0, nullptr);
}

std::vector<int> TaskIds(TVWallMonitorScheme& scheme)
{
    std::list<TVWallTask*> tasks{nullptr};
    scheme.getAllTask(tasks);
    std::vector<int> ids;
    for (const TVWallTask* pTask : tasks)
        ids.push_back(pTask->getId());
    return ids;
}

TEST(SchemeDocument, OnlyTasksAddedByNameUseUpIds)
{
    TVWallMonitorScheme scheme;
    AddTask(scheme, "a");
    EXPECT_EQ(AddTask(scheme, nullptr), nullptr);
    scheme.addTask(std::make_unique<TVWallTask>(7));
    AddTask(scheme, "b");
    EXPECT_THAT(TaskIds(scheme), ElementsAre(0, 7, 1));
    scheme.clearTasks();
    EXPECT_EQ(AddTask(scheme, "c")->getId(), 0);
}

TEST(SchemeDocument, DeletingATaskTakesItsItemsOnRequest)
{
    TVWallMonitorScheme scheme;
    TVWallProject& project = *scheme.addProject("P", TIMING_PROJECT);
    for (const char* szName : {"a", "b"}) {
        const int nId = AddTask(scheme, szName)->getId();
        project.addTaskItem(nId, -1, 0, 0);
        project.addTaskItem(nId, 10, 0, 0);
    }
    EXPECT_EQ(scheme.delTask(0, false), 0);
    EXPECT_EQ(scheme.delTask(0, true), -1);
    EXPECT_EQ(scheme.delTask("b", true), 0);
    EXPECT_EQ(scheme.firstTask(), nullptr);
    EXPECT_EQ(project.taskItems().Count(), 2);

    EXPECT_EQ(project.delTaskItem(0, UINT32_MAX), 0);
    EXPECT_EQ(project.delTaskItem(0, UINT32_MAX), -1);
    EXPECT_TRUE(project.isTaskItemExist(0, 10));
}

TEST(SchemeDocument, LongNamesFindProjectsButNotTasks)
{
    TVWallMonitorScheme scheme;
    const std::string strName(300, 'n');
    AddTask(scheme, strName.c_str());
    EXPECT_FALSE(scheme.isTaskExist(strName.c_str()));
    EXPECT_TRUE(scheme.isTaskExist(strName.substr(0, 63).c_str()));

    EXPECT_EQ(scheme.addProject(strName.c_str(), TIMING_PROJECT)->getName(), strName.substr(0, 255));
    EXPECT_TRUE(scheme.isProjectExist(strName.c_str()));
    EXPECT_EQ(scheme.delProject(nullptr), -1);
    EXPECT_EQ(scheme.delProject(strName.substr(0, 63).c_str()), 0);
    EXPECT_NE(scheme.firstProject(), nullptr);
    EXPECT_EQ(scheme.delProject(strName.c_str()), 0);
    EXPECT_EQ(scheme.firstProject(), nullptr);
}

TEST(SchemeDocument, FirstExternalChannelOfAnIdWins)
{
    TVWallChnlExtern table;
    const std::string strLong(200, 'c');
    const TVWallChnlInfo* pFirst = AddExternal(table, strLong, 1);
    EXPECT_EQ(AddExternal(table, strLong + "other", 2), pFirst);
    EXPECT_EQ(pFirst->_port, 1);
    const TVWallChnlInfo* pOther = AddExternal(table, "B", 3);

    ASSERT_EQ(table.copy(&table), 0);
    EXPECT_EQ(table.clone()->getChnlInfoSize(), 4);
    table.DeleteExtChnl(strLong.c_str());
    EXPECT_EQ(table.getChnlInfoSize(), 2);
    EXPECT_FALSE(table.isChnlExist(strLong.c_str()));
    EXPECT_EQ(table.getChnlIfno("B"), pOther);
    table.clearExtChn();
    EXPECT_FALSE(table.isChnlExist("B"));
}

TEST(SchemeDocument, DecoderIdsComeSortedOnceEachAndOutliveTheirTask)
{
    TVWallMonitorScheme scheme;
    TVWallTask& task = *AddTask(scheme, "a", 4);
    int nScreen = 0;
    for (const char* szId : {"B", "A", "B", ""})
        task.getScreenTV(nScreen++)->setDecodeId(szId);

    EXPECT_EQ(scheme.nextDecodeId(), nullptr);
    EXPECT_STREQ(scheme.firstDecodeId(), "A");
    EXPECT_STREQ(scheme.nextDecodeId(), "B");
    EXPECT_EQ(scheme.nextDecodeId(), nullptr);
    scheme.clearTasks();
    EXPECT_STREQ(scheme.firstDecodeId(), "A");
    EXPECT_FALSE(scheme.addDecodeId("B"));
}

TEST(SchemeDocument, TaskIsCopiedOutWithAnEndlessProject)
{
    TVWallMonitorScheme source;
    source.addTask(std::make_unique<TVWallTask>(7));
    TVWallMonitorScheme dest;
    EXPECT_FALSE(source.getSchemeFromTaskID(8, &dest));
    EXPECT_FALSE(source.getSchemeFromTaskID(7, nullptr));
    ASSERT_TRUE(source.getSchemeFromTaskID(7, &dest));
    ASSERT_TRUE(source.getSchemeFromTaskName("", &dest));

    EXPECT_THAT(TaskIds(dest), ElementsAre(7, 7));
    const TVWallItemTask& item = *dest.getProject("NewTmpName")->firstTaskItem();
    EXPECT_EQ(std::tie(item._id, item._beginTime, item._endTime, item.m_span),
              std::tuple(7, -1, UINT32_MAX, 0));
}

TEST(SchemeDocument, ProjectIsCopiedOutUpToItsFirstMissingTask)
{
    TVWallMonitorScheme source;
    AddTask(source, "a");
    AddTask(source, "b");
    TVWallProject& project = *source.addProject("P", RELATIVE_TIME_PROJECT);
    for (const int nId : {1, 5, 0})
        project.addTaskItem(nId, 0, 0, 0);

    TVWallMonitorScheme dest;
    EXPECT_FALSE(source.getSchemeFromPrjName("P", &dest));
    EXPECT_THAT(TaskIds(dest), ElementsAre(1));
    EXPECT_EQ(dest.getProject("P")->getType(), RELATIVE_TIME_PROJECT);
    EXPECT_EQ(dest.getProject("P")->taskItems().Count(), 3);

    project.delTaskItem(5);
    EXPECT_TRUE(source.getSchemeFromPrjName("P", &dest));
    EXPECT_THAT(TaskIds(dest), ElementsAre(1, 1, 0));
}

} // namespace
