#include "UserXMLParser/XMLCruiseConfig.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kText = R"(<?xml version="1.0" encoding="UTF-8" ?>
<CruiseConfig>
    <Cruise id="7" name="Yard" pointId="2">
        <PrePoint id="1" code="3" stay="10" />
        <PrePoint id="2" code="4" stay="20" />
    </Cruise>
</CruiseConfig>
)";

TEST(CruiseDocument, IsWrittenOnlyWhereItFitsWithItsTerminator)
{
    XMLCruiseConfig config;
    EXPECT_EQ(config.addCruise(1, nullptr), nullptr);
    XMLSingleCruise* pCruise = config.addCruise(7, "Yard");
    pCruise->addPrePoint(3, 10);
    pCruise->addPrePoint(4, 20);

    const int nLength = static_cast<int>(std::strlen(kText));
    std::vector<char> buffer(nLength + 1, 'x');
    int len = 0;
    EXPECT_EQ(config.toStream(nullptr, nLength + 1, len), XML_ERROR_INVALID_PARAM);
    EXPECT_EQ(config.toStream(buffer.data(), nLength, len), XML_ERROR_FAILED);
    ASSERT_EQ(config.toStream(buffer.data(), nLength + 1, len), 0);
    EXPECT_STREQ(buffer.data(), kText);
    EXPECT_EQ(len, nLength);
}

TEST(CruiseDocument, EachFaultHasItsCodeAndKeepsWhatWasReadBeforeIt)
{
    std::string deep;
    for (int i = 0; i < 100000; ++i)
        deep += "<CruiseConfig>";
    const struct
    {
        const char* text;
        int nResult;
        std::vector<uint32_t> ids;
    } cases[] = {
        {nullptr, XML_ERROR_INVALID_PARAM, {7}},
        {"", XML_ERROR_FAILED, {7}},
        {"<CruiseConfig>", XML_ERROR_FAILED, {7}},
        {deep.c_str(), XML_ERROR_FAILED, {7}},
        {"<Other/>", XML_ERROR_NO_ROOT, {}},
        {"<CruiseConfig/>", XML_RESULT_OK, {}},
        {"<CruiseConfig><Cruise id='1' name='' pointId='0'/><Cruise id='2' name=''/></CruiseConfig>",
         XML_ERROR_NO_ATTRIBUTE,
         {1}},
        {"<CruiseConfig><Cruise id='1' name='' pointId='0'><PrePoint id='1' "
         "code='1'/></Cruise></CruiseConfig>",
         XML_ERROR_NO_ATTRIBUTE,
         {1}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        XMLCruiseConfig config;
        ASSERT_EQ(config.fromStream(kText), 0);
        EXPECT_EQ(config.fromStream(each.text), each.nResult);
        std::vector<uint32_t> ids;
        for (const XMLSingleCruise* pCruise = config.firstCruise(); pCruise; pCruise = config.nextCruise())
            ids.push_back(pCruise->_id);
        EXPECT_EQ(ids, each.ids);
    }
}

TEST(CruiseDocument, TheCounterGrowsWithEveryReading)
{
    const TempDir dir;
    const std::string path = dir.Path("cruises.xml");
    XMLCruiseConfig config;
    EXPECT_EQ(config.loadFile(path.c_str()), XML_ERROR_FAILED);
    EXPECT_EQ(config.saveFile(dir.Path("no/folder").c_str()), XML_ERROR_FAILED);

    ASSERT_EQ(config.fromStream(kText), 0);
    ASSERT_EQ(config.saveFile(path.c_str()), 0);
    ASSERT_EQ(config.loadFile(path.c_str()), 0);
    EXPECT_EQ(config.getCruise(7)->addPrePoint(1, 1)->_id, 2U + 2 + 2 + 1);
    EXPECT_EQ(config.getCruise(7)->firstPrePoint()->_id, 1U);
}

TEST(CruiseDocument, ATourWrapsAroundAndSurvivesDeletions)
{
    XMLSingleCruise cruise(1, "Yard");
    EXPECT_EQ(cruise.cycleNextPrePoint(), nullptr);
    const XMLPrePoint* pFirst = cruise.addPrePoint(3, 10);
    const XMLPrePoint* pSecond = cruise.addPrePoint(4, 20);

    EXPECT_EQ(cruise.cycleFirstPrePoint(), pFirst);
    EXPECT_EQ(cruise.firstPrePoint(), pFirst);
    EXPECT_EQ(cruise.nextPrePoint(), pSecond);
    EXPECT_EQ(cruise.nextPrePoint(), nullptr);
    EXPECT_EQ(cruise.cycleNextPrePoint(), pSecond);
    EXPECT_EQ(cruise.delPrePoint(2), 0);
    EXPECT_EQ(cruise.delPrePoint(2), -1);
    EXPECT_EQ(cruise.cycleNextPrePoint(), pFirst);
    cruise.clearPrePoints();
    EXPECT_EQ(cruise.cycleNextPrePoint(), nullptr);
}

} // namespace
