#pragma once

#include <Calyx/FuncBase.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Orvex {

enum pb_rectype_e : int
{
    PB_RECTYPE_NORMAL = 1,
};

/// One recording in the answer to a query.
struct tagRecordFileEntry
{
    uint8_t source;
    uint32_t recordType;
    uint32_t begTime;
    uint32_t endTime;
    char name[64];
    uint32_t length;
    uint64_t planId;
    uint32_t ssId;
    char diskId[64];
    uint32_t fileHandle;
    char devId[64];
    char reserved[264];
};
static_assert(sizeof(tagRecordFileEntry) == 496 && offsetof(tagRecordFileEntry, recordType) == 4 &&
              offsetof(tagRecordFileEntry, planId) == 88 && offsetof(tagRecordFileEntry, devId) == 168);

/// The recording to play by file.
struct tagZEPH_NET_RECORDFILE_INFO
{
    int source = 0;
    int mode = 0;
    char filename[64] = {};
    uint32_t ssId = 0;
    char diskId[64] = {};
    uint64_t fileHandle = 0;
    uint64_t begTime = 0;
    uint64_t endTime = 0;
    uint64_t fileOffset = 0;
    char trackID[20] = {};
    int recordType = 0;
    int streamType = 0;
    char ssMachineId[64] = {};
};

struct tagTag_Info
{
    int source;
    uint32_t tagid;
    char cameraId[64];
    uint64_t tagtime;
    uint64_t endtime;
    char subject[128];
    char content[256];
    int32_t ownerid;
    uint64_t ownertime;
    char url[1024];
};

/// One page of recordings, oldest first, with the query that it answers.
struct QueryRecordMsg : ORVEXCBMessage
{
    char cameraId[64] = {};
    int source = 0;
    int recordType = 0;
    uint64_t endTime = 0;
    std::vector<tagRecordFileEntry> records;
};

struct QueryAlarmRecordMsg : ORVEXCBMessage
{
    char alarmId[64] = {};
    std::vector<tagRecordFileEntry> records;
};

struct QueryRecordDateMsg : ORVEXCBMessage
{
    char days[128] = {};
};

struct QueryRecordByFileIdMsg : ORVEXCBMessage
{
    char fileId[64] = {};
    char cameraId[64] = {};
    uint64_t begTime = 0;
    uint64_t endTime = 0;
    char filePath[1024] = {};
};

struct OperatorTagInfoMsg : ORVEXCBMessage
{
    uint32_t tagId = 0;
};

struct GetPbByTimeUrlMsg : ORVEXCBMessage
{
    char szUrl[1024] = {};
    uint32_t nSessionId = 0;
    int nToken = 0;
};

/// Recordings and their playback. A playback is named by the sequence of the request that started it, and its
/// last block is empty. The library passes constants for the parameters that have no name here.
class IORVEXPlayback : public IORVEXFuncBase
{
public:
    virtual int QueryRecord(const char* szCameraId, int nSource, int nRecordType, uint64_t uBeginTime,
                            uint64_t uEndTime, int nStreamType, const char*, bool,
                            const std::vector<std::string>&, bool, int) = 0;
    virtual int QueryAlarmRecord(const char* szAlarmId) = 0;
    virtual int QueryRecordDate(const char* szCameraId, int nSource, int nRecordType, uint64_t uDate, int,
                                bool) = 0;
    virtual int QueryRecordByFileId(const char* szFileId) = 0;
    virtual int OperatorTagInfo(const tagTag_Info& tag, int nOperation) = 0;
    virtual int GetPlaybackByTimeUrl(const char* szCameraId, int nSource, uint64_t uBeginTime,
                                     uint64_t uEndTime) = 0;

    virtual int StartPlaybackByTime(const char* szCameraId, int nSource, uint64_t uBeginTime,
                                    uint64_t uEndTime, int nMode, fMediaDataCallback pFun, void* pUser,
                                    int nStreamType, const char* szTrackId, int nTransMode, bool bBack, bool,
                                    bool, bool, pb_rectype_e recordType, bool, int) = 0;
    virtual int StartPlaybackByFile(const char* szCameraId, const tagZEPH_NET_RECORDFILE_INFO& file,
                                    fMediaDataCallback pFun, void* pUser, int nTransMode, bool, bool,
                                    bool) = 0;
    /// May be called from a media callback. None of this playback begins once the request has been sent.
    virtual int StopPlayback(int nPlayback, bool bSync) = 0;

    virtual int PausePlayback(int nPlayback, int) = 0;
    virtual int ResumePlayback(int nPlayback, float speed, int) = 0;
    /// Also ends a pause.
    virtual int SetPlaybackSpeed(int nPlayback, float speed, int) = 0;
    virtual int SeekPlayabck(int nPlayback, uint64_t uBeginTime, uint64_t uEndTime) = 0;
};

} // namespace Orvex
