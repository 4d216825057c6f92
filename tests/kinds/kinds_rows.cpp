/*
 * Each row here pairs a function that plants a numbered tag in a simulated answer with one that
 * makes the exported call and works out which tag came back. Scenarios that mix answers, callers
 * and failures can thus tell whose data a caller received. Where a call has two steps, the first
 * waits for the answer and gives a length, count or sequence, and the second copies the data out.
 * The rows are then joined with those of the other groups into one table, next to a list of the
 * members that have no row.
 */
#include "kinds/KindRows.h"

#include <Calyx/BlockMessage.h>
#include <Calyx/DeviceMessages.h>
#include <Calyx/Door.h>
#include <Calyx/ExtraMessages.h>
#include <Calyx/Face.h>
#include <Calyx/Json.h>
#include <Calyx/Prison.h>
#include <Calyx/Session.h>
#include <Calyx/UserFile.h>

#include <json/json.h>

namespace {

using namespace rows;

/// A JSON answer of this method, marked with the tag's text.
void CarryJson(Orvex::ORVEXCBMessage& answer, const char* szMethod, int nTag)
{
    // The site's own content is replaced as a whole, so nothing but the method and the mark can
    // reach the caller. As() throws if the answer is of another type, which exposes a row with the
    // wrong operation.
    Json::Value& rdata = As<Orvex::GeneralJsonTransportMsg>(answer).rdata;
    rdata = Json::Value(Json::objectValue);
    rdata["method"] = szMethod;
    rdata["mark"] = TextOf(nTag);
}

// A row must report -1 for data that no tag explains, never a guess, because the scenarios compare
// tags to find mixed answers. The values after the two functions are optional and keep their
// defaults when left out.
const std::vector<AnswerKind> kKinds = {
    {"UserOrgInfo", "SessionStore.h m_userOrgInfos", "GetUserOrgInfo", Orvex::ORVEX_FUNC_GENERAL,
     [](auto& answer, int nTag) { As<Orvex::UserOrgInfoMsg>(answer).pOrgInfo = TextOf(nTag).c_str(); },
     [](int32_t h, int nTimeout) {
         // The first call waits with the caller's timeout and gives the length; a failure ends the
         // row there, since there is nothing to copy.
         int32_t nLength = -1;
         if (const int nRet = ORVEX_GetUserOrgInfoLen(h, &nLength, nTimeout))
             return Failed(nRet);
         std::vector<char> buffer(nLength + 1, '\0');
         // The copy needs no waiting, hence the timeout of 0. The size passed includes the extra
         // byte for the terminator.
         const int nRet = ORVEX_GetUserOrgInfo(h, buffer.data(), static_cast<int32_t>(buffer.size()), 0);
         return Outcome(nRet, TagOf(buffer.data(), nLength));
     },
     true},
    {"PlatformTime", "SessionStore.h m_mapPlatformCurTime", "GeneralJsonTransport", Orvex::ORVEX_FUNC_GENERAL,
     [](auto& answer, int nTag) {
         Json::Value& rdata = As<Orvex::GeneralJsonTransportMsg>(answer).rdata;
         rdata = Json::Value(Json::objectValue);
         rdata["method"] = "User.getCurrentTime";
         // The tag itself serves as the time, so the number that comes back needs no decoding.
         rdata["params"]["timeStr"] = Json::Int64{nTag};
     },
     [](int32_t h, int nTimeout) {
         long lTime = -1;
         const int nRet = ORVEX_GetCurrentPlatformTime(h, lTime, nTimeout);
         // The time counts only after success; a failed call may not pass for a tag.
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
         // One entry more than the count, and blank, to show a copy that runs past the end.
         std::vector<Single_ChnlId_Info_t> ids(nCount + 1);
         ChnlIdBySiteCode_Info_t info{0, nCount, ids.data()};
         const int nRet = ORVEX_GetChnlIdBySiteCode(h, 1, &info);
         // The text of a tag starts with its own letter, a for 0 and b for 1, so the first
         // character names the candidate.
         const int nTag = nCount > 0 ? ids[0].szChnlId[0] - 'a' : -1;
         // The candidate holds only if everything else agrees. For tag 2 the first id starts with
         // c, there are 4 ids, the count is unchanged by the copy and the fifth entry is still
         // blank.
         const bool bWhole = nTag >= 0 && nTag < 10 && nCount == (nTag >= kLarge ? 1 : nTag + 2) &&
                             info.nChnlIdCount == nCount && ids[nCount].szChnlId[0] == '\0';
         return Outcome(nRet, bWhole ? nTag : -1);
     },
     true},
    {"DiskInfo", "PrisonStore.h m_mapDiskInfo", "GetDeviceDiskInfo", Orvex::ORVEX_FUNC_PRISON,
     [](auto& answer, int nTag) {
         // All disks of an answer carry the tag as their id, and their number depends on it as
         // well, so a list put together from two answers can be noticed.
         Orvex::tagDiskInfo disk;
         disk.nDiskId = nTag;
         As<Orvex::GetDeviceDiskInfoMsg>(answer).m_deqDiskInfo.assign(nTag >= kLarge ? 500000 : nTag + 2,
                                                                      disk);
     },
     [](int32_t h, int nTimeout) {
         int32_t nCount = -1;
         // The count call hands out the sequence under which the answer is kept, and the second
         // call needs it to find that answer.
         int32_t nSeq = 0;
         if (const int nRet = ORVEX_GetDeviceDiskInfoCount(h, "1000001", nCount, nSeq, nTimeout))
             return Failed(nRet);
         std::vector<Single_Disk_Info_t> disks(nCount + 1);
         Device_Disk_Info_t info{"", nCount, disks.data()};
         const int nRet = ORVEX_GetDeviceDiskInfo(h, nSeq, &info);
         const int nTag = nCount > 0 ? disks[0].nDiskId : -1;
         // The first and the last disk must both carry the tag and the count must suit it: tag 3
         // means 5 disks, with id 3 in disks[0] and disks[4].
         const bool bWhole =
             nTag >= 0 && nCount == (nTag >= kLarge ? 500000 : nTag + 2) && disks[nCount - 1].nDiskId == nTag;
         return Outcome(nRet, bWhole ? nTag : -1);
     },
     true},
    {"StartRecord", "ExtraStore.h m_mapRecordOperations", "StartRecord", Orvex::ORVEX_FUNC_EXTRA_M,
     [](auto& answer, int nTag) { As<Orvex::RecordOperateMsg>(answer).stCurTime = nTag; },
     [](int32_t h, int nTimeout) {
         // The starting value of -1 is no tag, and the result is looked at only after success.
         int64_t nTime = -1;
         const int nRet =
             ORVEX_StartRecordWithTimeRet(h, kCamera, nTime, ORVEX_CORE_STREAMTYPE_MAIN, nTimeout);
         return Outcome(nRet, nRet == 0 ? static_cast<int>(nTime) : -1);
     }},
    {"GpsStatus", "ExtraStore.h m_mapGpsStatus", "AskForLastGpsStatus", Orvex::ORVEX_FUNC_EXTRA_M,
     [](auto& answer, int nTag) { As<Orvex::AskForLastGpsStatusMsg>(answer).status = TextOf(nTag); },
     [](int32_t h, int nTimeout) {
         // This call gives only the length of the text, so the tag is recognised by its size
         // alone.
         int nCount = -1;
         const int nRet = ORVEX_AskForLastGpsStatusXMLStrCount(h, &nCount, nTimeout);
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
         // The call is told the length without the extra byte, which stays zero and ends the text
         // for the parser.
         std::vector<char> buffer(nLength + 1, '\0');
         const int nRet = ORVEX_GetRecordLockInfo(h, buffer.data(), nLength);
         Json::Value copied;
         // The answer comes back as JSON text whose layout may differ from what was planted, so it
         // is parsed and only the mark is compared. Empty or broken text counts as no tag.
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
         // The camera and the range are left empty because this call only copies what the length
         // call has fetched.
         const int nRet = ORVEX_QueryFaceData(h, nullptr, 0, 0, 0, buffer.data(), nLength, szServer, 0);
         return Outcome(nRet, TagOfBlock(buffer, nLength));
     },
     true},
    {"FacePictureServer", "FaceStore.h m_picServerIps", "QueryFaceData", Orvex::ORVEX_FUNC_ALARM,
     [](auto& answer, int nTag) {
         auto& face = As<Orvex::QueryFaceDataMsg>(answer);
         // The block is that of tag 1 whatever the row's tag, so a tag found in the server's
         // address cannot stem from the block.
         CarryBlock(face, 1);
         // Forty characters fit the caller's field of 48 with room for the terminator, even for a
         // large tag.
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
         // The first letter only proposes a tag; all forty characters must match before it is
         // believed. An empty address is sorted out earlier and gives -1.
         return Outcome(nRet, nTag >= 0 && nTag < 10 && server == TextOf(nTag).substr(0, 40) ? nTag : -1);
     }},
    {"LinkResource", "DoorStore.h m_LinkResourceData", "GetLinkResource", Orvex::ORVEX_FUNC_PEC, CarryBlock,
     [](int32_t h, int nTimeout) {
         uint32_t nLength = 0;
         if (const int nRet = ORVEX_QueryLinkResource(h, &nLength, nTimeout))
             return Failed(nRet);
         std::vector<char> buffer(nLength + 1, '\0');
         // The record carries both the buffer and its size, so the length from the first call also
         // bounds the copy.
         GetLinkResource_Responce_t response{buffer.data(), nLength};
         const int nRet = ORVEX_GetLinkResource(h, &response);
         return Outcome(nRet, TagOfBlock(buffer, nLength));
     },
     true},
    {"DeviceInfo", "DeviceStore.h m_deviceAnswers", "GetDeviceInfo", Orvex::ORVEX_FUNC_GENERAL,
     [](auto& answer, int nTag) {
         auto& devices = As<Orvex::GetAllDeviceInfoMsg>(answer).m_struDeviceInfo.vecGetDeviceInfo;
         // One device is left, under the id that the call asks for; the tag travels in its name.
         devices.resize(1);
         devices.front().struDeviceInfo.szID = kDevice;
         devices.front().struDeviceInfo.szName = TextOf(nTag);
     },
     [](int32_t h, int nTimeout) {
         Device_Info_Ex_t device{};
         const int nRet = ORVEX_GetDeviceInfoFromService(h, kDevice, &device, nTimeout);
         return Outcome(nRet, nRet == 0 ? TagOfField(device.szName) : -1); // ignored after a failure
     }},
    {"MapAddress", "DeviceStore.h m_emapAddrInfo", "GetConfigInfo", Orvex::ORVEX_FUNC_GENERAL,
     [](auto& answer, int nTag) {
         auto& config = As<Orvex::GetConfigInfoMsg>(answer);
         Mark(config.szMsg, nTag);
         // The tag goes into the answer twice, as text and as a number, so that the reader can
         // hold one against the other.
         config.nParam = static_cast<unsigned>(nTag);
     },
     [](int32_t h, int nTimeout) {
         Config_Emap_Addr_Info_t address{};
         const int nRet = ORVEX_GetMapAddrInfo(h, address, nTimeout);
         const int nTag = TagOfField(address.szIP);
         // Address and port must name the same tag; a pair mixed from two answers gives -1. After
         // a failure the blank address gives -1 while the port is 0, so they disagree too.
         return Outcome(nRet, nTag == address.nPort ? nTag : -1);
     }},
    {"AreaId", "ExtraStore.h m_mapAreaId", "AddAreaInfo", Orvex::ORVEX_FUNC_EXTRA_M,
     [](auto& answer, int nTag) { As<Orvex::AddAreaMsg>(answer).areaId = TextOf(nTag); },
     [](int32_t h, int nTimeout) {
         // The area may be blank, since only the id that comes back is examined.
         Area_Info_t area{};
         char szId[64] = {};
         const int nRet = ORVEX_AddAreaInfo(h, &area, nullptr, 0, szId, sizeof szId, nTimeout);
         return Outcome(nRet, TagOfField(szId));
     },
     true},
    {"CameraByStop", "ExtraStore.h m_mapCameraIDwithSeq", "GeneralJsonTransport", Orvex::ORVEX_FUNC_GENERAL,
     [](auto& answer, int nTag) {
         // Unlike the other JSON rows, this one adds to what the site filled in rather than
         // replacing it, so the method stays in place for a successful answer.
         Json::Value& rdata = As<Orvex::GeneralJsonTransportMsg>(answer).rdata;
         rdata["result"] = true;
         rdata["deviceID"] = TextOf(nTag);
         // A failed answer names neither method nor id, so its header's result is the call's.
         if (answer.m_retVal != ORVEX_RET_SUCCESS)
             rdata.removeMember("method");
     },
     [](int32_t h, int nTimeout) {
         char szCamera[64] = {};
         const int nRet = ORVEX_GetCameraIDbyStopSectionandWay(h, "section", "way", szCamera, nTimeout);
         return Outcome(nRet, TagOfField(szCamera));
     },
     false,
     // The caller waits on the id of its text, a sequence taken just before that of its request.
     [](Orvex::ORVEXCBMessage& answer, int nSeq) {
         // The id in the text must follow the sequence that the scenario chooses, or the answer
         // would reach another caller. With the offset of -1 below, a request numbered 12 has its
         // caller waiting under 11.
         auto& json = As<Orvex::GeneralJsonTransportMsg>(answer);
         json.rdata["id"] = nSeq;
         // Only an object can take the id; the test keeps a null value from being turned into one
         // by the assignment.
         if (json.sdata.isObject())
             json.sdata["id"] = nSeq;
     },
     -1},
    {"JsonText", "JsonStore.h m_mapJsonAnswer", "GetOwnLineInfo", Orvex::ORVEX_FUNC_EXTRA_M,
     [](auto& answer, int nTag) {
         Json::Value& rdata = As<Orvex::BusInfoMsg>(answer).rdata;
         rdata = Json::Value(Json::objectValue);
         rdata["mark"] = TextOf(nTag);
     },
     [](int32_t h, int nTimeout) {
         // The call takes no size, so the buffer must have the full size that the interface
         // defines for such texts.
         std::vector<char> text(ORVEX_ANSWER_TEXT_SIZE, '\0');
         const int nRet = ORVEX_GetOwnLineInfo(h, text.data(), nTimeout);
         Json::Value copied;
         if (text[0] == '\0' || !Json::Reader().parse(text.data(), copied))
             return Outcome(nRet, -1);
         return Outcome(nRet, TagOf(copied["mark"].asString()));
     }},
    {"Favorite", "FavoriteStore.h m_mapFavorite", "GetOwnerFile", Orvex::ORVEX_FUNC_GENERAL,
     [](auto& answer, int nTag) {
         auto& file = As<Orvex::GetOwnerFileMsg>(answer);
         tevo::CopyText(file.szFileName, "favorite.xml");
         file.pContent = TextOf(nTag).c_str();
         // The length counts one byte beyond SizeOf(), for the terminator.
         file.nLength = static_cast<int>(SizeOf(nTag) + 1);
     },
     [](int32_t h, int nTimeout) {
         char szText[64] = {};
         const int nRet = ORVEX_GetFavorite(h, szText, sizeof szText, nTimeout);
         return Outcome(nRet, TagOfField(szText));
     },
     true},
};

} // namespace

// Gives a copy, as the groups of the other files do, so that the caller can join them without
// touching this table.
std::vector<AnswerKind> SessionAndDeviceKinds()
{
    return kKinds;
}

const std::vector<AnswerKind>& AnswerKinds()
{
    // Built on the first call and deliberately never freed, so references into it stay good until
    // the process ends. The rows above are set up during static initialisation, so the first call
    // must come after that, or their group would be missing for good.
    static const std::vector<AnswerKind>* const pAll = [] {
        auto* pKinds = new std::vector<AnswerKind>;
        // The order of the groups is the order of the rows in the table.
        for (const auto& group : {SessionAndDeviceKinds(), AlarmKinds(), ControlKinds()})
            pKinds->insert(pKinds->end(), group.begin(), group.end());
        return pKinds;
    }();
    return *pAll;
}

// The first text of a pair has the same form as szMember in a row, header and member, so the two
// lists can be compared. A member that gains a row should lose its entry here.
const std::vector<std::pair<const char*, const char*>>& KindsLeftOut()
{
    static const std::vector<std::pair<const char*, const char*>> leftOut = {
        {"FtpStore.h m_ftpPicAnswers", "no row yet: FtpPictures.AThreadReadsWhatItsOwnQueryFound runs its "
                                       "pair with another thread's query, a "
                                       "failed one and a late answer"},
        {"AnswerBlock.h m_answers",
         "the store inside each AnswerBlock, whose members have rows of their own"},
        {"CallStore.h m_mapStartCallParam",
         "nothing fills it: a group call's start gives its answer by callback"},
        {"AuthStore.h m_mapQZCheckAuthRes",
         "filled by the play-authorization check on its own network thread, which takes its answer in as the "
         "intake does"},
        {"PictureStore.h m_serverInfo",
         "its only reader connects to the address that it carried, and gives the caller no more than that "
         "connection's result"},
        {"RecordLockStore.h m_mapRecordLockOperationResult",
         "it keeps the operation's verdict, which is the call's result itself: two answers that both "
         "succeed look alike"},
        {"SessionStore.h m_mapChallenge",
         "the first step of the encrypted login succeeds on the refusal 401, the very result that the "
         "table's scenarios give a failed answer"},
        {"AlarmHostStore.h m_mapPhoneSubscribeAlarm",
         "its call waits a fixed 10 s whatever the caller asks, so the scenarios' callers cannot give up at "
         "once"},
        {"SwitchStore.h m_mapSwitchText",
         "its reader is the instance's one copy of the file, which the newest fetch replaces by design: an "
         "older caller is told the newer copy"},
    };
    return leftOut;
}
