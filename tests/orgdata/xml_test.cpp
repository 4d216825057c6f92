/*
 * Checks the XML written for organisation trees, devices and several layout, scheme and cruise
 * documents. DevicesXml turns a device map into text, and Attributes parses that text again and
 * flattens the chosen elements, so a test can compare attributes and their order without the
 * layout. One test compares a whole document byte for byte. Where escaping matters, the text goes
 * through a temporary file to xmllint, a parser independent of the one linked in here.
 */
#include "Builders.h"
#include "Common/XmlWriters.h"
#include "DataMgr/GroupXmlParse.h"
#include "MonitorScheme/XMLMonitorScheme.h"
#include "TVWallConfig/TVWallConfig.h"
#include "TVWallConfig/WndSchemeParser.h"
#include "TVWallScheme/TVWallMonitorScheme.h"
#include "UserXMLParser/XMLCruiseConfig.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

#include <cstring>
#include <functional>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// With the default arguments no choice is made and the whole device map is written.
std::string DevicesXml(const Orvex::tagLoadOrgGroupInfo& tree, const DGP_CORE::DeviceIdSlot* pIds = nullptr,
                       int nIds = 0)
{
    std::string xml;
    EXPECT_EQ(CGroupXmlParse::ToDevInfoStream(tree.mapDevIdToDevInfo, pIds, nIds, xml), 0);
    return xml;
}

/// The attributes of every element on a path as "name=value name=value", without the first nSkip of each.
std::vector<std::string> Attributes(const std::string& xml, const char* szPath, int nSkip = 0)
{
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(xml.c_str()));
    std::vector<std::string> elements;
    for (const pugi::xpath_node& found : document.select_nodes(szPath)) {
        // Added before the attributes are looked at, so an element with none left still yields an
        // empty text and keeps its place in the list.
        std::string& text = elements.emplace_back();
        int nSeen = 0;
        for (const pugi::xml_attribute attribute : found.node().attributes()) {
            if (nSeen++ >= nSkip)
                text += std::string(text.empty() ? "" : " ") + attribute.name() + "=" + attribute.value();
        }
    }
    return elements;
}

} // namespace

TEST(OrgXml, TheTreeIsPrintedMembersFirst)
{
    Orvex::tagAllOrgInfo root = Department("001", "Root", {Department("001001", "Child")});
    root.struSigOrgInfo.nDepSort = -3;
    root.struSigOrgInfo.szOrgID = "7";
    // Set before the device, yet printed after it: devices come first, then channels, then child
    // departments.
    root.vecOwnerChannelId = {"D$1$0$0"};
    root.vecOwnerDeviceId = {"D"};

    std::string xml = "untouched";
    EXPECT_EQ(CGroupXmlParse::ToStream(nullptr, {}, xml), -1);
    EXPECT_EQ(xml, "untouched");
    ASSERT_EQ(CGroupXmlParse::ToStream(&root, {}, xml), 0);
    // Comparing the whole text fixes attribute order, tabs and the final line break. Empty fields
    // are still written as empty attributes, and an empty device map still gives a Devices
    // element.
    EXPECT_EQ(
        xml,
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<Organization>\n"
        "\t<Department coding=\"001\" name=\"Root\" modifytime=\"\" sn=\"\" memo=\"\" deptype=\"0\" "
        "depsort=\"-3\" chargebooth=\"0\" OrgNum=\"7\">\n"
        "\t\t<Device id=\"D\" />\n"
        "\t\t<Channel id=\"D$1$0$0\" />\n"
        "\t\t<Department coding=\"001001\" name=\"Child\" modifytime=\"\" sn=\"\" memo=\"\" deptype=\"0\" "
        "depsort=\"0\" chargebooth=\"0\" OrgNum=\"\" />\n"
        "\t</Department>\n"
        "\t<Devices />\n"
        "</Organization>\n");
}

TEST(OrgXml, ADeviceCarriesItsLoginAndItsRightsAsBits)
{
    Orvex::tagLoadOrgGroupInfo tree;
    Orvex::tagDeviceInfo& device = AddDevice(tree, "D").struDeviceInfo;
    device.nType = Orvex::DEV_TYPE_NVR;
    device.szPassword = "secret";
    // Sets bits 63, 2 and 0. The text has 64 digits with the highest bit first: 1, then 60 zeros,
    // then 101.
    device.nRight = 1ULL << 63 | 5;
    // Devices sit inside an outer element that is also called Device, hence the doubled step in
    // the path.
    EXPECT_THAT(
        Attributes(DevicesXml(tree), "/Organization/Device/Device"),
        ElementsAre("id=D type=6 name= manufacturer= model= ip= port=0 user= password=secret desc= status=0 "
                    "logintype= registDeviceCode= proxyport=0 unitnum=0 deviceCN= deviceSN= deviceIp= "
                    "devicePort=0 devMaintainer= devMaintainerPh= deviceLocation= deviceLocPliceStation= "
                    "baudRate= comCode= VideoType= shopName= address= firstOwner= firstPosition= firstPhone= "
                    "firstTel= serviceType=0 ownerGroup= belong= role=0 callNumber= rights=1" +
                    std::string(60, '0') + "101"));
}

TEST(OrgXml, ChosenDevicesComeInTheOrderAsked)
{
    const std::string strFull(64, 'f');
    Orvex::tagLoadOrgGroupInfo tree;
    for (const std::string& strId : {std::string("B"), std::string("A"), strFull})
        AddDevice(tree, strId);
    DGP_CORE::DeviceIdSlot ids[4] = {"B", "gone", "", "B"};
    // Fills the slot to its last byte with no terminator, so the length must come from the slot
    // size and not from a zero byte.
    std::memset(ids[2], 'f', sizeof ids[2]);

    using testing::StartsWith;
    // The unknown id is passed over, and B, asked for twice, is written twice. The [@id] test
    // leaves out the outer Device, which has no id.
    EXPECT_THAT(Attributes(DevicesXml(tree, ids, 4), "//Device[@id]"),
                ElementsAre(StartsWith("id=B "), StartsWith("id=" + strFull + " "), StartsWith("id=B ")));
    // A negative count means the whole map in the order of its keys, whatever the ids say.
    EXPECT_THAT(Attributes(DevicesXml(tree, ids, -1), "//Device[@id]"),
                ElementsAre(StartsWith("id=A "), StartsWith("id=B "), StartsWith("id=f")));
    // A choice that matches nothing differs from no choice: the list is empty.
    EXPECT_THAT(DevicesXml(tree, ids + 1, 1), HasSubstr("<Organization>\n\t<Device />\n</Organization>"));
}

TEST(OrgXml, TheEncoderUnitIsDescribedByItsFirstChannelOfAnyKind)
{
    Orvex::tagLoadOrgGroupInfo tree;
    Orvex::tagGroupChannelInfo& channels = AddDevice(tree, "D").struAllChannelInfo;
    // The count is printed as given, 9, even though two channels exist.
    channels.mapChnlCount = {{Orvex::DEV_UNIT_ENC, 9}};
    // Added first, but remote channels are written before bay channels, so remote describes the
    // unit.
    AddChannel(channels.vec_BayChannelInfo, "bay").m_vecLinkChl = {"a", "b"};
    Orvex::tagRemoteChannelInfo& remote = AddChannel(channels.vec_RemoteChannelInfo, "remote");
    remote.iTrackID = 801;
    remote.enumEncdevStream = 2;
    remote.iZeroEncode = 7;
    remote.m_nCameraType = Orvex::CAMERA_TYPE_NORMAL_HD;
    // Written in Base64 as YWJj; the bay channel has no extension and so lacks the attribute.
    remote.m_strExtension = "abc";

    const std::string xml = DevicesXml(tree);
    const std::string camera =
        " CtrlId= latitude= longitude= viewDomain= cameraFunctions= multicastIp= multicastPort=0 "
        "NvrChnlIp= channelRemoteType= subMulticastIp= subMulticastPort=0 ";
    EXPECT_THAT(Attributes(xml, "//UnitNodes"),
                ElementsAre("index=0 channelnum=9 streamType=801 subType=1 type=1 zeroChnEncode=1"));
    EXPECT_THAT(
        Attributes(xml, "//Channel"),
        ElementsAre(
            "id=remote name= desc= status=0 channelType=0 channelSN= rights=0 cmsXmlExt=YWJj cameraType=6" +
                camera +
                "remoteName= remoteIP= remotePort=0 remoteUser= remotePassword= remoteChnlNum=0 "
                "remoteProtocol=0 remoteDefinition=0 remoteVideoChnl=0 remoteAudioChnl=0",
            "id=bay name= desc= status=0 channelType=0 channelSN= rights=0 cameraType=1" + camera +
                "direct= record_location= linkChl1=a linkChl2=b linkChl3= linkChl4="));
}

TEST(OrgXml, EveryOtherUnitHasItsOwnAttributes)
{
    Orvex::tagLoadOrgGroupInfo tree;
    Orvex::tagGroupChannelInfo& channels = AddDevice(tree, "D").struAllChannelInfo;
    // Eleven counted types give eleven unit elements. Type 1 has a count but no channel, so its
    // describing attributes are absent.
    for (const int nType : {1, 2, 3, 5, 6, 7, 8, 10, 14, 15, 32})
        channels.mapChnlCount[static_cast<Orvex::Dev_Unit_Type_e>(nType)] = 1;
    // A count of 0 suppresses the unit and its channel although the list has one.
    channels.mapChnlCount[Orvex::DEV_UNIT_ALARMOUT] = 0;
    channels.vec_AlarmOutChannelInfo.resize(1);
    // The unit of type 32 is written bare, and this channel itself does not appear.
    channels.vec_RFIDChannelInfo.resize(1);
    channels.vec_DecChannelInfo.emplace_back().nMaxSplitNum = 16;
    channels.vec_AlarmInChannelInfo.emplace_back().nAlarmLevel = 2;
    channels.vec_TvWallInChannelInfo.resize(1);
    channels.vec_TvWallOutChannelInfo.emplace_back().enumDecodeMode = Orvex::DECODE_MODE_PUSH;
    channels.vec_DoorCtrlChannelInfo.emplace_back().iThirdControl = 4;
    channels.vec_VoiceChannelInfo.emplace_back().iStatusPort = 5;
    channels.vec_DynChannelInfo.emplace_back().strUnitCode = "unit";
    channels.vec_RoadGateChannelInfo.resize(1);
    channels.vec_LEDChannelInfo.resize(1);

    const std::string xml = DevicesXml(tree);
    // Skips index and channelnum, which the units share; further down, 7 skips the attributes from
    // id to rights that the channels share.
    EXPECT_EQ(
        Attributes(xml, "//UnitNodes", 2),
        (std::vector<std::string>{"", "subType=1 type=2", "type=3", "type=5", "type=6 subType=3",
                                  "type=7 DoorController=4 fingerprintValidate=0",
                                  "type=8 voiceip= voiceport=0 statusport=5 voiceclientip=",
                                  "type=10 dynType=0 name= code=unit desc=", "type=14", "type=15", ""}));
    EXPECT_THAT(Attributes(xml, "//Channel", 7),
                ElementsAre("maxsplitscreen=16", "alarmType=0 alarmLevel=2",
                            "cameraType=1 CtrlId= channelRemoteType=", "",
                            "DoorType=", "voicechannelcn=", "code= latitude= mapID= longitude=",
                            "sluiceType=", "freeParkingSpace=0 LEDDesc="));
}

TEST(OrgXml, AnIndependentParserReadsAwkwardNamesBack)
{
    // Holds quotes, markup, CDATA and comment marks, line breaks, repeated blanks and characters
    // of two, three and four bytes. Tab and line breaks must be written as references, since a
    // parser turns raw ones in an attribute into spaces.
    const std::string strName =
        "\"Tom's\" <a>&amp;</a> ]]> <!-- \ttab\nline\r  \xC3\xBC \xE5\x8C\x97\xE9\x97\xA8 \xF0\x9F\x8E\xA5";
    Orvex::tagLoadOrgGroupInfo tree;
    Orvex::tagAllDeviceInfo& device = AddDevice(tree, "D");
    device.struDeviceInfo.szName = strName;
    // Without a count the unit and its channel would not be written.
    device.struAllChannelInfo.mapChnlCount[Orvex::DEV_UNIT_ENC] = 1;
    AddChannel(device.struAllChannelInfo.vec_EncChannelInfo, "D$1$0$0", strName);
    const Orvex::tagAllOrgInfo root = Department("001", strName);

    std::string xml;
    ASSERT_EQ(CGroupXmlParse::ToStream(&root, tree.mapDevIdToDevInfo, xml), 0);
    const TempDir dir;
    WriteFile(dir.Path("org.xml"), xml);
    // XPath string() takes the first match, here the sole element of its kind with a name, and
    // xmllint adds the line break.
    for (const std::string strElement : {"Department", "Device", "Channel"})
        EXPECT_EQ(RunTool("xmllint --xpath 'string(//" + strElement + "/@name)' " + dir.Path("org.xml")),
                  strName + "\n");
}

TEST(DocumentXml, EveryWriterLeavesOutTheCharactersThatXmlForbids)
{
    // Each document reads a name with control characters, given as references, and writes it again.
    const std::string strName = "a&#1;b&#x1F;c&#x0B;d";
    // Serves the documents that share this toStream signature, the wall layout and the cruises;
    // the others return their text in their own way.
    const auto written = [](auto& document) {
        char szText[4096] = "";
        int nLength = 0;
        EXPECT_EQ(document.toStream(szText, sizeof szText, nLength), XML_RESULT_OK);
        return std::string(szText);
    };
    const struct
    {
        const char* szElement;
        std::function<std::string()> rewrite;
    } cases[] = {
        {"tvwall",
         [&] {
             TVWallConfig layout;
             EXPECT_EQ(layout.fromStream(("<tvwall id='1' name='" + strName + "'/>").c_str()), XML_RESULT_OK);
             return written(layout);
         }},
        {"Task",
         [&] {
             const std::string strText = "<Task id='1' name='" + strName + "'><Window wndnum='1'/></Task>";
             CWndSchemeParser dwell;
             EXPECT_EQ(dwell.FromStream(strText.c_str(), static_cast<int>(strText.size())),
                       XML_PARSER_SUCCESS);
             char szText[256] = "";
             int nLength = 0;
             EXPECT_EQ(dwell.ToStream(szText, sizeof szText, nLength), XML_PARSER_SUCCESS);
             return std::string(szText);
         }},
        {"Task",
         [&] {
             TVWallMonitorScheme scheme;
             const std::string strText = "<TVWallScheme><Tasks><Task id='0' name='" + strName +
                                         "'><Screen decodeId='D'/></Task></Tasks></TVWallScheme>";
             EXPECT_EQ(scheme.fromStream(strText.c_str(), false), 0);
             return scheme.toString(std::pair(-1, -1));
         }},
        {"Task",
         [&] {
             XMLMonitorScheme scheme;
             EXPECT_EQ(scheme.formStream(("<MonitorScheme><Tasks idCreator='9'><Task id='1' name='" +
                                          strName + "' windows='0' right='0'/></Tasks></MonitorScheme>")
                                             .c_str()),
                       XML_RESULT_OK);
             return scheme.toString();
         }},
        {"Cruise",
         [&] {
             XMLCruiseConfig cruises;
             EXPECT_EQ(cruises.fromStream(("<CruiseConfig><Cruise id='7' name='" + strName +
                                           "' pointId='0'/></CruiseConfig>")
                                              .c_str()),
                       XML_RESULT_OK);
             return written(cruises);
         }},
    };
    const TempDir dir;
    for (const auto& [szElement, rewrite] : cases) {
        SCOPED_TRACE(&szElement - &cases[0].szElement);
        // A forbidden character left in the text would make xmllint reject the document, so the
        // name would not come back.
        WriteFile(dir.Path("document.xml"), rewrite());
        EXPECT_EQ(RunTool(std::string("xmllint --xpath 'string(//") + szElement + "/@name)' " +
                          dir.Path("document.xml")),
                  "abcd\n");
    }
}

TEST(XmlMemoryWriter, KeepsTheLastByteFreeAndCountsEverything)
{
    // The writer is told of 10 bytes; the eleventh keeps the terminator that the array began with.
    char buffer[11] = "##########";
    tevo::pugi::xml_memory_writer writer(buffer, 10);
    // The first call stores 5 bytes and the second 4, which makes 9. Later calls store nothing but
    // still count, giving 25, and the tenth byte remains '#'.
    for (int i = 0; i < 5; ++i)
        writer.write("abcde", 5);
    EXPECT_STREQ(buffer, "abcdeabcd#");
    EXPECT_EQ(writer.m_need, 25u);
}
