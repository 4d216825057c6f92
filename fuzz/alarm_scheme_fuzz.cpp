// Any text is read as an alarm-enable document or refused, and what was read is written as a text that reads
// back the same.

#include <Calyx/AlarmScheme.h>

#include <cstdint>
#include <cstdlib>

using Orvex::XMLAlarmParser;

namespace {

std::string Written(const XMLAlarmParser& parser)
{
    int nLength = 0;
    parser.ToStream(nullptr, 0, nLength, XMLAlarmParser::kAllSections);
    std::string text(nLength, '\0');
    if (parser.ToStream(text.data(), nLength, nLength, XMLAlarmParser::kAllSections) != 0)
        std::abort();
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    Orvex::AlarmManager document;
    XMLAlarmParser parser(document);
    if (parser.FromStream({reinterpret_cast<const char*>(pData), nSize}) != 0)
        return 0;
    const std::string text = Written(parser);
    if (parser.FromStream(text) != 0 || Written(parser) != text)
        std::abort();
    return 0;
}
