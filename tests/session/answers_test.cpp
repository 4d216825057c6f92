#include "MessageStore/PrisonStore.h"
#include "fixture/SdkTest.h"
#include "session/Tags.h"
#include "support/Heap.h"

#include <Calyx/Alarm.h>
#include <Calyx/BlockMessage.h>
#include <Calyx/DeviceMessages.h>
#include <Calyx/Door.h>
#include <Calyx/ExtraMessages.h>
#include <Calyx/Face.h>
#include <Calyx/Json.h>
#include <Calyx/Prison.h>
#include <Calyx/Session.h>

#include <json/json.h>

#include <cstring>
#include <deque>
#include <map>
#include <set>
#include <sstream>

// How the answers that blocking calls read reach them: what a length call handed to a thread is kept for that
// thread alone, and what nobody takes is not kept. Each kind of answer on its own is in kinds_test.cpp.
namespace {

constexpr const char* kCamera = "1000001$1$0$0";

template <class Member>
std::string NameOf(const testing::TestParamInfo<Member>& info)
{
    return info.param.szName;
}

/// A length or count call that hands its answer to the calling thread, and the data call that copies it.
struct HandOver
{
    const char* szName;
    const char* szOperation;
    sim::Reaction (*answer)(int nTag);
    int (*tell)(int32_t h, size_t& nTold);
    /// With room for nTold; nTag becomes what it copied, or stays when nothing was written.
    int (*copy)(int32_t h, size_t nTold, int& nTag);
    int nNothing; ///< the data call's result on a thread that was told nothing
};

void PrintTo(const HandOver& member, std::ostream* pOut)
{
    *pOut << member.szName;
}

template <class Message>
sim::Reaction Block(int nTag)
{
    return sim::AnswerWith<Message>([nTag](auto& answer) {
        answer.pData = TextOf(nTag).data();
        answer.nLength = static_cast<int32_t>(SizeOf(nTag));
    });
}

/// A text block of nSize bytes is written whole, but with the terminator in its last byte.
int TagOfBlock(const std::vector<char>& buffer, size_t nSize)
{
    const int nTag = buffer[0] - 'a';
    if (nTag < 0 || nTag >= 10 || SizeOf(nTag) != nSize || buffer[nSize - 1] != '\0' ||
        std::string_view(buffer.data(), nSize - 1) != std::string_view(TextOf(nTag)).substr(0, nSize - 1))
        return -1;
    return nTag;
}

const HandOver kHandOvers[] = {
    {"UserOrgInfo", "GetUserOrgInfo",
     [](int nTag) {
         return sim::AnswerWith<Orvex::UserOrgInfoMsg>(
             [nTag](auto& answer) { answer.pOrgInfo = TextOf(nTag).c_str(); });
     },
     [](int32_t h, size_t& nTold) {
         int32_t nLength = -1;
         const int nRet = ORVEX_GetUserOrgInfoLen(h, &nLength, kPatience);
         nTold = nLength;
         return nRet;
     },
     [](int32_t h, size_t nTold, int& nTag) {
         std::vector<char> buffer(nTold + 1, '\0');
         const int nRet = ORVEX_GetUserOrgInfo(h, buffer.data(), static_cast<int32_t>(buffer.size()), 0);
         if (buffer[0] != '\0')
             nTag = TagOf(buffer.data(), nTold);
         return nRet;
     },
     ORVEX_CORE_ERROR_ERROR_LEN},
    {"ChnlIdBySiteCode", "GetChnlIdBySiteCode",
     [](int nTag) {
         return sim::AnswerWith<Orvex::GetChnlIdBySiteCodeMsg>([nTag](auto& answer) {
             answer.vecChnlId.assign(nTag >= kLarge ? 1000 + nTag : SizeOf(nTag), TextOf(nTag).substr(0, 1));
         });
     },
     [](int32_t h, size_t& nTold) {
         int32_t nCount = -1;
         const int nRet = ORVEX_QueryChnlIdBySiteCode(h, 1, nCount, kPatience);
         nTold = nCount;
         return nRet;
     },
     [](int32_t h, size_t nTold, int& nTag) {
         std::vector<Single_ChnlId_Info_t> ids(nTold + 1);
         ChnlIdBySiteCode_Info_t info{0, static_cast<int32_t>(nTold), ids.data()};
         const int nRet = ORVEX_GetChnlIdBySiteCode(h, 1, &info);
         if (ids[0].szChnlId[0] != '\0')
             nTag = static_cast<size_t>(info.nChnlIdCount) == nTold && ids[nTold].szChnlId[0] == '\0'
                        ? ids[0].szChnlId[0] - 'a'
                        : -1;
         return nRet;
     },
     ORVEX_CORE_ERROR_FOUND_FAIL},
    {"FaceData", "QueryFaceData", Block<Orvex::BlockMsg>,
     [](int32_t h, size_t& nTold) {
         uint32_t nLength = 0;
         const int nRet = ORVEX_QueryFaceDataLength(h, kCamera, 1, 0, 1, &nLength, kPatience);
         nTold = nLength;
         return nRet;
     },
     [](int32_t h, size_t nTold, int& nTag) {
         std::vector<char> buffer(nTold + 1, '\0');
         char szServer[48];
         const int nRet = ORVEX_QueryFaceData(h, nullptr, 0, 0, 0, buffer.data(), nTold, szServer, 0);
         if (buffer[0] != '\0')
             nTag = TagOfBlock(buffer, nTold);
         return nRet;
     },
     -1},
    {"LinkResource", "GetLinkResource", Block<Orvex::BlockMsg>,
     [](int32_t h, size_t& nTold) {
         uint32_t nLength = 0;
         const int nRet = ORVEX_QueryLinkResource(h, &nLength, kPatience);
         nTold = nLength;
         return nRet;
     },
     [](int32_t h, size_t nTold, int& nTag) {
         std::vector<char> buffer(nTold + 1, '\0');
         GetLinkResource_Responce_t response{buffer.data(), static_cast<uint32_t>(nTold)};
         const int nRet = ORVEX_GetLinkResource(h, &response);
         if (buffer[0] != '\0')
             nTag = TagOfBlock(buffer, nTold);
         return nRet;
     },
     -1},
    {"RecordLocks", "GeneralJsonTransport",
     [](int nTag) {
         return sim::AnswerWith<Orvex::GeneralJsonTransportMsg>([nTag](auto& answer) {
             answer.rdata = Json::Value(Json::objectValue);
             answer.rdata["method"] = "record.queryLockInfo";
             answer.rdata["mark"] = TextOf(nTag);
         });
     },
     [](int32_t h, size_t& nTold) {
         Record_Lock_Query_Info_t locks{"cam", 0, 1};
         int32_t nLength = -1;
         const int nRet = ORVEX_QueryRecordLock(h, &locks, &nLength, kPatience);
         nTold = nLength;
         return nRet;
     },
     [](int32_t h, size_t nTold, int& nTag) {
         std::vector<char> buffer(nTold + 1, '\0');
         const int nRet = ORVEX_GetRecordLockInfo(h, buffer.data(), static_cast<int32_t>(nTold));
         Json::Value copied;
         if (buffer[0] != '\0' && Json::Reader().parse(buffer.data(), copied)) {
             const std::string mark = copied["mark"].asString();
             nTag = TagOf(mark, mark.size());
         }
         return nRet;
     },
     ORVEX_CORE_ERROR_ERROR_LEN},
};

class HandOverTest : public LoggedInTest, public testing::WithParamInterface<HandOver>
{
protected:
    /// What the calling thread was told of an answer of tag nTag.
    size_t Tell(int nTag)
    {
        platform->Script(GetParam().szOperation, GetParam().answer(nTag));
        size_t nTold = 0;
        EXPECT_EQ(GetParam().tell(h, nTold), 0);
        return nTold;
    }

    /// What the calling thread's data call copies with room for nTold: its result and the tag.
    std::pair<int, int> Copy(size_t nTold)
    {
        int nTag = -1;
        const int nRet = GetParam().copy(h, nTold, nTag);
        return {nRet, nTag};
    }
};

// What a thread was told stays until it asks again, whatever other threads ask meanwhile: many of them, or
// one with a large answer.
TEST_P(HandOverTest, StaysWithItsThreadWhateverOtherThreadsAsk)
{
    const size_t nTold = Tell(1);
    std::vector<std::future<void>> others;
    for (int n = 0; n < 65; ++n)
        others.push_back(InBackground([this] { Tell(6); }));
    for (auto& other : others)
        other.get();
    for (const int nTag : {kLarge, kLarge + 1})
        InBackground([this, nTag] { Tell(nTag); }).get();

    EXPECT_EQ(Copy(nTold), std::pair(0, 1));
}

// A thread that was told nothing gets nothing, whatever other threads were told.
TEST_P(HandOverTest, AThreadThatWasToldNothingGetsNothing)
{
    const size_t nOthers = InBackground([this] { return Tell(1); }).get();
    EXPECT_EQ(Copy(nOthers), std::pair(GetParam().nNothing, -1));
}

// Two threads ask at once, and each copies the answer whose length or count it was told, also when the two
// answers together pass the bound on answers that wait to be claimed.
TEST_P(HandOverTest, TwoThreadsAtOnceEachGetTheirOwnAnswer)
{
    for (const int nFirstTag : {1, kLarge}) {
        for (const int nTag : {nFirstTag, nFirstTag + 1}) {
            sim::Reaction held = GetParam().answer(nTag);
            held.timing = sim::Reaction::Timing::Held;
            platform->Script(GetParam().szOperation, held);
        }
        const auto askAndCopy = [this] {
            size_t nTold = 0;
            EXPECT_EQ(GetParam().tell(h, nTold), 0);
            return std::pair(nTold, Copy(nTold));
        };
        auto first = InBackground(askAndCopy);
        auto second = InBackground(askAndCopy);
        platform->WaitForRequests(GetParam().szOperation, nFirstTag == 1 ? 2 : 4);
        platform->ReleaseHeld();

        std::set<int> tags;
        for (auto* pCaller : {&first, &second}) {
            const auto [nTold, copied] = pCaller->get();
            EXPECT_EQ(copied.first, 0) << "told " << nTold;
            tags.insert(copied.second);
        }
        EXPECT_EQ(tags, (std::set<int>{nFirstTag, nFirstTag + 1}));
    }
}

INSTANTIATE_TEST_SUITE_P(Members, HandOverTest, testing::ValuesIn(kHandOvers), NameOf<HandOver>);

} // namespace

namespace {

using UserRecord = SdkTest;

// The user's record is there only while a user is logged in, as the user's id is.
TEST_F(UserRecord, NeedsALoginAsTheIdDoes)
{
    const auto read = [this] {
        ORVEX_UserInfo_t user{};
        user.iUserId = -7;
        uint32_t nId = 0;
        return std::tuple(ORVEX_GetUserInfo(h, user, 0), user.iUserId, ORVEX_GetUserID(h, nId));
    };
    EXPECT_EQ(read(), std::tuple(ORVEX_CORE_ERROR_WITHOUT_LOGIN, -7, ORVEX_CORE_ERROR_WITHOUT_LOGIN));
    LogIn();
    EXPECT_EQ(std::get<0>(read()), 0);
    EXPECT_NE(std::get<1>(read()), -7);
    ASSERT_EQ(ORVEX_Logout(h, kPatience), 0);
    EXPECT_EQ(read(), std::tuple(ORVEX_CORE_ERROR_WITHOUT_LOGIN, -7, ORVEX_CORE_ERROR_WITHOUT_LOGIN));
}

} // namespace

namespace {

/// A request whose answers nobody takes: 300 calls, on ten threads, that give up.
struct GivenUp
{
    const char* szName;
    const char* szOperation;
    /// An answer of about 200 KB that its caller would take, for the call's nIndex.
    sim::Reaction (*answer)();
    /// The call, which gives up at once.
    int (*call)(int32_t h, int nIndex);
};

void PrintTo(const GivenUp& member, std::ostream* pOut)
{
    *pOut << member.szName;
}

const GivenUp kGivenUp[] = {
    {"AlarmPages", "QueryAlarm",
     [] {
         return sim::AnswerWith<Orvex::QueryAlarmMsg>([](auto& answer) {
             Orvex::ADSAlarmInfo alarm{1, 1, "1000001"};
             std::memset(alarm.szMessage, 'm', 1000);
             answer.alarms.assign(200, alarm);
         });
     },
     [](int32_t h, int) {
         Alarm_Query_Info_t query{"1000001$1$0$0", 5, 9000000000, ORVEX_CORE_ALARM_TYPE_UNKNOWN, true, false};
         Single_Alarm_Info_t entry{};
         Alarm_Info_t page{1, 0, &entry};
         return ORVEX_QueryAlarmInfo(h, &query, &page, 0, 200, kBrief);
     }},
    {"Disks", "GetDeviceDiskInfo",
     [] {
         return sim::AnswerWith<Orvex::GetDeviceDiskInfoMsg>([](auto& answer) {
             answer.m_deqDiskInfo.resize(10000, {1, 2, 3});
         });
     },
     [](int32_t h, int) {
         int32_t nCount = 0;
         int32_t nSeq = 0;
         return ORVEX_GetDeviceDiskInfoCount(h, "1000001", nCount, nSeq, kBrief);
     }},
    {"ChnlIdBySiteCode", "GetChnlIdBySiteCode",
     [] {
         return sim::AnswerWith<Orvex::GetChnlIdBySiteCodeMsg>(
             [](auto& answer) { answer.vecChnlId.assign(2000, "1000001$1$0$0"); });
     },
     [](int32_t h, int nIndex) {
         int32_t nCount = 0;
         return ORVEX_QueryChnlIdBySiteCode(h, 100 + nIndex, nCount, kBrief);
     }},
};

class GivenUpTest : public LoggedInTest, public testing::WithParamInterface<GivenUp>
{
protected:
    void SetUp() override
    {
        platform->Script(GetParam().szOperation, GetParam().answer(), 1);
        EXPECT_NE(GetParam().call(h, 0), ORVEX_CORE_ERROR_SYNCFUN_ERROR); // the code paths are warm
        platform->Flush();
        Sync();
        m_heap.emplace();
    }

    /// 300 calls that time out, on ten threads; each of their answers as `reaction` makes it.
    void GiveUp(sim::Reaction reaction)
    {
        platform->Script(GetParam().szOperation, reaction, 300);
        std::vector<std::future<void>> callers;
        for (int i = 0; i < 10; ++i) {
            callers.push_back(InBackground([this, i] {
                for (int n = 0; n < 30; ++n)
                    EXPECT_EQ(GetParam().call(h, i * 30 + n + 1), ORVEX_CORE_ERROR_TIMEOUT);
            }));
        }
        for (auto& caller : callers)
            caller.get();
    }

    /// Once every answer has been handled, the heap has grown by nBound at most.
    void ExpectHeapGrewBy(size_t nBound)
    {
        platform->Flush();
        Sync();
        m_heap->ExpectAtMost(nBound);
    }

    std::optional<HeapGrowth> m_heap; // from the end of SetUp()
};

// An answer that comes after its caller has given up is taken by nobody, whatever its store is keyed by.
TEST_P(GivenUpTest, AnswersThatComeLateAreNotKept)
{
    sim::Reaction held = GetParam().answer();
    held.timing = sim::Reaction::Timing::Held;
    GiveUp(held);
    platform->ReleaseHeld();
    ExpectHeapGrewBy(size_t{4} << 20);
}

// Answers that came in time but were never taken, because the worker that would wake their callers was held,
// are bounded by the bytes of all that they hold: records and lists as well as texts.
TEST_P(GivenUpTest, AnswersThatNobodyTookAreBoundedInBytes)
{
    Gate& gate = HoldWorker();
    GiveUp(GetParam().answer());
    platform->Flush();
    gate.Open();
    ExpectHeapGrewBy(size_t{24} << 20);
}

INSTANTIATE_TEST_SUITE_P(Members, GivenUpTest, testing::ValuesIn(kGivenUp), NameOf<GivenUp>);

using LateAnswers = LoggedInTest;

// A late answer leaves nothing that a later call of the same thread could take for its own.
TEST_F(LateAnswers, AreNotTakenForALaterQuerysOwn)
{
    platform->Script("GetChnlIdBySiteCode", sim::Hold());
    int32_t nCount = -1;
    EXPECT_EQ(ORVEX_QueryChnlIdBySiteCode(h, 1, nCount, kBrief), ORVEX_CORE_ERROR_TIMEOUT);
    platform->ReleaseHeld();
    Sync();
    platform->Script("GetChnlIdBySiteCode", sim::StaySilent());
    EXPECT_EQ(ORVEX_QueryChnlIdBySiteCode(h, 1, nCount, kBrief), ORVEX_CORE_ERROR_TIMEOUT);
    EXPECT_EQ(nCount, 0);

    platform->Script("GetDeviceDiskInfo", sim::Hold());
    int32_t nSeq = -1;
    EXPECT_EQ(ORVEX_GetDeviceDiskInfoCount(h, "1000001", nCount, nSeq, kBrief), ORVEX_CORE_ERROR_TIMEOUT);
    platform->ReleaseHeld();
    Sync();
    Device_Disk_Info_t info{};
    EXPECT_EQ(ORVEX_GetDeviceDiskInfo(h, nSeq, &info), ORVEX_CORE_ERROR_FOUND_FAIL);
}

} // namespace

namespace {

// The copy writes no more disks than its caller was told, whatever the list under its sequence holds.
TEST(DiskCount, BoundsTheCopyWhateverTheListHolds)
{
    PrisonStore store;
    store.AddDiskInfo(7, "dev", std::vector<Single_Disk_Info_t>(5, {9, 0, 0, 0, 0, 0, 0}));
    Single_Disk_Info_t disks[6] = {};
    Device_Disk_Info_t info{"", 0, disks};
    EXPECT_EQ(store.GetDiskInfoBySeq(7, info), ORVEX_CORE_ERROR_ERROR_LEN) << "no count was told";
    EXPECT_EQ((Args{info.nDiskInfoSize, disks[0].nDiskId}), (Args{0, 0}));

    ASSERT_EQ(store.GetDiskInfoCountBySeq(7), 5);
    EXPECT_EQ(store.GetDiskInfoBySeq(7, info), 0);
    EXPECT_EQ((Args{info.nDiskInfoSize, disks[4].nDiskId, disks[5].nDiskId}), (Args{5, 9, 0}));
}

} // namespace
