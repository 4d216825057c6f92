#include "fixture/SdkTest.h"

#include <Calyx/Ptz.h>
#include <Calyx/SimOrganisation.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kCamera = "1000001$1$0$0";
constexpr const char* kSave = "SaveCruiseToDevice";
constexpr const char* kTwoCruises = R"(<CruiseConfig><Cruise id="1" name="100%s" pointId="9">
    <PrePoint id="8" code="3" stay="10"/><PrePoint id="9" code="4" stay="20"/></Cruise>
    <Cruise id="2" name="Empty" pointId="0"/></CruiseConfig>)";
constexpr const char* kFirst = "1 100%s 8:3:10 9:4:20";
constexpr const char* kSecond = "2 Empty";

class Cruise : public LoggedInTest
{
protected:
    int Query() { return ORVEX_QueryCruise(h, kCamera, 0, kPatience); }
    int Delete(int id, int nTimeout = kPatience) { return ORVEX_DeleteCruise(h, kCamera, id, nTimeout); }

    /// Stop i, from 1, goes to preset 10 + i for 5 seconds.
    int Add(int id, const std::string& name, int nStops, int nTimeout = kPatience)
    {
        std::vector<prePoint_t> stops;
        for (int i = 1; i <= nStops; ++i)
            stops.push_back({99, 10 + i, 5});
        CruiseInfo_t cruise{id, "", nStops, stops.data()};
        CopyText(cruise.strCrusieName, name);
        return ORVEX_AddCruise(h, kCamera, cruise, nTimeout);
    }

    /// As if another client had saved these cruises.
    void NextQueryFinds(const std::string& xml, int nQueries = 1)
    {
        platform->Script("QueryCruise", sim::AnswerWith<Orvex::PtzCruiseQueryMsg>([xml](auto& answer) {
                             CopyText(answer._xml, xml);
                         }),
                         nQueries);
    }

    /// Has the device keep these cruises, through an edit that changes nothing.
    void Store(const std::string& xml)
    {
        NextQueryFinds(xml);
        ASSERT_EQ(Delete(99), 0);
    }

    void Load(const std::string& xml)
    {
        NextQueryFinds(xml);
        ASSERT_EQ(Query(), 0);
    }

    /// Makes the two count calls, and arrays of exactly those sizes.
    void Allocate()
    {
        int32_t nCount = 0;
        EXPECT_EQ(ORVEX_GetCruiseCount(h, kCamera, nCount), 0);
        std::vector<int32_t> counts(nCount + 1);
        EXPECT_EQ(ORVEX_GetPrePointCountList(h, kCamera, counts.data(), nCount + 1), 0);
        m_cruises = std::vector<CruiseInfo_t>(nCount);
        m_stops = std::vector<std::vector<prePoint_t>>(nCount);
        for (int i = 0; i < nCount; ++i) {
            m_stops[i].resize(counts[i]);
            m_cruises[i].pPrePointList = m_stops[i].data();
        }
        m_list = {-1, m_cruises.data()};
    }

    /// The cached list, a line for each cruise.
    std::vector<std::string> Listed()
    {
        Allocate();
        EXPECT_EQ(ORVEX_GetCruiseInfo(h, kCamera, m_list), 0);
        std::vector<std::string> lines;
        for (int i = 0; i < m_list.iCount; ++i) {
            lines.push_back(tevo::Format("%d %s", m_cruises[i].iCruiseId, m_cruises[i].strCrusieName));
            EXPECT_EQ(m_cruises[i].iPrePointCount, static_cast<int>(m_stops[i].size()));
            for (const prePoint_t& stop : m_stops[i])
                lines.back() += tevo::Format(" %d:%d:%d", stop.iNum, stop.iPrePointId, stop.iStayTime);
        }
        return lines;
    }

    /// The device keeps two cruises and the arrays are made for them; then, in turn, it gets one cruise more
    /// and one stop more, and `check` runs after each.
    template <class Check>
    void AfterGrowing(Check check)
    {
        for (const auto& [id, nStops] : {std::pair(3, 0), {2, 1}}) {
            Store(kTwoCruises);
            ASSERT_EQ(Query(), 0);
            Allocate();
            ASSERT_EQ(Add(id, "Grown", nStops), 0);
            ASSERT_EQ(Query(), 0);
            check();
        }
    }

    std::vector<std::string> OnDevice()
    {
        EXPECT_EQ(Query(), 0);
        return Listed();
    }

    std::vector<CruiseInfo_t> m_cruises;
    std::vector<std::vector<prePoint_t>> m_stops;
    CruiseList_t m_list{};
};

TEST_F(Cruise, EditsReachTheDeviceAndShowAfterTheNextQuery)
{
    Store(kTwoCruises);
    ASSERT_EQ(Add(1, std::string(40, 'n'), 2), 0);
    ASSERT_EQ(Add(3, "<&\">", 0), 0);
    ASSERT_EQ(Delete(2), 0);
    const Args saved = LastArgs(kSave);
    EXPECT_EQ(saved[2], saved[1].text.size());
    const std::string first = "1 " + std::string(31, 'n') + " 1:11:5 2:12:5";
    EXPECT_THAT(Listed(), ElementsAre(kSecond, first, "3 <&\">")) << "as the delete's own query found them";
    EXPECT_THAT(OnDevice(), ElementsAre(first, "3 <&\">"));

    EXPECT_EQ(ORVEX_PtzCruiseOperation(h, kCamera, 3, 1, kPatience), 0);
    EXPECT_EQ(LastArgs("PtzCruiseOperation"), (Args{kCamera, 3, 1}));
    EXPECT_EQ(ORVEX_QueryCruise(h, kCamera, 7, kPatience), 0);
    EXPECT_EQ(LastArgs("QueryCruise"), (Args{kCamera, 7}));
}

TEST_F(Cruise, ACameraThatWasNeverReadHasNothingToListAndADeleteReadsItFirst)
{
    platform->Script("QueryCruise", sim::Fail(SERVER_RET_DMS_ERR_PTZ_FAILED));
    EXPECT_EQ(Query(), SERVER_RET_DMS_ERR_PTZ_FAILED);

    int32_t nCount = 42;
    EXPECT_EQ(ORVEX_GetCruiseCount(h, kCamera, nCount), 0);
    EXPECT_EQ(ORVEX_GetPrePointCountList(h, kCamera, &nCount, 1), -1);
    EXPECT_EQ(nCount, 42);
    EXPECT_EQ(ORVEX_GetCruiseInfo(h, kCamera, m_list), -1);
    NextQueryFinds(kTwoCruises);
    EXPECT_EQ(Delete(1), 0);
    EXPECT_THAT(OnDevice(), ElementsAre(kSecond));

    for (const int nBadCount : {0, -1})
        EXPECT_EQ(ORVEX_GetPrePointCountList(h, kCamera, &nCount, nBadCount), ORVEX_CORE_ERROR_INVALID_PARAM);
    EXPECT_EQ(ORVEX_GetPrePointCountList(h, kCamera, nullptr, 1), ORVEX_CORE_ERROR_INVALID_PARAM);
    EXPECT_EQ(ORVEX_AddCruise(h, nullptr, {}, kPatience), ORVEX_CORE_ERROR_INVALID_PARAM);
}

TEST_F(Cruise, EveryEditReadsTheDevicesCruisesFirstOrFailsWithThatQuery)
{
    const auto expectRefused = [&](int nOtherCamera) {
        platform->Script("QueryCruise", sim::Fail(SERVER_RET_DMS_ERR_PTZ_FAILED));
        EXPECT_EQ(Add(3, "New", 0), SERVER_RET_DMS_ERR_PTZ_FAILED);
        platform->Script("QueryCruise", sim::Refuse());
        EXPECT_EQ(Delete(1), ORVEX_CORE_ERROR_SYNCFUN_ERROR);
        platform->Script("QueryCruise", sim::StaySilent());
        EXPECT_EQ(Add(3, "New", 0, 0), ORVEX_CORE_ERROR_TIMEOUT);
        platform->Script("QueryCruise", sim::AnswerWith<Orvex::PtzCruiseQueryMsg>(
                                            [](auto& answer) { CopyText(answer.cameraId, "other"); }));
        EXPECT_EQ(Delete(1), nOtherCamera);
    };
    expectRefused(ORVEX_CORE_ERROR_FOUND_FAIL);
    EXPECT_EQ(Count(kSave), 0U);

    NextQueryFinds(kTwoCruises);
    ASSERT_EQ(Add(3, "New", 0), 0);
    expectRefused(ORVEX_CORE_ERROR_SYNCFUN_ERROR);
    EXPECT_EQ(Count(kSave), 1U);

    NextQueryFinds(std::string(kTwoCruises).insert(14, R"(<Cruise id="5" name="Theirs" pointId="0"/>)"));
    ASSERT_EQ(Add(4, "Next", 0), 0);
    EXPECT_THAT(OnDevice(), ElementsAre("5 Theirs", kFirst, kSecond, "4 Next"));
    NextQueryFinds(R"(<CruiseConfig><Cruise id="6" name="Later" pointId="0"/></CruiseConfig>)");
    ASSERT_EQ(Delete(4), 0);
    EXPECT_THAT(OnDevice(), ElementsAre("6 Later"));
}

TEST_F(Cruise, AFailedQueryAndRefusedEditsChangeNothing)
{
    Store(kTwoCruises);
    ASSERT_EQ(Query(), 0);
    platform->Script("QueryCruise", sim::Fail(SERVER_RET_DMS_ERR_PTZ_FAILED));
    EXPECT_EQ(Query(), SERVER_RET_DMS_ERR_PTZ_FAILED);
    EXPECT_THAT(Listed(), ElementsAre(kFirst, kSecond));

    EXPECT_EQ(Add(2, "Too long", 200), ORVEX_CORE_ERROR_SYNCFUN_ERROR);
    EXPECT_EQ(Count(kSave), 1U);
    platform->Script(kSave, sim::Refuse(), 2);
    EXPECT_EQ(Add(1, "Refused", 1), ORVEX_CORE_ERROR_SYNCFUN_ERROR);
    EXPECT_EQ(Delete(2), ORVEX_CORE_ERROR_SYNCFUN_ERROR);

    ASSERT_EQ(Delete(99), 0); // writes the document as it is
    EXPECT_THAT(OnDevice(), ElementsAre(kFirst, kSecond));
}

TEST_F(Cruise, TheNextEditStartsFromWhatTheDeviceKeptAfterAFailedSave)
{
    platform->Script(kSave, sim::Fail(SERVER_RET_DMS_ERR_PTZ_FAILED));
    EXPECT_EQ(Add(1, "Failed", 0), SERVER_RET_DMS_ERR_PTZ_FAILED);
    platform->Script(kSave, sim::AnswerEarly());
    EXPECT_EQ(Add(2, "Next", 0), 0);
    EXPECT_THAT(OnDevice(), ElementsAre("2 Next"));
}

TEST_F(Cruise, ATextThatWasNotReadWholeIsNotWrittenBack)
{
    const std::string good = R"(<CruiseConfig><Cruise id="2" name="Empty" pointId="0"/>)";
    for (const std::string& xml :
         {good, std::string("<Other/>"), good + R"(<Cruise id="3" name="x"/></CruiseConfig>)"}) {
        SCOPED_TRACE(xml);
        NextQueryFinds(xml, 2);
        EXPECT_EQ(Add(5, "New", 1), ORVEX_CORE_ERROR_SYNCFUN_ERROR);
        EXPECT_EQ(Delete(2), ORVEX_CORE_ERROR_SYNCFUN_ERROR);
    }
    EXPECT_EQ(Count(kSave), 0U);
    EXPECT_THAT(Listed(), ElementsAre(kSecond));

    EXPECT_EQ(Add(5, "New", 0), 0);
    EXPECT_THAT(OnDevice(), ElementsAre("5 New"));
}

TEST_F(Cruise, ALateQueryAnswerDoesNotUndoAnAdd)
{
    ASSERT_EQ(Query(), 0);
    platform->Script("QueryCruise", sim::Hold());
    auto late = InBackground([this] { return Query(); });
    platform->WaitForRequests("QueryCruise", 2);
    EXPECT_EQ(Add(1, "First", 0), 0);
    platform->ReleaseHeld();
    EXPECT_EQ(late.get(), 0);

    ASSERT_EQ(Add(2, "Second", 0), 0);
    EXPECT_THAT(OnDevice(), ElementsAre("1 First", "2 Second"));
}

TEST_F(Cruise, AnEditWaitsForNoEditOfAnotherCamera)
{
    platform->Script("QueryCruise", sim::Hold());
    auto held = InBackground([this] { return Add(1, "Held", 0); });
    platform->WaitForRequests("QueryCruise");
    const CruiseInfo_t cruise{1, "Other", 0, nullptr};
    EXPECT_EQ(ORVEX_AddCruise(h, "1000001$1$0$1", cruise, kPatience), 0);
    EXPECT_EQ(held.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
    platform->ReleaseHeld();
    EXPECT_EQ(held.get(), 0);
}

TEST_F(Cruise, SimultaneousFirstAddsAllReachTheDevice)
{
    std::vector<std::future<int>> adds;
    for (int id = 1; id <= 8; ++id)
        adds.push_back(InBackground([this, id] { return Add(id, "c", 1); }));
    for (auto& add : adds)
        EXPECT_EQ(add.get(), 0);
    EXPECT_EQ(OnDevice().size(), adds.size());
}

TEST_F(Cruise, ACameraIdLongerThanTheAnswersFieldIsFound)
{
    const std::string device(64, 'c');
    Orvex::tagLoadOrgGroupInfo tree;
    Orvex::tagAllOrgInfo& root = sim::AddDepartment(tree.vecOrgGroupInfo, "001", "root");
    sim::AddCamera(sim::AddDevice(tree, root, device, Orvex::DEV_TYPE_IPC, "device"), root, "camera");
    sim::SetOrganisation(*platform, tree);
    const std::string camera = device + "$1$0$0";
    const CruiseInfo_t cruise{1, "Long", 0, nullptr};
    ASSERT_EQ(ORVEX_AddCruise(h, camera.c_str(), cruise, kPatience), 0);
    ASSERT_EQ(ORVEX_QueryCruise(h, camera.c_str(), 0, kPatience), 0);
    int32_t nCount = 0;
    EXPECT_EQ(ORVEX_GetCruiseCount(h, camera.c_str(), nCount), 0);
    EXPECT_EQ(nCount, 1);
}

TEST_F(Cruise, AListThatOutgrewItsReportedCountsIsNotCopied)
{
    AfterGrowing([this] {
        EXPECT_EQ(ORVEX_GetCruiseInfo(h, kCamera, m_list), ORVEX_CORE_ERROR_ERROR_LEN);
        EXPECT_EQ((Args{m_list.iCount, m_cruises[0].iCruiseId}), (Args{-1, 0}));
        EXPECT_THAT(Listed().back(), HasSubstr("Grown"));
    });

    m_cruises[0].pPrePointList = nullptr;
    EXPECT_EQ(ORVEX_GetCruiseInfo(h, kCamera, m_list), ORVEX_CORE_ERROR_INVALID_PARAM);
    CruiseList_t countOnly{};
    EXPECT_EQ(ORVEX_GetCruiseInfo(h, kCamera, countOnly), 0);
    EXPECT_EQ(countOnly.iCount, 2);
}

TEST_F(Cruise, CountsReportedToAnotherThreadGiveThisOneNoMoreRoom)
{
    AfterGrowing([this] {
        InBackground([this] {
            int32_t nCount = 0;
            EXPECT_EQ(ORVEX_GetCruiseCount(h, kCamera, nCount), 0);
            std::vector<int32_t> counts(nCount);
            EXPECT_EQ(ORVEX_GetPrePointCountList(h, kCamera, counts.data(), nCount), 0);
        }).get();
        EXPECT_EQ(ORVEX_GetCruiseInfo(h, kCamera, m_list), ORVEX_CORE_ERROR_ERROR_LEN);
    });
}

} // namespace
