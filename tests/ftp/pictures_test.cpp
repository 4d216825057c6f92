/*
 * These tests drive the picture calls of the FTP interface through a logged-in handle and a
 * simulated platform, and check the returned codes and data as well as the requests that the
 * platform saw. The expected paths hold local time, so the zone is set before the tests run. The
 * fixture's helpers wrap the exported calls and turn a result into one value to compare. Query()
 * fills one record that the fixture owns, so a reference taken from it shows the newest query.
 */
#include "fixture/SdkTest.h"
#include "support/TempDir.h"

#include <Calyx/Ftp.h>

#include <ctime>

namespace {

// The device id stands before the first $, and the number after the last one is the channel, which
// a path pads to three digits: 3 becomes 003.
constexpr const char* kCamera = "1000001$1$0$3";
constexpr uint64_t kCaptured = 1709770150; // 2024-03-07 08:09:10, eight hours east of Greenwich
// The extension is left off because each test expects its own; the text is 59 characters long,
// which the buffer sizes below build on.
const std::string kPath = "ftp://host/Picture/1000001/dvr/2024-03-07/003/08/08.09.10_T";

// Before any thread runs that could read the time zone.
const int g_nZoneSet = setenv("TZ", "EAST-8", 1);

class FtpPictures : public LoggedInTest
{
protected:
    // Gives the URL on success and the error code as decimal text otherwise, so one comparison
    // covers both outcomes.
    std::string Url(const char* szCamera, const char* szLocalFile = "a.jpg",
                    const char* szAddress = "ftp://host", size_t nSize = 256, uint64_t nTime = kCaptured)
    {
        std::vector<char> url(nSize);
        const int nRet = ORVEX_GetUploadFtpPicUrl(h, szCamera, nTime, szLocalFile, szAddress, url.data(),
                                                  static_cast<int>(nSize), 0);
        return nRet == 0 ? url.data() : std::to_string(nRet);
    }

    // The address ends in a slash here and has none in Url(), yet both lead to the same remote
    // path.
    int Upload(const char* szCamera, const std::string& strLocalFile, uint64_t nTime = kCaptured)
    {
        return ORVEX_UploadFtpPic(h, szCamera, nTime, strLocalFile.c_str(), "ftp://host/", "user", "pw",
                                  kPatience);
    }

    int Operate(const char* szLocalFile, const char* szFtpFile, orvex_operator_ftp_type_e type)
    {
        return ORVEX_OperatorFtpFile(h, szLocalFile, szFtpFile, "user", "pw", type, kPatience);
    }

    // The range reaches one second to either side of kCaptured, so a picture taken two seconds
    // later falls outside it. The reference stays valid for the whole test, but the next call
    // overwrites what it shows.
    const Ftp_Pic_Info_t& Query()
    {
        EXPECT_EQ(ORVEX_QueryFtpPic(h, kCamera, kCaptured - 1, kCaptured + 1, kPatience), 0);
        EXPECT_EQ(ORVEX_GetFtpPicInfo(h, *m_pFound), 0);
        return *m_pFound;
    }

private:
    const std::unique_ptr<Ftp_Pic_Info_t> m_pFound = std::make_unique<Ftp_Pic_Info_t>();
};

TEST_F(FtpPictures, ThePathIsMadeOfCameraLocalTimeAndExtension)
{
    // Only the text after the last dot counts, in either case of letters.
    EXPECT_EQ(Url(kCamera, "a.b.JPG"), kPath + ".jpg");
    // Whatever does not end in .jpg becomes .bmp, even a name without a dot or one with .jpg in
    // its middle.
    for (const char* szLocalFile : {"a.png", "jpg", "a.jpg.old", "a.jpeg"})
        EXPECT_EQ(Url(kCamera, szLocalFile), kPath + ".bmp");
    for (const char* szAddress : {"ftp://host/", "ftp://host\\"})
        EXPECT_EQ(Url(kCamera, "a.jpg", szAddress), kPath + ".jpg");

    // The whole URL has 63 characters: a buffer of 63 has no room for the terminator and is
    // refused, while 64 is just enough.
    EXPECT_EQ(Url(kCamera, "a.jpg", "ftp://host", kPath.size() + 4), "1020");
    EXPECT_EQ(Url(kCamera, "a.jpg", "ftp://host", kPath.size() + 5), kPath + ".jpg");
    EXPECT_EQ(Url(kCamera, "a.jpg", "ftp://host", 256, UINT64_MAX), "1009");
    EXPECT_EQ(Count("OperatorFtpFile"), 0U);
}

TEST_F(FtpPictures, ACameraIdCannotChangeThePath)
{
    // The device part may hold neither dots that climb nor a slash of either kind, and the channel
    // must be present and not negative.
    for (const char* szCamera : {"..$1$0$5", "a/b$1$0$5", "a\\b$1$0$5", "1000001", "1000001$1$0$-1"}) {
        EXPECT_EQ(Url(szCamera), "1009") << szCamera;
        EXPECT_EQ(Upload(szCamera, "a.jpg"), ORVEX_CORE_ERROR_INVALID_PARAM) << szCamera;
    }
    // Of the last field only the leading number is used, so 3/.. still gives 003, and the middle
    // field never reaches the path.
    EXPECT_EQ(Url("1000001$../..$3/.."), kPath + ".jpg");
    EXPECT_EQ(Count("OperatorFtpFile"), 0U);
}

TEST_F(FtpPictures, AnUploadedPictureIsFoundDownloadedAndDeleted)
{
    const TempDir dir;
    const std::string strLocal = dir.Path("up.jpg"), strCopy = dir.Path("down.jpg"), strPath = kPath + ".jpg";
    // The length is given because the bytes contain a zero, at which a string built from the
    // literal alone would end.
    const std::string bytes("\xFF\xD8\0\xD9", 4);
    EXPECT_EQ(Upload(kCamera, strLocal), ORVEX_RET_FTPCURL_LOCALFILE_NOT_OPEN);
    WriteFile(strLocal, bytes);
    // Of the three uploads only the last may be found: this one lies outside the queried range and
    // the next belongs to channel 2.
    ASSERT_EQ(Upload(kCamera, strLocal, kCaptured + 2), 0);
    ASSERT_EQ(Upload("1000001$1$0$2", strLocal), 0);
    ASSERT_EQ(Upload(kCamera, strLocal), 0);
    EXPECT_EQ(LastArgs("OperatorFtpFile"), (Args{strLocal, strPath, "user", "pw", OP_FTP_TYPE_UP}));

    const Ftp_Pic_Info_t& found = Query();
    EXPECT_EQ(LastArgs("QueryFtpPic"), (Args{kCamera, 1, kCaptured - 1, kCaptured + 1}));
    ASSERT_EQ(found.nSize, 1);
    const One_Ftp_Pic_Info_t& picture = found.oneFtpPicInfo[0];
    EXPECT_EQ((Args{picture.szDevId, picture.nChlNo, picture.szCapTime, picture.szFtpPath}),
              (Args{"1000001", 3, "2024-03-07 08:09:10", strPath}));

    EXPECT_EQ(Operate(strCopy.c_str(), picture.szFtpPath, OP_FTP_TYPE_DOWN), 0);
    EXPECT_EQ(ReadFile(strCopy), bytes);

    EXPECT_EQ(ORVEX_DelFtpPic(h, picture.szFtpPath), 0);
    // This query refills the record that picture refers to, which is why its path reads empty on
    // the next line.
    EXPECT_EQ(Query().nSize, 0);
    EXPECT_STREQ(picture.szFtpPath, "");
    EXPECT_EQ(Operate(nullptr, strPath.c_str(), OP_FTP_TYPE_DELETE), ORVEX_RET_FTPCURL_FTPFILE_ERROR);
}

TEST_F(FtpPictures, TheCountAndTheTextsOfAnAnswerStayWithinTheirArrays)
{
    using Answer = Orvex::QueryRespFtpPicMsg;
    // The two scripted answers serve the two queries in order. The first claims far more pictures
    // than fit and fills a path with 256 bytes without a terminator; the second claims a negative
    // count.
    platform->Script("QueryFtpPic", sim::AnswerWith<Answer>([](Answer& answer) {
                         answer.nSize = 100000;
                         std::memset(answer.respFtpPicInfo[255].szFtpPath, 'p', 256);
                     }));
    platform->Script("QueryFtpPic", sim::AnswerWith<Answer>([](Answer& answer) { answer.nSize = -1; }));

    const Ftp_Pic_Info_t& found = Query();
    EXPECT_EQ(found.nSize, 256);
    EXPECT_EQ(found.oneFtpPicInfo[255].szFtpPath, std::string(255, 'p'));
    EXPECT_EQ(Query().nSize, 0);
}

// The pictures that a query found are its thread's: another thread's query, a later one of this thread that
// failed, and the late answer of one that gave up, leave them as they are or end them, but never swap them.
TEST_F(FtpPictures, AThreadReadsWhatItsOwnQueryFound)
{
    using Answer = Orvex::QueryRespFtpPicMsg;
    const auto found = [](int nSize) {
        return sim::AnswerWith<Answer>([nSize](Answer& answer) { answer.nSize = nSize; });
    };
    const auto read = [this] {
        auto pInfo = std::make_unique<Ftp_Pic_Info_t>();
        EXPECT_EQ(ORVEX_GetFtpPicInfo(h, *pInfo), 0);
        return pInfo->nSize;
    };
    const auto query = [this] { return ORVEX_QueryFtpPic(h, kCamera, 0, 1, kBrief); };

    platform->Script("QueryFtpPic", found(3));
    ASSERT_EQ(query(), 0);
    platform->Script("QueryFtpPic", found(5));
    // Query and read run on the same background thread, since a result belongs to the thread that
    // asked. Waiting for the pair puts the other answer in place before this thread reads its own
    // again.
    EXPECT_EQ(InBackground([&] {
                  const int nRet = query();
                  return std::pair(nRet, read());
              }).get(),
              std::pair(0, 5));
    EXPECT_EQ(read(), 3) << "another thread's query";

    // A held answer outlasts the brief wait, so the query gives up first. Once released, its 7
    // must not appear, and the 3 found earlier is gone too.
    sim::Reaction late = found(7);
    late.timing = sim::Reaction::Timing::Held;
    platform->Script("QueryFtpPic", late);
    EXPECT_EQ(query(), ORVEX_CORE_ERROR_TIMEOUT);
    platform->ReleaseHeld();
    platform->Flush();
    EXPECT_EQ(read(), 0) << "a query that failed, whose answer came late";
}

TEST_F(FtpPictures, ReportsRefusedRequestsAndBadArguments)
{
    for (const char* szOperation : {"OperatorFtpFile", "QueryFtpPic", "DelFtpPic"})
        platform->Script(szOperation, sim::Refuse());
    EXPECT_EQ(Operate("a", "b", OP_FTP_TYPE_DOWN), ORVEX_CORE_ERROR_SYNCFUN_ERROR);
    // A refused query shows up as a timeout, unlike the other two operations, so the wait is kept
    // brief.
    EXPECT_EQ(ORVEX_QueryFtpPic(h, kCamera, 0, 1, kBrief), ORVEX_CORE_ERROR_TIMEOUT);
    EXPECT_EQ(ORVEX_DelFtpPic(h, "b"), ORVEX_CORE_ERROR_SYNCFUN_ERROR);

    char szInfo[1];
    // Each call has exactly one bad argument, so no other check can account for the refusal.
    EXPECT_THAT((std::vector{
                    Operate("a", "b", OP_FTP_TYPE_UNKNOW), Operate("a", "b", orvex_operator_ftp_type_e{4}),
                    Operate(nullptr, "b", OP_FTP_TYPE_UP), Operate("a", nullptr, OP_FTP_TYPE_UP),
                    Upload(nullptr, "a"), ORVEX_QueryFtpPic(h, nullptr, 0, 1, 0), ORVEX_DelFtpPic(h, nullptr),
                    ORVEX_GetFTPInfo(h, szInfo, 0), ORVEX_GetFTPInfo(h, nullptr, 1)}),
                testing::Each(ORVEX_CORE_ERROR_INVALID_PARAM));
}

} // namespace
