#include "UserFileTest.h"

#include <malloc.h>

namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define HEAP_FIGURES_ARE_THE_SANITIZERS 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define HEAP_FIGURES_ARE_THE_SANITIZERS 1
#endif

/// The bytes that the program has allocated and not freed; none where a sanitizer allocates instead.
std::optional<size_t> HeapInUse()
{
#ifdef HEAP_FIGURES_ARE_THE_SANITIZERS
    return std::nullopt;
#else
    return mallinfo2().uordblks;
#endif
}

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

// An answer that comes after its caller has given up is taken by nobody, so it must not stay.
TEST_F(Favorites, AnswersForCallersThatGaveUpAreNotKept)
{
    constexpr size_t kFileSize = 512 * 1024;
    constexpr int kThreads = 10;
    constexpr int kCallsEach = 30;
    ASSERT_EQ(Save(std::string(kFileSize, 'f')), 0);
    const std::optional<size_t> nHeapBefore = HeapInUse();

    platform->Script("GetOwnerFile", sim::Hold(), kThreads * kCallsEach);
    std::vector<std::future<void>> callers;
    for (int i = 0; i < kThreads; ++i) {
        callers.push_back(InBackground([this] {
            for (int n = 0; n < kCallsEach; ++n) {
                int nLength = -1;
                EXPECT_EQ(ORVEX_GetFavoriteLen(h, nLength, kBrief), ORVEX_CORE_ERROR_TIMEOUT);
            }
        }));
    }
    for (auto& caller : callers)
        caller.get();
    platform->ReleaseHeld();
    platform->Flush();
    Sync();

    if (nHeapBefore) {
        const size_t nHeapAfter = *HeapInUse();
        RecordProperty("HeapGrowth", std::to_string(nHeapAfter - std::min(nHeapAfter, *nHeapBefore)));
        EXPECT_LE(nHeapAfter, *nHeapBefore + 8 * 1024 * 1024);
    }
    EXPECT_EQ(Fetch(*this).size(), kFileSize + 1);
}

} // namespace
