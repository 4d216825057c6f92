#pragma once

#include "MessageStore/PDLLDefine_alarm.h"

#include <optional>
#include <string>

class CGroupData;

/// The id under which the application knows, and filters, the source of an alarm; at most 63 characters. None
/// for a power-environment alarm of a channel that the organisation does not have.
///
/// A call to an alarm host always belongs to input 1, so the alarm's channel number is set to that.
std::optional<std::string> ResolveAlarmCameraId(PDLLReportAlarmInfo& alarm, const CGroupData& groupData);
