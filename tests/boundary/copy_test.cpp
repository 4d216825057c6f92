#include "boundary/Table.h"

namespace {

/// The instance's copy of the switch tasks as text, read without a fetch: the tasks of the first ids, which
/// are those that the rows add.
std::string SwitchCopy(int32_t h)
{
    std::string strCopy;
    for (unsigned int nId = 0; nId < 64; ++nId) {
        TaskInfo_t task;
        if (QuerySwitchInfo(h, nId, &task) != 0)
            continue;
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
