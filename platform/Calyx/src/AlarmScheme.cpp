#include <Calyx/AlarmScheme.h>

#include <pugixml.hpp>

#include <algorithm>
#include <climits>
#include <sstream>

// <AlarmScheme>
//   <Enable alarmId="0">
//     <Device id="1000001"><Channel no="0"/><Input no="2"/></Device>
//     <Department code="001"/>
//     <AlarmType type="2" remark=""/>
//   </Enable>
//   <Period alarmId="0"><Time id="0" beginHour="0" ... grade="1"/></Period>
// </AlarmScheme>
namespace Orvex {
namespace {

constexpr std::pair<const char*, int AlarmTime::*> kTimeAttributes[] = {
    {"id", &AlarmTime::m_timeID},         {"beginHour", &AlarmTime::m_beginHour},
    {"beginMin", &AlarmTime::m_beginMin}, {"beginSec", &AlarmTime::m_beginSec},
    {"endHour", &AlarmTime::m_endHour},   {"endMin", &AlarmTime::m_endMin},
    {"endSec", &AlarmTime::m_endSec},     {"grade", &AlarmTime::m_alarmGrade},
};

template <class Value>
pugi::xml_node Append(pugi::xml_node parent, const char* szElement, const char* szAttribute, Value value)
{
    pugi::xml_node node = parent.append_child(szElement);
    if (!node.append_attribute(szAttribute).set_value(value))
        throw std::bad_alloc(); // rather than a document that lacks a source
    return node;
}

void WriteEnable(pugi::xml_node root, const AlarmEnable& enable, int nSections)
{
    const pugi::xml_node node = Append(root, "Enable", "alarmId", enable.m_alarmID);
    if (nSections & XMLAlarmParser::kDevices) {
        for (const auto& [strId, device] : enable.m_devices) {
            const pugi::xml_node deviceNode = Append(node, "Device", "id", strId.c_str());
            for (const int nChannel : device.m_channels)
                Append(deviceNode, "Channel", "no", nChannel);
            for (const int nInput : device.m_inputs)
                Append(deviceNode, "Input", "no", nInput);
        }
    }
    if (nSections & XMLAlarmParser::kDepartments) {
        for (const std::string& strCode : enable.m_departments)
            Append(node, "Department", "code", strCode.c_str());
    }
    if (nSections & XMLAlarmParser::kAlarmTypes) {
        for (const auto& [nType, strRemark] : enable.m_alarmTypes)
            Append(node, "AlarmType", "type", nType).append_attribute("remark") = strRemark.c_str();
    }
}

void WritePeriod(pugi::xml_node root, const AlarmPeriod& period)
{
    pugi::xml_node node = Append(root, "Period", "alarmId", period.m_alarmID);
    for (const AlarmTime& time : period.m_times) {
        pugi::xml_node timeNode = node.append_child("Time");
        for (const auto& [szName, pField] : kTimeAttributes)
            timeNode.append_attribute(szName) = time.*pField;
    }
}

void ReadEnable(pugi::xml_node node, AlarmEnable& enable)
{
    for (const pugi::xml_node deviceNode : node.children("Device")) {
        AlarmDevice* pDevice = enable.AddDevice(deviceNode.attribute("id").value());
        for (const pugi::xml_node channel : deviceNode.children("Channel"))
            pDevice->AddChannel(channel.attribute("no").as_int());
        for (const pugi::xml_node input : deviceNode.children("Input"))
            pDevice->AddInput(input.attribute("no").as_int());
    }
    for (const pugi::xml_node department : node.children("Department"))
        enable.m_departments.emplace_back(department.attribute("code").value());
    for (const pugi::xml_node type : node.children("AlarmType"))
        enable.m_alarmTypes[type.attribute("type").as_int()] = type.attribute("remark").value();
}

void ReadPeriod(pugi::xml_node node, AlarmPeriod& period)
{
    for (const pugi::xml_node timeNode : node.children("Time")) {
        AlarmTime& time = period.m_times.emplace_back();
        for (const auto& [szName, pField] : kTimeAttributes)
            time.*pField = timeNode.attribute(szName).as_int();
    }
}

} // namespace

AlarmDevice* AlarmEnable::GetDevice(const std::string& strDevId)
{
    const auto found = m_devices.find(strDevId);
    return found == m_devices.end() ? nullptr : &found->second;
}

tevo::DRef<AlarmEnable> AlarmManager::AddAlarmEnable(int nAlarmId)
{
    auto pEnable = tevo::MakeRef<AlarmEnable>();
    pEnable->m_alarmID = nAlarmId;
    return m_enables.emplace_back(std::move(pEnable));
}

AlarmPeriod& AlarmManager::AddAlarmPeriod(int nAlarmId)
{
    return m_periods.emplace_back(AlarmPeriod{nAlarmId, {}});
}

int XMLAlarmParser::ToStream(char* pBuffer, int nSize, int& nLength, int nSections) const
{
    pugi::xml_document document;
    const pugi::xml_node root = document.append_child("AlarmScheme");
    for (const tevo::DRef<AlarmEnable>& pEnable : m_manager.Enables())
        WriteEnable(root, *pEnable, nSections);
    if (nSections & kPeriods) {
        for (const AlarmPeriod& period : m_manager.Periods())
            WritePeriod(root, period);
    }

    std::ostringstream out;
    document.save(out, "", pugi::format_raw);
    const std::string text = out.str();
    nLength = out && text.size() < INT_MAX - 1 ? static_cast<int>(text.size()) + 1 : 0;
    if (nLength == 0 || nLength > nSize)
        return -1;
    std::copy_n(text.c_str(), nLength, pBuffer);
    return 0;
}

int XMLAlarmParser::FromStream(std::string_view text)
{
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8))
        return -1;
    const pugi::xml_node root = document.child("AlarmScheme");
    if (!root)
        return -1;

    AlarmManager manager;
    for (const pugi::xml_node node : root.children("Enable"))
        ReadEnable(node, *manager.AddAlarmEnable(node.attribute("alarmId").as_int()));
    for (const pugi::xml_node node : root.children("Period"))
        ReadPeriod(node, manager.AddAlarmPeriod(node.attribute("alarmId").as_int()));
    m_manager = std::move(manager);
    return 0;
}

} // namespace Orvex
