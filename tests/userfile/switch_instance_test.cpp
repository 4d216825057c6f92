#include "fixture/SdkTest.h"

#include "Instance/PDLLOrvex.h"

using testing::HasSubstr;
using testing::Not;

// No exported function reaches these edits.
TEST(SwitchInstance, AOneWindowTaskGetsItsIdOnlyOnceUploadedAndTheNextEditStartsFromARawText)
{
    CPDLLOrvex sdk;
    ASSERT_EQ(sdk.Init(nullptr), 0);
    const WaitTable::Call call(sdk.Waits()); // as an exported function registers
    const auto platform = sim::Control::LastCreated();
    Login_Info_t login = DemoLogin();
    CopyText(login.szUsername, "instance");
    setenv("ORVEX_SIM_USER", login.szUsername, 1);
    ASSERT_EQ(sdk.Login(login, false, kPatience), 0);
    platform->StartRecording();
    const auto uploaded = [&] { return platform->Requests("SaveOwnerFile").back().args.at(1).text; };

    WindowTaskInfo window;
    window.chnllist.push_back({"Gate", "camera"});
    uint32_t nId = 77;
    platform->Script("SaveOwnerFile", sim::Fail(7));
    EXPECT_EQ(sdk.AddTask(nId, "a", "", window, kPatience), 7);
    EXPECT_EQ(nId, 77U);
    EXPECT_EQ(sdk.AddTask(nId, "b", "", window, kPatience), 0);
    EXPECT_EQ(nId, 1U) << "the next edit starts from the file, which lacks the task whose upload failed";

    const char* szRaw =
        "<MonitorScheme><Tasks idCreator='5'><Task id='5' name='raw' windows='0'/></Tasks></MonitorScheme>";
    EXPECT_EQ(sdk.SaveSwitch(szRaw, kPatience), 0);
    EXPECT_EQ(uploaded(), szRaw);
    window.chnllist.front().strCameraId = "changed";
    EXPECT_EQ(sdk.ModifyTask(1, "c", nullptr, window, kPatience), ORVEX_CORE_ERROR_INVALID_PARAM);
    EXPECT_EQ(sdk.ModifyTask(5, "c", nullptr, window, kPatience), 0);
    EXPECT_THAT(uploaded(), AllOf(HasSubstr(R"(id="5" name="c" windows="1")"), HasSubstr(R"(id="changed")"),
                                  Not(HasSubstr(R"(name="b")"))));
    EXPECT_EQ(sdk.SaveSwitch("", kPatience), 0); // the site keeps the file for a repeated run
}
