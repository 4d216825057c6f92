/*
 * Logs a directly constructed instance in to the simulated platform and checks the PTZ requests
 * that its methods send.
 */
#include "fixture/SdkTest.h"

#include "Instance/PDLLOrvex.h"

namespace {

constexpr const char* kCamera = "1000001$1$0$0";

} // namespace

TEST(PtzInstance, RequestsWithoutAnExportAreSentAndAcknowledged)
{
    CPDLLOrvex sdk;
    ASSERT_EQ(sdk.Init(nullptr), 0);
    const WaitTable::Call call(sdk.Waits()); // as an exported function registers
    const auto platform = sim::Control::LastCreated();
    ASSERT_EQ(sdk.Login(DemoLogin(), false, kPatience), 0);
    platform->StartRecording();

    EXPECT_EQ(sdk.QueryDevPTZStatusInfo(kCamera, kPatience), 0);
    EXPECT_EQ(sdk.PtzCtrlOut(kCamera, true, kPatience), 0);
    // The call without further numbers sends zeros for them.
    EXPECT_EQ(platform->Requests("PtzCtrlOut").at(0).args, (Args{kCamera, true, 0, 0}));

    const auto add = [&](uint32_t nCode) {
        return sdk.PtzTimePrePointOperation(ORVEX_CORE_PTZ_PREPOINT_ADD, kCamera, nCode, "n", "b", "e",
                                            kPatience);
    };
    // Nothing is sent for 301, one past the highest number, so the first recorded request below is
    // the one for 300.
    EXPECT_EQ(add(301), ORVEX_CORE_ERROR_RANGE_OVER);
    EXPECT_EQ(add(300), 0);
    EXPECT_EQ(platform->Requests("PtzTimePrePointOperation").at(0).args,
              (Args{2, kCamera, 300, "n", "b", "e"}));
}
