// Any JSON is read as a page of RFID alarms, which reaches the caller's array with every text terminated.

#include "Common/Json.h"
#include "Intake/AlarmPages.h"

#include <cstdlib>

namespace {

template <size_t N>
bool IsTerminated(const char (&field)[N])
{
    return ViewOf(field).size() < N;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    Orvex::QueryRFIDAlarmMsg answer;
    answer.rdata = json::Parse({reinterpret_cast<const char*>(pData), nSize}).value_or(Json::Value());
    AlarmStore store;
    store.SetAlarmInfo(1, intake::ReadRfidAlarmPage(answer));

    std::vector<Single_Alarm_Info_t> entries(3);
    Alarm_Info_t page{3, 0, entries.data()};
    store.TakeAlarmInfo(1, page);
    for (const Single_Alarm_Info_t& entry : entries) {
        if (page.nRetCount > page.nCount || !IsTerminated(entry.szDevId) || !IsTerminated(entry.szPicUrl) ||
            !IsTerminated(entry.szSwLabel) || !IsTerminated(entry.szElecLabel) ||
            !IsTerminated(entry.szMessage))
            std::abort();
    }
    return 0;
}
