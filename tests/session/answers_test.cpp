#include "MessageStore/PrisonStore.h"
#include "fixture/AnyAnswer.h"
#include "fixture/SdkTest.h"
#include "session/Tags.h"
#include "support/Heap.h"
#include "support/TempDir.h"

#include <Calyx/Alarm.h>
#include <Calyx/AlarmHost.h>
#include <Calyx/AlarmMessages.h>
#include <Calyx/BlockMessage.h>
#include <Calyx/DeviceMessages.h>
#include <Calyx/Door.h>
#include <Calyx/ExtraMessages.h>
#include <Calyx/Face.h>
#include <Calyx/Json.h>
#include <Calyx/Prison.h>
#include <Calyx/Session.h>
#include <Calyx/TvWall.h>
#include <Calyx/UserFile.h>

#include <json/json.h>

#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <regex>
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
    const char* szCount; ///< the exports of the pair
    const char* szData;
    const char* szOperation;
    sim::Reaction (*answer)(int nTag);
    int (*tell)(int32_t h, size_t& nTold, int32_t nTimeout);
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

/// The entries of a list answer that tag nTag makes: a few, or more than a thousand for a large tag.
size_t CountOf(int nTag)
{
    return nTag >= kLarge ? 1000 + nTag : SizeOf(nTag);
}

/// A block of nSize bytes copied without a terminator.
int TagOfBytes(const std::vector<char>& buffer, size_t nSize)
{
    const int nTag = buffer[0] - 'a';
    if (nTag < 0 || nTag >= 10 || SizeOf(nTag) != nSize ||
        std::string_view(buffer.data(), nSize) != TextOf(nTag) || buffer[nSize] != '\0')
        return -1;
    return nTag;
}

/// The tag of nTold entries whose texts begin with its letter, when the entry after them is untouched.
template <class Entry, class Text>
int TagOfEntries(const std::vector<Entry>& entries, size_t nTold, Text text)
{
    const char cFirst = text(entries[0])[0];
    for (size_t i = 0; i < nTold; ++i) {
        if (text(entries[i])[0] != cFirst)
            return -1;
    }
    return text(entries[nTold])[0] == '\0' ? cFirst - 'a' : -1;
}

/// The sequence of the calling thread's last disk count, for its data call.
int32_t& DiskSequence()
{
    static thread_local int32_t t_nSeq = 0;
    return t_nSeq;
}

/// The switch file of CountOf(nTag) tasks named by the tag's letter. It lasts as long as the process.
const std::string& SwitchFileOf(int nTag)
{
    static const auto* const pFiles = [] {
        auto* pAll = new std::vector<std::string>;
        for (int nEach = 0; nEach < 10; ++nEach) {
            std::string text = "<MonitorScheme><Tasks idCreator='" + std::to_string(CountOf(nEach)) + "'>";
            for (size_t i = 1; i <= CountOf(nEach); ++i)
                text += "<Task id='" + std::to_string(i) + "' name='" + static_cast<char>('a' + nEach) +
                        std::to_string(i) + "' windows='0'/>";
            pAll->push_back(text + "</Tasks></MonitorScheme>");
        }
        return pAll;
    }();
    return pFiles->at(nTag);
}

const HandOver kHandOvers[] = {
    {"UserOrgInfo", "ORVEX_GetUserOrgInfoLen", "ORVEX_GetUserOrgInfo", "GetUserOrgInfo",
     [](int nTag) {
         return sim::AnswerWith<Orvex::UserOrgInfoMsg>(
             [nTag](auto& answer) { answer.pOrgInfo = TextOf(nTag).c_str(); });
     },
     [](int32_t h, size_t& nTold, int32_t nTimeout) {
         int32_t nLength = -1;
         const int nRet = ORVEX_GetUserOrgInfoLen(h, &nLength, nTimeout);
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
    {"ChnlIdBySiteCode", "ORVEX_QueryChnlIdBySiteCode", "ORVEX_GetChnlIdBySiteCode", "GetChnlIdBySiteCode",
     [](int nTag) {
         return sim::AnswerWith<Orvex::GetChnlIdBySiteCodeMsg>([nTag](auto& answer) {
             answer.vecChnlId.assign(nTag >= kLarge ? 1000 + nTag : SizeOf(nTag), TextOf(nTag).substr(0, 1));
         });
     },
     [](int32_t h, size_t& nTold, int32_t nTimeout) {
         int32_t nCount = -1;
         const int nRet = ORVEX_QueryChnlIdBySiteCode(h, 1, nCount, nTimeout);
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
    {"FaceData", "ORVEX_QueryFaceDataLength", "ORVEX_QueryFaceData", "QueryFaceData", Block<Orvex::BlockMsg>,
     [](int32_t h, size_t& nTold, int32_t nTimeout) {
         uint32_t nLength = 0;
         const int nRet = ORVEX_QueryFaceDataLength(h, kCamera, 1, 0, 1, &nLength, nTimeout);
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
    {"LinkResource", "ORVEX_QueryLinkResource", "ORVEX_GetLinkResource", "GetLinkResource",
     Block<Orvex::BlockMsg>,
     [](int32_t h, size_t& nTold, int32_t nTimeout) {
         uint32_t nLength = 0;
         const int nRet = ORVEX_QueryLinkResource(h, &nLength, nTimeout);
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
    {"RecordLocks", "ORVEX_QueryRecordLock", "ORVEX_GetRecordLockInfo", "GeneralJsonTransport",
     [](int nTag) {
         return sim::AnswerWith<Orvex::GeneralJsonTransportMsg>([nTag](auto& answer) {
             answer.rdata = Json::Value(Json::objectValue);
             answer.rdata["method"] = "record.queryLockInfo";
             answer.rdata["mark"] = TextOf(nTag);
         });
     },
     [](int32_t h, size_t& nTold, int32_t nTimeout) {
         Record_Lock_Query_Info_t locks{"cam", 0, 1};
         int32_t nLength = -1;
         const int nRet = ORVEX_QueryRecordLock(h, &locks, &nLength, nTimeout);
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
    {"GpsStatus", "ORVEX_AskForLastGpsStatusXMLStrCount", "ORVEX_AskForLastGpsStatusXMLStr",
     "AskForLastGpsStatus",
     [](int nTag) {
         return sim::AnswerWith<Orvex::AskForLastGpsStatusMsg>(
             [nTag](auto& answer) { answer.status = TextOf(nTag); });
     },
     [](int32_t h, size_t& nTold, int32_t nTimeout) {
         int nLength = -1;
         const int nRet = ORVEX_AskForLastGpsStatusXMLStrCount(h, &nLength, nTimeout);
         nTold = nLength;
         return nRet;
     },
     [](int32_t h, size_t nTold, int& nTag) {
         std::vector<char> buffer(nTold + 1, '\0');
         const int nRet = ORVEX_AskForLastGpsStatusXMLStr(h, buffer.data(), static_cast<int>(buffer.size()));
         if (buffer[0] != '\0')
             nTag = TagOf(buffer.data(), nTold);
         return nRet;
     },
     ORVEX_CORE_ERROR_ERROR_LEN},
    {"AlarmSchemes", "ORVEX_GetAlarmSchemeCount", "ORVEX_GetAlarmSchemeList", "GetSchemeList",
     [](int nTag) {
         return sim::AnswerWith<Orvex::GetSchemeListMsg>([nTag](auto& answer) {
             answer.schemes.assign(CountOf(nTag), {});
             for (auto& scheme : answer.schemes)
                 scheme.schemeName[0] = static_cast<char>('a' + nTag);
         });
     },
     [](int32_t h, size_t& nTold, int32_t nTimeout) {
         uint32_t nCount = 0;
         const int nRet = ORVEX_GetAlarmSchemeCount(h, &nCount, nTimeout);
         nTold = nCount;
         return nRet;
     },
     [](int32_t h, size_t nTold, int& nTag) {
         std::vector<AlarmSchemeInfo_t> schemes(nTold + 1);
         const int nRet = ORVEX_GetAlarmSchemeList(h, schemes.data(), static_cast<uint32_t>(nTold), 0);
         if (schemes[0].schemeName[0] != '\0')
             nTag = TagOfEntries(schemes, nTold, [](const auto& scheme) { return scheme.schemeName; });
         return nRet;
     },
     0},
    {"SwitchTasks", "ORVEX_QuerySwitchListEx", "ORVEX_GetSwitchList", "GetOwnerFile",
     [](int nTag) {
         return sim::AnswerWith<Orvex::GetOwnerFileMsg>([nTag](auto& answer) {
             answer.pContent = SwitchFileOf(nTag).c_str();
             answer.nLength = static_cast<int>(SwitchFileOf(nTag).size() + 1);
         });
     },
     [](int32_t h, size_t& nTold, int32_t nTimeout) {
         int32_t nCount = -1;
         const int nRet = ORVEX_QuerySwitchListEx(h, nCount, nTimeout);
         nTold = nCount;
         return nRet;
     },
     [](int32_t h, size_t nTold, int& nTag) {
         std::vector<Single_Switch_Task_Info_t> tasks(nTold + 1);
         Switch_Task_Info_t list{static_cast<int32_t>(nTold), tasks.data()};
         const int nRet = ORVEX_GetSwitchList(h, &list);
         if (tasks[0].szTaskName[0] != '\0')
             nTag = TagOfEntries(tasks, nTold, [](const auto& task) { return task.szTaskName; });
         return nRet;
     },
     ORVEX_CORE_ERROR_INVALID_PARAM},
    {"AlarmHostZones", "ORVEX_QueryNetAlarmHostChannelCount", "ORVEX_GetNetAlarmHostStatus",
     "QueryAHostDefenceInfo",
     [](int nTag) {
         return sim::AnswerWith<Orvex::QueryDefInfoMsg>([nTag](auto& answer) {
             answer.defences.assign(CountOf(nTag), {});
             for (auto& zone : answer.defences)
                 zone.strNodeID = std::string(1, static_cast<char>('a' + nTag));
             answer.defenceNum = static_cast<int>(CountOf(nTag));
         });
     },
     [](int32_t h, size_t& nTold, int32_t nTimeout) {
         int32_t nCount = -1;
         const int nRet = ORVEX_QueryNetAlarmHostChannelCount(h, "1000001", &nCount, nTimeout);
         nTold = nCount;
         return nRet;
     },
     [](int32_t h, size_t nTold, int& nTag) {
         std::vector<orvex_AHostDefenceStatus_t> zones(nTold + 1);
         const int nRet = ORVEX_GetNetAlarmHostStatus(h, static_cast<int32_t>(nTold), zones.data());
         if (zones[0].szNodeID[0] != '\0')
             nTag = TagOfEntries(zones, nTold, [](const auto& zone) { return zone.szNodeID; });
         return nRet;
     },
     0},
    {"WallTaskText", "ORVEX_GetTvWallTaskInfoLen", "ORVEX_GetTvWallTaskInfoStr", "GetTvWallSchemeInfo",
     [](int nTag) {
         return sim::AnswerWith<Orvex::GetTvWallSchemeInfoMsg>([nTag](auto& answer) {
             answer.m_retVal = 0;
             answer.pText = TextOf(nTag).c_str();
         });
     },
     [](int32_t h, size_t& nTold, int32_t nTimeout) {
         uint32_t nLength = 0;
         const int nRet = ORVEX_GetTvWallTaskInfoLen(h, 4, 1, &nLength, nTimeout);
         nTold = nLength;
         return nRet;
     },
     [](int32_t h, size_t nTold, int& nTag) {
         std::vector<char> buffer(nTold + 1, '\0');
         const int nRet = ORVEX_GetTvWallTaskInfoStr(h, buffer.data(), static_cast<uint32_t>(nTold));
         if (buffer[0] != '\0')
             nTag = TagOf(buffer.data(), nTold);
         return nRet;
     },
     ORVEX_CORE_ERROR_FOUND_FAIL},
    {"FaceAlarmData", "ORVEX_QueryIvsfAlarmDataLength", "ORVEX_QueryIvsfAlarmData", "QueryIvsfAlarmData",
     Block<Orvex::BlockMsg>,
     [](int32_t h, size_t& nTold, int32_t nTimeout) {
         uint32_t nLength = 0;
         const int nRet = ORVEX_QueryIvsfAlarmDataLength(h, kCamera, 1, 0, 1, &nLength, nTimeout);
         nTold = nLength;
         return nRet;
     },
     [](int32_t h, size_t nTold, int& nTag) {
         std::vector<char> buffer(nTold + 1, '\0');
         const int nRet = ORVEX_QueryIvsfAlarmData(h, kCamera, 1, 0, 1, buffer.data(), nTold, 0);
         if (buffer[0] != '\0')
             nTag = TagOfBlock(buffer, nTold);
         return nRet;
     },
     -1},
    {"ExtractedFace", "ORVEX_ExtractFacePicDataLength", "ORVEX_ExtractFacePicData", "ExtractFacePic",
     Block<Orvex::BlockMsg>,
     [](int32_t h, size_t& nTold, int32_t nTimeout) {
         char picture[] = "picture";
         long nLength = 0;
         const int nRet = ORVEX_ExtractFacePicDataLength(h, kCamera, 1, picture, 7, 1, 1, &nLength, nTimeout);
         nTold = nLength;
         return nRet;
     },
     [](int32_t h, size_t nTold, int& nTag) {
         char picture[] = "picture";
         std::vector<char> buffer(nTold + 1, '\0');
         const int nRet = ORVEX_ExtractFacePicData(h, kCamera, 1, picture, 7, 1, 1, buffer.data(),
                                                   static_cast<long>(nTold), 0);
         if (buffer[0] != '\0')
             nTag = TagOfBytes(buffer, nTold);
         return nRet;
     },
     -1},
    {"FaceAlarmPicture", "ORVEX_GetIvsfAlarmPicLength", "ORVEX_GetIvsfAlarmPic", "GetIvsfAlarmPic",
     Block<Orvex::BlockMsg>,
     [](int32_t h, size_t& nTold, int32_t nTimeout) {
         long nLength = 0;
         const int nRet = ORVEX_GetIvsfAlarmPicLength(h, kCamera, 1, "alarm", 5, &nLength, nTimeout);
         nTold = nLength;
         return nRet;
     },
     [](int32_t h, size_t nTold, int& nTag) {
         std::vector<char> buffer(nTold + 1, '\0');
         const int nRet =
             ORVEX_GetIvsfAlarmPic(h, kCamera, 1, "alarm", 5, buffer.data(), static_cast<long>(nTold), 0);
         if (buffer[0] != '\0')
             nTag = TagOfBytes(buffer, nTold);
         return nRet;
     },
     -1},
    // Per request: the thread keeps the sequence that its count call gave, as an application would.
    {"Disks", "ORVEX_GetDeviceDiskInfoCount", "ORVEX_GetDeviceDiskInfo", "GetDeviceDiskInfo",
     [](int nTag) {
         return sim::AnswerWith<Orvex::GetDeviceDiskInfoMsg>([nTag](auto& answer) {
             answer.m_deqDiskInfo.assign(CountOf(nTag), {1 + nTag, 2, 3});
         });
     },
     [](int32_t h, size_t& nTold, int32_t nTimeout) {
         int32_t nCount = -1;
         const int nRet = ORVEX_GetDeviceDiskInfoCount(h, "1000001", nCount, DiskSequence(), nTimeout);
         nTold = nCount;
         return nRet;
     },
     [](int32_t h, size_t nTold, int& nTag) {
         std::vector<Single_Disk_Info_t> disks(nTold + 1);
         Device_Disk_Info_t info{"", 0, disks.data()};
         const int nRet = ORVEX_GetDeviceDiskInfo(h, DiskSequence(), &info);
         if (disks[0].nDiskId != 0) {
             nTag = disks[0].nDiskId - 1;
             for (size_t i = 0; i < nTold; ++i)
                 nTag = disks[i].nDiskId == disks[0].nDiskId ? nTag : -1;
             nTag = static_cast<size_t>(info.nDiskInfoSize) == nTold && disks[nTold].nDiskId == 0 ? nTag : -1;
         }
         return nRet;
     },
     ORVEX_CORE_ERROR_FOUND_FAIL},
};

class HandOverTest : public LoggedInTest, public testing::WithParamInterface<HandOver>
{
protected:
    void SetUp() override
    {
        LoggedInTest::SetUp();
        DiskSequence() = INT32_MAX; // a sequence that this instance never gave
    }

    /// What the calling thread was told of an answer of tag nTag.
    size_t Tell(int nTag)
    {
        platform->Script(GetParam().szOperation, GetParam().answer(nTag));
        size_t nTold = 0;
        EXPECT_EQ(GetParam().tell(h, nTold, kPatience), 0);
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
            EXPECT_EQ(GetParam().tell(h, nTold, kPatience), 0);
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

// A count that fails on another thread, at the same time or after this thread's, leaves this thread's own.
TEST_P(HandOverTest, AFailedCountOnAnotherThreadLeavesThisThreadsOwn)
{
    const size_t nTold = Tell(3);
    platform->Script(GetParam().szOperation, sim::Fail(SERVER_RET_CMS_ERR_UNAUTHORIZED));
    InBackground([this] {
        size_t nOthers = 0;
        EXPECT_NE(GetParam().tell(h, nOthers, kPatience), 0);
    }).get();
    EXPECT_EQ(Copy(nTold), std::pair(0, 3));
}

// A count that fails, by the platform's answer or by its time-out, leaves nothing of the thread's earlier
// one, and an answer that comes after the call gave up feeds no data call.
TEST_P(HandOverTest, AFailedLaterCountLeavesNothingOfTheEarlierOne)
{
    const size_t nTold = Tell(1);
    platform->Script(GetParam().szOperation, sim::Fail(SERVER_RET_CMS_ERR_UNAUTHORIZED));
    size_t nFailed = 0;
    EXPECT_EQ(GetParam().tell(h, nFailed, kPatience), SERVER_RET_CMS_ERR_UNAUTHORIZED);
    EXPECT_EQ(Copy(nTold), std::pair(GetParam().nNothing, -1));

    Tell(1);
    sim::Reaction late = GetParam().answer(2);
    late.timing = sim::Reaction::Timing::Held;
    platform->Script(GetParam().szOperation, late);
    size_t nLate = 0;
    EXPECT_EQ(GetParam().tell(h, nLate, kBrief), ORVEX_CORE_ERROR_TIMEOUT);
    platform->ReleaseHeld();
    platform->Flush();
    InBackground([this] { Sync(); }).get(); // which makes a length call of its own
    for (const int nTag : {1, 2})
        EXPECT_EQ(Copy(SizeOf(nTag)), std::pair(GetParam().nNothing, -1));
}

INSTANTIATE_TEST_SUITE_P(Members, HandOverTest, testing::ValuesIn(kHandOvers), NameOf<HandOver>);

/// An exported function as its header declares it.
struct Declared
{
    std::string header;
    std::string text; ///< the comment above the declaration
    std::vector<std::string> parameters;
};

std::map<std::string, Declared> DeclaredInTheHeaders()
{
    const std::regex declaration(R"(((?:\n///[^\n]*)*)\nORVEX_API \w+\s+(\w+)\(([^;]*)\);)");
    std::map<std::string, Declared> all;
    for (const auto& header : std::filesystem::directory_iterator(ORVEX_API_HEADERS)) {
        const std::string text = "\n" + ReadFile(header.path());
        for (auto found = std::sregex_iterator(text.begin(), text.end(), declaration);
             found != std::sregex_iterator(); ++found) {
            Declared& declared = all[(*found)[2]];
            declared.header = header.path().filename().string();
            declared.text = (*found)[1];
            std::stringstream parameters((*found)[3]);
            for (std::string parameter; std::getline(parameters, parameter, ',');)
                declared.parameters.push_back(parameter);
        }
    }
    return all;
}

/// The output parameters of a declaration whose names the regex matches: pointers and references to
/// anything but characters.
bool HasOutput(const Declared& declared, const std::regex& name)
{
    const std::regex output(R"(^\s*(.*?)[*&]\s*(\w+)\s*$)");
    for (const std::string& parameter : declared.parameters) {
        std::smatch parts;
        if (std::regex_match(parameter, parts, output) && parts[1].str().find("char") == std::string::npos &&
            std::regex_search(parts[2].str(), name))
            return true;
    }
    return false;
}

/// The two-call pairs of the headers, by this rule: the count call waits (it takes `nTimeout`) and writes a
/// count or length (an output whose name holds "count" or "len"); the data call, declared in the same header,
/// writes into an array or buffer (an output that is not const) and is no count call itself; and the two
/// belong together, because the data call's name is the count call's with "Query" read as "Get", without a
/// trailing "Ex" or without a trailing Count, Len, Length, SzLen or DataLen, or because the text of one names
/// the other.
std::set<std::pair<std::string, std::string>> PairsOfTheHeaders(const std::map<std::string, Declared>& all)
{
    const std::regex countOrLength("count|len", std::regex::icase);
    const auto isCount = [&](const Declared& declared) {
        return std::find_if(declared.parameters.begin(), declared.parameters.end(),
                            [](const std::string& p) { return p.find("nTimeout") != std::string::npos; }) !=
                   declared.parameters.end() &&
               HasOutput(declared, countOrLength);
    };
    const auto writes = [&](const Declared& declared) {
        for (const std::string& parameter : declared.parameters) {
            const size_t nFirst = parameter.find_first_not_of(' ');
            if (parameter.compare(nFirst, 6, "const ") != 0 &&
                std::regex_search(parameter, std::regex(R"([*&]\s*\w+\s*$)")))
                return true;
        }
        return false;
    };
    const auto derived = [](std::string name) {
        std::set<std::string> names;
        for (const std::string& asked :
             {name, std::regex_replace(name, std::regex("^ORVEX_Query"), "ORVEX_Get")}) {
            for (const std::string& plain : {asked, std::regex_replace(asked, std::regex("Ex$"), "")}) {
                names.insert(plain);
                for (const char* szEnd : {"Count", "Len", "Length", "SzLen", "DataLen"}) {
                    const std::string end = szEnd;
                    if (plain.size() > end.size() &&
                        plain.compare(plain.size() - end.size(), end.size(), end) == 0)
                        names.insert(plain.substr(0, plain.size() - end.size()));
                }
            }
        }
        names.erase(name);
        return names;
    };
    const auto names = [](const std::string& text, const std::string& name) {
        return std::regex_search(text, std::regex("\\b" + name + "\\b"));
    };

    std::set<std::pair<std::string, std::string>> pairs;
    for (const auto& [strCount, count] : all) {
        if (!isCount(count))
            continue;
        const std::set<std::string> fromName = derived(strCount);
        for (const auto& [strData, data] : all) {
            if (strData == strCount || data.header != count.header || isCount(data) || !writes(data))
                continue;
            if (fromName.count(strData) != 0 || names(count.text, strData) || names(data.text, strCount))
                pairs.emplace(strCount, strData);
        }
    }
    return pairs;
}

/// The pairs that the rule finds whose data call reads no answer that its count call handed over, and why.
const std::map<std::pair<std::string, std::string>, const char*> kNotHandedOver = {
    {{"ORVEX_GetFavoriteLen", "ORVEX_GetFavorite"}, "the data call fetches anew; only its buffer bounds it"},
    {{"ORVEX_GetTvWallTaskListCount", "ORVEX_GetTvWallTaskList"}, "likewise, bounded by its record's count"},
    {{"ORVEX_GetSchemeFileDataLen", "ORVEX_GetSchemeFile"},
     "the data call fetches anew, within the length reported to its thread"},
    {{"ORVEX_GetCustomTimeTemplateCount", "ORVEX_GetCustomTimeTemplate"}, "likewise"},
    {{"ORVEX_LoadDGroupInfo", "ORVEX_GetDGroupStr"},
     "the load replaces the instance's copy of the organisation, and the length is checked against it"},
    {{"ORVEX_LoadDGroupInfoLayered", "ORVEX_GetDGroupLayeredStr"}, "likewise"},
    {{"ORVEX_GetDeviceListLen", "ORVEX_GetDeviceListStr"}, "likewise; its nTimeout is not used"},
    {{"ORVEX_QueryRecord", "ORVEX_GetRecordInfo"},
     "the instance keeps a camera's recordings, which playing by file uses too"},
    {{"ORVEX_GetTvWallListCount", "ORVEX_GetTvWallList"},
     "the instance's copy of the walls, by which it addresses decoders; the record's count bounds the copy"},
    {{"ORVEX_QueryTvWallList", "ORVEX_GetTvWallList"}, "likewise"},
    {{"ORVEX_GetTvWallLayoutCount", "ORVEX_GetTvWallLayout"}, "likewise"},
    {{"ORVEX_QueryTvWallLayout", "ORVEX_GetTvWallLayout"}, "likewise"},
    {{"ORVEX_GetIvsRuleSzLen", "ORVEX_GetIvsRule"}, "kept with the open stream that nRealSeq names"},
};

// The pairs of the header's rule that a thread makes on its own, found in the declarations of all the
// exports: each has a row of the hand-over table, or is named above with the reason why it needs none.
TEST(HandOverTable, HasARowForEachPairOfTheHeaders)
{
    const std::map<std::string, Declared> all = DeclaredInTheHeaders();
    EXPECT_EQ(all.size(), 347U);
    const auto pairs = PairsOfTheHeaders(all);
    for (const auto& [pair, szWhy] : kNotHandedOver)
        EXPECT_EQ(pairs.count(pair), 1U) << pair.first << " and " << pair.second << " are no pair: " << szWhy;

    std::set<std::pair<std::string, std::string>> rows;
    for (const HandOver& row : kHandOvers)
        rows.emplace(row.szCount, row.szData);
    std::set<std::pair<std::string, std::string>> withoutRow;
    for (const auto& pair : pairs) {
        if (rows.count(pair) == 0 && kNotHandedOver.count(pair) == 0)
            withoutRow.insert(pair);
    }
    EXPECT_THAT(withoutRow, testing::IsEmpty());
    for (const auto& row : rows)
        EXPECT_EQ(pairs.count(row), 1U) << row.first << " and " << row.second << " are no pair of the rule";
    EXPECT_GE(pairs.size(), 27U);
}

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
// leave with their waits: records and lists as well as texts. Kept, 300 of them would hold 20 to 60 MB, and
// the stores' bounds alone would let each keep 16 MiB.
TEST_P(GivenUpTest, AnswersThatNobodyTookLeaveWithTheirWaits)
{
    Gate& gate = HoldWorker();
    GiveUp(GetParam().answer());
    platform->Flush();
    gate.Open();
    ExpectHeapGrewBy(size_t{4} << 20);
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
    const AnyAnswer intake;
    store.AddDiskInfo(7, "dev", std::vector<Single_Disk_Info_t>(5, {9, 0, 0, 0, 0, 0, 0}));
    Single_Disk_Info_t disks[6] = {};
    Device_Disk_Info_t info{"", 0, disks};
    EXPECT_EQ(store.GetDiskInfoBySeq(7, info), ORVEX_CORE_ERROR_FOUND_FAIL) << "no count was told";
    EXPECT_EQ((Args{info.nDiskInfoSize, disks[0].nDiskId}), (Args{0, 0}));

    ASSERT_EQ(store.GetDiskInfoCountBySeq(7), 5);
    EXPECT_EQ(store.GetDiskInfoBySeq(7, info), 0);
    EXPECT_EQ((Args{info.nDiskInfoSize, disks[4].nDiskId, disks[5].nDiskId}), (Args{5, 9, 0}));
}

} // namespace
