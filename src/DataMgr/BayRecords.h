#pragma once

#include <Calyx/BayRecords.h>
#include <Pernix/Pernix.h>
#include <orvex/define/bay.h>
#include <orvex/define/bay_alarm.h>

// Between the checkpoint records of the platform and the public ones. The target comes first and is all zero
// beforehand. Every text arrives terminated, and no count arrives larger than its array.

void CopyRecord(Orvex::tagTrafficViolation& to, const Traffic_Violation_Info_t& from);
void CopyRecord(Traffic_Violation_Info_t& to, const Orvex::tagTrafficViolation& from);
void CopyRecord(Traffic_Violation_Info_t& to, const Orvex::WriteTrafficViolationMsg& from);
void CopyRecord(Bay_Car_Info_t& to, const EAS_CarPass& from);
void CopyRecord(TrafficFlow_Info_t& to, const Orvex::TrafficFlow& from);
void CopyRecord(DevTrafficFlow_Info_t& to, const Orvex::DevTrafficFlow& from);
void CopyRecord(Area_Detect_Info_t& to, const Orvex::AreaSpeed& from);
void CopyRecord(Traffic_Alarm_Info_t& to, const Orvex::TrafficAlarm& from);
void CopyRecord(Bay_WantedAlarm_Info_t& to, const Orvex::WantedAlarm& from);
void CopyRecord(Peccancy_Alarm_t& to, const Orvex::ADSPeccancyAlarmMsg& from);
