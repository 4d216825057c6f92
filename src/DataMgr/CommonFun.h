#pragma once

#include <string>
#include <string_view>

// A channel id is "device id$unit type$unit number$channel number". A device id may itself hold a '$', so the
// fields are counted from the end, starting at 1. Field n exists when the text holds at least n - 1 '$'.

constexpr int kChannelNoField = 1;
constexpr int kUnitNoField = 2;
constexpr int kUnitTypeField = 3;

/// Copies the text before the n-th '$' from the end (or field n itself, where that is the first of the text)
/// into szOut of nLen bytes. When it does not fit, nLen receives its length and the result is false.
bool GetStrByDollarStrFromEnd(const char* szSource, int nIndex, char* szOut, int& nLen);

/// Reads field n as a decimal number; a field without leading digits is 0.
bool GetIntByDollarStrFromEnd(const char* szSource, int nIndex, int* pLenOut);

/// Copies field n into szOut of nLen bytes. nLen receives its length, whether or not it fits.
bool GetParamByDollarStrFromEnd(const char* szSource, int nIndex, char* szOut, int& nLen);

/// 0; or -1, with the whole id in devID, for fewer than two '$' or a device id of more than 47 characters.
int GetDevIdByChnlId(const std::string& chnlID, std::string& devID);

/// 0; or -1 for fewer than two '$' or a unit-type field of more than 47 characters.
int GetUnitTypeByChnlId(const std::string& chnlID, int& nUnitType);

/// The number after the last '$', or -1 when there is no '$'.
int GetChnlNoByChnlId(const std::string& chnlID);

/// Writes val, taken as unsigned, in a radix from 2 to 36, and returns buf. 65 bytes are always enough.
char* itoa_Imp(long val, char* buf, unsigned int radix);

/// The same; maxSize is not consulted.
char* kxI64toa(long val, char* buf, int maxSize, int radix);

// The platform's Base64, which writes '-' where the standard one writes '/'.

std::string enBase64(const char* inbuf, unsigned long inbufLen);
std::string enBase64(const std::string& inbuf);

/// Decodes into outbuf, which holds three bytes for every four characters, and returns the number of bytes: 0
/// when the length is no multiple of 4. A character outside the alphabet counts as 0.
int deBase64(std::string_view src, char* outbuf);
std::string deBase64(std::string_view src);
