#pragma once

#include "MessageStore/ResultStores.h"

/// The JSON methods whose answers are matched by the id inside them, not by their sequence.
constexpr const char* kFindCameraMethod = "Cu.GetDeviceIDEX";
constexpr const char* kIntrusionMethod = "Cu.IntrusionDetection";

/// What the answers of the extra services leave behind. Those about bus lines are in the JsonStore.
class ExtraStore
{
public:
    void SetAreaId(int nSeq, std::string areaId) { m_mapAreaId.Put(nSeq, std::move(areaId)); }
    std::string TakeAreaId(int nSeq) { return m_mapAreaId.Take(nSeq).value_or(""); }

    /// What the answer to a start or stop of a recording brought. The first answer under a sequence holds, as
    /// its result does.
    struct RecordOperation
    {
        uint64_t nPlanId = 0;
        int64_t stCurTime = 0;
    };

    void AddRecordOperateInfo(int nSeq, RecordOperation operation)
    {
        m_mapRecordOperations.Put(nSeq, operation);
    }
    /// 0 when no answer brought a time.
    int64_t TakeRecordOperateTime(int nSeq)
    {
        return m_mapRecordOperations.Take(nSeq).value_or(RecordOperation()).stCurTime;
    }

    /// The "params" of the library's own requests of those methods, while their callers wait.
    void AddRequestById(int nId, std::string params) { m_mapRequestsById.Put(nId, std::move(params)); }
    std::optional<std::string> GetRequestById(int nId) const { return m_mapRequestsById.Get(nId); }
    void DeleteRequestById(int nId) { m_mapRequestsById.Take(nId); }

    /// These two go by that id as well.
    void SetCameraIDbySeq(int nSeq, std::string cameraId)
    {
        m_mapCameraIDwithSeq.Put(nSeq, std::move(cameraId));
    }
    std::optional<std::string> TakeCameraIDbySeq(int nSeq) { return m_mapCameraIDwithSeq.Take(nSeq); }

    /// A successful answer's text is kept for the caller who waits.
    void SetLastGpsStatus(int nSeq, bool bSuccess, const std::string& status);
    /// These two take the caller's own answer. The first copies it as CopyAnswerText() does; the second hands
    /// it to the calling thread, for GetLastGpsStatusXMLStr(), and gives its length.
    int GetLastGpsStatus(int nSeq, char* LastGpsStatus);
    int GetLastGpsStatusXMLStrCount(int nSeq);
    /// After a count that failed: the calling thread holds no text.
    void ForgetLastGpsStatus() { m_handedGpsStatus.Take(); }
    /// Copies the text handed to the calling thread into nCount bytes. 1009, with nothing written, when
    /// nCount is below its length; 1020 when the thread holds none.
    int GetLastGpsStatusXMLStr(char* LastGpsStatus, int nCount);

private:
    AnswerStore<std::string> m_mapAreaId;
    AnswerStore<RecordOperation> m_mapRecordOperations;
    KeyedStore<int, std::string> m_mapRequestsById;
    AnswerStore<std::string> m_mapCameraIDwithSeq;
    AnswerStore<std::string> m_mapGpsStatus;
    PerThread<std::string> m_handedGpsStatus;
};
