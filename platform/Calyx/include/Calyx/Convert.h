#pragma once

#include <string>
#include <string_view>

class CConvert
{
public:
    /// Standard Base64. The text ends at its first '=', which may be missing; line breaks and other
    /// characters outside the alphabet are skipped.
    static std::string deBase64(std::string_view text);

    /// The bytes that a run of Base64 digits stands for in an alphabet of 64. Any other character counts as
    /// 0.
    static std::string DecodeDigits(std::string_view digits, std::string_view alphabet);
};
