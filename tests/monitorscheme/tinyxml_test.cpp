/*
 * Checks the XML layer under the scheme through three helpers that parse a text, read one
 * attribute from its root, or repeat a piece of text. The tests cover the nesting limit, the
 * refusal of broken texts, and the exact return of attribute values.
 */
#include "Common/TinyXml.h"
#include "Common/XmlDocument.h"

#include <gtest/gtest.h>

namespace {

std::string Repeat(const std::string& strText, size_t nTimes)
{
    std::string strAll;
    for (size_t i = 0; i < nTimes; ++i)
        strAll += strText;
    return strAll;
}

bool Parses(const std::string& strText)
{
    TiXmlDocument doc;
    return ParseXml(doc, strText);
}

std::string ValueIn(const std::string& strText)
{
    TiXmlDocument doc;
    // Tells a text that does not parse from one whose value is empty.
    std::string strValue = "(unread)";
    if (ParseXml(doc, strText))
        TinyAttributeReader(*doc.RootElement()).Optional("v", strValue);
    return strValue;
}

TEST(TinyXml, TheDepthBoundIsExactHoweverALevelIsDisguised)
{
    // Each of these opens one level as TinyXML reads it, though it seems to open none, or several.
    for (const char* szLevel :
         {"<a>", "<a x='/>'>", "<a x=\"'/>\" y='\"></a>'>", "<a x=y>", "<a><!-- > </a> -->",
          "<a><!--<b><b>-->", "<a><![CDATA[ > </a>]]>", "<a><![CDATA[<b><b>]]>", "<a><!x </a>", "<a><? </a>",
          "<a>< b>", "<a><?xml version='></a>'?>", "<a>&#x</a>x41;", "<a>&#</a>#65;", "<a x='&#x'/>x41;'>",
          "<a x='\xE4'>", "<a><b/><b></b >"}) {
        SCOPED_TRACE(szLevel);
        const auto nested = [&](size_t n) { return Repeat(szLevel, n) + Repeat("</a>", n); };
        // The limit itself is left out here because a level may hold a child one deeper, as <b/>
        // in the last sample does. The plain <a> below tests it exactly.
        EXPECT_TRUE(Parses(nested(kMaxXmlDepth - 1)));
        EXPECT_FALSE(Parses(nested(kMaxXmlDepth + 1)));
        EXPECT_FALSE(Parses(Repeat(szLevel, 100'000)));
    }
    EXPECT_TRUE(Parses(Repeat("<a>", kMaxXmlDepth) + Repeat("</a>", kMaxXmlDepth)));
    // With the closing tags first, a counter that simply subtracts them would stand at -100,000
    // and let all the opening tags through.
    EXPECT_FALSE(Parses(Repeat("</a>", 100'000) + Repeat("<a>", 100'000)));
}

TEST(TinyXml, ATextThatIsCutOrHidesItsRootDoesNotParse)
{
    for (const char* szText : {"", " ", "text", "<a", "<a>", "<a x='1", "<a></b>", "<a></a", "<?xml ",
                               "<?xml?>x<a/>", "<?xml?><a>\xF0", "<a>&#", "<a x='1' x='2'/>"})
        EXPECT_FALSE(Parses(szText)) << szText;
}

TEST(TinyXml, ReferencesGiveUtf8AndAByteOrderMarkIsPassedOver)
{
    // References are resolved once only: &amp;#233; becomes the text &#233; and not é.
    EXPECT_EQ(ValueIn("\xEF\xBB\xBF<a v='&#233;&#x4e2d;&#x1F600;&#39;&amp;#233;'/>"), "é中😀'&#233;");
}

TEST(TinyXml, AnyBytesComeBackUnchanged)
{
    // Several values look like references themselves, or hold bytes that are not valid UTF-8.
    // "&#x41;" has to come back as six characters, not as "A".
    for (const std::string strValue : {"<&>\"'", " two  blanks\t\r\n", "&#x41;", "&#x\"/><b v=\";", "&#x",
                                       "&#x&#xZ", "cut \xE4\xB8", "GBK \xD6\xD0\xF0"}) {
        TiXmlDocument doc;
        TinyAttributeWriter write(AppendRoot(doc, "a"));
        write("v", strValue);
        EXPECT_EQ(ValueIn(PrintXml(doc)), strValue);
    }
}

} // namespace
