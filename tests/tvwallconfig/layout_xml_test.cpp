#include "TVWallConfig/TVWallConfig.h"
#include "TVWallConfig/TVWallConfigXml.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";

const std::string kEveryAttribute =
    kDeclaration +
    "<tvwall id=\"3\" name=\"A &amp; B\" code=\"W\" xmultiple=\"1.5\" ymultiple=\"2.5\" state=\"4\" "
    "uuid=\"u\">\n"
    "\t<screen id=\"11\" type=\"4\" name=\"big\" top=\"1\" left=\"2\" width=\"3\" height=\"4.25\" "
    "code=\"D1,D2\""
    " unit=\"5\" seq=\"6\" deviceType=\"1\" screenAlarmWall=\"7\" screenSeq=\"8\" sn=\"s\" "
    "splitCapability=\"9\""
    " isChildrenDecoder=\"true\" alarmLevel=\"l\" orgcode=\"o\" businessType=\"b\" alarmMajorTypeId=\"10\">\n"
    "\t\t<screen id=\"12\" type=\"0\" name=\"\" top=\"0\" left=\"0\" width=\"0\" height=\"0\" code=\"\""
    " unit=\"0\" seq=\"0\" deviceType=\"0\" screenAlarmWall=\"0\" screenSeq=\"0\" sn=\"\" "
    "splitCapability=\"0\""
    " isChildrenDecoder=\"false\" alarmLevel=\"\" orgcode=\"\" businessType=\"\" alarmMajorTypeId=\"0\" />\n"
    "\t\t<SubTv id=\"1\" top=\"20\" left=\"21\" width=\"22\" height=\"23\" />\n"
    "\t</screen>\n"
    "</tvwall>\n"
    "<tvwall id=\"7\" name=\"\" code=\"\" xmultiple=\"0\" ymultiple=\"0\" state=\"0\" uuid=\"\" />\n";

std::string Written(TVWallConfig& config)
{
    char szText[4096];
    int nLength = 0;
    EXPECT_EQ(config.toStream(szText, sizeof szText, nLength), XML_RESULT_OK);
    EXPECT_EQ(strlen(szText), static_cast<size_t>(nLength));
    return szText;
}

/// Who holds which screen of a wall: "wall:1 D1/3:big 2" has screen 1 in the wall and 2 in device D1 of
/// type 3.
std::string Placement(const std::string& screens)
{
    TVWallConfig config;
    EXPECT_EQ(config.fromStream(("<tvwall>" + screens + "</tvwall>").c_str()), XML_RESULT_OK);
    const auto pWall = config.firstTVWall();
    std::string text;
    for (auto p = pWall->firstTVWallScreen(); p; p = pWall->nextTVWallScreen())
        text += tevo::Format(" wall:%d", p->getID());
    for (auto pDevice = pWall->firstTVWallDevice(); pDevice; pDevice = pWall->nextTVWallDevice()) {
        TVWallDeviceInfo info;
        pDevice->getTVWallDevcieInfo(info);
        for (auto p = pDevice->firstTVWallBigScreen(); p; p = pDevice->nextTVWallBigScreen())
            text += tevo::Format(" %s/%d:big %d", info.code.c_str(), info.deviceType, p->getID());
        for (auto p = pDevice->firstTVWallScreen(); p; p = pDevice->nextTVWallScreen())
            text += tevo::Format(" %s/%d:%d", info.code.c_str(), info.deviceType, p->getID());
    }
    return text.erase(0, 1);
}

std::string Repeated(const std::string& text, size_t nTimes)
{
    std::string all;
    while (nTimes-- > 0)
        all += text;
    return all;
}

TEST(LayoutXml, WritesEveryAttributeInOrderAndReadsItBack)
{
    TVWallConfig config;
    ASSERT_EQ(
        config.fromStream(R"(<tvwall id="7" name="replaced"><screen/></tvwall><other><tvwall id="9"/></other>
        <tvwall uuid="u" state="4" ymultiple="2.5" xmultiple="1.5" code="W" name="A &amp; B" id="3" extra="x">
          <screen id="11" name="replaced"><SubTv id="5"/></screen>
          <screen alarmMajorTypeId="10" businessType="b" orgcode="o" alarmLevel="l" isChildrenDecoder="1"
                  splitCapability="9" sn="s" screenSeq="8" screenAlarmWall="7" deviceType="1" seq="6" unit="5"
                  code="D1,D2" height="4.25" width="3" left="2" top="1" name="big" type="4" id="11">
            <SubTv id="1" top="99"/><SubTv id="1" left="21" top="20" height="23" width="22"/><screen id="12"/>
          </screen>
          <screen id="13" deviceType="14"/>
        </tvwall><tvwall id="7"/>)"),
        XML_RESULT_OK);
    EXPECT_EQ(Written(config), kEveryAttribute);

    const TempDir dir;
    ASSERT_EQ(config.saveFile(dir.Path("walls.xml").c_str()), XML_RESULT_OK);
    EXPECT_EQ(ReadFile(dir.Path("walls.xml")), kEveryAttribute);
    TVWallConfig loaded;
    ASSERT_EQ(loaded.loadFile(dir.Path("walls.xml").c_str()), XML_RESULT_OK);
    EXPECT_EQ(Written(loaded), kEveryAttribute);

    TVWallScreenInfo info;
    loaded.firstTVWall()->getTVWallScreen(11)->getTVWallScreenInfo(info);
    EXPECT_EQ(std::tie(info.top, info.left, info.width, info.height, info.unit, info.seq, info.type),
              std::make_tuple(1.0F, 2.0F, 3.0F, 4.25F, 5, 6, 4));
    EXPECT_EQ(loaded.nextTVWall()->info().id, 7);
}

TEST(LayoutXml, TheDeviceTypeDecidesWhoHoldsAScreen)
{
    const auto placed = [](int nType) {
        return Placement(tevo::Format("<screen id='1' type='2' code='D' deviceType='%d'/>", nType));
    };
    EXPECT_EQ(placed(0), "wall:1");
    for (const int nType : {1, 2, 6, 7, 8, 9, 10, 12})
        EXPECT_EQ(placed(nType), tevo::Format("wall:1 D/%d:1", nType));
    for (const int nType : {3, 4, 5, 11, 13})
        EXPECT_EQ(placed(nType), tevo::Format("D/%d:1", nType));
    for (const int nType : {-1, 14})
        EXPECT_EQ(placed(nType), "");
}

TEST(LayoutXml, TheCodeDecidesWhichDevicesHoldAScreen)
{
    const std::pair<const char*, const char*> cases[] = {
        {"<screen id='1' type='2' deviceType='3' code='B,A,C'/>", "A,C/3:1 B/3:1"},
        {"<screen id='1' type='2' deviceType='3' code='A,A'/>", "A/3:1"},
        {"<screen id='1' type='77' deviceType='3'/>", "/3:big 1"},
        {"<screen id='2' deviceType='4' code='A'/><screen id='1' deviceType='5' code='A'/>",
         "A/5:big 1 A/5:big 2"},
        {"<screen id='1'><screen id='2' deviceType='3' code='A'/></screen>", "wall:1"},
    };
    for (const auto& [szScreens, szPlacement] : cases)
        EXPECT_EQ(Placement(szScreens), szPlacement) << szScreens;
}

TEST(LayoutXml, ARefusedTextLeavesNoWallsAndANullOneChangesNothing)
{
    const auto nested = [](size_t nDepth) {
        return "<tvwall>" + Repeated("<screen>", nDepth - 1) + Repeated("</screen>", nDepth - 1) +
               "</tvwall>";
    };
    const auto crowded = [](size_t nCount) {
        return "<tvwall><screen>" + Repeated("<SubTv/>", nCount - 1) + "</screen></tvwall>";
    };
    TVWallConfig config;
    EXPECT_EQ(config.fromStream(nested(kMaxXmlDepth).c_str()), XML_RESULT_OK);
    EXPECT_EQ(config.fromStream(crowded(kMaxLayoutElements).c_str()), XML_RESULT_OK);

    for (const std::string& text :
         {std::string("<tvwall>"), std::string("plain text"), std::string(), kDeclaration + "<!-- -->",
          nested(kMaxXmlDepth + 1), nested(200000), crowded(kMaxLayoutElements + 1)}) {
        ASSERT_EQ(config.fromStream("<tvwall/>"), XML_RESULT_OK);
        EXPECT_EQ(config.fromStream(nullptr), XML_ERROR_INVALID_PARAM);
        EXPECT_EQ(config.loadFile(nullptr), XML_ERROR_INVALID_PARAM);
        EXPECT_NE(config.firstTVWall(), nullptr);
        EXPECT_EQ(config.fromStream(text.c_str()), XML_ERROR_FAILED) << text.substr(0, 40);
        EXPECT_EQ(config.firstTVWall(), nullptr);
    }
    EXPECT_EQ(Written(config), kDeclaration);
    EXPECT_EQ(config.fromStream((kDeclaration + "<other><tvwall/></other>").c_str()), XML_RESULT_OK);
    EXPECT_EQ(config.firstTVWall(), nullptr);
}

TEST(LayoutXml, ShortBuffersAndUnusableFiles)
{
    TVWallConfig config;
    std::string buffer(kDeclaration.size(), '#');
    int nLength = 0;
    EXPECT_EQ(config.toStream(nullptr, 10, nLength), XML_ERROR_INVALID_PARAM);
    EXPECT_EQ(config.toStream(buffer.data(), -1, nLength), XML_RESULT_OK);
    EXPECT_EQ(buffer[0], '#');
    EXPECT_EQ(config.toStream(buffer.data(), buffer.size(), nLength), XML_RESULT_OK);
    EXPECT_EQ(static_cast<size_t>(nLength), kDeclaration.size());
    EXPECT_EQ(buffer, kDeclaration.substr(0, nLength - 1) + '\0');

    const TempDir dir;
    EXPECT_EQ(config.saveFile(nullptr), XML_ERROR_INVALID_PARAM);
    EXPECT_EQ(config.saveFile(dir.Path("no/such").c_str()), XML_ERROR_FAILED);
    ASSERT_EQ(mkfifo(dir.Path("pipe").c_str(), 0600), 0);
    for (const char* szName : {"no/such", ".", "pipe"})
        EXPECT_EQ(config.loadFile(dir.Path(szName).c_str()), XML_ERROR_FAILED) << szName;
}

} // namespace
