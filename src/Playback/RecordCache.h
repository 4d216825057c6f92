#pragma once

#include "MessageStore/ResultStores.h"

#include <orvex/define/record.h>
#include <tevo/DMutex.h>

#include <map>
#include <string>
#include <vector>

/// One recording, with what the platform needs to find its file again.
typedef struct tagDetailSingleRecordInfo
{
    orvex_recsource_type_e nSource;
    orvex_record_type_e nRecordType;
    uint64_t uBeginTime;
    uint64_t uEndTime;
    char szName[64];
    uint64_t uLength;
    char szDevId[64];
    uint64_t uPlanId;
    uint32_t uSsId;
    char szDiskId[64];
    uint64_t uFileHandle;
} Detail_Single_Record_Info_t;

/// The recordings found for one camera or alarm.
typedef struct tagDetailRecordInfo
{
    static constexpr size_t kMaxRecords = 5000;

    /// Appends those of `more` that were not here before, up to kMaxRecords. Gives their number.
    size_t Merge(const std::vector<Detail_Single_Record_Info_t>& more);

    std::string strCameraId;
    std::vector<Detail_Single_Record_Info_t> records;
} Detail_Record_Info_t;

/// What the record queries of one instance have found. Any thread may use it.
class RecordCache
{
public:
    /// An entry that another query for the camera has made meanwhile is added to. Gives the entry's size.
    size_t SetRecInfo(const Detail_Record_Info_t& found);
    /// Gives the number of records and, with pOut, the page that it asks for. 1013 for an unknown camera.
    int GetRecInfoByCameraId(const std::string& strCameraId, Record_Info_t* pOut, int& nCount);
    /// 1014 for an unknown camera, 1013 for an index past the end.
    int GetDetailRecordInfoByFileIndex(const std::string& strCameraId, uint32_t nIndex,
                                       Detail_Single_Record_Info_t& record);
    /// 1013 for an unknown camera.
    int DelRecInfo(const std::string& strCameraId);
    /// 1014 when there was nothing.
    int ClearRecInfo();

    // The days of a month that have recordings, from the answer until its query takes them. The playback
    // session takes in only the answer of its own exchange, so this is no store of the wait table's answers.
    void SetRecordDatas(int nSeq, std::string strDays) { m_mapRecordDatas.Put(nSeq, std::move(strDays)); }
    std::string GetRecordDaysofTheMonth(int nSeq) { return m_mapRecordDatas.Take(nSeq).value_or(""); }
    void ClearRecordDatas() { m_mapRecordDatas.Clear(); }

private:
    tevo::DMutex m_mtxRecordMap;
    std::map<std::string, Detail_Record_Info_t> m_mapRecord;

    KeyedStore<int, std::string> m_mapRecordDatas;
};
