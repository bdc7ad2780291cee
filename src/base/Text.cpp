/*
 * Decodes, measures, trims and splits UTF-8 text and parses numbers from it. TakeCharacter is the
 * single decoder: it cuts one character from the front of a view, and conversion, UTF-16 counting
 * and trimming are built on it, so they agree on where a character ends and what is malformed. The
 * number parsers share ParseNumber, which accepts a text only if all that is left after its
 * clean-up is one finite number.
 */
#include "base/Text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace varnok {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
/// The first character that needs 1, 2, 3 and 4 continuation bytes; the last of them is beyond Unicode.
constexpr char32_t kFirstOfLength[] = {0x80, 0x800, 0x10000, 0x110000};

// Surrogates and codes from 0x110000 up are not characters.
bool IsCharacter(char32_t code) {
    return code < kFirstOfLength[3] && (code < 0xD800 || code > 0xDFFF);
}

// The index of the first limit above the character: U+20AC is past 0x80 and 0x800 but below
// 0x10000, so it needs 2.
int ContinuationBytes(char32_t character) {
    return static_cast<int>(std::ranges::upper_bound(kFirstOfLength, character) - kFirstOfLength);
}

/// Removes the first character from a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // Only the lead byte goes at first. When a check below fails, the bytes after it stay and are
    // read on their own, so a broken sequence does not swallow the good character behind it. Each
    // call shortens the text, which ends the callers' loops.
    text.remove_prefix(1);
    // The lead's high ones count the bytes of the sequence: 0xE2 has three, so two bytes follow.
    // An ASCII byte gives -1, and a continuation byte without a lead gives 0.
    const int continuations = std::countl_one(lead) - 1;
    if (continuations < 0) {
        return lead;
    }
    if (continuations == 0 || continuations > 3 || std::cmp_less(text.size(), continuations)) {
        return kReplacement;
    }
    // The mask keeps the lead's share of the code. For E2 82 AC it is 0x0F, which leaves 2, and
    // the loop then adds six bits from each byte to reach 0x20AC.
    char32_t character = lead & (0x3F >> continuations);
    for (const char byte : text.substr(0, continuations)) {
        if ((byte & 0xC0) != 0x80) {
            return kReplacement;
        }
        character = character << 6 | (byte & 0x3F);
    }
    // The second test refuses overlong forms: C0 AF decodes to 0x2F, which needs no continuation
    // byte but came with one.
    if (!IsCharacter(character) || ContinuationBytes(character) != continuations) {
        return kReplacement;
    }
    text.remove_prefix(continuations);
    return character;
}

int Utf16Units(char32_t character) {
    return character > 0xFFFF ? 2 : 1;
}

char LowerLetter(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char UpperLetter(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
    std::string digits = Trim(text);
    // std::from_chars takes no plus sign. "+-5" keeps its plus and so fails, where dropping it
    // would give -5.
    if (digits.starts_with('+') && !digits.starts_with("+-")) {
        digits.erase(0, 1);
    }
    // Grouping commas go only from the part before the point or exponent: "1,234.5" becomes
    // 1234.5, while "1.2,3" keeps its comma and fails.
    if (std::floating_point<T> && !digits.starts_with(',')) {
        const size_t wholeEnd = std::min(digits.find_first_of(".eE"), digits.size());
        digits.replace(0, wholeEnd, ReplaceAll(digits.substr(0, wholeEnd), ",", ""));
    }
    T number{};
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    // std::from_chars stops quietly at the first character it cannot use, so "12abc" is caught by
    // `stop`. It also accepts "inf" and "nan", which the last test refuses.
    if (error != std::errc() || stop != end || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

} // namespace

std::u32string ToUtf32(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        characters += TakeCharacter(text);
    }
    return characters;
}

std::string ToUtf8(std::u32string_view characters) {
    constexpr unsigned char kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t code : characters) {
        const char32_t character = IsCharacter(code) ? code : kReplacement;
        const int continuations = ContinuationBytes(character);
        // The product is formed before the shift: U+20AC is shifted by 12 and gives E2, then the
        // loop adds 82 and AC.
        text += static_cast<char>(kLeadMarks[continuations] | character >> 6 * continuations);
        for (int i = continuations - 1; i >= 0; --i) {
            text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
        }
    }
    return text;
}

bool IsValidUtf8(std::string_view text) {
    // Each malformed byte comes back as the three bytes of U+FFFD, so the round trip changes the
    // text. A U+FFFD that was properly written survives it.
    return ToUtf8(ToUtf32(text)) == text;
}

int Utf16Length(std::string_view text) {
    int length = 0;
    while (!text.empty()) {
        length += Utf16Units(TakeCharacter(text));
    }
    return length;
}

std::string Utf16Prefix(std::string_view text, int length) {
    for (std::string_view rest = text; !rest.empty();) {
        // Measured before the character is taken, so the cut falls in front of the one that does
        // not fit: an emoji under a limit of 1 gives an empty text.
        const size_t kept = text.size() - rest.size();
        length -= Utf16Units(TakeCharacter(rest));
        if (length < 0) {
            return std::string(text.substr(0, kept));
        }
    }
    return std::string(text);
}

bool IsWhiteSpace(char32_t character) {
    constexpr std::u32string_view kSingles = U" \x85\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
    return (character >= U'\t' && character <= U'\r') || (character >= U'\u2000' && character <= U'\u200A') ||
           kSingles.find(character) != std::u32string_view::npos;
}

std::string Trim(std::string_view text) {
    return TrimWhere(text, IsWhiteSpace);
}

std::string TrimWhere(std::string_view text, bool (*isTrimmed)(char32_t)) {
    // The condition itself moves `rest` past a character; `text` follows only once that character
    // is known to be trimmed.
    for (std::string_view rest = text; !rest.empty() && isTrimmed(TakeCharacter(rest));) {
        text = rest;
    }
    while (!text.empty()) {
        size_t start = text.size() - 1;
        // Steps back over continuation bytes to where the last character may start: two steps for
        // U+3000, which is E3 80 80.
        while (start > 0 && (text[start] & 0xC0) == 0x80) {
            --start;
        }
        std::string_view last = text.substr(start);
        // Bytes left over after decoding mean that the end is malformed, and trimming stops there.
        if (!isTrimmed(TakeCharacter(last)) || !last.empty()) {
            break;
        }
        text = text.substr(0, start);
    }
    return std::string(text);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), LowerLetter);
    return lower;
}

std::string ToUpper(std::string_view text) {
    std::string upper(text);
    std::ranges::transform(upper, upper.begin(), UpperLetter);
    return upper;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, LowerLetter, LowerLetter);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string WithoutTags(std::string text) {
    // The search goes on from `open`, because the erased part has pulled the following text to
    // that place. An unclosed "<" stays, with all that follows it.
    for (size_t open = text.find('<'); open != std::string::npos; open = text.find('<', open)) {
        const size_t close = text.find('>', open);
        if (close == std::string::npos) {
            break;
        }
        text.erase(open, close - open + 1);
    }
    return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` is found at 0 each time without shortening the text, so the loop must not
    // start on it.
    for (size_t at = text.find(from); at != std::string_view::npos && !from.empty(); at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    result.append(text);
    return result;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        parts.emplace_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    parts.emplace_back(text);
    return parts;
}

std::string Join(std::span<const std::string> parts, std::string_view separator) {
    return fmt::to_string(fmt::join(parts, separator));
}

bool IsPlainName(std::string_view name) {
    return !name.empty() && std::ranges::all_of(name, [](char c) {
        return (LowerLetter(c) >= 'a' && LowerLetter(c) <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<int64_t> ParseLong(std::string_view text) {
    return ParseNumber<int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::optional<bool> ParseFlag(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word == "true" || word == "false") {
        return word == "true";
    }
    const std::optional<int> number = ParseInt(word);
    // A text that is neither a word nor a number gives no value, which callers can tell from
    // false.
    return number ? std::optional(*number != 0) : std::nullopt;
}

} // namespace varnok
