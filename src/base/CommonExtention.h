#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/DateTime.h"

namespace varnok {

/// Trimming, the parsers of list cells, stacks of weak handles, and the classes of number types.
inline namespace CommonExtention {

inline bool OrdinalEquals(std::string_view str, std::string_view value) {
    return str == value;
}

/// Trims white space, and also the invisible characters that spreadsheets and editors leave behind.
std::string TrimWithZeroWidth(std::string_view str);
/// One of the characters that TrimWithZeroWidth removes.
bool IsWhiteSpaceOrZeroWidth(char32_t c);
std::string TrimZeroWidth(std::string_view str);
bool HasEasternCharacter(std::string_view str);
bool HasWhiteSpace(std::string_view str);

/// Split at every comma, with nothing trimmed: the empty text gives one element.
std::vector<std::string> SplitStringArray(std::string_view str);
std::vector<std::string> SplitStringList(std::string_view str);
bool ParseBoolInt(std::string_view str);
std::vector<bool> SplitBoolArray(std::string_view str);
std::vector<bool> SplitBoolList(std::string_view str);

/// A JSON array or a bare comma list; none when the text does not parse.
std::optional<std::vector<int>> SplitIntArray(std::string_view str);
std::optional<std::vector<int64_t>> SplitLongArray(std::string_view str);
std::optional<std::vector<float>> SplitFloatArray(std::string_view str);
std::optional<std::vector<double>> SplitDoubleArray(std::string_view str);

/// The same, but a text that does not parse throws JsonError.
std::vector<int> SplitIntList(std::string_view str);
std::vector<int64_t> SplitLongList(std::string_view str);
std::vector<float> SplitFloatList(std::string_view str);
std::vector<double> SplitDoubleList(std::string_view str);

/// Picks the list parser by the type of the field.
void SplitArray(std::string_view str, std::vector<std::string>& out);
void SplitArray(std::string_view str, std::vector<bool>& out);
void SplitArray(std::string_view str, std::vector<int>& out);
void SplitArray(std::string_view str, std::vector<int64_t>& out);
void SplitArray(std::string_view str, std::vector<float>& out);
void SplitArray(std::string_view str, std::vector<double>& out);

/// Drops the handles that test false, because their object is gone. True when there were any.
template <typename Handle>
bool RemoveNull(std::vector<Handle>& list) {
    return std::erase_if(list, [](const Handle& handle) { return !handle; }) > 0;
}

template <typename Handle>
void TryPush(std::vector<Handle>& list, std::type_identity_t<Handle> item) {
    RemoveNull(list);
    list.push_back(std::move(item));
}

template <typename Handle>
int TryCount(std::vector<Handle>& list) {
    RemoveNull(list);
    return static_cast<int>(list.size());
}

template <typename Handle>
Handle TryPeek(std::vector<Handle>& list) {
    return TryCount(list) > 0 ? list.back() : Handle{};
}

template <typename Handle>
Handle TryPop(std::vector<Handle>& list) {
    Handle top = TryPeek(list);
    if (!list.empty()) {
        list.pop_back();
    }
    return top;
}

inline std::string ToUniversalTimeString(DateTime dateTime) {
    return dateTime.ToUniversalTimeString();
}

inline bool IsNoneOrEmpty(DateTime dateTime) {
    return dateTime.IsNone();
}

template <typename T>
concept IsSignedNumericType = std::signed_integral<T> || std::same_as<T, char>;
template <typename T>
concept IsUnsignedNumericType = std::unsigned_integral<T> && !std::same_as<T, bool> && !std::same_as<T, char>;
template <typename T>
concept IsFloatingPointNumericType = std::floating_point<T>;
template <typename T>
concept IsNumericType = IsSignedNumericType<T> || IsUnsignedNumericType<T> || IsFloatingPointNumericType<T>;

} // namespace CommonExtention
} // namespace varnok
