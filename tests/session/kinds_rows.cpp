/*
 * Builds the table that drives the answer tests: one row for each kind of answer that a blocking
 * call fetches. A row's first function writes a small number, the tag, into the simulated
 * platform's answer. Its second makes the blocking call through the exports and works out from the
 * returned data which tag came back. The tests then compare the pair of return code and tag, so an
 * answer that is lost, mixed up or cut short shows as a wrong tag or as -1. The list at the end
 * names the members that have no row, with the reason.
 */
#include "session/Kinds.h"

#include <Calyx/BlockMessage.h>
#include <Calyx/DeviceMessages.h>
#include <Calyx/Door.h>
#include <Calyx/ExtraMessages.h>
#include <Calyx/Face.h>
#include <Calyx/Json.h>
#include <Calyx/Prison.h>
#include <Calyx/Session.h>

#include <json/json.h>

namespace {

constexpr const char* kCamera = "1000001$1$0$0";

// The cast is to a reference, so a row whose operation yields another message type throws
// std::bad_cast here instead of writing into the wrong object.
template <class Message>
Message& As(Orvex::ORVEXCBMessage& answer)
{
    return dynamic_cast<Message&>(answer);
}

/// The tag whose SizeOf() is nSize; -1 for none.
int TagOfSize(size_t nSize)
{
    // Tags run from 0 to 9. The lowest tag of a matching size is returned, so a size can stand for
    // a tag only while no two tags share it.
    for (int nTag = 0; nTag < 10; ++nTag) {
        if (SizeOf(nTag) == nSize)
            return nTag;
    }
    return -1;
}

/// The tag of a text block of nSize bytes that was written whole, with the terminator in its last byte.
int TagOfBlock(const std::vector<char>& buffer, size_t nSize)
{
    // The test for zero comes first, as nSize - 1 would otherwise wrap round and index far outside
    // the buffer.
    if (nSize == 0 || buffer[nSize - 1] != '\0')
        return -1;
    // The first letter gives the tag: 'a' is 0 and 'd' is 3. The range check has to come before
    // SizeOf and TextOf, which are asked only for 0 to 9. The letter alone proves little, so the
    // size and all the text before the terminator must match too.
    const int nTag = buffer[0] - 'a';
    if (nTag < 0 || nTag >= 10 || SizeOf(nTag) != nSize ||
        std::string_view(buffer.data(), nSize - 1) != std::string_view(TextOf(nTag)).substr(0, nSize - 1))
        return -1;
    return nTag;
}

void CarryBlock(Orvex::ORVEXCBMessage& answer, int nTag)
{
    auto& block = As<Orvex::BlockMsg>(answer);
    // Only the pointer is set, with no copy made here, so the text must outlive each delivery of
    // the message.
    block.pData = TextOf(nTag).data();
    block.nLength = static_cast<int32_t>(SizeOf(nTag));
}

/// A JSON answer of this method, marked with the tag's text.
void CarryJson(Orvex::ORVEXCBMessage& answer, const char* szMethod, int nTag)
{
    Json::Value& rdata = As<Orvex::GeneralJsonTransportMsg>(answer).rdata;
    rdata = Json::Value(Json::objectValue);
    rdata["method"] = szMethod;
    rdata["mark"] = TextOf(nTag);
}

// The outcome of a call that failed before there was any data to look at. The tests expect the
// same -1 beside the error code.
Outcome Failed(int nRet)
{
    return {nRet, -1};
}

// The second text of a row has to be spelt as the header's file name, a space and the member's
// name, since the table test compares it with the declarations it finds in the sources. The third
// is the operation whose requests the tests script and count.
const std::vector<AnswerKind> kKinds = {
    {"UserOrgInfo", "SessionStore.h m_userOrgInfos", "GetUserOrgInfo", Orvex::ORVEX_FUNC_GENERAL,
     [](auto& answer, int nTag) { As<Orvex::UserOrgInfoMsg>(answer).pOrgInfo = TextOf(nTag).c_str(); },
     [](int32_t h, int nTimeout) {
         int32_t nLength = -1;
         if (const int nRet = ORVEX_GetUserOrgInfoLen(h, &nLength, nTimeout))
             return Failed(nRet);
         std::vector<char> buffer(nLength + 1, '\0');
         // The length call before has done the waiting, so this one is given a time-out of 0.
         const int nRet = ORVEX_GetUserOrgInfo(h, buffer.data(), static_cast<int32_t>(buffer.size()), 0);
         return Outcome(nRet, TagOf(buffer.data(), nLength));
     },
     true},
    {"PlatformTime", "SessionStore.h m_mapPlatformCurTime", "GeneralJsonTransport", Orvex::ORVEX_FUNC_GENERAL,
     [](auto& answer, int nTag) {
         Json::Value& rdata = As<Orvex::GeneralJsonTransportMsg>(answer).rdata;
         rdata = Json::Value(Json::objectValue);
         rdata["method"] = "User.getCurrentTime";
         // The time is the tag itself: tag 3 is sent as 3 and must come back as 3.
         rdata["params"]["timeStr"] = Json::Int64{nTag};
     },
     [](int32_t h, int nTimeout) {
         long lTime = -1;
         const int nRet = ORVEX_GetCurrentPlatformTime(h, lTime, nTimeout);
         return Outcome(nRet, nRet == 0 ? static_cast<int>(lTime) : -1);
     }},
    {"ChnlIdBySiteCode", "DeviceStore.h m_chnlIdAnswers", "GetChnlIdBySiteCode", Orvex::ORVEX_FUNC_GENERAL,
     [](auto& answer, int nTag) {
         // One id of many MiB for a large tag, which the copy cuts to its field.
         As<Orvex::GetChnlIdBySiteCodeMsg>(answer).vecChnlId.assign(nTag >= kLarge ? 1 : nTag + 2,
                                                                    TextOf(nTag));
     },
     [](int32_t h, int nTimeout) {
         int32_t nCount = -1;
         if (const int nRet = ORVEX_QueryChnlIdBySiteCode(h, 1, nCount, nTimeout))
             return Failed(nRet);
         // One element more than was counted. It starts out empty and must still be so after the
         // copy, which shows that nothing was written past the count.
         std::vector<Single_ChnlId_Info_t> ids(nCount + 1);
         ChnlIdBySiteCode_Info_t info{0, nCount, ids.data()};
         const int nRet = ORVEX_GetChnlIdBySiteCode(h, 1, &info);
         // The check of nCount keeps ids[0] from being read when there is none, and the -1 then
         // stops the checks below before they index anything.
         const int nTag = nCount > 0 ? ids[0].szChnlId[0] - 'a' : -1;
         // Below kLarge the count depends on the tag as well: tag 3 is sent as 5 ids that start
         // with 'd', so 5 ids starting with 'c' would be a mix of two answers.
         const bool bWhole = nTag >= 0 && nTag < 10 && nCount == (nTag >= kLarge ? 1 : nTag + 2) &&
                             info.nChnlIdCount == nCount && ids[nCount].szChnlId[0] == '\0';
         return Outcome(nRet, bWhole ? nTag : -1);
     },
     true},
    {"DiskInfo", "PrisonStore.h m_mapDiskInfo", "GetDeviceDiskInfo", Orvex::ORVEX_FUNC_PRISON,
     [](auto& answer, int nTag) {
         Orvex::tagDiskInfo disk;
         disk.nDiskId = nTag;
         // The tag is in each disk and in their number, so tag 2, if below kLarge, gives 4 disks
         // with the id 2.
         As<Orvex::GetDeviceDiskInfoMsg>(answer).m_deqDiskInfo.assign(nTag >= kLarge ? 500000 : nTag + 2,
                                                                      disk);
     },
     [](int32_t h, int nTimeout) {
         int32_t nCount = -1;
         int32_t nSeq = 0;
         if (const int nRet = ORVEX_GetDeviceDiskInfoCount(h, "1000001", nCount, nSeq, nTimeout))
             return Failed(nRet);
         std::vector<Single_Disk_Info_t> disks(nCount + 1);
         Device_Disk_Info_t info{"", nCount, disks.data()};
         // nSeq comes from the count call and names the answer whose disks are to be copied.
         const int nRet = ORVEX_GetDeviceDiskInfo(h, nSeq, &info);
         const int nTag = nCount > 0 ? disks[0].nDiskId : -1;
         const bool bWhole =
             nTag >= 0 && nCount == (nTag >= kLarge ? 500000 : nTag + 2) && disks[nCount - 1].nDiskId == nTag;
         return Outcome(nRet, bWhole ? nTag : -1);
     },
     true},
    {"StartRecord", "ExtraStore.h m_mapRecordOperations", "StartRecord", Orvex::ORVEX_FUNC_EXTRA_M,
     [](auto& answer, int nTag) { As<Orvex::RecordOperateMsg>(answer).stCurTime = nTag; },
     [](int32_t h, int nTimeout) {
         int64_t nTime = -1;
         const int nRet =
             ORVEX_StartRecordWithTimeRet(h, kCamera, nTime, ORVEX_CORE_STREAMTYPE_MAIN, nTimeout);
         return Outcome(nRet, nRet == 0 ? static_cast<int>(nTime) : -1);
     }},
    {"GpsStatus", "ExtraStore.h m_mapGpsStatus", "AskForLastGpsStatus", Orvex::ORVEX_FUNC_EXTRA_M,
     [](auto& answer, int nTag) { As<Orvex::AskForLastGpsStatusMsg>(answer).status = TextOf(nTag); },
     [](int32_t h, int nTimeout) {
         int nCount = -1;
         const int nRet = ORVEX_AskForLastGpsStatusXMLStrCount(h, &nCount, nTimeout);
         // No text is fetched here: the count alone has to tell the tag, by its size.
         return Outcome(nRet, nRet == 0 ? TagOfSize(nCount) : -1);
     },
     true},
    {"RecordLocks", "RecordLockStore.h m_recordLockInfos", "GeneralJsonTransport", Orvex::ORVEX_FUNC_GENERAL,
     [](auto& answer, int nTag) { CarryJson(answer, "record.queryLockInfo", nTag); },
     [](int32_t h, int nTimeout) {
         Record_Lock_Query_Info_t locks{"cam", 0, 1};
         int32_t nLength = -1;
         if (const int nRet = ORVEX_QueryRecordLock(h, &locks, &nLength, nTimeout))
             return Failed(nRet);
         std::vector<char> buffer(nLength + 1, '\0');
         // The export is told of nLength bytes, one fewer than the buffer has, so the last byte
         // stays zero and ends the text for the parser.
         const int nRet = ORVEX_GetRecordLockInfo(h, buffer.data(), nLength);
         Json::Value copied;
         if (buffer[0] == '\0' || !Json::Reader().parse(buffer.data(), copied))
             return Outcome(nRet, -1);
         return Outcome(nRet, TagOf(copied["mark"].asString()));
     },
     true},
    {"FaceData", "FaceStore.h m_personData", "QueryFaceData", Orvex::ORVEX_FUNC_ALARM, CarryBlock,
     [](int32_t h, int nTimeout) {
         uint32_t nLength = 0;
         if (const int nRet = ORVEX_QueryFaceDataLength(h, kCamera, 1, 0, 1, &nLength, nTimeout))
             return Failed(nRet);
         std::vector<char> buffer(nLength + 1, '\0');
         char szServer[48] = {};
         const int nRet = ORVEX_QueryFaceData(h, nullptr, 0, 0, 0, buffer.data(), nLength, szServer, 0);
         return Outcome(nRet, TagOfBlock(buffer, nLength));
     },
     true},
    {"FacePictureServer", "FaceStore.h m_picServerIps", "QueryFaceData", Orvex::ORVEX_FUNC_ALARM,
     [](auto& answer, int nTag) {
         auto& face = As<Orvex::QueryFaceDataMsg>(answer);
         // The block is the same for each tag, so only the server's text can tell two answers
         // apart.
         CarryBlock(face, 1);
         // Cut to 40 characters, which fit the caller's 48 bytes with their terminator.
         face.strPicServerIp = TextOf(nTag).substr(0, 40);
     },
     [](int32_t h, int nTimeout) {
         uint32_t nLength = 0;
         if (const int nRet = ORVEX_QueryFaceDataLength(h, kCamera, 1, 0, 1, &nLength, nTimeout))
             return Failed(nRet);
         std::vector<char> buffer(nLength + 1, '\0');
         char szServer[48] = {};
         const int nRet = ORVEX_QueryFaceData(h, nullptr, 0, 0, 0, buffer.data(), nLength, szServer, 0);
         const std::string_view server(szServer);
         const int nTag = server.empty() ? -1 : server[0] - 'a';
         return Outcome(nRet, nTag >= 0 && nTag < 10 && server == TextOf(nTag).substr(0, 40) ? nTag : -1);
     }},
    {"LinkResource", "DoorStore.h m_LinkResourceData", "GetLinkResource", Orvex::ORVEX_FUNC_PEC, CarryBlock,
     [](int32_t h, int nTimeout) {
         uint32_t nLength = 0;
         if (const int nRet = ORVEX_QueryLinkResource(h, &nLength, nTimeout))
             return Failed(nRet);
         std::vector<char> buffer(nLength + 1, '\0');
         GetLinkResource_Responce_t response{buffer.data(), nLength};
         const int nRet = ORVEX_GetLinkResource(h, &response);
         return Outcome(nRet, TagOfBlock(buffer, nLength));
     },
     true},
};

} // namespace

// The rows are built during static initialization, so this must not be called from another file's
// static initializer. The parameterized tests are fine, as GoogleTest asks for their values only
// once main runs.
const std::vector<AnswerKind>& AnswerKinds()
{
    return kKinds;
}

// A member belongs either here or in a row, not in both. The reasons are for the reader; the table
// test compares only the names.
const std::vector<std::pair<const char*, const char*>>& KindsLeftOut()
{
    static const std::vector<std::pair<const char*, const char*>> leftOut = {
        {"AnswerBlock.h m_answers",
         "the store inside each AnswerBlock, whose members have rows of their own"},
        {"CallStore.h m_mapStartCallParam",
         "nothing fills it: a group call's start gives its answer by callback"},
        {"AuthStore.h m_mapQZCheckAuthRes",
         "filled by the play-authorization check on its own network thread, not by the intake"},
        {"RecordCache.h m_mapRecordDatas",
         "filled by the playback session's reply callback, not by the intake"},
    };
    return leftOut;
}
