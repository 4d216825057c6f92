// What the store can do beyond the exported functions, which pass no split layout and always a name.

#include "MessageStore/SwitchStore.h"

#include <orvex/ORVEX_Core_Error.h>

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

TEST(SwitchStore, ARecordFillsTheFirstCellsOfItsSplitAndGivesUpTheWindowsUsed)
{
    SwitchStore store;
    TaskInfo task;
    task.windowList.resize(3);
    task.windowList[2].iIndex = 9;
    task.struSplitInfo = {65536, 65536, 1, {}};
    SwitchStore::Draft draft;
    EXPECT_EQ(store.AddTask("a", 2, "", task, draft), ORVEX_CORE_ERROR_INVALID_PARAM);

    task.struSplitInfo = {10, 10, 1, {}};
    task.struSplitInfo.stuWnds[63] = {true, 2, 3, 4, 5, 6};
    ASSERT_EQ(store.AddTask("a", 2, "", task, draft), 0);
    EXPECT_THAT(draft.strText,
                AllOf(HasSubstr(R"(<Wnd id="63" enable="1" combine="2" x1="3" y1="4" x2="5" y2="6")"),
                      HasSubstr(R"(<Wnd id="99" enable="0" combine="0" x1="0" y1="0" x2="0" y2="0")")));
    ASSERT_EQ(task.windowList.size(), 1U);
    EXPECT_EQ(task.windowList[0].iIndex, 9);
}

TEST(SwitchStore, AChangeWithoutNameAndDescriptionKeepsThem)
{
    SwitchStore store;
    TaskInfo task;
    SwitchStore::Draft draft;
    store.AddTask("a", 1, "about", task, draft);
    const uint32_t nId = draft.nAddedId;
    store.AdoptDraft(std::move(draft));
    ASSERT_EQ(store.ModifyTask(nId, nullptr, 3, nullptr, task, draft), 0);
    EXPECT_THAT(draft.strText, HasSubstr(R"(name="a" windows="3" text="about")"));
}

} // namespace
