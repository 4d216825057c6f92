#include "TVWallConfig/WndSchemeParser.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

const std::string kTwoSchemes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                "<Task id=\"1\" name=\"day\">\n"
                                "\t<Window wndnum=\"4\" timespan=\"30\" />\n"
                                "\t<Window wndnum=\"1\" timespan=\"-5\" />\n"
                                "</Task>\n"
                                "<Task id=\"2\" name=\"night\">\n"
                                "\t<Window wndnum=\"2\" timespan=\"60\" />\n"
                                "</Task>\n";

std::string Written(const CWndSchemeParser& schemes)
{
    char szText[1024];
    int nLength = 0;
    EXPECT_EQ(schemes.ToStream(szText, sizeof szText, nLength), XML_PARSER_SUCCESS);
    return szText;
}

/// "window:span ", pair by pair; "9:9 " when there is no such scheme.
std::string Pairs(const CWndSchemeParser& schemes, const char* szName)
{
    WndSpanTimeVec list = {{9, 9}};
    schemes.GetWndSchemeInfo(szName, list);
    std::string text;
    for (const WindowSpanTime& pair : list)
        text += std::to_string(pair.iWwindowNum) + ":" + std::to_string(pair.iTimeSpan) + " ";
    return text;
}

TEST(DwellScheme, WhatWasWrittenReadsBackWhole)
{
    CWndSchemeParser schemes;
    schemes.AddWndSchemeInfo("night", {{7, 7}, {8, 8}});
    schemes.AddWndSchemeInfo("night", {{2, 60}});
    schemes.AddWndSchemeInfo("day", {{4, 30}, {1, -5}});
    schemes.AddWndSchemeInfo("Day", {{1, 1}});
    schemes.DeleteWndSchemeInfo("Day");
    EXPECT_EQ(Written(schemes), kTwoSchemes);

    CWndSchemeParser read;
    EXPECT_EQ(read.FromStream((kTwoSchemes + "<beyond the length").c_str(), kTwoSchemes.size()),
              XML_PARSER_SUCCESS);
    EXPECT_EQ(Written(read), kTwoSchemes);

    const TempDir dir;
    EXPECT_EQ(schemes.SaveFile(dir.Path("dwell.xml").c_str()), 1);
    CWndSchemeParser loaded;
    EXPECT_EQ(loaded.LoadFile(dir.Path("dwell.xml").c_str()), XML_PARSER_SUCCESS);
    EXPECT_EQ(Written(loaded), kTwoSchemes);
}

TEST(DwellScheme, ReadingMergesIntoTheSet)
{
    const struct
    {
        std::string text;
        EnumXmlParserState state;
        const char* szPairs;
    } cases[] = {
        {"<Any name='a'><W timespan='5'/>text<W wndnum=' 12ab'/><W wndnum='0x10' timespan='x'/></Any>",
         XML_PARSER_SUCCESS, "0:5 12:5 0:0 "},
        {"<T name='a'><W wndnum='2'/></T><T name='a'><W wndnum='3'/></T>", XML_PARSER_SUCCESS, "3:0 "},
        {"<T name='a'><W wndnum='2'/></T><T name='a'/>", XML_PARSER_NULL, "2:0 "},
        {"<?xml version='1.0'?>", XML_PARSER_NULL, "1:1 "},
        {"<T name='a'><W wndnum='2'/></T><T>", XML_PARSER_STATUS_ERROR, "1:1 "},
        {"plain text", XML_PARSER_STATUS_ERROR, "1:1 "},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.text);
        CWndSchemeParser schemes;
        schemes.AddWndSchemeInfo("a", {{1, 1}});
        schemes.AddWndSchemeInfo("other", {{6, 6}});
        EXPECT_EQ(schemes.FromStream(test.text.c_str(), test.text.size()), test.state);
        EXPECT_EQ(Pairs(schemes, "a"), test.szPairs);
        EXPECT_EQ(Pairs(schemes, "other"), "6:6 ");
        EXPECT_EQ(Pairs(schemes, "absent"), "9:9 ");
    }
}

TEST(DwellScheme, ShortBuffersAndUnusableArguments)
{
    CWndSchemeParser schemes;
    const std::string text = Written(schemes);
    std::string buffer(text.size() + 1, '#');
    int nLength = 0;
    EXPECT_EQ(schemes.ToStream(nullptr, 10, nLength), XML_PARSER_NULL);
    EXPECT_EQ(schemes.ToStream(buffer.data(), text.size(), nLength), XML_PARSER_STATUS_ERROR);
    EXPECT_EQ(static_cast<size_t>(nLength), text.size());
    EXPECT_EQ(buffer, text.substr(0, nLength - 1) + '\0' + '#');
    EXPECT_EQ(schemes.ToStream(buffer.data(), text.size() + 1, nLength), XML_PARSER_SUCCESS);

    const TempDir dir;
    EXPECT_EQ(schemes.FromStream(nullptr, 5), XML_PARSER_STATUS_ERROR);
    EXPECT_EQ(schemes.FromStream("<T/>", -1), XML_PARSER_STATUS_ERROR);
    EXPECT_EQ(schemes.LoadFile(nullptr), XML_PARSER_FAILED);
    ASSERT_EQ(mkfifo(dir.Path("pipe").c_str(), 0600), 0);
    for (const char* szName : {"no/such", ".", "pipe"})
        EXPECT_EQ(schemes.LoadFile(dir.Path(szName).c_str()), XML_PARSER_FAILED) << szName;
    EXPECT_EQ(schemes.SaveFile(nullptr), 0);
    EXPECT_EQ(schemes.SaveFile(dir.Path("no/such").c_str()), 0);
}

} // namespace
