#include "base/Json.h"

#include <algorithm>
#include <ostream>

#include <fmt/format.h>

namespace varnok {
namespace {

std::string_view Describe(Json::Kind kind) {
    constexpr std::string_view kNames[] = {"null",       "a boolean", "a whole number", "a 64-bit number",
                                           "a fraction", "a text",    "an array",       "an object"};
    return kNames[static_cast<size_t>(kind)];
}

[[noreturn]] void ThrowWrongKind(std::string_view expected, Json::Kind found) {
    throw JsonError(fmt::format("expected {}, found {}", expected, Describe(found)));
}

} // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(double number) : value(number) {}
Json::Json(const char* text) : value(std::string(text)) {}
Json::Json(std::string_view text) : value(std::string(text)) {}
Json::Json(std::string text) : value(std::move(text)) {}
Json::Json(DateTime date) : value(date.ToUniversalTimeString()) {}
Json::Json(std::vector<Json> elements) : value(std::move(elements)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

Json& Json::operator=(Json other) noexcept {
    value = std::move(other.value);
    return *this;
}

Json Json::Array(std::initializer_list<Json> elements) {
    return Json(std::vector<Json>(elements));
}

Json Json::Object(std::initializer_list<Member> members) {
    Json object;
    object.value.emplace<std::vector<Member>>();
    for (const auto& [key, member] : members) {
        object.Set(key, member);
    }
    return object;
}

Json::Kind Json::GetKind() const {
    if (const auto* number = std::get_if<int64_t>(&value)) {
        return std::in_range<int>(*number) ? Kind::Int : Kind::Long;
    }
    static constexpr Kind kKindOfAlternative[] = {Kind::Null,   Kind::Boolean, Kind::Long,  Kind::Double,
                                                  Kind::String, Kind::Array,   Kind::Object};
    return kKindOfAlternative[value.index()];
}

template <typename T>
const T& Json::Expect(std::string_view expected) const {
    const T* held = std::get_if<T>(&value);
    if (!held) {
        ThrowWrongKind(expected, GetKind());
    }
    return *held;
}

bool Json::AsBool() const {
    return Expect<bool>("a boolean");
}

int Json::AsInt() const {
    if (!IsInt()) {
        ThrowWrongKind("a 32-bit whole number", GetKind());
    }
    return static_cast<int>(AsLong());
}

int64_t Json::AsLong() const {
    return Expect<int64_t>("a whole number");
}

double Json::AsDouble() const {
    return IsInteger() ? static_cast<double>(AsLong()) : Expect<double>("a number");
}

const std::string& Json::AsString() const {
    return Expect<std::string>("a text");
}

const std::vector<Json>& Json::Elements() const& {
    return Expect<std::vector<Json>>("an array");
}

std::vector<Json>& Json::Elements() & {
    return const_cast<std::vector<Json>&>(std::as_const(*this).Elements());
}

std::vector<Json> Json::Elements() && {
    return std::move(Elements());
}

const std::vector<Json::Member>& Json::Members() const& {
    return Expect<std::vector<Member>>("an object");
}

std::vector<Json::Member> Json::Members() && {
    return std::move(const_cast<std::vector<Member>&>(Members()));
}

size_t Json::Size() const {
    if (IsArray()) {
        return Elements().size();
    }
    return IsObject() ? Members().size() : 0;
}

const Json& Json::operator[](std::string_view key) const {
    if (!IsObject()) {
        ThrowWrongKind(fmt::format("an object with \"{}\"", key), GetKind());
    }
    const Json* member = Find(key);
    if (!member || member->IsNull()) {
        throw JsonError(fmt::format("\"{}\" is {}", key, member ? "null" : "missing"));
    }
    return *member;
}

const Json& Json::operator[](size_t index) const {
    if (index >= Elements().size()) {
        throw JsonError(fmt::format("no element {} in an array of {}", index, Size()));
    }
    return Elements()[index];
}

const Json* Json::Find(std::string_view key) const {
    const auto* members = std::get_if<std::vector<Member>>(&value);
    if (!members) {
        return nullptr;
    }
    const auto found = std::ranges::find(*members, key, &Member::first);
    return found == members->end() ? nullptr : &found->second;
}

Json* Json::Find(std::string_view key) {
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

Json& Json::Set(std::string_view key, Json member) {
    if (IsNull()) {
        value.emplace<std::vector<Member>>();
    } else if (!IsObject()) {
        ThrowWrongKind(fmt::format("an object to hold \"{}\"", key), GetKind());
    }
    if (Json* existing = Find(key)) {
        *existing = std::move(member);
    } else {
        std::get<std::vector<Member>>(value).emplace_back(key, std::move(member));
    }
    return *this;
}

bool Json::Remove(std::string_view key) {
    auto* members = std::get_if<std::vector<Member>>(&value);
    return members && std::erase_if(*members, [name = std::string(key)](const Member& m) { return m.first == name; });
}

Json& Json::Add(Json element) {
    if (IsNull()) {
        value.emplace<std::vector<Json>>();
    }
    Elements().push_back(std::move(element));
    return *this;
}

bool Json::operator==(const Json& other) const {
    return value == other.value;
}

std::ostream& operator<<(std::ostream& stream, const Json& json) {
    return stream << json.Dump();
}

} // namespace varnok
