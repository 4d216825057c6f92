// Every way of saving a stream into a file, against a platform that refuses, stays silent or whose disk is
// full, and against a second save into the same file.

#include "media/MediaTest.h"

#include <filesystem>

namespace {

using testing::ElementsAre;

/// One export that saves a stream into a file, the platform's operation that it opens the stream with, and
/// a close for it.
struct Saver
{
    const char* szName;
    const char* szRequest;
    int (*save)(const Sdk& sdk, int32_t& nSeq, const std::string& strPath,
                orvex_stream_convertor_type_e scType, int32_t nTimeout);
    int (*close)(int32_t h, int32_t nSeq, int32_t nTimeout);
};

void PrintTo(const Saver& saver, std::ostream* pOut)
{
    *pOut << saver.szName;
}

const uint64_t g_now = std::time(nullptr);

int SaveLive(const Sdk& sdk, int32_t& nSeq, const std::string& strPath, orvex_stream_convertor_type_e scType,
             int32_t nTimeout)
{
    Get_RealStream_Info_t live{
        "", {}, ORVEX_CORE_STREAMTYPE_MAIN, ORVEX_CORE_MEDIATYPE_ALL, ORVEX_CORE_TRANSTYPE_TCP, 0};
    CopyText(live.szCameraId, kCamera);
    return ORVEX_SaveRealStream(sdk.h, nSeq, &live, scType, strPath.c_str(), nTimeout);
}

int SaveByTime(const Sdk& sdk, int32_t& nSeq, const std::string& strPath,
               orvex_stream_convertor_type_e scType, int32_t nTimeout)
{
    Get_RecordStream_Time_Info_t past{
        "", {}, ORVEX_CORE_PB_MODE_DOWNLOAD, ORVEX_CORE_RECSOURCE_PLATFORM, g_now - 7200, g_now - 3600, 0};
    CopyText(past.szCameraId, kCamera);
    return ORVEX_SaveRecordStreamByTime(sdk.h, nSeq, &past, scType, strPath.c_str(), nTimeout);
}

// The first recording that the built-in site lists, which the query puts into the instance's cache.
int SaveByFile(const Sdk& sdk, int32_t& nSeq, const std::string& strPath,
               orvex_stream_convertor_type_e scType, int32_t nTimeout)
{
    Query_Record_Info_t query{"", {},          ORVEX_CORE_RECSOURCE_PLATFORM, ORVEX_CORE_PB_RECORD_TIMER,
                              0,  g_now + 3600};
    CopyText(query.szCameraId, kCamera);
    int32_t nCount = 0;
    EXPECT_EQ(ORVEX_QueryRecord(sdk.h, &query, nCount, kPatience), 0);
    Get_RecordStream_File_Info_t file{"", {}, ORVEX_CORE_PB_MODE_DOWNLOAD, 0, g_now - 7200, g_now - 3600};
    CopyText(file.szCameraId, kCamera);
    return ORVEX_SaveRecordStreamByFile(sdk.h, nSeq, &file, scType, strPath.c_str(), nTimeout);
}

int CloseByCamera(int32_t h, int32_t, int32_t nTimeout)
{
    return ORVEX_CloseRecordStreamByCameraId(h, kCamera, nTimeout);
}

int SynchroCloseByCamera(int32_t h, int32_t, int32_t nTimeout)
{
    return ORVEX_SynchroCloseRecordStreamByCameraId(h, kCamera, nTimeout);
}

// Each save with each close that may end it.
const Saver kSavers[] = {
    {"Live", "OpenVideo", SaveLive, ORVEX_CloseRealStreamBySeq},
    {"ByTime", "StartPlaybackByTime", SaveByTime, ORVEX_CloseRecordStreamBySeq},
    {"ByTimeSynchro", "StartPlaybackByTime", SaveByTime, ORVEX_SynchroCloseRecordStreamBySeq},
    {"ByFile", "StartPlaybackByFile", SaveByFile, CloseByCamera},
    {"ByFileSynchro", "StartPlaybackByFile", SaveByFile, SynchroCloseByCamera},
};

class SavingTest : public MediaTest, public testing::WithParamInterface<Saver>
{
protected:
    SavingTest()
    {
        const auto call = [](int32_t, int32_t nSaved, void* pUser) {
            Inbox<int>::Of(pUser).Push(nSaved);
            return 0;
        };
        EXPECT_EQ(ORVEX_SetORVEXSaveRecordFinishedCallback(h, call, &finished), 0);
        blocks = RecordThenMute(1);
    }

    int Save(const std::string& strPath, orvex_stream_convertor_type_e scType, int32_t nTimeout = kPatience)
    {
        nSeq = -1;
        return GetParam().save(*this, nSeq, strPath, scType, nTimeout);
    }

    int Close() const { return GetParam().close(h, nSeq, kPatience); }

    /// Plays the platform: a second of the camera, and for a recording its end mark.
    void SendRecording() const
    {
        const sim::MediaFeed feed = Feed(nSeq);
        for (const std::string& block : blocks)
            feed.Send(block);
        feed.Send("");
    }

    int32_t nSeq = -1;
    std::vector<std::string> blocks;
    Inbox<int> finished;
};

TEST_P(SavingTest, ASaveThatFailsOrGetsNothingLeavesThePathAsItWas)
{
    const struct
    {
        const char* szCase;
        sim::Reaction reaction;
        int nResult;
    } kCases[] = {
        {"refused", sim::Fail(ORVEX_RET_DEVICE_OFFLINE), ORVEX_RET_DEVICE_OFFLINE},
        {"unanswered", sim::StaySilent(), ORVEX_CORE_ERROR_TIMEOUT},
        {"not sent", sim::Refuse(), ORVEX_CORE_ERROR_SYNCFUN_ERROR},
        {"closed at once", {}, ORVEX_RET_SUCCESS},
    };
    for (const auto& test : kCases) {
        for (const bool bThere : {true, false}) {
            SCOPED_TRACE(std::string(test.szCase) + (bThere ? ", over a file" : ", where none was"));
            const std::string strPath = dir.Path("a.ts");
            std::filesystem::remove(strPath);
            if (bThere)
                WriteFile(strPath, "an earlier recording");

            platform->Script(GetParam().szRequest, test.reaction);
            const bool bSilent = test.nResult == ORVEX_CORE_ERROR_TIMEOUT;
            ASSERT_EQ(Save(strPath, ORVEX_CORE_FX_TS, bSilent ? kBrief : kPatience), test.nResult);
            if (test.nResult == ORVEX_RET_SUCCESS) {
                EXPECT_EQ(Close(), 0);
            }
            EXPECT_EQ(std::filesystem::exists(strPath), bThere);
            EXPECT_EQ(ReadFile(strPath), bThere ? "an earlier recording" : "");
        }
    }
}

TEST_P(SavingTest, ASecondSaveIntoAFileBeingSavedIsRefused)
{
    const std::string strPath = dir.Path("a.mp4");
    WriteFile(strPath, "an earlier recording");
    ASSERT_EQ(Save(strPath, ORVEX_CORE_FX_MP4_FILE), 0);
    const int nFirst = nSeq;

    Sdk other;
    other.LogIn();
    sim::MuteCameras(*other.platform);
    for (const Sdk* pSdk : std::initializer_list<const Sdk*>{this, &other}) {
        for (const std::string& strSamePath : {strPath, dir.Path("./a.mp4")}) {
            int32_t nSecond = -1;
            EXPECT_EQ(GetParam().save(*pSdk, nSecond, strSamePath, ORVEX_CORE_FX_TS, kPatience),
                      ORVEX_CORE_ERROR_FLUVIA_FAIL);
        }
    }

    nSeq = nFirst;
    SendRecording();
    EXPECT_EQ(Close(), 0);
    EXPECT_EQ(FramesIn(strPath), kFramesPerSecond);
    EXPECT_EQ(Save(strPath, ORVEX_CORE_FX_TS), 0) << "free again once the first is closed";
}

TEST_P(SavingTest, AFileThatCannotBeWrittenWholeClosesWith1032)
{
    for (const auto scType : {ORVEX_CORE_FX_TS, ORVEX_CORE_FX_MP4_FILE, ORVEX_CORE_FX_NONE}) {
        SCOPED_TRACE(scType);
        ASSERT_EQ(Save("/dev/full", scType), 0);
        SendRecording();
        EXPECT_EQ(Close(), ORVEX_CORE_ERROR_FLUVIA_FAIL);
        EXPECT_EQ(Close(), GetParam().close == CloseByCamera || GetParam().close == SynchroCloseByCamera
                               ? ORVEX_RET_SUCCESS
                               : ORVEX_CORE_ERROR_INVALID_SEQ)
            << "closed all the same";
    }
    EXPECT_THAT(finished.Items(), ElementsAre());
}

/// Whether a descriptor of this process is open on the file.
bool HeldOpen(const std::string& strPath)
{
    const std::filesystem::path file = std::filesystem::canonical(strPath);
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        if (std::filesystem::read_symlink(entry.path(), error) == file)
            return true;
    }
    return false;
}

// The platform cannot be told of a close without a login, and the close ends the save here all the same.
TEST_P(SavingTest, ACloseAfterALogoutEndsTheSaveAndLetsGoOfItsFile)
{
    const std::string strPath = dir.Path("a.ts");
    ASSERT_EQ(Save(strPath, ORVEX_CORE_FX_TS), 0);
    const sim::MediaFeed feed = Feed(nSeq);
    for (const std::string& block : blocks)
        feed.Send(block);
    ASSERT_TRUE(HeldOpen(strPath));
    ASSERT_EQ(ORVEX_Logout(h, kPatience), 0);

    EXPECT_EQ(Close(), SERVER_RET_CMS_ERR_NO_CONNECTION);
    EXPECT_FALSE(HeldOpen(strPath));
    const uintmax_t nSize = std::filesystem::file_size(strPath);
    feed.Send(blocks.front());
    EXPECT_EQ(std::filesystem::file_size(strPath), nSize);
    EXPECT_EQ(Close(), GetParam().close == CloseByCamera || GetParam().close == SynchroCloseByCamera
                           ? ORVEX_RET_SUCCESS
                           : ORVEX_CORE_ERROR_INVALID_SEQ);
}

INSTANTIATE_TEST_SUITE_P(EverySave, SavingTest, testing::ValuesIn(kSavers),
                         [](const auto& row) { return std::string(row.param.szName); });

} // namespace
