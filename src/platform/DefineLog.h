/*
 * Front end for logging: each function turns its argument into text through an overload of
 * ConvertToLogString and passes it to the base log. The format variants convert their arguments
 * first, then log the finished text.
 */
#pragma once

#include <exception>
#include <string>
#include <vector>

#include "base/Format.h"
#include "base/Json.h"
#include "base/Log.h"
#include "engine/services/HttpMessage.h"
#include "net/QDM.h"
#include "platform/TimezoneData.h"
#include "sdk/PlatformTypes.h"

/// Logging of the game's own values. Session keys, tokens and passphrases are masked.
namespace varnok::Define {

// Declare overloads for new types above the templates below. Types from the outer namespace do not
// lead argument-dependent lookup into Define, so a later overload would not be found.
std::string ConvertToLogString(const Json& message);
/// Of either encoding: "name=value", joined with "&".
std::string ConvertToLogString(const HttpForm& form);
std::string ConvertToLogString(const PlatformPlayer& player);
std::string ConvertToLogString(const TimezoneData& timezone);
std::string ConvertToLogString(const QDM& record);
std::string ConvertToLogString(const std::vector<std::string>& texts);
std::string ConvertToLogString(std::nullptr_t);

template <std::convertible_to<FormatArgument> Value>
std::string ConvertToLogString(const Value& value) {
    return ToText(value);
}

void Log(const auto& message) {
    LogInfo(ConvertToLogString(message));
}

void LogWarning(const auto& message) {
    // The qualifier is needed: a bare LogWarning would find this template and call itself without
    // end.
    varnok::LogWarning(ConvertToLogString(message));
}

void LogError(const auto& message) {
    ReportError(ConvertToLogString(message));
}

/// A number stays one, so that its place in a pattern can format it.
template <class Value>
FormatArgument ToLogArgument(const Value& value) {
    // This includes bool, which also reaches Format unconverted.
    if constexpr (std::is_arithmetic_v<Value>) {
        return value;
    } else {
        return ConvertToLogString(value);
    }
}

void LogFormat(std::string_view format, const auto&... args) {
    // The arguments are converted one by one before formatting, so a Json among them is masked
    // here; the finished string is then logged as plain text.
    Log(Format(format, ToLogArgument(args)...));
}

void LogWarningFormat(std::string_view format, const auto&... args) {
    LogWarning(Format(format, ToLogArgument(args)...));
}

void LogErrorFormat(std::string_view format, const auto&... args) {
    LogError(Format(format, ToLogArgument(args)...));
}

inline void LogException(const std::exception& exception) {
    ReportError(exception.what());
}

} // namespace varnok::Define
