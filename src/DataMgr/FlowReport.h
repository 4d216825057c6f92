#pragma once

#include <orvex/define/extra.h>

#include <map>
#include <string>

/// The devices' use of mobile data, by device id.
using FlowReport = std::map<std::string, S3GFlowInfo>;

/// Empty for a text that is no such report. Of two entries for one device the first holds.
FlowReport ReadFlowReport(const std::string& xml);
