#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "base/DateTime.h"
#include "base/EnumNames.h"

namespace varnok {

/// One value to be placed in a text.
class FormatArgument {
public:
    FormatArgument(const char* text) : value(std::string(text)) {}
    FormatArgument(std::string_view text) : value(std::string(text)) {}
    FormatArgument(std::string text) : value(std::move(text)) {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(DateTime date) : value(date) {}
    template <std::integral T>
    FormatArgument(T number) : value(static_cast<int64_t>(number)) {}
    FormatArgument(bool flag) : FormatArgument(flag ? "True" : "False") {}
    FormatArgument(char letter) : value(std::string(1, letter)) {}
    template <NamedEnum E>
    FormatArgument(E member) : value(ToName(member)) {}

    std::string ToText(std::string_view format) const;
    bool operator==(const FormatArgument&) const = default;

private:
    std::variant<std::string, int64_t, float, double, DateTime> value;
};

/// A float as the game writes it wherever no format is given: the shortest text of at most seven significant digits,
/// "0.6" for the float nearest to 0.6.
std::string FloatText(float number);

/// One value as text. A number takes `N0`, `F1`, `D2`, `P2` or a picture such as `#,##0.##`, and rounds halves away
/// from zero; a date takes a pattern of DateTime::ToString. A float is first cut to seven significant digits, and
/// without a format shows as FloatText does; a double shows at most 15 digits.
inline std::string ToText(const FormatArgument& value, std::string_view format = {}) {
    return value.ToText(format);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

/// Fills the places of a translated text: `{0}`, `{1:N0}`, `{2,5}`; `{{` and `}}` are braces. A place that has no
/// argument stays as written and is reported as an error.
template <typename... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    return FormatList(pattern, std::array<FormatArgument, sizeof...(Arguments)>{FormatArgument(arguments)...});
}

} // namespace varnok
