/*
 * Answers the face library and face alarm calls from fixed data: three faces, two face alarms and
 * one small picture. A count query hands out the session and the number of records, and the data
 * queries then return pages of them as XML text. Since the records never change, the filters, the
 * session and the library operations have no influence on what the site function finds.
 */
#include "SimAlarm.h"
#include "SimBlock.h"

namespace Orvex::sim {
namespace {

using namespace std::string_view_literals;

// Every query finds the same records, so the site need not tell its sessions apart.
constexpr uint32_t kSession = 1;
// The count and data queries must use the same number, or a caller paging up to the count would
// miss records or meet empty pages.
constexpr int kFaces = 3;
constexpr int kFaceAlarms = 2;

/// The picture of every face alarm: a grey map of four pixels.
constexpr std::string_view kGreyMap = "P5 2 2 255\n\x00\xff\xff\x00"sv;

/// One page of nTotal records as an XML text; empty beyond the last record.
std::string Page(const char* szElement, uint32_t nTotal, uint32_t nStartIndex, uint32_t nQueryNum)
{
    // The page size is compared with the difference, as nStartIndex + nQueryNum could overflow.
    // With 3 records, start 1 and size 5, the loop writes ids 2 and 3; with start 3 it writes
    // nothing.
    std::string records;
    for (uint32_t i = nStartIndex; i < nTotal && i - nStartIndex < nQueryNum; ++i)
        records += tevo::Format(R"(<%s id="%u" name="Visitor %u"/>)", szElement, i + 1, i + 1);
    // Without records there is no enclosing element either, so a caller can tell the end by the
    // empty text.
    return records.empty() ? records : "<Page>" + records + "</Page>";
}

// Shared by both count queries, as their answers can be filled through FaceQueryMsg. The count is
// captured by value, since the function runs after this one has returned.
auto OpenQuery(int nCount)
{
    return [nCount](FaceQueryMsg& answer) {
        answer.nCount = nCount;
        answer.nQuerySession = kSession;
    };
}

} // namespace

int SimAlarm::OperateFaceLib(const char* szCameraId, long requestFlag, uint32_t operateType,
                             std::string_view data)
{
    // The operation and its data only travel in the request: no face is added or removed, and
    // later queries still find the same three.
    return SendFor(
        szCameraId,
        {"OperateFaceLib", ORVEX_CMD_OPERATE_FACE_LIB, {szCameraId, requestFlag, operateType, data}});
}

int SimAlarm::QueryFaceCount(const char* szCameraId, long requestFlag, std::string_view data)
{
    const Args args{szCameraId, requestFlag, data};
    return SendFor<QueryFaceCountMsg>(szCameraId, {"QueryFaceCount", ORVEX_CMD_QUERY_FACE_COUNT, args},
                                      OpenQuery(kFaces));
}

int SimAlarm::QueryFaceData(const char* szCameraId, uint32_t nQuerySession, uint32_t nStartIndex,
                            uint32_t nQueryNum)
{
    const Args args{szCameraId, nQuerySession, nStartIndex, nQueryNum};
    return SendFor<Owning<QueryFaceDataMsg>>(
        szCameraId, {"QueryFaceData", ORVEX_CMD_QUERY_FACE_DATA, args}, [&](auto& answer) {
            // The session is not looked at, so a page can be read without a count query before it.
            SetText(answer, Page("Face", kFaces, nStartIndex, nQueryNum));
            // The loopback address sends the caller to its own machine for pictures.
            answer.strPicServerIp = "127.0.0.1";
        });
}

int SimAlarm::StopFaceQuery(const char* szCameraId, uint32_t nQuerySession)
{
    // There is no state to release; a stopped session number can still be used for queries.
    return SendFor(szCameraId, {"StopFaceQuery", ORVEX_CMD_STOP_FACE_QUERY, {szCameraId, nQuerySession}});
}

int SimAlarm::QueryIvsfAlarmCount(const char* szCameraId, long requestFlag, int64_t nStartTime,
                                  int64_t nEndTime, const char* szAddress, uint32_t nAlarmType)
{
    // Time range, address and alarm type are part of the request but do not narrow the result: the
    // count is always kFaceAlarms.
    const Args args{szCameraId, requestFlag, nStartTime, nEndTime, szAddress, nAlarmType};
    return SendFor<QueryIvsfAlarmCountMsg>(
        szCameraId, {"QueryIvsfAlarmCount", ORVEX_CMD_QUERY_IVSFALARM_COUNT, args}, OpenQuery(kFaceAlarms));
}

int SimAlarm::QueryIvsfAlarmData(const char* szCameraId, uint32_t nQuerySession, uint32_t nStartIndex,
                                 uint32_t nQueryNum)
{
    const Args args{szCameraId, nQuerySession, nStartIndex, nQueryNum};
    return SendFor<Owning<QueryIvsfAlarmDataMsg>>(
        szCameraId, {"QueryIvsfAlarmData", ORVEX_CMD_QUERY_IVSFALARM_DATA, args},
        [&](auto& answer) { SetText(answer, Page("FaceAlarm", kFaceAlarms, nStartIndex, nQueryNum)); });
}

int SimAlarm::StopIvsfAlarmQuery(const char* szCameraId, uint32_t nQuerySession)
{
    return SendFor(szCameraId,
                   {"StopIvsfAlarmQuery", ORVEX_CMD_STOP_IVSFALARM_QUERY, {szCameraId, nQuerySession}});
}

// The face fills the picture that it is cut from.
int SimAlarm::ExtractFacePic(const char* szCameraId, long requestFlag, std::string_view picture,
                             uint32_t nPicWidth, uint32_t nPicHeight)
{
    const Args args{szCameraId, requestFlag, picture, nPicWidth, nPicHeight};
    // Returns the bytes exactly as they came in. They are not decoded, so width and height are not
    // checked against them.
    return SendFor<Owning<ExtractFacePicMsg>>(szCameraId, {"ExtractFacePic", ORVEX_CMD_EXTRACT_FACEPIC, args},
                                              [&](auto& answer) { SetBytes(answer, picture); });
}

int SimAlarm::GetIvsfAlarmPic(const char* szCameraId, long requestFlag, std::string_view data)
{
    const Args args{szCameraId, requestFlag, data};
    // The picture contains zero bytes, so its size must come from the view and not from a
    // terminator: 11 bytes of header and 4 of pixels.
    return SendFor<Owning<GetIvsfAlarmPicMsg>>(szCameraId,
                                               {"GetIvsfAlarmPic", ORVEX_CMD_GET_IVSFALARM_PIC, args},
                                               [](auto& answer) { SetBytes(answer, kGreyMap); });
}

} // namespace Orvex::sim
