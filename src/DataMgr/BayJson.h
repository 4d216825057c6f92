#pragma once

#include <Calyx/BayRecords.h>

#include <optional>
#include <string>

// The checkpoint notices that reach the application as JSON texts.

std::string ParkingStatusJson(const Orvex::ParkingStatusMsg& msg);

/// The alarm's own JSON, with its camera and picture server added to "params". None when that text does not
/// parse or has no place for them.
std::optional<std::string> FaceAlarmJson(const Orvex::FaceAlarm& alarm);
