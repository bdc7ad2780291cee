#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/DateTime.h"

namespace varnok {

/// Text that is not JSON, a member that is missing, or a value of another kind than the reader asked for.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value. Objects keep their members in order, and 2 stays apart from 2.0.
///
///     Json row = Json::Object({{"id", 7}, {"tags", Json::Array({"a", "b"})}});
///     row.Set("name", name);
///     for (const Json& tag : row["tags"].Elements()) { ... }
class Json {
public:
    /// A whole number is an Int when it fits 32 bits, otherwise a Long.
    enum class Kind { Null, Boolean, Int, Long, Double, String, Array, Object };
    using Member = std::pair<std::string, Json>;

    static constexpr size_t kMaxDepth = 64;

    Json();
    Json(std::nullptr_t);
    Json(double number);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    /// A date is written as its universal-time text, and no date as the empty text.
    Json(DateTime date);
    Json(std::vector<Json> elements);
    template <std::same_as<bool> T>
    Json(T flag) : value(flag) {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) Json(T number) : value(static_cast<int64_t>(number)) {}
    template <std::convertible_to<Json> T>
    Json(const std::vector<T>& elements) : Json(std::vector<Json>(elements.begin(), elements.end())) {}

    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json Array(std::initializer_list<Json> elements = {});
    static Json Object(std::initializer_list<Member> members = {});

    /// What Parse makes of a whole number that 64 bits cannot hold, which a Double keeps only roughly.
    enum class WideWholeNumbers { AsDouble, Refuse };

    /// Throws JsonError for malformed text and for nesting beyond kMaxDepth. Of a repeated key the last value holds.
    static Json Parse(std::string_view text, WideWholeNumbers wide = WideWholeNumbers::AsDouble);
    static std::optional<Json> TryParse(std::string_view text);
    /// On one line unless an indent is given. Invalid UTF-8 is replaced, and a number that is not finite is null.
    std::string Dump(int indent = -1) const;

    Kind GetKind() const;
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsBoolean() const { return GetKind() == Kind::Boolean; }
    bool IsInt() const { return GetKind() == Kind::Int; }
    bool IsLong() const { return GetKind() == Kind::Long; }
    bool IsDouble() const { return GetKind() == Kind::Double; }
    bool IsString() const { return GetKind() == Kind::String; }
    bool IsArray() const { return GetKind() == Kind::Array; }
    bool IsObject() const { return GetKind() == Kind::Object; }
    bool IsInteger() const { return IsInt() || IsLong(); }
    bool IsNumber() const { return IsInteger() || IsDouble(); }

    // Strict readers, which throw JsonError for another kind. The lenient ones are in JsonValueExtention.h.
    bool AsBool() const;
    int AsInt() const;
    int64_t AsLong() const;  ///< Of an Int or a Long.
    double AsDouble() const; ///< Of any number.
    const std::string& AsString() const;
    const std::vector<Json>& Elements() const&;
    std::vector<Json>& Elements() &;
    std::vector<Json> Elements() &&;
    const std::vector<Member>& Members() const&;
    std::vector<Member> Members() &&;

    /// The number of elements or members; 0 for any other kind.
    size_t Size() const;

    /// Throws JsonError, naming the key, when the member is missing or null. It never inserts.
    const Json& operator[](std::string_view key) const;
    const Json& operator[](size_t index) const;
    /// No pointer when this is not an object or lacks the key.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    /// Replaces the member where it stands, or appends it. A null becomes an object first. Returns this object.
    Json& Set(std::string_view key, Json member);
    bool Remove(std::string_view key);
    /// Appends an element. A null becomes an array first. Returns this array.
    Json& Add(Json element);

    /// Members must stand in the same order.
    bool operator==(const Json& other) const;

private:
    class Builder;

    template <typename T>
    const T& Expect(std::string_view expected) const;

    std::variant<std::monostate, bool, int64_t, double, std::string, std::vector<Json>, std::vector<Member>> value;
};

std::ostream& operator<<(std::ostream& stream, const Json& json);

} // namespace varnok
