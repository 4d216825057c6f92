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

    void AddRecordOperateInfo(int nSeq, int64_t stCurTime) { m_mapRecordOperateTime.Put(nSeq, stCurTime); }
    /// 0 when no answer brought a time.
    int64_t TakeRecordOperateTime(int nSeq) { return m_mapRecordOperateTime.Take(nSeq).value_or(0); }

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

    /// Any answer's text becomes the latest, for GetLastGpsStatusXMLStr(); a successful one is also kept for
    /// the caller who waits.
    void SetLastGpsStatus(int nSeq, bool bSuccess, const std::string& status);
    /// These two take the caller's own answer.
    void GetLastGpsStatus(int nSeq, char* LastGpsStatus);
    int GetLastGpsStatusXMLStrCount(int nSeq);
    /// Copies the latest text into nCount bytes. 1009, with nothing written, when nCount is below its length.
    int GetLastGpsStatusXMLStr(char* LastGpsStatus, int nCount) const;

private:
    AnswerStore<std::string> m_mapAreaId;
    AnswerStore<int64_t> m_mapRecordOperateTime;
    KeyedStore<int, std::string> m_mapRequestsById;
    AnswerStore<std::string> m_mapCameraIDwithSeq;
    AnswerStore<std::string> m_mapGpsStatus;
    CurrentValue<std::string> m_pLastGpsStatus;
};
