#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace varnok {

/// One member of an enumeration, with its name and, where it has one, its external text.
///
/// An enumeration gets its names from a function `EnumNames` beside it:
///
///     constexpr auto EnumNames(eScene) {
///         return std::to_array<EnumName<eScene>>({{eScene::Home, "Home", "1.HomeScene"}, ...});
///     }
///
/// or, when there are no external texts, from `VARNOK_ENUM_NAMES(eLoginType, Guest, Google, Dev)`.
template <typename E>
struct EnumName {
    E value{};
    std::string_view name;
    std::string_view description;
};

/// Pairs each value with its entry in a comma-separated list of names.
template <typename E, size_t N>
constexpr std::array<EnumName<E>, N> PairEnumNames(const std::array<E, N>& values, std::string_view names) {
    std::array<EnumName<E>, N> table;
    for (size_t i = 0; i < N; ++i) {
        names.remove_prefix(names.find_first_not_of(", "));
        table[i] = {values[i], names.substr(0, names.find_first_of(", ")), {}};
        names.remove_prefix(table[i].name.size());
    }
    return table;
}

#define VARNOK_ENUM_NAMES(Enum, ...)                                           \
    constexpr auto EnumNames(Enum) {                                           \
        using enum Enum;                                                       \
        return ::varnok::PairEnumNames(std::array{__VA_ARGS__}, #__VA_ARGS__); \
    }

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    EnumNames(value);
};

/// Every member of E, in the order of its table.
template <NamedEnum E>
inline constexpr auto kEnumNames = EnumNames(E{});

template <NamedEnum E>
constexpr const EnumName<E>* FindEnumName(E value) {
    const auto found = std::ranges::find(kEnumNames<E>, value, &EnumName<E>::value);
    return found == kEnumNames<E>.end() ? nullptr : &*found;
}

/// The member's name, or the number of a value that has none.
template <NamedEnum E>
std::string ToName(E value) {
    const EnumName<E>* entry = FindEnumName(value);
    return entry ? std::string(entry->name) : std::to_string(static_cast<long long>(value));
}

/// Finds a member by its exact name.
template <NamedEnum E>
struct EnumUtil {
    static constexpr std::optional<E> TryParse(std::string_view s) {
        const auto found = std::ranges::find(kEnumNames<E>, s, &EnumName<E>::name);
        return found == kEnumNames<E>.end() ? std::nullopt : std::optional(found->value);
    }

    static E Parse(std::string_view s) {
        if (const std::optional<E> value = TryParse(s)) {
            return *value;
        }
        throw std::invalid_argument("no enumeration member is named \"" + std::string(s) + "\"");
    }
};

} // namespace varnok
