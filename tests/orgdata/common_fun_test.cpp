/*
 * Checks the text helpers beneath the organisation data: splitting channel ids at their dollar
 * signs, printing integers in a radix and converting Base64. Tables hold an input beside its
 * expected result. Outputs start with known contents, so a helper that writes where it must not
 * shows up.
 */
#include "DataMgr/CommonFun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

TEST(ChannelId, FieldsAreCountedFromTheEnd)
{
    // Marks an output that the call must leave alone; as an expected unit type it also means the
    // result -1.
    constexpr int kUntouched = -7;
    const std::string longest(47, 'd');
    // Unit type and channel number are the third and first fields from the end: "D$ +3x$0$-2y"
    // gives 3 and -2, as text after the digits is ignored. A device id may have 47 characters;
    // with 48 the whole id comes back with -1.
    const struct
    {
        std::string id;
        int nDevResult;
        std::string devId;
        int nUnitType;
        int nChnlNo;
    } cases[] = {
        {"A$B$1$0$7", 0, "A$B", 1, 7},
        {"1$0$7", 0, "1", 1, 7},
        {"D$ +3x$0$-2y", 0, "D", 3, -2},
        {"$$$", 0, "", 0, 0},
        {"D$ $5$ ", 0, "D", 0, 0},
        {"0$7", -1, "0$7", kUntouched, 7},
        {"12", -1, "12", kUntouched, -1},
        {"", -1, "", kUntouched, -1},
        {longest + "$1$0$2", 0, longest, 1, 2},
        {longest + "d$1$0$2", -1, longest + "d$1$0$2", 1, 2},
        {"D$" + std::string(48, '1') + "$0$2", 0, "D", kUntouched, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        std::string devId = "old";
        EXPECT_EQ(GetDevIdByChnlId(c.id, devId), c.nDevResult);
        EXPECT_EQ(devId, c.devId);
        int nUnitType = kUntouched;
        EXPECT_EQ(GetUnitTypeByChnlId(c.id, nUnitType), c.nUnitType == kUntouched ? -1 : 0);
        EXPECT_EQ(nUnitType, c.nUnitType);
        EXPECT_EQ(GetChnlNoByChnlId(c.id), c.nChnlNo);
    }
}

TEST(ChannelId, ABufferThatIsTooSmallStaysUntouchedAndLearnsTheLength)
{
    char szOut[5] = "old";
    int nLen = 4;
    // Counting "abcd" with its terminator needs 5, so 4 fails; nLen then holds the text length
    // without it.
    EXPECT_FALSE(GetStrByDollarStrFromEnd("abcd$xy", 1, szOut, nLen));
    EXPECT_EQ(nLen, 4);
    nLen = 1;
    EXPECT_FALSE(GetParamByDollarStrFromEnd("abcd$xy", 1, szOut, nLen));
    EXPECT_EQ(nLen, 2);
    EXPECT_STREQ(szOut, "old");

    nLen = 5;
    EXPECT_TRUE(GetStrByDollarStrFromEnd("abcd$xy", 1, szOut, nLen));
    EXPECT_STREQ(szOut, "abcd");
    EXPECT_EQ(nLen, 5);
    EXPECT_TRUE(GetParamByDollarStrFromEnd("abcd$xy", 1, szOut, nLen));
    EXPECT_STREQ(szOut, "xy");
    EXPECT_EQ(nLen, 2);

    int nValue = 9;
    // Fields count from 1, and empty text has one empty field that reads as 0.
    EXPECT_FALSE(GetIntByDollarStrFromEnd("1$2", 0, &nValue));
    EXPECT_FALSE(GetIntByDollarStrFromEnd("1$2", 3, &nValue));
    EXPECT_EQ(nValue, 9);
    EXPECT_TRUE(GetIntByDollarStrFromEnd("", 1, &nValue));
    EXPECT_EQ(nValue, 0);
}

TEST(RadixText, WritesTheValueAsUnsigned)
{
    // Room for 64 binary digits and the terminator.
    char szText[65];
    EXPECT_STREQ(itoa_Imp(0, szText, 2), "0");
    EXPECT_STREQ(itoa_Imp(255, szText, 16), "ff");
    EXPECT_EQ(kxI64toa(LONG_MIN + 1, szText, 0, 2), "1" + std::string(62, '0') + "1");
}

TEST(Base64, UsesThePlatformsAlphabet)
{
    // Three 0xFF bytes make four digits of 63, written '-'; 0xFB 0xEF 0xBE make four of 62,
    // written '+'.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"a", "YQ=="},
        {"ab", "YWI="},
        {"abc", "YWJj"},
        {"abcd", "YWJjZA=="},
        {"\xFF\xFF\xFF", "----"},
        {"\xFB\xEF\xBE", "++++"},
        {std::string(2, '\0'), "AAA="},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(enBase64(bytes), text);
        EXPECT_EQ(deBase64(text), bytes);
    }
    EXPECT_EQ(deBase64("YWJjZ"), "");
}

TEST(Base64, TheDecoderIntoABufferCountsTheBytesItWrote)
{
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"YQ==", "a"},
        {"YWI=", "ab"},
        {"YWJj", "abc"},
        {"YWJjZA==", "abcd"},
        {"AAA=", std::string(2, '\0')},
        {"YQ==YQ==", std::string("a\0\0a", 4)}, // a fill inside the text is a digit 0
        {"YWJjZ", ""},
        {"YWJ", ""},
    };
    for (const auto& [text, bytes] : cases) {
        char outbuf[16];
        std::fill(std::begin(outbuf), std::end(outbuf), '#');
        const int nCount = deBase64(text, outbuf);
        EXPECT_EQ(nCount, static_cast<int>(bytes.size())) << text;
        EXPECT_EQ(std::string(outbuf, std::max(nCount, 0)), bytes) << text;
        // A group may be written whole: "YQ==" counts 1 byte but may touch 3, so the mark is
        // checked at offset 3.
        const size_t nRoom = text.size() % 4 == 0 ? text.size() / 4 * 3 : 0; // what the caller must provide
        EXPECT_EQ(outbuf[nRoom], '#') << text;
    }
}
