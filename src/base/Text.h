#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Every text in the game is UTF-8. A byte that is not valid UTF-8 reads as U+FFFD.

namespace varnok {

std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u32string_view characters);
bool IsValidUtf8(std::string_view text);

/// The length that the limits of nicknames and chat count: a character beyond U+FFFF is two.
int Utf16Length(std::string_view text);
/// The longest start of `text` within `length` UTF-16 units; a character is never split.
std::string Utf16Prefix(std::string_view text, int length);

/// By the Unicode white-space property.
bool IsWhiteSpace(char32_t character);
std::string Trim(std::string_view text);
std::string TrimWhere(std::string_view text, bool (*isTrimmed)(char32_t));

// These change and compare the case of ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

bool Contains(std::string_view text, std::string_view part);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Without anything from a "<" to the next ">", as markup is written.
std::string WithoutTags(std::string text);
/// Keeps empty parts: the empty text gives one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> parts, std::string_view separator);

/// Not empty, and only ASCII letters, digits, '_' and '-': a name that is safe to use as a file's name.
bool IsPlainName(std::string_view name);

// A sign and surrounding white space are allowed. The decimal mark is always a point, and commas group digits.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any case, or a 32-bit number, of which only 0 is false.
std::optional<bool> ParseFlag(std::string_view text);

} // namespace varnok
