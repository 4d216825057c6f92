/*
 * Exercises the disk, burn-header and burner exports against a simulated platform, checking both
 * the arguments that reach it and the records that come back. Where an answer matters, it is
 * scripted before the call, and records are compared as Args lists in field order. Disk lists take
 * two calls: the count call waits for the answer and returns a count and a sequence, and the copy
 * call finds the stored list by that sequence and fills the caller's array.
 */
#include "fixture/SdkTest.h"

#include <Calyx/Prison.h>

namespace {

using Prison = LoggedInTest;

// A copy does not use up the stored list, so the same sequence serves both rounds of the loop.
TEST_F(Prison, TheListOfDisksCanBeCopiedAgain)
{
    platform->Script("GetDeviceDiskInfo", sim::AnswerWith<Orvex::GetDeviceDiskInfoMsg>([](auto& answer) {
                         // The first disk stays all zero and the second carries seven different
                         // values, so a swapped field or a wrong entry order shows.
                         answer.m_deqDiskInfo = {{}, {1, 2, 3, 4, 5, 6, 7}};
                     }));
    int32_t nCount = 0;
    int32_t nSequence = 0;
    ASSERT_EQ(ORVEX_GetDeviceDiskInfoCount(h, "1000001", nCount, nSequence, kPatience), 0);
    ASSERT_EQ(nCount, 2);

    for (int i = 0; i < 2; ++i) {
        std::vector<Single_Disk_Info_t> disks(nCount);
        Device_Disk_Info_t info{"", 0, disks.data()};
        ASSERT_EQ(ORVEX_GetDeviceDiskInfo(h, nSequence, &info), 0);
        const Single_Disk_Info_t& disk = disks[1];
        EXPECT_EQ((Args{info.szDevId, info.nDiskInfoSize, disk.nDiskId, disk.uVolume, disk.uFreeSpace,
                        disk.diskState, disk.diskNum, disk.subareaNum, disk.signal}),
                  (Args{"1000001", 2, 1, 2, 3, 4, 5, 6, 7}));
    }

    Device_Disk_Info_t noArray{};
    EXPECT_EQ(ORVEX_GetDeviceDiskInfo(h, nSequence, &noArray), ORVEX_CORE_ERROR_INVALID_PARAM);
    // With a sequence that no count call gave, the failed lookup is reported although the array is
    // null as well.
    EXPECT_EQ(ORVEX_GetDeviceDiskInfo(h, nSequence + 1, &noArray), ORVEX_CORE_ERROR_FOUND_FAIL);
}

// The array has the room that the count call reported, whatever answers come under the sequence later.
TEST_F(Prison, ASecondAnswerNeverWritesPastTheReportedCount)
{
    platform->Script("GetDeviceDiskInfo", sim::AnswerWith<Orvex::GetDeviceDiskInfoMsg>([](auto& answer) {
                         answer.m_deqDiskInfo = {{1}, {2}};
                     }));
    int32_t nCount = 0;
    int32_t nSequence = 0;
    ASSERT_EQ(ORVEX_GetDeviceDiskInfoCount(h, "1000001", nCount, nSequence, kPatience), 0);
    ASSERT_EQ(nCount, 2);

    Orvex::GetDeviceDiskInfoMsg second;
    second.m_cmd = Orvex::ORVEX_CMD_PRISON_GETDISKINFO;
    second.m_msgType = Orvex::ORVEX_MSG_RESPONSE;
    // The first answer's sequence is reused, so these five disks aim at the list that was already
    // counted as two.
    second.m_sequence = nSequence;
    CopyText(second.m_szDevId, "1000001");
    second.m_deqDiskInfo.resize(5, {9, 9, 9, 9, 9, 9, 9});
    platform->Deliver(Orvex::ORVEX_FUNC_PRISON, second);
    // Without this wait the copy could run before the second answer was handled, and the test
    // would pass without trying anything.
    Sync();

    std::vector<Single_Disk_Info_t> disks(nCount);
    Device_Disk_Info_t info{"", 0, disks.data()};
    EXPECT_EQ(ORVEX_GetDeviceDiskInfo(h, nSequence, &info), 0);
    EXPECT_EQ((Args{info.nDiskInfoSize, disks[0].nDiskId, disks[1].nDiskId}), (Args{2, 1, 2}));
}

TEST_F(Prison, NoDisksNeedNoArrayAndARefusalLeavesItsSequence)
{
    platform->Script("GetDeviceDiskInfo", sim::AnswerWith<Orvex::GetDeviceDiskInfoMsg>(
                                              [](auto& answer) { answer.m_deqDiskInfo.clear(); }));
    // Scripted reactions are used in order: the first count call gets the empty list, the second
    // this refusal.
    platform->Script("GetDeviceDiskInfo", sim::Refuse());
    int32_t nCount = 9;
    int32_t nSequence = 0;
    // The nines must be overwritten with 0; the null array is accepted because there is nothing to
    // copy.
    Device_Disk_Info_t info{"", 9, nullptr};

    ASSERT_EQ(ORVEX_GetDeviceDiskInfoCount(h, "1000001", nCount, nSequence, kPatience), 0);
    ASSERT_EQ(ORVEX_GetDeviceDiskInfo(h, nSequence, &info), 0);
    EXPECT_EQ((Args{nCount, info.szDevId, info.nDiskInfoSize}), (Args{0, "1000001", 0}));

    EXPECT_EQ(ORVEX_GetDeviceDiskInfoCount(h, "1000001", nCount, nSequence, kPatience),
              ORVEX_CORE_ERROR_SYNCFUN_ERROR);
    // A refused request yields a negative sequence, which the copy call rejects as a bad parameter
    // rather than as a list not found.
    EXPECT_LT(nSequence, 0);
    EXPECT_EQ(ORVEX_GetDeviceDiskInfo(h, nSequence, &info), ORVEX_CORE_ERROR_INVALID_PARAM);
}

TEST_F(Prison, EveryFieldOfTheBurnHeaderArrivesInItsPlace)
{
    DevBurnerInfoHeader_t header{"",       "secret", "case", "trial",  "taker", "dep", "reason", "refer",
                                 "remark", "name",   "",     "person", false,   false, false,    8};
    // Filling the whole array leaves no terminator, yet the id must arrive as 31 characters, as
    // must the 40-letter record number.
    std::fill(std::begin(header.m_deviceId), std::end(header.m_deviceId), 'd');
    CopyText(header.m_RecordNum, std::string(40, 'r'));
    TrialFormAttrName_t names{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j",
                              "k", "l", "m", "n", "o", "p", "q", "r", "s", "t"};

    // Flags are switched on one after another and stay on, giving true-false-false,
    // true-true-false and true-true-true. Two swapped flags would differ from the expectation in
    // the first or second round.
    for (bool* pFlag : {&header.m_dataCheckOsdEn, &header.m_AttachFileEn, &header.m_multiBurnerDataCheck}) {
        *pFlag = true;
        Args expected{std::string(31, 'd'),
                      "secret",
                      "case",
                      "trial",
                      "taker",
                      "dep",
                      "reason",
                      "refer",
                      "remark",
                      "name",
                      std::string(31, 'r'),
                      "person",
                      header.m_dataCheckOsdEn,
                      header.m_AttachFileEn,
                      header.m_multiBurnerDataCheck,
                      8};
        for (char caption = 'a'; caption <= 't'; ++caption)
            expected.emplace_back(std::string(1, caption));

        ASSERT_EQ(ORVEX_SetDevBurnerHeader(h, &header, &names, kPatience), 0);
        EXPECT_EQ(LastArgs("SetDevBurnerHeader"), expected);
    }
}

TEST_F(Prison, ABurnerIsControlledAndReportsEveryFieldOfItsState)
{
    Control_Dev_Burner_Request_t control{"1000001", CORE_BURNER_CMD_PAUSE, 3, 4, 5, 6};
    ASSERT_EQ(ORVEX_ControlDevBurner(h, &control, kPatience), 0);
    EXPECT_EQ(LastArgs("ControlDevBurner"), (Args{"1000001", 2, 3, 4, 5, 6}));

    platform->Script("GetDevBurnerCDState", sim::AnswerWith<Orvex::GetDevBurnerCDStateMsg>([](auto& answer) {
                         answer._cdStatInfo = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
                     }));
    // Burner 7 is asked for while the scripted answer says 1, so the state must come from the
    // answer and not from the request.
    Dev_Burner_CDState_Request_t request{"1000001", 7};
    Dev_Burner_CDState_Reponse_t response{};
    ASSERT_EQ(ORVEX_GetDevBurnerCDState(h, &request, &response, kPatience), 0);
    EXPECT_EQ(LastArgs("GetDevBurnerCDState"), (Args{"1000001", 7}));
    const Dev_Burner_CDState_Info_t& state = response.stateInfo;
    EXPECT_EQ(
        (Args{state.m_burnerId, state.m_burnerState, state.m_romType, state.m_operateType,
              state.m_processState, state.m_startTime, state.m_elapseTime, state.m_totalSpace,
              state.m_remainSpace, state.m_burned, state.m_channelMask, state.m_emMode, state.m_emPack}),
        (Args{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
}

TEST_F(Prison, SimultaneousCallersEachGetTheStateOfTheirOwnBurner)
{
    constexpr uint32_t kCallers = 16;
    platform->Script("GetDevBurnerCDState", sim::Hold(), kCallers);
    std::vector<std::future<uint32_t>> answers;
    for (uint32_t nBurner = 1; nBurner <= kCallers; ++nBurner) {
        answers.push_back(InBackground([this, nBurner] {
            Dev_Burner_CDState_Request_t request{"1000001", nBurner};
            Dev_Burner_CDState_Reponse_t response{};
            EXPECT_EQ(ORVEX_GetDevBurnerCDState(h, &request, &response, kPatience), 0);
            return response.stateInfo.m_burnerId;
        }));
    }
    // Releasing only after all sixteen requests have arrived makes the waits overlap; otherwise
    // calls could finish one by one and mixed-up answers would go unnoticed.
    platform->WaitForRequests("GetDevBurnerCDState", kCallers);
    platform->ReleaseHeld();

    for (uint32_t nBurner = 1; nBurner <= kCallers; ++nBurner)
        EXPECT_EQ(answers[nBurner - 1].get(), nBurner);
}

} // namespace
