#include "Streams.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <tevo/DPrintLog.h>
#include <unistd.h>

#include <random>
#include <thread>

namespace {

TEST(Converter, RefusesUnknownTypesAndPathsThatAreNoWritableFile)
{
    const TempDir dir;
    ASSERT_EQ(mkfifo(dir.Path("pipe").c_str(), 0600), 0);
    FXHANDLE hConverter = nullptr;
    for (const std::string& strPath : {dir.Path("no/folder"), dir.Path(""), dir.Path("pipe"),
                                       "file:" + dir.Path("a.mp4"), std::string("tcp://127.0.0.1:9/a.mp4")})
        EXPECT_EQ(OpenFile(FX_MP4_FILE, strPath, &hConverter), FX_ERROR_FILE) << strPath;
    for (const int nType : {-2, 26}) {
        EXPECT_EQ(OpenFile(nType, dir.Path("a.mp4"), &hConverter), FX_ERROR_TYPE);
        EXPECT_EQ(FX_Open(nType, Collect, nullptr, &hConverter), FX_ERROR_TYPE);
    }
    EXPECT_FALSE(std::filesystem::exists(dir.Path("a.mp4")));

    // Callers go on with the handle of an open that failed.
    EXPECT_EQ(Feed(hConverter, "data"), FX_ERROR_PARAM);
    EXPECT_EQ(FX_EndInput(hConverter), FX_ERROR_PARAM);
    EXPECT_EQ(FX_Close(hConverter), FX_ERROR_PARAM);
}

// The library's saves rely on this: a save that fails before its first byte must not cost the file at its
// path.
TEST(Converter, AFileStaysAsItWasUntilTheFirstByteAndIsWrittenByOneConverterAtATime)
{
    const TempDir dir;
    const std::string strOld = dir.Path("old.ts");
    const std::string strNew = dir.Path("new.ts");
    WriteFile(strOld, "an earlier recording");
    ASSERT_EQ(link(strOld.c_str(), dir.Path("link.ts").c_str()), 0);

    FXHANDLE hFirst = nullptr;
    FXHANDLE hSecond = nullptr;
    ASSERT_EQ(OpenFile(FX_TS, strOld, &hFirst), FX_OK);
    for (const std::string& strSame : {strOld, dir.Path("./old.ts"), dir.Path("link.ts")})
        EXPECT_EQ(OpenFile(FX_TS, strSame, &hSecond), FX_ERROR_BUSY) << strSame;
    ASSERT_EQ(OpenFile(FX_TS, strNew, &hSecond), FX_OK);
    EXPECT_TRUE(std::filesystem::exists(strNew));
    EXPECT_EQ(FX_EndInput(hFirst), FX_OK);
    EXPECT_EQ(FX_Close(hFirst), FX_OK);
    EXPECT_EQ(FX_Close(hSecond), FX_OK);
    EXPECT_EQ(ReadFile(strOld), "an earlier recording");
    EXPECT_FALSE(std::filesystem::exists(strNew));

    ASSERT_EQ(OpenFile(FX_NONE, strOld, &hFirst), FX_OK);
    EXPECT_EQ(Feed(hFirst, "new"), FX_OK);
    EXPECT_EQ(FX_Close(hFirst), FX_OK);
    EXPECT_EQ(ReadFile(strOld), "new");
}

// Of two converters that open one new path at once, one makes the file and the other is refused. Whichever
// wins, closing it unwritten leaves no file behind.
TEST(Converter, TwoOpensOfOneNewPathLeaveNoFileWhenTheWinnerWritesNothing)
{
    const TempDir dir;
    const std::string strPath = dir.Path("new.ts");
    int nLeft = 0;
    for (int nRace = 0; nRace < 500; ++nRace) {
        FXHANDLE handles[2] = {};
        FX_RESULT results[2] = {};
        std::thread second([&] { results[1] = OpenFile(FX_TS, strPath, &handles[1]); });
        results[0] = OpenFile(FX_TS, strPath, &handles[0]);
        second.join();
        EXPECT_THAT(std::vector(results, results + 2), testing::UnorderedElementsAre(FX_OK, FX_ERROR_BUSY));
        for (FXHANDLE hConverter : handles)
            FX_Close(hConverter);
        nLeft += std::filesystem::exists(strPath);
        std::filesystem::remove(strPath);
    }
    EXPECT_EQ(nLeft, 0);
}

TEST(Converter, AFileMadeThroughALinkToNothingIsRemovedWhereItWasMadeWhenUnwritten)
{
    const TempDir dir;
    const std::string strLink = dir.Path("link.ts");
    ASSERT_EQ(symlink("target.ts", strLink.c_str()), 0);
    FXHANDLE hConverter = nullptr;
    ASSERT_EQ(OpenFile(FX_TS, strLink, &hConverter), FX_OK);
    EXPECT_TRUE(std::filesystem::exists(dir.Path("target.ts")));
    EXPECT_EQ(FX_Close(hConverter), FX_OK);
    EXPECT_FALSE(std::filesystem::exists(dir.Path("target.ts")));
    EXPECT_TRUE(std::filesystem::is_symlink(strLink));

    ASSERT_EQ(OpenFile(FX_NONE, strLink, &hConverter), FX_OK);
    EXPECT_EQ(Feed(hConverter, "written"), FX_OK);
    EXPECT_EQ(FX_Close(hConverter), FX_OK);
    EXPECT_EQ(ReadFile(dir.Path("target.ts")), "written");
}

TEST(Converter, OutputDoesNotDependOnWhereTheBlocksAreCut)
{
    const Blocks blocks = CameraBlocks(30);
    const std::string stream = Joined(blocks);
    for (const size_t nSize : {1, 187, 189, 5000}) {
        Blocks pieces{""};
        for (size_t nAt = 0; nAt < stream.size(); nAt += nSize)
            pieces.push_back(stream.substr(nAt, nSize));
        EXPECT_TRUE(Saved(FX_MP4_FILE, pieces) == Saved(FX_MP4_FILE, blocks)) << nSize;
    }
}

TEST(Converter, VideoStartsAtTheFirstKeyFrame)
{
    Blocks blocks = CameraBlocks(50);
    blocks[0].resize(3 * 188); // the tables and the start of a frame
    const Probe probe(Saved(FX_MP4_FILE, blocks));
    EXPECT_EQ(probe.nVideoFrames, 25);
    EXPECT_EQ(probe.strComplaints, "");
}

TEST(Converter, RecoversFromDamagedAndOversizedBlocks)
{
    std::mt19937 random(1);
    Blocks blocks = CameraBlocks(100);
    for (size_t i = 25; i < 75; ++i) {
        for (int n = 0; n < 8; ++n)
            blocks[i][random() % blocks[i].size()] = static_cast<char>(random());
        if (i % 5 == 0)
            blocks[i].resize(random() % blocks[i].size());
    }
    blocks[60].assign(9 << 20, 'x');

    const std::string tail = Saved(FX_RAW, {blocks.begin() + 75, blocks.end()});
    EXPECT_THAT(Saved(FX_RAW, blocks), testing::EndsWith(tail));
    for (const int nType : {FX_TS, FX_PS, FX_MP4_FILE, FX_MP4_NOSEEK, FX_FLV_FILE, FX_ASF_FILE, FX_AVI_FILE})
        EXPECT_GE(Probe(Saved(nType, blocks)).nVideoFrames, 50) << nType;
}

TEST(Converter, AFullDiskFailsTheInputAndIsLoggedOnce)
{
    const TempDir dir;
    for (const int nType :
         {FX_NONE, FX_RAW, FX_RTP, FX_PS, FX_MP4_FILE, FX_FLV_FILE, FX_ASF_FILE, FX_AVI_FILE}) {
        SCOPED_TRACE(nType);
        const std::string strLog = dir.Path(std::to_string(nType));
        tevo::DPrintLog::instance()->SetFile(strLog.c_str());
        FXHANDLE hConverter = nullptr;
        ASSERT_EQ(OpenFile(nType, "/dev/full", &hConverter), FX_OK);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Feed(hConverter, Joined(CameraBlocks(30))), FX_ERROR_FAILED);
        EXPECT_EQ(FX_EndInput(hConverter), FX_ERROR_FAILED);
        FX_Close(hConverter);
        tevo::DPrintLog::instance()->SetFile(nullptr);

        const std::string log = ReadFile(strLog);
        EXPECT_THAT(log, testing::HasSubstr("cannot write /dev/full"));
        EXPECT_EQ(log.find("/dev/full"), log.rfind("/dev/full"));
    }
}

TEST(Converter, CloseAloneFinishesAFileAlsoAfterCleanup)
{
    const TempDir dir;
    FXHANDLE hConverter = nullptr;
    FX_Init();
    ASSERT_EQ(OpenFile(FX_MP4_FILE, dir.Path("a.mp4"), &hConverter), FX_OK);
    FX_Cleanup();
    FX_Cleanup();
    EXPECT_EQ(Feed(hConverter, Joined(CameraBlocks(10))), FX_OK);
    EXPECT_EQ(FX_Close(hConverter), FX_OK);
    EXPECT_EQ(Probe(ReadFile(dir.Path("a.mp4"))).nVideoFrames, 10);
}

TEST(Converter, ACallbackMayEndAndCloseItsOwnConverter)
{
    struct Client
    {
        FXHANDLE hConverter = nullptr;
        int nCalls = 0;
    };
    const auto closeAtOnce = [](unsigned char* pData, int nLen, void* pUser) {
        Client& client = *static_cast<Client*>(pUser);
        ++client.nCalls;
        const std::string before(pData, pData + nLen);
        EXPECT_EQ(FX_InputData(client.hConverter, pData, nLen), FX_ERROR_STATE);
        EXPECT_EQ(FX_EndInput(client.hConverter), FX_OK);
        EXPECT_EQ(FX_Close(client.hConverter), FX_OK);
        EXPECT_EQ(std::string(pData, pData + nLen), before);
    };
    for (const int nType : {FX_NONE, FX_TS, FX_MP4_NOSEEK}) {
        Client client;
        ASSERT_EQ(FX_Open(nType, closeAtOnce, &client, &client.hConverter), FX_OK);
        EXPECT_EQ(Feed(client.hConverter, Joined(CameraBlocks(30))), FX_OK);
        EXPECT_EQ(client.nCalls, 1);
    }
}

} // namespace
