#include "DataMgr/FlowReport.h"

#include "Common/Text.h"

#include <Calyx/VQLXml.h>

FlowReport ReadFlowReport(const std::string& xml)
{
    FlowReport report;
    VQLXml reader;
    if (!reader.loadString(xml.c_str()) || !reader.enter("DeviceFlow"))
        return report;

    for (bool bFound = reader.enter("Device"); bFound; bFound = reader.next("Device")) {
        const std::string deviceId = reader.get_string_attr("deviceId");
        S3GFlowInfo flow{};
        CopyText(flow.szDevId, deviceId);
        flow.nUsedFlow = reader.get_int32_attr("used");
        flow.nAllFlow = reader.get_int32_attr("upLimit");
        report.emplace(deviceId, flow);
    }
    return report;
}
