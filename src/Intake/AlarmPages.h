#pragma once

#include "MessageStore/AlarmStore.h"

#include <Calyx/AlarmMessages.h>

namespace intake {

std::vector<AlarmRecord> ReadAlarmPage(const Orvex::QueryAlarmMsg& msg);

/// A value that is missing or of the wrong type leaves its field empty.
std::vector<AlarmRecord> ReadRfidAlarmPage(const Orvex::QueryRFIDAlarmMsg& msg);

} // namespace intake
