/*
 * Takes typed members out of a client's JSON object and turns each mismatch into a Malformed
 * refusal that names the member. Parsing and FromObject both insist on an object first, so the
 * accessors look members up without checking that again.
 */
#include "server/Fields.h"

#include <fmt/format.h>

#include "base/Text.h"
#include "server/Refusal.h"

namespace varnok::server {
namespace {

// Never returns, which is why callers may use a member pointer right after the check that calls
// this.
[[noreturn]] void RefuseMember(std::string_view key, std::string_view expected) {
    throw Refusal(StatusCode::Malformed, fmt::format("\"{}\" must be {}", key, expected));
}

} // namespace

Fields::Fields(std::string_view text, std::string_view name) {
    try {
        object = Json::Parse(text, Json::WideWholeNumbers::Refuse);
    } catch (const JsonError& error) {
        RefuseMember(name, fmt::format("a JSON object: {}", error.what()));
    }
    if (!object.IsObject()) {
        RefuseMember(name, "a JSON object");
    }
}

Fields Fields::FromObject(Json object, std::string_view name) {
    if (!object.IsObject()) {
        RefuseMember(name, "a JSON object");
    }
    Fields fields;
    fields.object = std::move(object);
    return fields;
}

Json Fields::List(std::string_view key) const {
    const Json* member = object.Find(key);
    if (!member) {
        return Json::Array();
    }
    // The array [1,2] and the text "[1,2]" give the same list. Text that does not parse leaves
    // this empty, and so meets the same refusal as text that parses to something else, such as
    // "5".
    std::optional<Json> list;
    if (member->IsString()) {
        try {
            list = Json::Parse(member->AsString(), Json::WideWholeNumbers::Refuse);
        } catch (const JsonError&) {
        }
    } else {
        list = *member;
    }
    if (!list || !list->IsArray()) {
        RefuseMember(key, "a JSON array");
    }
    return std::move(*list);
}

const std::string& Fields::Text(std::string_view key) const {
    const Json* member = object.Find(key);
    if (!member || !member->IsString()) {
        RefuseMember(key, "a text");
    }
    return member->AsString();
}

// Only absence gives the empty view: a member that is there but is not a string is still refused
// by Text.
std::string_view Fields::OptionalText(std::string_view key) const {
    return Has(key) ? Text(key) : std::string_view();
}

int64_t Fields::Integer(std::string_view key, int64_t min, int64_t max) const {
    const Json* member = object.Find(key);
    if (!member || !member->IsInteger()) {
        RefuseMember(key, "a whole number");
    }
    // Both ends are allowed. With the default range a negative number is refused, so a caller that
    // accepts one must pass its own minimum.
    if (member->AsLong() < min || member->AsLong() > max) {
        RefuseMember(key, fmt::format("from {} to {}", min, max));
    }
    return member->AsLong();
}

// Goes through Text, so "5" is taken and a bare 5 is refused. No range is checked here.
int64_t Fields::Decimal(std::string_view key) const {
    const std::optional<int64_t> number = ParseLong(Text(key));
    if (!number) {
        RefuseMember(key, "a whole number in decimal text");
    }
    return *number;
}

} // namespace varnok::server
