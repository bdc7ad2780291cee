/*
 * Trims texts and splits list cells into vectors of texts, flags or numbers. Number lists all go
 * through ArrayContainer's JSON parser: the Array functions pass its none on, while the List
 * functions turn it into a JsonError. Texts and flags are split at commas without JSON and have no
 * such failure, so there both names do the same. The SplitArray overloads build on the List
 * functions and therefore throw for bad numbers.
 */
#include "base/CommonExtention.h"

#include <algorithm>

#include "base/ArrayContainer.h"
#include "base/Json.h"
#include "base/Text.h"

namespace varnok {
// Being inline, its names can be used directly from varnok, without naming this namespace.
inline namespace CommonExtention {
namespace {

constexpr std::u32string_view ZERO_WIDTH_SPACE = U"\u200B\uFEFF";
// Holds the two zero-width characters as well, so trimming with this set also does the work of the
// shorter one.
constexpr std::u32string_view WHITE_SPACE =
    U" \a\b\t\n\v\f\r\x85\u00A0\u1680\u180E\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200A"
    U"\u200B\u2028\u2029\u202F\u205F\u3000\uFEFF";
// Compared as a plain lower bound: U+AC00 counts and U+00E9 does not, but so does everything else
// above it, emoji included.
constexpr char32_t kFirstEasternCharacter = 0x3000;

template <typename T>
std::vector<T> SplitNumberList(std::string_view str) {
    std::optional<std::vector<T>> numbers = ArrayContainer<T>::ParseJsonArray(str);
    if (!numbers) {
        // Quotes the whole cell, so that the faulty text can be found in the data.
        throw JsonError("\"" + std::string(str) + "\" is not a list of numbers");
    }
    // The optional is a local about to go, so its vector is moved out rather than copied.
    return std::move(*numbers);
}

} // namespace

std::string TrimWithZeroWidth(std::string_view str) {
    return TrimWhere(str, IsWhiteSpaceOrZeroWidth);
}

bool IsWhiteSpaceOrZeroWidth(char32_t c) {
    return WHITE_SPACE.find(c) != std::u32string_view::npos;
}

// Leaves ordinary spaces at the ends, and stops at them: a zero-width character behind a space
// stays.
std::string TrimZeroWidth(std::string_view str) {
    return TrimWhere(str, [](char32_t c) { return ZERO_WIDTH_SPACE.find(c) != std::u32string_view::npos; });
}

// Decoded to UTF-32 first, because the test is on whole characters and not on UTF-8 bytes.
bool HasEasternCharacter(std::string_view str) {
    return std::ranges::any_of(ToUtf32(str), [](char32_t c) { return c >= kFirstEasternCharacter; });
}

bool HasWhiteSpace(std::string_view str) {
    return std::ranges::any_of(ToUtf32(str), IsWhiteSpace);
}

std::vector<std::string> SplitStringArray(std::string_view str) {
    return Split(str, ',');
}

std::vector<std::string> SplitStringList(std::string_view str) {
    return SplitStringArray(str);
}

// A text that is no flag counts as false and raises no error.
bool ParseBoolInt(std::string_view str) {
    return ParseFlag(str).value_or(false);
}

// An unreadable part becomes false rather than being dropped, so the flags keep the positions of
// their parts.
std::vector<bool> SplitBoolArray(std::string_view str) {
    std::vector<bool> flags;
    for (const std::string& part : SplitStringArray(str)) {
        flags.push_back(ParseBoolInt(part));
    }
    return flags;
}

std::vector<bool> SplitBoolList(std::string_view str) {
    return SplitBoolArray(str);
}

// The empty text gives an empty list here, unlike SplitStringArray, which gives one empty element.
std::optional<std::vector<int>> SplitIntArray(std::string_view str) {
    return ArrayContainer<int>::ParseJsonArray(str);
}

std::optional<std::vector<int64_t>> SplitLongArray(std::string_view str) {
    return ArrayContainer<int64_t>::ParseJsonArray(str);
}

std::optional<std::vector<float>> SplitFloatArray(std::string_view str) {
    return ArrayContainer<float>::ParseJsonArray(str);
}

std::optional<std::vector<double>> SplitDoubleArray(std::string_view str) {
    return ArrayContainer<double>::ParseJsonArray(str);
}

std::vector<int> SplitIntList(std::string_view str) {
    return SplitNumberList<int>(str);
}

std::vector<int64_t> SplitLongList(std::string_view str) {
    return SplitNumberList<int64_t>(str);
}

std::vector<float> SplitFloatList(std::string_view str) {
    return SplitNumberList<float>(str);
}

std::vector<double> SplitDoubleList(std::string_view str) {
    return SplitNumberList<double>(str);
}

void SplitArray(std::string_view str, std::vector<std::string>& out) {
    out = SplitStringList(str);
}

void SplitArray(std::string_view str, std::vector<bool>& out) {
    out = SplitBoolList(str);
}

// The parser finishes before the assignment, so if it throws, the field keeps its former contents.
// This holds for the other number types below too.
void SplitArray(std::string_view str, std::vector<int>& out) {
    out = SplitIntList(str);
}

void SplitArray(std::string_view str, std::vector<int64_t>& out) {
    out = SplitLongList(str);
}

void SplitArray(std::string_view str, std::vector<float>& out) {
    out = SplitFloatList(str);
}

void SplitArray(std::string_view str, std::vector<double>& out) {
    out = SplitDoubleList(str);
}

} // namespace CommonExtention
} // namespace varnok
