#pragma once

#include <concepts>
#include <cstdint>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/Json.h"

namespace varnok {

/// The fields of a table row, a score or a log entry, under construction.
class Param {
public:
    /// Replaces an earlier value of the key. A flag is written as 1 or 0, an enumerator as its number, a date as its
    /// universal-time text, and a list, array or object as a text that holds its JSON.
    template <typename T>
    void Add(std::string_view key, const T& value) {
        if constexpr (std::same_as<T, bool>) {
            param.Set(key, value ? 1 : 0);
        } else {
            AddJson(key, ToJson(value));
        }
    }

    const Json& GetParam() const { return param; }
    std::string GetJson() const { return param.Dump(); }

private:
    template <typename T>
    static Json ToJson(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<int64_t>(value);
        } else if constexpr (std::same_as<T, uint64_t>) {
            return static_cast<double>(value);
        } else if constexpr (std::ranges::range<T> && !std::convertible_to<T, std::string_view>) {
            Json list = Json::Array();
            for (const auto& element : value) {
                list.Add(ToJson(element));
            }
            return list;
        } else {
            return Json(value);
        }
    }

    void AddJson(std::string_view key, Json value);

    Json param = Json::Object();
};

} // namespace varnok
