#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "base/Json.h"

namespace varnok::server {

/// A JSON object from a client. Whatever is missing, or is not of the kind asked for, refuses the request as malformed.
class Fields {
public:
    Fields() = default;
    /// `name` says in a refusal which text it was.
    Fields(std::string_view text, std::string_view name);
    /// A member that a request holds as an object: `name` says in a refusal which it was.
    static Fields FromObject(Json object, std::string_view name);

    const Json& Object() const { return object; }
    bool Has(std::string_view key) const { return object.Contains(key); }

    const std::string& Text(std::string_view key) const;
    /// Empty when the member is absent.
    std::string_view OptionalText(std::string_view key) const;
    int64_t Integer(std::string_view key, int64_t min = 0, int64_t max = std::numeric_limits<int64_t>::max()) const;
    /// A whole number that was sent as decimal text.
    int64_t Decimal(std::string_view key) const;
    /// A JSON array, sent as one or as its text; empty when the member is absent.
    Json List(std::string_view key) const;

private:
    Json object = Json::Object();
};

} // namespace varnok::server
