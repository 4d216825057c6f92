#include "UserFileTest.h"

#include <Calyx/Session.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

constexpr int kRefused = ORVEX_CORE_ERROR_INVALID_PARAM;

constexpr const char* kStoredFile = R"(<MonitorScheme>
    <OsdTxt enable="1" posX="0" posY="0" color="0" fontSize="0" font="0" bold="0" transparent="0" bkcolor="0"/>
    <Tasks idCreator="4">
        <Task id="4" name="split" windows="1" right="7">
            <Split row="10" col="10" count="3"><Wnd id="63" enable="1" combine="2" x1="3" y1="4" x2="5" y2="6"/></Split>
        </Task>
        <Task id="2" name="huge" windows="300"/>
    </Tasks>
    <Projects><Project name="week"><ITask id="4" beginTime="1" endTime="2"/></Project></Projects>
</MonitorScheme>)";

/// A record of one window with one camera.
struct Task : TaskInfoEx_t
{
    explicit Task(const std::string& strName) : TaskInfoEx_t{-1, {}, "about", 1, &window}
    {
        strName.copy(szTaskName, sizeof szTaskName);
    }

    Task(const Task&) = delete;

    TaskChnlInfoEx_t camera{"Gate", "1000001$1$0$0", 2, 30, 5, 90};
    WindowTaskInfoEx_t window{1, &camera};
};

int Add(const Sdk& sdk, const std::string& strName, int nTimeout = kPatience)
{
    unsigned int nId = 0;
    return ORVEX_AddSwitchEx(sdk.h, nId, 1, Task(strName), nTimeout);
}

int FetchCount(const Sdk& sdk)
{
    int32_t nCount = -1;
    EXPECT_EQ(ORVEX_QuerySwitchListEx(sdk.h, nCount, kPatience), 0);
    return nCount;
}

/// The instance's copy as "id name", which must have nCount tasks.
std::vector<std::string> Listed(const Sdk& sdk, int nCount)
{
    std::vector<Single_Switch_Task_Info_t> entries(nCount + 1);
    Switch_Task_Info_t list{nCount, entries.data()};
    EXPECT_EQ(ORVEX_GetSwitchList(sdk.h, &list), 0);
    std::vector<std::string> tasks(nCount);
    for (int i = 0; i < nCount; ++i)
        tasks[i] = std::to_string(entries[i].nTaskId) + " " + entries[i].szTaskName;
    return tasks;
}

std::vector<std::string> Fetched(const Sdk& sdk)
{
    return Listed(sdk, FetchCount(sdk));
}

class SwitchTasks : public UserFileTest
{
protected:
    std::string Uploaded() const { return LastArgs("SaveOwnerFile").at(1).text; }
};

TEST_F(SwitchTasks, ATaskComesBackFromThePlatformInBothForms)
{
    Task task(" <night> \xD6");
    TaskChnlInfoEx_t cameras[] = {{"no id", "", 0, 0, 0, 0}, task.camera};
    task.window = {2, cameras};
    unsigned int nId = 0;
    ASSERT_EQ(ORVEX_AddSwitchEx(h, nId, 2, task, kPatience), 0);
    EXPECT_EQ(LastArgs("SaveOwnerFile"),
              (Args{"task.xml", Uploaded(), Uploaded().size(), 0, 0, 0, "", -1, -1}));
    EXPECT_THAT(Fetched(*this), ElementsAre("1  <night> \xD6"));

    TaskInfo_t info;
    info.windowList.resize(5);
    info.struSplitInfo.nRow = 42;
    ASSERT_EQ(QuerySwitchInfo(h, nId, &info), 0);
    EXPECT_EQ((Args{info.iTaskId, info.strTaskName, info.strTaskDesc, info.struSplitInfo.nSplitCount,
                    info.struSplitInfo.nRow}),
              (Args{1, task.szTaskName, "about", -1, 42}));
    ASSERT_EQ(info.windowList.size(), 2U);
    ASSERT_EQ(info.windowList[0].chnllist.size(), 1U);
    EXPECT_EQ(info.windowList[1].iIndex, 1);
    const Args expected{"Gate", "1000001$1$0$0", 2, 30, 5, 90};
    const TaskChnlInfo& a = info.windowList[0].chnllist.front();
    EXPECT_EQ(
        (Args{a.strCameraName, a.strCameraId, a.iStreamType, a.iTimeSpan, a.iPresetPos, a.iRotateDegree}),
        expected);

    TaskInfoEx_t plain{};
    ASSERT_EQ(ORVEX_QuerySwitchInfoEx(h, nId, &plain), 0);
    ASSERT_EQ(plain.nWindowTaskInfoCount, 2);
    WindowTaskInfoEx_t windows[2] = {};
    plain = {0, "", "", 1, windows};
    EXPECT_EQ(ORVEX_QuerySwitchInfoEx(h, nId, &plain), kRefused);
    plain.nWindowTaskInfoCount = 2;
    ASSERT_EQ(ORVEX_QuerySwitchInfoEx(h, nId, &plain), 0);
    ASSERT_EQ((Args{plain.iTaskId, plain.szTaskName, plain.szTaskDesc, windows[0].nInfoCount,
                    windows[1].nInfoCount}),
              (Args{1, task.szTaskName, "about", 1, 0}));
    const TaskChnlInfoEx& b = windows[0].pTaskChnlInfoEx[0];
    EXPECT_EQ((Args{b.szCameraName, b.szCameraId, b.iStreamType, b.iTimeSpan, b.iPresetPos, b.iRotateDegree}),
              expected);
    for (const WindowTaskInfoEx_t& window : windows)
        EXPECT_EQ(ORVEX_FreeTaskChnlInfoEx(h, window.pTaskChnlInfoEx), 0);
}

TEST_F(SwitchTasks, AStoredFileIsListedByIdAndReadWithItsSplit)
{
    NextFetchGives(kStoredFile);
    EXPECT_THAT(Fetched(*this), ElementsAre("2 huge", "4 split"));
    TaskInfo_t info;
    ASSERT_EQ(QuerySwitchInfo(h, 4, &info), 0);
    const tagSplitInfo& split = info.struSplitInfo;
    const tagCustomWnd& cell = split.stuWnds[63];
    EXPECT_EQ((Args{split.nRow, split.nCol, split.nSplitCount, cell.bEnable, cell.nCombine, cell.x1, cell.y1,
                    cell.x2, cell.y2}),
              (Args{10, 10, 3, true, 2, 3, 4, 5, 6}));
    EXPECT_EQ(QuerySwitchInfo(h, 2, &info), -1);
    EXPECT_EQ(QuerySwitchInfo(h, 3, &info), -1);

    Single_Switch_Task_Info_t entry{-7, ""};
    Switch_Task_Info_t tooShort{1, &entry};
    EXPECT_EQ(ORVEX_GetSwitchList(h, &tooShort), kRefused);
    EXPECT_EQ(entry.nTaskId, -7);
}

TEST_F(SwitchTasks, AChangeDropsOnlyTheSplitAndADeletionOnlyTheTasksSchedule)
{
    NextFetchGives(kStoredFile);
    ASSERT_EQ(ORVEX_ModifySwitchEx(h, 4, 1, Task("split"), kPatience), 0);
    EXPECT_THAT(Uploaded(),
                AllOf(HasSubstr(R"(name="split" windows="1" text="about" right="7")"), HasSubstr("Gate"),
                      HasSubstr("<ITask"), HasSubstr("<OsdTxt"), Not(HasSubstr("<Split"))));
    ASSERT_EQ(DelSwitch(h, 4, kPatience), 0);
    EXPECT_THAT(Uploaded(), AllOf(HasSubstr("week"), Not(HasSubstr("<ITask"))));
    EXPECT_THAT(Fetched(*this), ElementsAre("2 huge"));
}

// The list that a thread copies is the one that its own count counted, whatever another thread edits since.
TEST_F(SwitchTasks, AThreadListsWhatItsCountCountedWhateverOtherThreadsEdit)
{
    NextFetchGives(kStoredFile);
    const int nCount = FetchCount(*this);
    unsigned int nAdded = 0;
    InBackground([&] { EXPECT_EQ(ORVEX_AddSwitchEx(h, nAdded, 1, Task("added"), kPatience), 0); }).get();
    EXPECT_THAT(Listed(*this, nCount), ElementsAre("2 huge", "4 split"));
    InBackground([&] { EXPECT_EQ(DelSwitch(h, nAdded, kPatience), 0); }).get();
    EXPECT_THAT(Listed(*this, nCount), ElementsAre("2 huge", "4 split"));
}

TEST_F(SwitchTasks, ARefusedEditChangesNothingAndSendsNothing)
{
    Add(*this, "a");
    Add(*this, "b");
    ASSERT_EQ(ORVEX_ModifySwitchEx(h, 1, 1, Task("a"), kPatience), 0);
    const std::string strBefore = Uploaded();

    const auto expectRefused = [&](const char* szWhy, const Task& task, int nWindows = 1) {
        unsigned int nId = 77;
        EXPECT_EQ(ORVEX_AddSwitchEx(h, nId, nWindows, task, kPatience), kRefused) << szWhy;
        EXPECT_EQ(nId, 77U) << szWhy;
        EXPECT_EQ(ORVEX_ModifySwitchEx(h, 2, nWindows, task, kPatience), kRefused) << szWhy;
    };
    expectRefused("name in use", Task("a"));
    expectRefused("blank name", Task("   "));
    expectRefused("long name", Task(std::string(64, 'n')));
    expectRefused("too many windows", Task("c"), 257);
    expectRefused("negative windows", Task("c"), -1);
    for (const auto spoil : std::initializer_list<void (*)(Task&)>{
             [](Task& t) { std::memset(t.szTaskDesc, 'd', sizeof t.szTaskDesc); },
             [](Task& t) { t.nWindowTaskInfoCount = 0; }, [](Task& t) { t.pWindowTaskInfoEx = nullptr; },
             [](Task& t) { t.window.nInfoCount = -1; },
             [](Task& t) { t.window.pTaskChnlInfoEx = nullptr; }}) {
        Task task("c");
        spoil(task);
        expectRefused("bad record", task);
    }
    EXPECT_EQ(ORVEX_ModifySwitchEx(h, 3, 1, Task("c"), kPatience), kRefused);
    EXPECT_EQ(DelSwitch(h, 3, kPatience), -1);
    EXPECT_EQ(Count("SaveOwnerFile"), 3U);

    ASSERT_EQ(ORVEX_ModifySwitchEx(h, 1, 1, Task("a"), kPatience), 0);
    EXPECT_EQ(Uploaded(), strBefore);
}

TEST_F(SwitchTasks, NullRecordsAreRefused)
{
    Switch_Task_Info_t noArray{};
    EXPECT_EQ(ORVEX_GetSwitchList(h, &noArray), kRefused);
    EXPECT_EQ(ORVEX_GetSwitchList(h, nullptr), kRefused);
    EXPECT_EQ(QuerySwitchInfo(h, 1, nullptr), kRefused);
    EXPECT_EQ(ORVEX_QuerySwitchInfoEx(h, 1, nullptr), kRefused);
    EXPECT_EQ(ORVEX_FreeTaskChnlInfoEx(h, nullptr), kRefused);
}

TEST_F(SwitchTasks, AnEditChangesTheCopyOnceItsUploadIsOutAndTheNextFetchUndoesAFailedOne)
{
    const struct
    {
        sim::Reaction upload;
        int nResult;
        bool bOut;
    } cases[] = {
        {sim::Fail(7), 7, true},
        {sim::StaySilent(), ORVEX_CORE_ERROR_TIMEOUT, true},
        {sim::Refuse(), ORVEX_CORE_ERROR_SYNCFUN_ERROR, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.nResult);
        LogInAs(*this, NewUser());
        ASSERT_EQ(Add(*this, "a"), 0);
        platform->Script("SaveOwnerFile", test.upload);
        unsigned int nId = 0;
        EXPECT_EQ(ORVEX_AddSwitchEx(h, nId, 0, Task("b"), kBrief), test.nResult);
        EXPECT_EQ(nId, test.bOut ? 2U : 0U);
        EXPECT_EQ(Listed(*this, test.bOut ? 2 : 1).back(), test.bOut ? "2 b" : "1 a");

        EXPECT_EQ(Add(*this, "c"), 0);
        platform->Script("SaveOwnerFile", test.upload);
        EXPECT_EQ(ORVEX_ModifySwitchEx(h, 2, 1, Task("c2"), kBrief), test.nResult);
        EXPECT_EQ(Listed(*this, 2).back(), test.bOut ? "2 c2" : "2 c");
        platform->Script("SaveOwnerFile", test.upload);
        EXPECT_EQ(DelSwitch(h, 2, kBrief), test.nResult);
        EXPECT_EQ(Listed(*this, test.bOut ? 1 : 2).back(), test.bOut ? "1 a" : "2 c");

        EXPECT_THAT(Fetched(*this), ElementsAre("1 a", "2 c"));
    }
}

TEST_F(SwitchTasks, AnEditKeepsWhatAnotherInstanceSavedSinceThisOneFetched)
{
    ASSERT_EQ(Add(*this, "a"), 0);
    Sdk second;
    LogInAs(second, m_strUser);
    const std::pair<const char*, std::function<int()>> edits[] = {
        {"add", [&] { return Add(*this, "c"); }},
        {"change", [&] { return ORVEX_ModifySwitchEx(h, 1, 1, Task("a2"), kPatience); }},
        {"delete", [&] { return DelSwitch(h, 3, kPatience); }},
    };
    int nOther = 0;
    for (const auto& [szEdit, edit] : edits) {
        ASSERT_EQ(Add(second, "b" + std::to_string(++nOther)), 0) << szEdit;
        EXPECT_EQ(edit(), 0) << szEdit;
    }
    EXPECT_THAT(Fetched(second), ElementsAre("1 a2", "2 b1", "4 b2", "5 b3"));
}

TEST_F(SwitchTasks, AnotherUsersFileIsNotOverwrittenWithThePreviousUsersTasks)
{
    Add(*this, "mine");
    LogInAs(*this, NewUser());
    NextFetchGives(kStoredFile);
    Add(*this, "theirs");
    LogInAs(*this, m_strUser);
    Add(*this, "mine too");
    EXPECT_THAT(Uploaded(), Not(HasSubstr("<OsdTxt")));
    EXPECT_THAT(Fetched(*this), ElementsAre("1 mine", "2 mine too"));
}

TEST_F(SwitchTasks, NorIsThatOfAUserWhoseLoginWasAcceptedAfterItTimedOut)
{
    const std::string strOther = NewUser();
    Sdk other;
    LogInAs(other, strOther);
    Add(other, "theirs");
    Add(*this, "mine");

    sim::Reaction late = sim::AnswerWith<Orvex::LoginMsg>([](auto& answer) { answer.userId = 2; });
    late.timing = sim::Reaction::Timing::Held;
    platform->Script("Login", late);
    Login_Info_t login = DemoLogin();
    CopyText(login.szUsername, strOther);
    ASSERT_EQ(ORVEX_Login(h, &login, 0), ORVEX_CORE_ERROR_TIMEOUT);
    platform->ReleaseHeld();
    Sync();

    EXPECT_EQ(Add(*this, "new"), 0);
    EXPECT_THAT(Fetched(other), ElementsAre("1 theirs", "2 new"));
}

TEST_F(SwitchTasks, AnEditFailsWithItsFetchAndUploadsNothingUnlessThereIsNoFileYet)
{
    const auto expectRefused = [&] {
        platform->Script("GetOwnerFile", sim::Fail(7));
        EXPECT_EQ(Add(*this, "x"), 7);
        platform->Script("GetOwnerFile", sim::Refuse());
        EXPECT_EQ(DelSwitch(h, 1, kPatience), ORVEX_CORE_ERROR_SYNCFUN_ERROR);
        platform->Script("GetOwnerFile", sim::StaySilent());
        EXPECT_EQ(ORVEX_ModifySwitchEx(h, 1, 1, Task("x"), 0), ORVEX_CORE_ERROR_TIMEOUT);
        EditNextFetch([](Orvex::GetOwnerFileMsg& answer) { CopyText(answer.szFileName, "other.xml"); });
        EXPECT_EQ(Add(*this, "x"), ORVEX_CORE_ERROR_SYNCFUN_ERROR);
    };
    expectRefused();
    EXPECT_EQ(Count("SaveOwnerFile"), 0U);

    platform->Script("GetOwnerFile", sim::Fail(ORVEX_RET_CMS_ERR_NOT_FOUND));
    EXPECT_EQ(Add(*this, "a"), 0);
    EXPECT_EQ(Add(*this, "b"), 0);
    EXPECT_EQ(Count("GetOwnerFile"), 6U);

    expectRefused();
    EXPECT_EQ(Count("SaveOwnerFile"), 2U);
    EXPECT_THAT(Listed(*this, 2), ElementsAre("1 a", "2 b"));
}

TEST_F(SwitchTasks, AFailedFetchLeavesTheCopy)
{
    Add(*this, "a");
    for (const int nResult : {7, 69}) {
        NextFetchGives("", nResult);
        int32_t nCount = -1;
        EXPECT_EQ(ORVEX_QuerySwitchListEx(h, nCount, kPatience), nResult);
        TaskInfoEx_t task{};
        EXPECT_EQ(ORVEX_QuerySwitchInfoEx(h, 1, &task), 0) << "the copy still has the task";
        EXPECT_EQ(task.nWindowTaskInfoCount, 1);
        Single_Switch_Task_Info_t entry{};
        Switch_Task_Info_t list{1, &entry};
        EXPECT_EQ(ORVEX_GetSwitchList(h, &list), ORVEX_CORE_ERROR_INVALID_PARAM) << "nothing was counted";
    }
}

TEST_F(SwitchTasks, AFileThatWasNotReadWholeIsListedButNotOverwritten)
{
    for (const auto& [szText, nReadable] :
         {std::pair("<MonitorScheme><Tasks", 0), std::pair("<?xml?>?<MonitorScheme/>", 0),
          std::pair("<Other/>", 0),
          std::pair("<MonitorScheme><Tasks idCreator='2'><Task id='1' name='a' windows='0'/><Task "
                    "id='2'/></Tasks></MonitorScheme>",
                    1)}) {
        NextFetchGives(szText, 0, 4);
        EXPECT_EQ(FetchCount(*this), nReadable);
        EXPECT_EQ(Add(*this, "new"), ORVEX_CORE_ERROR_SYNCFUN_ERROR);
        EXPECT_EQ(ORVEX_ModifySwitchEx(h, 1, 1, Task("new"), kPatience), ORVEX_CORE_ERROR_SYNCFUN_ERROR);
        EXPECT_EQ(DelSwitch(h, 1, kPatience), ORVEX_CORE_ERROR_SYNCFUN_ERROR);
    }
    EXPECT_EQ(Count("SaveOwnerFile"), 0U);

    for (const char* szNoTasks : {"<?xml version='1.0'?>", "\n", ""}) {
        NextFetchGives(szNoTasks, 0, 2);
        EXPECT_EQ(FetchCount(*this), 0);
        EXPECT_EQ(Add(*this, "new"), 0) << szNoTasks;
    }
}

TEST_F(SwitchTasks, ANewTaskNeverTakesAnIdThatIsInUse)
{
    NextFetchGives(
        "<MonitorScheme><Tasks idCreator='0'><Task id='1' name='old' windows='0'/></Tasks></MonitorScheme>");
    Add(*this, "new");
    EXPECT_THAT(Fetched(*this), ElementsAre("1 old", "2 new"));
}

TEST_F(SwitchTasks, AFetchThatAnEditOvertookDoesNotUndoIt)
{
    Add(*this, "a");
    platform->Script("GetOwnerFile", sim::Hold(), 2);
    int32_t nCount = -1;
    EXPECT_EQ(ORVEX_QuerySwitchListEx(h, nCount, 0), ORVEX_CORE_ERROR_TIMEOUT);
    auto waiting = InBackground([&] { return FetchCount(*this); });
    platform->WaitForRequests("GetOwnerFile", 3);

    EXPECT_EQ(Add(*this, "b"), 0);
    platform->ReleaseHeld();
    EXPECT_EQ(waiting.get(), 1) << "what its own fetch brought";
    EXPECT_EQ(Add(*this, "c"), 0);
    EXPECT_THAT(Fetched(*this), ElementsAre("1 a", "2 b", "3 c"));
}

TEST_F(SwitchTasks, EightThreadsAddingAtOnceLoseNoTask)
{
    constexpr int kThreads = 8;
    constexpr int kEach = 10;
    std::vector<std::future<void>> threads(kThreads);
    for (int t = 0; t < kThreads; ++t) {
        threads[t] = InBackground([this, t] {
            for (int i = 0; i < kEach; ++i) {
                EXPECT_EQ(Add(*this, std::to_string(t * kEach + i)), 0);
                if (i % 3 == 0)
                    FetchCount(*this);
            }
        });
    }
    threads.clear();

    size_t nPrevious = 0;
    for (const sim::Request& upload : platform->Requests("SaveOwnerFile"))
        EXPECT_LT(std::exchange(nPrevious, upload.args[1].text.size()), upload.args[1].text.size());
    EXPECT_EQ(FetchCount(*this), kThreads * kEach);
}

} // namespace
