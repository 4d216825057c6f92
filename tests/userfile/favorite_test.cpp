#include "UserFileTest.h"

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

} // namespace
