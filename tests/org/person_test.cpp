#include "org/OrgTest.h"

#include <Calyx/PersonMessages.h>

namespace {

using Names = std::vector<std::string>;

constexpr auto kGroup = ORVEX_CORE_ORG_NODE_TYPE_GROUP;
constexpr auto kDepartment = ORVEX_CORE_ORG_NODE_TYPE_DEPARTMENT;

Orvex::PersonRecord Person(const char* szDbId, const char* szName)
{
    Orvex::PersonRecord person{"",     "code",   "",       "001001",  "sn",
                               "type", "office", "mobile", "virtual", "state"};
    CopyText(person.szDbID, szDbId);
    CopyText(person.szName, szName);
    return person;
}

Orvex::OrgRecord Org(const char* szDbId, const char* szName, orvex_org_node_e kind)
{
    Orvex::OrgRecord org{"", "code", "", "sn", "", "x", "y", "memo", 5, 6};
    CopyText(org.dbId, szDbId);
    CopyText(org.szName, szName);
    CopyText(org.szType, std::to_string(kind));
    return org;
}

/// Keeps the change type and the names of the records.
template <class Record>
int32_t RecordChange(int32_t, uint32_t nType, uint32_t nCount, Record* pRecords, void* pUser)
{
    Args change{nType};
    for (uint32_t i = 0; i < nCount; ++i)
        change.emplace_back(pRecords[i].szName);
    Calls::Of(pUser).Push(change);
    return 0;
}

class Lists : public OrgTest
{
protected:
    Lists()
    {
        ORVEX_SetORVEXOrgChangeCallback(h, RecordChange, &changes);
        ORVEX_SetORVEXPersonChangeCallback(h, RecordChange, &changes);
    }

    int Change(int nType, const char* szIds, const std::vector<Orvex::OrgRecord>& orgs = {},
               const std::vector<Orvex::PersonRecord>& persons = {})
    {
        return Notice<Orvex::ZephtGroupChangeMsg>(Orvex::ORVEX_CMD_ZEPHT_GROUP_CHANGE, [&](auto& msg) {
            msg.nChangeType = nType;
            msg.strChange = szIds;
            msg.vecOrg = orgs;
            msg.vecPerson = persons;
        });
    }

    Names PersonsOf(std::string code, uint32_t nCapacity = 9)
    {
        std::vector<Person_Info_t> persons(nCapacity);
        Get_Person_Info_t query{"", nCapacity, persons.data()};
        CopyText(query.szDeptCoding, code);
        EXPECT_EQ(ORVEX_GetPersonInfoByDept(h, &query), 0);
        int32_t nCount = -1;
        EXPECT_EQ(ORVEX_GetPersonCountByDept(h, code.data(), nCount), 0);
        EXPECT_EQ(query.nPersonCount, std::min<uint32_t>(nCount, nCapacity));
        return Column(persons, query.nPersonCount, &Person_Info_t::szName);
    }

    Names OrgsOf(orvex_org_node_e kind, const char* szCode = "", uint32_t nCapacity = 9)
    {
        auto count = QueryFor<Get_Org_Count_Info_t>(szCode);
        EXPECT_EQ(ORVEX_GetOrgCountByType(h, kind, &count), 0);
        std::vector<Org_Info_t> orgs(nCapacity);
        Get_Org_Info_t query{"", nCapacity, orgs.data()};
        CopyText(query.szCoding, szCode);
        EXPECT_EQ(ORVEX_GetOrgInfoByType(h, kind, &query), 0);
        return Column(orgs, std::min(count.nGroupCount, nCapacity), &Org_Info_t::szName);
    }

    Calls& changes = Keep<Calls>();
    int32_t nLoaded = -7;
};

TEST_F(Lists, PersonsAccumulateAndAreFoundByExactDepartment)
{
    Change(4, "", {}, {Person("0", "Zoe")});
    ASSERT_EQ(ORVEX_LoadAllPersonInfo(h, nLoaded, kPatience), 0);
    ASSERT_EQ(ORVEX_LoadAllPersonInfo(h, nLoaded, kPatience), 0);
    EXPECT_EQ(nLoaded, 4);
    EXPECT_EQ(LastArgs("GetGroupByType"), (Args{"001", 5, 1}));

    EXPECT_EQ(PersonsOf("001001"), (Names{"Zoe", "Ada Brook", "Chen Li"}));
    EXPECT_EQ(PersonsOf("001001", 1), Names{"Zoe"});
    EXPECT_EQ(PersonsOf("001"), Names{});
}

TEST_F(Lists, EveryFieldOfARecordComesThrough)
{
    Change(1, "", {Org("1", "name", kGroup)});
    Org_Info_t org{};
    Get_Org_Info_t orgs{"co", 1, &org};
    ASSERT_EQ(ORVEX_GetOrgInfoByType(h, kGroup, &orgs), 0);
    EXPECT_EQ((Args{org.szCode, org.szName, org.szSN, org.szType, org.szGpsX, org.szGpsY, org.szMemo,
                    org.domainId, org.state}),
              (Args{"code", "name", "sn", "1", "x", "y", "memo", 5, 6}));

    Change(4, "", {}, {Person("1", "name")});
    Person_Info_t one{};
    Get_Person_Info_t persons{"001001", 1, &one};
    ASSERT_EQ(ORVEX_GetPersonInfoByDept(h, &persons), 0);
    EXPECT_EQ((Args{one.szCode, one.szName, one.szSN, one.szType, one.szOffice, one.szMobileNum,
                    one.szVirtualNum, one.szState}),
              (Args{"code", "name", "sn", "type", "office", "mobile", "virtual", "state"}));
}

TEST_F(Lists, ALoadReplacesItsKindUnlessItFails)
{
    Change(1, "", {Org("9", "stale", kDepartment)});
    Change(1, "", {Org("9", "group", kGroup)});
    ASSERT_EQ(ORVEX_LoadOrgInfoByType(h, kDepartment, nLoaded, kPatience), 0);
    platform->Script("GetGroupByType", sim::AnswerWith<Orvex::GetGroupByTypeMsg>([](auto& answer) {
                         answer.m_retVal = 12;
                         answer.vecOrg.clear();
                     }));
    EXPECT_EQ(ORVEX_LoadOrgInfoByType(h, kDepartment, nLoaded, kPatience), 12);
    EXPECT_EQ(ORVEX_LoadOrgInfoByType(h, orvex_org_node_e(0), nLoaded, kPatience), 0);
    EXPECT_EQ(nLoaded, 5);

    EXPECT_EQ(OrgsOf(kDepartment, "001001"), (Names{"Main building", "Lobby", "Control room"}));
    EXPECT_EQ(OrgsOf(kDepartment, "", 1), Names{"Headquarters"});
    EXPECT_EQ(OrgsOf(kDepartment, "0010010011"), Names{});
    EXPECT_EQ(OrgsOf(kGroup), Names{"group"});
}

TEST_F(Lists, KindsWithoutAListHaveTheirOwnCodes)
{
    for (const auto& [nKind, nResult, nCount] :
         {std::tuple(0, 1013, 0), {5, 1013, 0}, {8, 1009, 77}, {-1, 1009, 77}}) {
        const auto kind = orvex_org_node_e(nKind);
        Get_Org_Count_Info_t count{"", 77};
        Get_Org_Info_t query{};
        EXPECT_EQ((Args{ORVEX_GetOrgCountByType(h, kind, &count), count.nGroupCount,
                        ORVEX_GetOrgInfoByType(h, kind, &query)}),
                  (Args{nResult, nCount, nResult}));
        EXPECT_EQ(ORVEX_LoadOrgInfoByType(h, kind, nLoaded, kPatience), nResult == 1009 ? 1009 : 0);
    }
    EXPECT_EQ(nLoaded, -7);
}

TEST_F(Lists, RelationsAreCopiedAsFarAsTheArrayReaches)
{
    ASSERT_EQ(ORVEX_GetDeptAreaRelationCount(h, nLoaded, kPatience), 0);
    ASSERT_EQ(ORVEX_GetDeptAreaRelationCount(h, nLoaded, kPatience), 0);
    EXPECT_EQ(nLoaded, 2);

    std::vector<DeptArea_Relation_t> relations(3);
    Get_DeptArea_Relation_t query{1, relations.data()};
    ASSERT_EQ(ORVEX_GetAllDeptAreaRelation(h, &query), 0);
    EXPECT_EQ(Column(relations, 2, &DeptArea_Relation_t::szDeptCode), (Names{"001001", ""}));
    query.nCount = 3;
    ASSERT_EQ(ORVEX_GetAllDeptAreaRelation(h, &query), 0);
    EXPECT_EQ(Column(relations, query.nCount, &DeptArea_Relation_t::szAreaCode), (Names{"A01", "A02", ""}));
}

TEST_F(Lists, AnAnswerWithoutRelationsEmptiesThem)
{
    ASSERT_EQ(ORVEX_GetDeptAreaRelationCount(h, nLoaded, kPatience), 0);
    EXPECT_EQ(nLoaded, 2);
    platform->Script("GetGroupByType", sim::AnswerWith<Orvex::GetGroupByTypeMsg>(
                                           [](auto& answer) { answer.vecRelation.clear(); }));
    ASSERT_EQ(ORVEX_GetDeptAreaRelationCount(h, nLoaded, kPatience), 0);
    EXPECT_EQ(nLoaded, 0);

    DeptArea_Relation_t relation{};
    Get_DeptArea_Relation_t query{1, &relation};
    ASSERT_EQ(ORVEX_GetAllDeptAreaRelation(h, &query), 0);
    EXPECT_STREQ(relation.szDeptCode, "");
}

TEST_F(Lists, ANullArrayFailsOnlyWhenEntriesAreDue)
{
    const auto fill = [&] {
        Get_Person_Info_t persons{"001001", 1, nullptr};
        Get_Org_Info_t orgs{"", 1, nullptr};
        Get_DeptArea_Relation_t relations{1, nullptr};
        return Args{ORVEX_GetPersonInfoByDept(h, &persons), ORVEX_GetOrgInfoByType(h, kDepartment, &orgs),
                    ORVEX_GetAllDeptAreaRelation(h, &relations)};
    };
    EXPECT_EQ(fill(), (Args{0, 0, 0}));
    for (const int nKind : {2, 5, 7})
        ASSERT_EQ(ORVEX_LoadOrgInfoByType(h, orvex_org_node_e(nKind), nLoaded, kPatience), 0);
    EXPECT_EQ(fill(), (Args{1009, 1009, 1009}));
}

TEST_F(Lists, OrganisationNoticesChangeTheFirstKindThatHoldsTheId)
{
    constexpr auto kMonitored = ORVEX_CORE_ORG_NODE_TYPE_MONITOR_AREA;
    constexpr auto kAdministered = ORVEX_CORE_ORG_NODE_TYPE_ADM_AREA;
    Change(1, "", {Org("1", "first", kMonitored), Org("1", "monitored", kGroup)});
    Change(1, "", {Org("1", "administered", kAdministered)});
    Change(2, "", {Org("1", "renamed", kMonitored), Org("2", "unknown", kMonitored)});
    EXPECT_EQ(OrgsOf(kMonitored), Names{"monitored"});
    EXPECT_EQ(OrgsOf(kAdministered), Names{"renamed"});

    Change(3, "1,,1");
    EXPECT_EQ(OrgsOf(kMonitored), Names{});
    EXPECT_THAT(changes.Items(),
                ElementsAre(Args{1, "first", "monitored"}, Args{1, "administered"},
                            Args{2, "renamed", "unknown"}, Args{3, "renamed", "", "monitored"}));
}

TEST_F(Lists, PersonNoticesAddChangeAndDelete)
{
    EXPECT_EQ(Change(6, "1"), 1019);
    Change(4, "", {}, {Person("1", "Ann"), Person("2", "Bob")});
    Change(5, "", {}, {Person("2", "Robert"), Person("3", "unknown")});
    EXPECT_EQ(PersonsOf("001001"), (Names{"Ann", "Robert"}));
    EXPECT_EQ(Change(6, "3,2"), 0);
    EXPECT_EQ(PersonsOf("001001"), Names{"Ann"});
    EXPECT_THAT(changes.Items(),
                ElementsAre(Args{4, "Ann", "Bob"}, Args{5, "Robert", "unknown"}, Args{6, "", "Robert"}));
}

TEST_F(Lists, ANoticeWithoutRecordsChangesNothing)
{
    Change(1, "", {Org("1", "group", kGroup)});
    Change(4, "", {}, {Person("1", "Ann")});
    for (int nType = 0; nType <= 7; ++nType)
        EXPECT_EQ(Change(nType, ""), 0);
    EXPECT_EQ(OrgsOf(kGroup), Names{"group"});
    EXPECT_EQ(PersonsOf("001001"), Names{"Ann"});
}

} // namespace
