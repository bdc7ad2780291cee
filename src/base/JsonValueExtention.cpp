/*
 * Converts Json values to plain C++ types, bending the kind where a sensible conversion exists and
 * otherwise giving the caller's default. The direct readers check for null through KindOf, which
 * throws, while the two keyed readers test for null first and give the default. The numeric
 * readers share GetNumber, lists and maps share GetEmbedded, and access by index goes through
 * ReadElement, which unpacks the list and then calls the reader for the wanted type. Nothing is
 * kept between calls.
 */
#include "base/JsonValueExtention.h"

#include "base/Format.h"
#include "base/Text.h"

namespace varnok {
inline namespace JsonValueExtention {
namespace {

using Kind = Json::Kind;

Kind KindOf(const Json& data) {
    if (data.IsNull()) {
        throw JsonError("expected a value, found null");
    }
    return data.GetKind();
}

// T decides how a number is read: as an int, 4294967297 is cut to 1. A Boolean, an array or an
// object gives the default, as does text that `parse` turns down.
template <typename T>
T GetNumber(const Json& data, T defaultValue, std::optional<T> (*parse)(std::string_view)) {
    switch (KindOf(data)) {
    case Kind::Int:
    case Kind::Long:
        return static_cast<T>(data.AsLong());
    case Kind::Double:
        return std::floating_point<T> ? static_cast<T>(data.AsDouble()) : defaultValue;
    case Kind::String:
        return parse(data.AsString()).value_or(defaultValue);
    default:
        return defaultValue;
    }
}

// Only text is unpacked; a value of another kind comes back as it is, so the caller must still
// check what it got. defaultIsNull matters for empty text alone.
Json GetEmbedded(const Json& data, bool defaultIsNull, const Json& empty) {
    if (KindOf(data) != Kind::String) {
        return data;
    }
    if (data.AsString().empty()) {
        return defaultIsNull ? Json() : empty;
    }
    // Malformed text throws JsonError here instead of giving a default.
    return Json::Parse(data.AsString());
}

// The default covers a bad index and data that is no list. A null element within range still
// throws, from `read`. A list held as text is parsed anew on each call, so for many elements call
// GetList once.
template <typename T, typename Reader>
T ReadElement(const Json& data, int index, const T& defaultValue, Reader read) {
    const Json list = GetList(data);
    // The sign needs its own test, because cmp_greater_equal compares true values and finds -1
    // below any size.
    if (!list.IsArray() || index < 0 || std::cmp_greater_equal(index, list.Size())) {
        return defaultValue;
    }
    return read(list[index], defaultValue);
}

} // namespace

bool GetBoolean(const Json& data, bool defaultValue) {
    switch (KindOf(data)) {
    case Kind::Boolean:
        return data.AsBool();
    case Kind::Int:
        return data.AsInt() != 0;
    case Kind::String:
        return ParseFlag(data.AsString()).value_or(defaultValue);
    // A Long or a Double also ends here, even when it is not zero.
    default:
        return defaultValue;
    }
}

int GetInt(const Json& data, int defaultValue) {
    return GetNumber(data, defaultValue, ParseInt);
}

int64_t GetLong(const Json& data, int64_t defaultValue) {
    return GetNumber(data, defaultValue, ParseLong);
}

float GetFloat(const Json& data, float defaultValue) {
    return GetNumber(data, defaultValue, ParseFloat);
}

double GetDouble(const Json& data, double defaultValue) {
    return GetNumber(data, defaultValue, ParseDouble);
}

std::string GetString(const Json& data) {
    switch (KindOf(data)) {
    case Kind::String:
        return data.AsString();
    case Kind::Boolean:
        return ToText(data.AsBool());
    case Kind::Int:
    case Kind::Long:
        return ToText(data.AsLong());
    case Kind::Double:
        return ToText(data.AsDouble());
    default:
        // Only arrays and objects are left by now; they get a fixed mark, not their contents.
        return data.IsArray() ? "(array)" : "(object)";
    }
}

std::string GetString(const Json& data, bool replaceNewline) {
    const std::string text = GetString(data);
    return replaceNewline ? ReplaceAll(ReplaceAll(text, "\\r", "\r"), "\\n", "\n") : text;
}

Json GetList(const Json& data, bool defaultIsNull) {
    return GetEmbedded(data, defaultIsNull, Json::Array());
}

Json GetMap(const Json& data, bool defaultIsNull) {
    return GetEmbedded(data, defaultIsNull, Json::Object());
}

DateTime GetDateTime(const Json& data) {
    return DateTime::Parse(GetString(data));
}

int SafeGetInt(const Json& data, std::string_view key, int defaultValue) {
    const Json* member = data.Find(key);
    // The null test must come before GetInt, which would throw.
    return member && !member->IsNull() ? GetInt(*member, defaultValue) : defaultValue;
}

std::string SafeGetString(const Json& data, std::string_view key, std::string_view defaultValue) {
    const Json* member = data.Find(key);
    // Empty text is a value and is returned as such; the default stands in only for a missing or
    // null member.
    return member && !member->IsNull() ? GetString(*member) : std::string(defaultValue);
}

bool ElementAtOrDefault(const Json& data, int index, bool defaultValue) {
    return ReadElement(data, index, defaultValue, GetBoolean);
}

int ElementAtOrDefault(const Json& data, int index, int defaultValue) {
    return ReadElement(data, index, defaultValue, GetInt);
}

float ElementAtOrDefault(const Json& data, int index, float defaultValue) {
    return ReadElement(data, index, defaultValue, GetFloat);
}

double ElementAtOrDefault(const Json& data, int index, double defaultValue) {
    return ReadElement(data, index, defaultValue, GetDouble);
}

// Without this overload a string literal would pick the bool one, since a pointer converts to bool
// before it converts to std::string.
std::string ElementAtOrDefault(const Json& data, int index, const char* defaultValue) {
    return ElementAtOrDefault(data, index, std::string(defaultValue));
}

std::string ElementAtOrDefault(const Json& data, int index, const std::string& defaultValue) {
    // Every non-null element has a text, so the default serves only for a bad index or data that
    // is no list.
    return ReadElement(data, index, defaultValue, [](const Json& element, const auto&) { return GetString(element); });
}

DateTime ElementAtOrDefault(const Json& data, int index, DateTime defaultValue) {
    return ReadElement(data, index, defaultValue, [](const Json& element, DateTime) { return GetDateTime(element); });
}

} // namespace JsonValueExtention
} // namespace varnok
