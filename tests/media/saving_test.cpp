// Every way of saving a stream into a file, against a platform that refuses, stays silent or whose disk is
// full, and against a second save into the same file.

#include "media/MediaTest.h"

#include <sys/resource.h>

#include <filesystem>
#include <regex>
#include <set>

namespace {

using testing::ElementsAre;

/// One export that saves a stream into a file, the platform's operation that it opens the stream with, and
/// a close for it.
struct Saver
{
    const char* szName;
    const char* szExport;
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
    {"Live", "ORVEX_SaveRealStream", "OpenVideo", SaveLive, ORVEX_CloseRealStreamBySeq},
    {"ByTime", "ORVEX_SaveRecordStreamByTime", "StartPlaybackByTime", SaveByTime,
     ORVEX_CloseRecordStreamBySeq},
    {"ByTimeSynchro", "ORVEX_SaveRecordStreamByTime", "StartPlaybackByTime", SaveByTime,
     ORVEX_SynchroCloseRecordStreamBySeq},
    {"ByFile", "ORVEX_SaveRecordStreamByFile", "StartPlaybackByFile", SaveByFile, CloseByCamera},
    {"ByFileSynchro", "ORVEX_SaveRecordStreamByFile", "StartPlaybackByFile", SaveByFile,
     SynchroCloseByCamera},
};

/// The exports that the public headers declare with a conversion type and a path: those that save a stream.
std::set<std::string> DeclaredSaves()
{
    std::set<std::string> names;
    const std::regex declaration(R"(ORVEX_API\s+int32_t\s+(ORVEX_\w+)\(([^;]*)\);)");
    for (const auto& header : std::filesystem::directory_iterator(ORVEX_API_HEADERS)) {
        const std::string text = ReadFile(header.path());
        for (auto found = std::sregex_iterator(text.begin(), text.end(), declaration);
             found != std::sregex_iterator(); ++found) {
            const std::string parameters = (*found)[2];
            if (parameters.find("orvex_stream_convertor_type_e") != std::string::npos &&
                parameters.find("FilePath") != std::string::npos)
                names.insert((*found)[1]);
        }
    }
    return names;
}

// The tests below go through every save, so a save that the table lacks would go untested.
TEST(Savers, AreEveryExportThatSavesAStreamIntoAFile)
{
    std::set<std::string> tabled;
    for (const Saver& saver : kSavers)
        tabled.insert(saver.szExport);
    EXPECT_EQ(tabled, DeclaredSaves());
    EXPECT_EQ(tabled.size(), 3U);
}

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
    void SendRecording() const { SendRecordingTo(nSeq); }

    void SendRecordingTo(int nStream) const
    {
        const sim::MediaFeed feed = Feed(nStream);
        for (const std::string& block : blocks)
            feed.Send(block);
        feed.Send("");
    }

    /// The platform sends the recording before it answers the request: with this result, or not at all.
    sim::Reaction AfterRecording(std::optional<int> nResult) const
    {
        sim::Reaction reaction;
        if (!nResult)
            reaction.timing = sim::Reaction::Timing::Held;
        reaction.edit = [this, nResult](Orvex::ORVEXCBMessage& answer) {
            SendRecordingTo(answer.m_sequence);
            answer.m_retVal = nResult.value_or(ORVEX_RET_SUCCESS);
        };
        return reaction;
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
        {"refused after media", AfterRecording(ORVEX_RET_DEVICE_OFFLINE), ORVEX_RET_DEVICE_OFFLINE},
        {"unanswered", sim::StaySilent(), ORVEX_CORE_ERROR_TIMEOUT},
        {"unanswered after media", AfterRecording(std::nullopt), ORVEX_CORE_ERROR_TIMEOUT},
        {"not sent", sim::Refuse(), ORVEX_CORE_ERROR_SYNCFUN_ERROR},
        {"closed at once", {}, ORVEX_RET_SUCCESS},
    };
    enum Place
    {
        kOverAFile,
        kWhereNoneWas,
        kThroughALinkToNothing,
    };
    const std::string strPath = dir.Path("a.ts");
    const std::string strTarget = dir.Path("target.ts");
    for (const auto& test : kCases) {
        for (const Place place : {kOverAFile, kWhereNoneWas, kThroughALinkToNothing}) {
            SCOPED_TRACE(std::string(test.szCase) + ", place " + std::to_string(place));
            const bool bThere = place == kOverAFile;
            std::filesystem::remove(strPath);
            std::filesystem::remove(strTarget);
            if (bThere)
                WriteFile(strPath, "an earlier recording");
            if (place == kThroughALinkToNothing)
                std::filesystem::create_symlink("target.ts", strPath);

            platform->Script(GetParam().szRequest, test.reaction);
            const bool bSilent = test.nResult == ORVEX_CORE_ERROR_TIMEOUT;
            // Long enough for the media that comes before the time-out to arrive.
            ASSERT_EQ(Save(strPath, ORVEX_CORE_FX_TS, bSilent ? 10 * kBrief : kPatience), test.nResult);
            if (test.nResult == ORVEX_RET_SUCCESS) {
                EXPECT_EQ(Close(), 0);
            }
            EXPECT_EQ(std::filesystem::exists(strPath), bThere) << "a file at the path or the link's target";
            EXPECT_EQ(std::filesystem::is_symlink(strPath), place == kThroughALinkToNothing);
            const std::string content = ReadFile(strPath);
            EXPECT_TRUE(content == (bThere ? "an earlier recording" : ""))
                << content.size() << " bytes there";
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

// The log and the crash report append lines where they like; a save writes and seeks in its file. Neither may
// take the other's file, whichever comes first.
TEST_P(SavingTest, ASaveNeverSharesItsFileWithTheLogOrTheCrashReport)
{
    const std::string strLog = dir.Path("log");
    const std::string strSaved = dir.Path("a.ts");
    const std::string strReport = dir.Path("report");
    ASSERT_EQ(ORVEX_SetLog(h, ORVEX_LOG_LEVEL_INFO, strLog.c_str(), false, false), 0);
    ASSERT_EQ(ORVEX_StartMonitor(h, strReport.c_str()), 0);
    for (const std::string& strTaken : {strLog, strReport, dir.Path("./log")})
        EXPECT_EQ(Save(strTaken, ORVEX_CORE_FX_TS), ORVEX_CORE_ERROR_FLUVIA_FAIL) << strTaken;
    EXPECT_FALSE(std::filesystem::exists(strReport)) << "made by a crash only";

    ASSERT_EQ(Save(strSaved, ORVEX_CORE_FX_TS), 0);
    EXPECT_EQ(ORVEX_SetLog(h, ORVEX_LOG_LEVEL_DEBUG, strSaved.c_str(), false, false),
              ORVEX_CORE_ERROR_OPEN_FILE_FAIL);
    EXPECT_EQ(ORVEX_StartMonitor(h, strSaved.c_str()), ORVEX_CORE_ERROR_OPEN_FILE_FAIL);
    ORVEX_WriteORVEXLog(h, "into the log as before", ORVEX_LOG_INFO);
    SendRecording();
    EXPECT_EQ(Close(), 0);
    ASSERT_EQ(ORVEX_SetLog(h, ORVEX_LOG_LEVEL_INFO, nullptr, false, false), 0);
    EXPECT_EQ(FramesIn(strSaved), kFramesPerSecond);
    EXPECT_THAT(ReadFile(strLog), testing::HasSubstr("into the log as before"));

    EXPECT_EQ(ORVEX_SetLog(h, ORVEX_LOG_LEVEL_INFO, strReport.c_str(), false, false), 0)
        << "the log and the crash report may share a file";
    ASSERT_EQ(ORVEX_SetLog(h, ORVEX_LOG_LEVEL_INFO, nullptr, false, false), 0);
    EXPECT_EQ(Save(strLog, ORVEX_CORE_FX_TS), 0) << "free again once the log has left it";
    EXPECT_EQ(Close(), 0);
}

// A file that may grow by no more than this stands in for a disk that fills. The signal that the limit raises
// keeps its default action, which would end the process; the close gives 1032 instead.
TEST_P(SavingTest, TheFileSizeLimitClosesTheSaveWith1032AndEndsNoProcess)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto saveBeyondTheLimit = [this] {
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        int nFailure = 1;
        for (const auto scType : {ORVEX_CORE_FX_TS, ORVEX_CORE_FX_MP4_FILE}) {
            if (Save(dir.Path(std::to_string(scType)), scType) != 0)
                std::_Exit(nFailure);
            SendRecording();
            if (Close() != ORVEX_CORE_ERROR_FLUVIA_FAIL)
                std::_Exit(nFailure + 1);
            nFailure += 2;
        }
        std::_Exit(0);
    };
    EXPECT_EXIT(saveBeyondTheLimit(), testing::ExitedWithCode(0), "");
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
