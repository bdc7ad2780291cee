#include "base/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "base/Log.h"
#include "base/Text.h"

namespace varnok {
namespace {

// A float is written with at most 7 significant digits and a double with 15, so that a float's 0.6 reads "0.6" and
// not "0.59999996", the float nearest to it.
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kMaxWidth = 99;

/// A number as decimal digits, so that rounding sees 2.675 and not the binary fraction just below it.
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0; ///< How many digits stand before the decimal point; may lie outside them.

    char DigitAt(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }

    void Round(int decimals) {
        const int kept = point + decimals;
        const bool up = DigitAt(kept) >= '5';
        digits.resize(std::max(kept, 0), '0');
        if (!up) {
            return;
        }
        while (digits.ends_with('9')) {
            digits.pop_back();
        }
        if (digits.empty()) {
            digits = "1";
            ++point;
        } else {
            ++digits.back();
        }
    }
};

/// How a number is laid out.
struct NumberLayout {
    int minWholeDigits = 1;
    int minDecimals = 0;
    int maxDecimals = kMaxWidth;
    bool grouped = false;
    bool percent = false;
    std::string_view prefix;
    std::string_view suffix;
};

Decimal ToDecimal(int64_t number) {
    std::string digits = std::to_string(number).substr(number < 0 ? 1 : 0);
    const auto point = static_cast<int>(digits.size());
    return {number < 0, std::move(digits), point};
}

template <std::floating_point T>
Decimal ToDecimal(T number) {
    constexpr auto kScientific = std::chars_format::scientific;
    char buffer[32];
    constexpr int kDigits = std::same_as<T, float> ? kFloatDigits : kDoubleDigits;
    const auto written = std::to_chars(buffer, std::end(buffer), std::abs(number), kScientific, kDigits - 1);
    const std::vector<std::string> parts = Split(std::string_view(buffer, written.ptr), 'e');
    return {number < 0, ReplaceAll(parts[0], ".", ""), ParseInt(parts[1]).value_or(0) + 1};
}

std::optional<NumberLayout> StandardLayout(std::string_view format) {
    const std::optional<int> precision = ParseInt(format.substr(1));
    if (format.size() > 1 && (!precision || *precision < 0 || *precision > kMaxWidth)) {
        return std::nullopt;
    }
    const std::string letter = ToUpper(format.substr(0, 1));
    if (letter == "D") {
        return NumberLayout{.minWholeDigits = std::max(precision.value_or(1), 1), .maxDecimals = 0};
    }
    if (letter != "N" && letter != "F" && letter != "P") {
        return std::nullopt;
    }
    return NumberLayout{.minDecimals = precision.value_or(2),
                        .maxDecimals = precision.value_or(2),
                        .grouped = letter != "F",
                        .percent = letter == "P",
                        .suffix = letter == "P" ? "%" : ""};
}

std::optional<NumberLayout> PictureLayout(std::string_view format) {
    const size_t first = format.find_first_of("#0.");
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    const size_t end = std::min(format.find_first_not_of("#0.,", first), format.size());
    const std::string_view picture = format.substr(first, end - first);
    const std::string_view whole = picture.substr(0, picture.find('.'));
    const std::string_view fraction = picture.substr(std::min(whole.size() + 1, picture.size()));
    return NumberLayout{.minWholeDigits = static_cast<int>(std::ranges::count(whole, '0')),
                        .minDecimals = static_cast<int>(std::ranges::count(fraction, '0')),
                        .maxDecimals = static_cast<int>(fraction.size()),
                        .grouped = Contains(whole, ","),
                        .percent = Contains(format, "%"),
                        .prefix = format.substr(0, first),
                        .suffix = format.substr(end)};
}

NumberLayout LayoutOf(std::string_view format) {
    if (format.empty()) {
        return {};
    }
    std::optional<NumberLayout> layout = StandardLayout(format);
    if (!layout) {
        layout = PictureLayout(format);
    }
    if (!layout) {
        ReportError(fmt::format("unknown number format \"{}\"", format));
    }
    return layout.value_or(NumberLayout());
}

std::string WholePart(const Decimal& number, const NumberLayout& layout) {
    std::string text;
    for (int remaining = std::max(number.point, layout.minWholeDigits); remaining > 0; --remaining) {
        const char digit = number.DigitAt(number.point - remaining);
        if (layout.grouped && !text.empty() && remaining % 3 == 0) {
            text += ',';
        }
        if (digit != '0' || !text.empty() || remaining <= layout.minWholeDigits) {
            text += digit;
        }
    }
    return text;
}

std::string FractionPart(const Decimal& number, const NumberLayout& layout) {
    int length = layout.maxDecimals;
    while (length > layout.minDecimals && number.DigitAt(number.point + length - 1) == '0') {
        --length;
    }
    std::string text = length > 0 ? "." : "";
    for (int i = 0; i < length; ++i) {
        text += number.DigitAt(number.point + i);
    }
    return text;
}

template <typename T>
std::string ValueText(T value, std::string_view format) {
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
    }
    const NumberLayout layout = LayoutOf(format);
    Decimal number = ToDecimal(value);
    number.point += layout.percent ? 2 : 0;
    number.Round(layout.maxDecimals);
    const bool showsSign = number.negative && number.digits.find_first_not_of('0') != std::string::npos;
    return fmt::format("{}{}{}{}{}", showsSign ? "-" : "", layout.prefix, WholePart(number, layout),
                       FractionPart(number, layout), layout.suffix);
}

std::string ValueText(const std::string& text, std::string_view) {
    return text;
}

std::string ValueText(DateTime date, std::string_view format) {
    return format.empty() || format == "u" ? date.ToUniversalTimeString() : date.ToString(format);
}

/// The text for what stands between one pair of braces: index[,width][:format].
std::optional<std::string> FillPlace(std::string_view place, std::span<const FormatArgument> arguments) {
    const std::string_view head = place.substr(0, place.find(':'));
    const std::string_view format = place.substr(std::min(head.size() + 1, place.size()));
    const size_t comma = head.find(',');
    const int index = ParseInt(head.substr(0, comma)).value_or(-1);
    const std::optional<int> width = comma == std::string_view::npos ? 0 : ParseInt(head.substr(comma + 1));
    if (index < 0 || index >= std::ssize(arguments) || !width || *width < -kMaxWidth || *width > kMaxWidth) {
        return std::nullopt;
    }
    const std::string text = arguments[index].ToText(format);
    const std::string padding(std::max(std::abs(*width) - Utf16Length(text), 0), ' ');
    return *width < 0 ? text + padding : padding + text;
}

} // namespace

std::string FloatText(float number) {
    return ValueText(number, {});
}

std::string FormatArgument::ToText(std::string_view format) const {
    return std::visit([format](const auto& held) { return ValueText(held, format); }, value);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    for (std::string_view rest = pattern; !rest.empty();) {
        const bool escaped = rest.starts_with("{{") || rest.starts_with("}}");
        const size_t close = rest.front() == '{' && !escaped ? rest.find('}') : std::string_view::npos;
        if (close == std::string_view::npos) {
            text += rest.front();
            rest.remove_prefix(escaped ? 2 : 1);
            continue;
        }
        const std::string_view place = rest.substr(0, close + 1);
        const std::optional<std::string> filled = FillPlace(place.substr(1, close - 1), arguments);
        if (!filled) {
            ReportError(fmt::format("nothing fills {} in \"{}\"", place, pattern));
        }
        text += filled.value_or(std::string(place));
        rest.remove_prefix(place.size());
    }
    return text;
}

} // namespace varnok
