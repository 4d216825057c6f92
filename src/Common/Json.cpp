#include "Common/Json.h"

#include <json/reader.h>
#include <json/writer.h>

#include <charconv>
#include <climits>
#include <memory>

namespace json {
namespace {

// Reading, copying and writing a value all recurse, perhaps on an application thread with a small stack.
constexpr int kMaxDepth = 128;

std::string Write(const Json::Value& value, const char* szIndentation)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = szIndentation;
    builder["emitUTF8"] = true; // escaping would replace whatever is not UTF-8
    return Json::writeString(builder, value);
}

std::optional<Json::Value> Read(std::string_view text, bool bStrict)
{
    Json::CharReaderBuilder builder;
    builder["allowTrailingCommas"] = false;
    builder["stackLimit"] = kMaxDepth;
    if (bStrict) {
        builder["allowComments"] = false;
        builder["failIfExtra"] = true;
        builder["rejectDupKeys"] =
            true; // otherwise the last of them would decide, unseen by whoever wrote it
    }
    const std::unique_ptr<Json::CharReader> pReader(builder.newCharReader());

    Json::Value value;
    try {
        if (pReader->parse(text.data(), text.data() + text.size(), &value, nullptr))
            return value;
    } catch (const Json::Exception&) {
        // Nested too deeply.
    }
    return std::nullopt;
}

} // namespace

std::optional<Json::Value> Parse(std::string_view text)
{
    return Read(text, false);
}

// The reader takes a NUL for the end of the text, and in a string for a character; JSON allows neither.
std::optional<Json::Value> ParseStrict(std::string_view text)
{
    return text.find('\0') == std::string_view::npos ? Read(text, true) : std::nullopt;
}

std::string WriteStyled(const Json::Value& value)
{
    return Write(value, "\t") + '\n';
}

std::string WriteCompact(const Json::Value& value)
{
    return Write(value, "");
}

const Json::Value& Member(const Json::Value& object, const char* szKey)
{
    return object.isObject() ? object[szKey] : Json::Value::nullSingleton();
}

std::string AsText(const Json::Value& value)
{
    return value.isArray() || value.isObject() ? std::string() : value.asString();
}

int64_t AsInt64(const Json::Value& value)
{
    if (value.isInt64())
        return value.asInt64();
    if (value.isDouble()) {
        const double number = value.asDouble();
        return number > -0x1p63 && number < 0x1p63 ? static_cast<int64_t>(number) : 0;
    }
    int64_t nNumber = 0;
    const std::string text = AsText(value);
    std::from_chars(text.data(), text.data() + text.size(), nNumber);
    return nNumber;
}

int AsInt(const Json::Value& value)
{
    const int64_t nNumber = AsInt64(value);
    return nNumber >= INT_MIN && nNumber <= INT_MAX ? static_cast<int>(nNumber) : 0;
}

bool IsTrue(const Json::Value& value)
{
    return (value.isBool() || value.isNumeric()) && value.asBool();
}

} // namespace json
