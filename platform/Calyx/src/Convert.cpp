#include <Calyx/Convert.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

constexpr std::string_view kStandardAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

/// The value of each character as a digit, which spares a search of the alphabet for each.
class DigitTable
{
public:
    explicit DigitTable(std::string_view alphabet)
    {
        m_values.fill(-1);
        for (size_t i = 0; i < alphabet.size(); ++i)
            m_values[static_cast<uint8_t>(alphabet[i])] = static_cast<int>(i);
    }

    /// -1 for a character outside the alphabet.
    int operator[](char c) const { return m_values[static_cast<uint8_t>(c)]; }

private:
    std::array<int, 256> m_values;
};

} // namespace

std::string CConvert::deBase64(std::string_view text)
{
    const DigitTable values(kStandardAlphabet);
    std::string digits(text.substr(0, text.find('=')));
    digits.erase(std::remove_if(digits.begin(), digits.end(), [&](char c) { return values[c] < 0; }),
                 digits.end());
    return DecodeDigits(digits, kStandardAlphabet);
}

std::string CConvert::DecodeDigits(std::string_view digits, std::string_view alphabet)
{
    const DigitTable values(alphabet);
    std::string bytes;
    bytes.reserve(digits.size() * 3 / 4);
    uint32_t nBits = 0;
    int nPending = 0;
    for (const char c : digits) {
        nBits = nBits << 6 | static_cast<uint32_t>(std::max(values[c], 0));
        nPending += 6;
        if (nPending >= 8) {
            nPending -= 8;
            bytes += static_cast<char>(nBits >> nPending);
        }
    }
    return bytes;
}
