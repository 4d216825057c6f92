#include "UserFileTest.h"
#include "support/Heap.h"

namespace {

class Favorites : public UserFileTest
{
protected:
    int Save(std::string strText) { return ORVEX_SaveFavorite(h, strText.data(), kPatience); }

    /// The buffer after the two calls, terminator included.
    static std::string Fetch(const Sdk& sdk)
    {
        int nLength = -1;
        EXPECT_EQ(ORVEX_GetFavoriteLen(sdk.h, nLength, kPatience), 0);
        std::vector<char> buffer(nLength, '?');
        EXPECT_EQ(ORVEX_GetFavorite(sdk.h, buffer.data(), nLength, kPatience), 0);
        return {buffer.begin(), buffer.end()};
    }
};

TEST_F(Favorites, ComeBackByteForByteToAnotherInstanceOfTheSameUser)
{
    const std::string strText = "<not xml \xD6\xD0\r\n&amp; ";
    ASSERT_EQ(Save(strText), 0);
    EXPECT_EQ(LastArgs("SaveOwnerFile"),
              (Args{"favorite.xml", strText, strText.size(), 0, 0, 0, "", -1, -1}));

    Sdk other;
    LogInAs(other, m_strUser);
    EXPECT_EQ(Fetch(other), strText + '\0');
    EXPECT_EQ(other.LastArgs("GetOwnerFile"), (Args{"favorite.xml", -1}));
    LogInAs(other, NewUser());
    EXPECT_EQ(Fetch(other), "");
}

TEST_F(Favorites, NoByteIsLostWhenThePlatformDoesNotCountTheTerminator)
{
    Save("abc");
    for (int i = 0; i < 2; ++i)
        EditNextFetch([](Orvex::GetOwnerFileMsg& answer) { answer.nLength = 3; });
    EXPECT_EQ(Fetch(*this), std::string("abc") + '\0');
}

TEST_F(Favorites, AnEmptyFileGivesTheEmptyText)
{
    char szText[] = "old";
    NextFetchGives(nullptr);
    EXPECT_EQ(ORVEX_GetFavorite(h, szText, sizeof szText, kPatience), 0);
    EXPECT_STREQ(szText, "");
}

TEST_F(Favorites, AShortBufferOrAFailedFetchLeavesTheCopyAndTheBuffer)
{
    Save("abc");
    char szText[] = "???";
    EXPECT_EQ(ORVEX_GetFavorite(h, szText, 3, kPatience), -1);
    NextFetchGives("bad", 7);
    EXPECT_EQ(ORVEX_GetFavorite(h, szText, 4, kPatience), 7);
    EXPECT_STREQ(szText, "???");

    // An answer under another name stores nothing, which shows the copy that was kept.
    EditNextFetch([](Orvex::GetOwnerFileMsg& answer) {
        CopyText(answer.szFileName, "Favorite.xml");
        answer.pContent = "xyz";
    });
    EXPECT_EQ(ORVEX_GetFavorite(h, szText, 4, kPatience), 0);
    EXPECT_STREQ(szText, "abc");
}

TEST_F(Favorites, SimultaneousReadersEachGetTheWholeText)
{
    Save("abc");
    std::vector<std::future<void>> readers(8);
    for (auto& reader : readers) {
        reader = InBackground([&] {
            for (int i = 0; i < 50; ++i)
                ASSERT_EQ(Fetch(*this), std::string("abc") + '\0');
        });
    }
}

TEST_F(Favorites, BadArgumentsAndRefusedRequestsAreReported)
{
    char szText[4] = {};
    EXPECT_EQ(ORVEX_SaveFavorite(h, nullptr, kPatience), ORVEX_CORE_ERROR_INVALID_PARAM);
    EXPECT_EQ(ORVEX_GetFavorite(h, nullptr, 4, kPatience), ORVEX_CORE_ERROR_INVALID_PARAM);
    EXPECT_EQ(ORVEX_GetFavorite(h, szText, -1, kPatience), ORVEX_CORE_ERROR_INVALID_PARAM);
    platform->Script("SaveOwnerFile", sim::Refuse());
    EXPECT_EQ(Save("abc"), ORVEX_CORE_ERROR_SYNCFUN_ERROR);
}

class FavoritesGivenUp : public Favorites
{
protected:
    static constexpr size_t kFileSize = 512 * 1024;

    void SetUp() override
    {
        ASSERT_EQ(Save(std::string(kFileSize, 'f')), 0);
        m_heap.emplace();
    }

    /// 300 calls that time out, on ten threads.
    void GiveUp()
    {
        std::vector<std::future<void>> callers;
        for (int i = 0; i < 10; ++i) {
            callers.push_back(InBackground([this] {
                for (int n = 0; n < 30; ++n) {
                    int nLength = -1;
                    EXPECT_EQ(ORVEX_GetFavoriteLen(h, nLength, kBrief), ORVEX_CORE_ERROR_TIMEOUT);
                }
            }));
        }
        for (auto& caller : callers)
            caller.get();
    }

    /// Once every answer has been handled, the heap has grown by nBound at most, and the file still comes.
    void ExpectHeapGrewBy(size_t nBound)
    {
        platform->Flush();
        Sync();
        m_heap->ExpectAtMost(nBound);
        EXPECT_EQ(Fetch(*this).size(), kFileSize + 1);
    }

    std::optional<HeapGrowth> m_heap; // from the end of SetUp()
};

// An answer that comes after its caller has given up is taken by nobody, so it must not stay.
TEST_F(FavoritesGivenUp, AnswersThatComeLateAreNotKept)
{
    platform->Script("GetOwnerFile", sim::Hold(), 300);
    GiveUp();
    platform->ReleaseHeld();
    ExpectHeapGrewBy(size_t{8} << 20);
}

// These answers come in time, but the worker that would wake their callers is held meanwhile.
TEST_F(FavoritesGivenUp, AnswersThatNobodyTookAreBoundedInBytes)
{
    Gate& gate = HoldWorker();
    GiveUp();
    platform->Flush();
    gate.Open();
    ExpectHeapGrewBy(size_t{24} << 20);
}

} // namespace
