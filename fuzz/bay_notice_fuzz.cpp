#include "Common/Json.h"
#include "DataMgr/BayJson.h"

#include <cstdlib>

namespace {

/// Repeats the input over a record, so that its texts often lack their terminators.
template <class Record>
Record FilledWith(const std::string& bytes)
{
    Record record{};
    for (size_t i = 0; i < sizeof record && !bytes.empty(); ++i)
        reinterpret_cast<char*>(&record)[i] = bytes[i % bytes.size()];
    return record;
}

} // namespace

// The checkpoint notices that become JSON: a face alarm's text, and the fields of both.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    const std::string bytes(reinterpret_cast<const char*>(pData), nSize);

    auto alarm = FilledWith<Orvex::FaceAlarm>(bytes);
    alarm.pJson = bytes.c_str();
    FaceAlarmJson(alarm);

    const auto space = FilledWith<Orvex::ParkingSpace>(bytes);
    Orvex::ParkingStatusMsg parking;
    parking.nCount = 1;
    parking.pParkStatus = &space;
    if (!json::Parse(ParkingStatusJson(parking)))
        std::abort();
    return 0;
}
