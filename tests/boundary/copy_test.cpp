#include "boundary/Table.h"

namespace {

/// The instance's copy of the switch tasks as text, read without a fetch.
std::string SwitchCopy(int32_t h)
{
    Single_Switch_Task_Info_t entries[kEntries];
    for (int nCount = 0; nCount <= kEntries; ++nCount) {
        Switch_Task_Info_t list{nCount, entries};
        if (ORVEX_GetSwitchList(h, &list) != 0)
            continue;
        std::string strCopy;
        for (int i = 0; i < nCount; ++i) {
            TaskInfo_t task;
            EXPECT_EQ(QuerySwitchInfo(h, entries[i].nTaskId, &task), 0);
            strCopy +=
                tevo::Format("%d %s (%s):", task.iTaskId, task.strTaskName.c_str(), task.strTaskDesc.c_str());
            for (const WindowTaskInfo& window : task.windowList) {
                for (const TaskChnlInfo& camera : window.chnllist)
                    strCopy += " " + camera.strCameraId;
                strCopy += ";";
            }
            strCopy += "\n";
        }
        return strCopy;
    }
    return "unreadable";
}

class UploadsThatAreNotSent : public testing::TestWithParam<Section>
{};

// Every function that uploads a file, whichever it is: when the platform refuses the upload, the call fails
// and the instance's copy of the switch tasks is as it was.
TEST_P(UploadsThatAreNotSent, LeaveTheCopyOfTheSwitchTasks)
{
    Site site;
    GetParam().rows(Caller(site).Visiting([&](const std::string& strName, const Caller::GoodCall& call) {
        const std::string strBefore = SwitchCopy(site.h);
        const size_t nUploads = site.Count("SaveOwnerFile");
        site.platform->Script("SaveOwnerFile", sim::Refuse(), sim::Control::kAlways);
        const int nRet = call(std::nullopt);
        site.platform->ClearScripts();
        if (site.Count("SaveOwnerFile") == nUploads)
            return;
        EXPECT_EQ(nRet, ORVEX_CORE_ERROR_SYNCFUN_ERROR) << strName;
        EXPECT_EQ(SwitchCopy(site.h), strBefore) << strName;
        call(std::nullopt); // as it goes with the upload sent, for the rows that follow
    }));
}

INSTANTIATE_TEST_SUITE_P(Table, UploadsThatAreNotSent, testing::ValuesIn(WholeTable()),
                         testing::PrintToStringParamName());

} // namespace
