#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/DateTime.h"
#include "base/Json.h"

namespace varnok {

/// Lenient readers for chart cells and replies: a value that cannot be converted gives the default, and a null
/// throws JsonError.
inline namespace JsonValueExtention {

bool GetBoolean(const Json& data, bool defaultValue = false);
/// A long is cut to its low 32 bits; a double, even 2.0, gives the default.
int GetInt(const Json& data, int defaultValue = 0);
int64_t GetLong(const Json& data, int64_t defaultValue = 0);
float GetFloat(const Json& data, float defaultValue = 0);
double GetDouble(const Json& data, double defaultValue = 0);

/// Every kind has a text form, so no default is ever needed.
std::string GetString(const Json& data);
/// With `replaceNewline`, a written-out \r or \n becomes the line break itself.
std::string GetString(const Json& data, bool replaceNewline);
std::string GetString(const Json& data, const char* defaultValue) = delete;

/// A list or map may be held as itself or as its JSON text.
Json GetList(const Json& data, bool defaultIsNull = false);
Json GetMap(const Json& data, bool defaultIsNull = false);

DateTime GetDateTime(const Json& data);

/// These two also tolerate a missing member, and data that is not an object.
int SafeGetInt(const Json& data, std::string_view key, int defaultValue = 0);
std::string SafeGetString(const Json& data, std::string_view key, std::string_view defaultValue = {});

bool ElementAtOrDefault(const Json& data, int index, bool defaultValue);
int ElementAtOrDefault(const Json& data, int index, int defaultValue);
float ElementAtOrDefault(const Json& data, int index, float defaultValue);
double ElementAtOrDefault(const Json& data, int index, double defaultValue);
std::string ElementAtOrDefault(const Json& data, int index, const char* defaultValue);
std::string ElementAtOrDefault(const Json& data, int index, const std::string& defaultValue);
DateTime ElementAtOrDefault(const Json& data, int index, DateTime defaultValue);

} // namespace JsonValueExtention
} // namespace varnok
