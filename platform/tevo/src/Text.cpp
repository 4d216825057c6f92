/*
 * Formats text in two passes, one to measure and one to write, and reads integers leniently.
 */
#include <tevo/Text.h>

#include "FormatV.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

namespace tevo {

std::string FormatV(const char* szFormat, va_list arguments)
{
    // Measuring uses up its list, so it works on a copy.
    va_list probe;
    va_copy(probe, arguments);
    const int nLength = std::vsnprintf(nullptr, 0, szFormat, probe);
    va_end(probe);
    if (nLength <= 0)
        return {};

    std::string text(static_cast<size_t>(nLength), '\0');
    std::vsnprintf(text.data(), text.size() + 1, szFormat, arguments);
    return text;
}

std::string Format(const char* szFormat, ...)
{
    va_list arguments;
    va_start(arguments, szFormat);
    std::string text = FormatV(szFormat, arguments);
    va_end(arguments);
    return text;
}

int ToInt(std::string_view text)
{
    const long long nValue = std::strtoll(std::string(text).c_str(), nullptr, 10);
    // Out-of-range values stick to the limits: "3000000000" gives 2147483647, while "12x" gives 12
    // and "x" gives 0.
    return static_cast<int>(std::clamp<long long>(nValue, INT_MIN, INT_MAX));
}

} // namespace tevo
