#pragma once

#include <json/value.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// JSON from outside. JsonCpp throws on a value of an unexpected type and on deep nesting; these never do.
namespace json {

/// Comments are allowed. None for a text that does not parse or nests too deeply.
std::optional<Json::Value> Parse(std::string_view text);
/// The same for a peer that must speak JSON as it is written: one value without comments, no object with a
/// key twice, and nothing but white space after it. A NUL ends no text here.
///
/// Parse() keeps the last of a repeated key. It reads what the application and the platform pass through to
/// be written out again, where nothing is decided by the value, and refusing would lose what the servers
/// accept.
std::optional<Json::Value> ParseStrict(std::string_view text);

// Both writers sort the keys and keep the bytes of texts, whatever their character set. JsonCpp's own, such
// as toStyledString(), garble whatever is not UTF-8.

/// Indented, and ending in a line feed.
std::string WriteStyled(const Json::Value& value);
/// Without white space.
std::string WriteCompact(const Json::Value& value);

/// The null value when there is no such member or `object` is no object.
const Json::Value& Member(const Json::Value& object, const char* szKey);

/// A text, or a number or boolean written out; otherwise empty.
std::string AsText(const Json::Value& value);

/// A number that fits, or decimal text; otherwise 0.
int64_t AsInt64(const Json::Value& value);
int AsInt(const Json::Value& value);

/// The boolean true, or a number other than 0.
bool IsTrue(const Json::Value& value);

} // namespace json
